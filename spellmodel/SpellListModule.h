#pragma once

#include "platform/CaseDict.h"

#include <QColor>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <memory>

class ClassSpell;
class progBarWdw;
class SpellFileStore;
class SpellLoadProgress;
class SpellModelHost;

// The program's spell data and the vocabularies every window uses.
//
// Every lookup compares text without regard to case and answers a form that
// is not in its table with a neutral value (-1, "", the argument itself, or
// white) instead of failing.
namespace SpellListModule {

// ---- Schools --------------------------------------------------------------

inline constexpr int kSchoolCount = 9;

// The index 0..8 of a school given by its short or long form; -1 otherwise.
int IndexForSchool(const QString& name);
// The long form of school index 0..8; "" for any other index.
QString SchoolForIndex(int index);
// The short ("evo") or long ("evocation") form of a school given in either
// form; "" when name is no school.
QString ShortFormForSchool(const QString& name);
QString LongFormForSchool(const QString& name);
// The default colour of school index 0..8 (white for any other index).
QColor DefaultColourForSchool(int index);

// The school colour table: long form -> colour. It does not exist (nullptr)
// until CreateSchoolColours makes it with the nine default colours.
CaseDict<QColor>* SchoolColours();
void CreateSchoolColours();
// The colour stored for a school's long form as passed (a short form finds no
// entry); white when there is none or the table does not exist yet.
QColor ColourForSchool(const QString& longForm);
// Stores colour for the school given in either form; ignores other names.
void SetColourForSchool(const QString& name, const QColor& colour);

// ---- Character classes ----------------------------------------------------

// "Wiz" -> "Wizard" and so on; any other text comes back unchanged.
QString LongFormForClassName(const QString& name);
// "Wizard" -> "Wiz" and so on; any other text comes back unchanged.
QString ShortFormForClassName(const QString& name);

// ---- Descriptors ----------------------------------------------------------

inline constexpr int kDescriptorCount = 19;

// The descriptor names and their abbreviations, indexed by descriptor bit
// number 0..18 (acid first, water last). Constant for the whole run.
extern const QStringList descStrings;
extern const QStringList desc4Chars;
extern const QStringList desc3Chars;
extern const QStringList desc2Chars;
extern const QStringList desc1Char;

// ---- Abbreviations --------------------------------------------------------

// text with the fixed casting-time and duration phrases shortened
// ("1 standard action" -> "std act", "1 round" -> "1 Rd", "Instantaneous" ->
// "Instan", "minute" -> "min"; the first occurrence of each, in that order).
QString GetAbbrev(const QString& text);

// The bytes of text that GetAbbrev would give, for text of ASCII alone,
// shortened in place: no decoding, no String. Returns false, changing
// nothing, when text holds a byte outside ASCII; GetAbbrev takes such text
// once it is decoded.
using AsciiText = QVarLengthArray<char, 128>;
bool AbbreviateAscii(AsciiText& text);

// ---- Spell table ----------------------------------------------------------
// Declared here so that every subsystem builds against one interface; the
// spell table, the loaders and the start-up live in their own source files.

// The record filed under name (ignoring case), or nullptr.
std::shared_ptr<ClassSpell> GetSpell(const QString& name);
// Empties names, fills it with every spell name sorted ascending without
// regard to case, and returns its last index (-1 when there is none).
int GetAllSpellNames(QStringList& names);
// A record of the spell table and the name it is filed under.
struct NamedSpell
{
    QString name;
    std::shared_ptr<ClassSpell> spell;
};
// Every record of the spell table with its name, in the order of
// GetAllSpellNames. The sorted list is kept until a record is filed, so
// walking it again costs neither a sort nor a lookup per name.
QList<NamedSpell> GetAllSpells();
// Queues the name of a record whose "As" reference is not resolved yet.
void AddIncompleteSpell(const QString& name);

// ---- Spell list files -----------------------------------------------------

// What became of one LoadSpellFile call.
enum class LoadOutcome { Loaded, Declined, ReadFailed };

// Reads a spell list file into a batch filed under the file's name; 0 when
// it was loaded, 1 when the user declined to replace a batch of that name or
// the file could not be read (outcome, when given, tells which).
int LoadSpellFile(const QFileInfo& file, LoadOutcome* outcome = nullptr);
void IndexSpellSeperators(const QString& batchName);
// Builds and files one record per spell block of the batch, then retries
// the incomplete records.
void CreateClassSpell(const QString& batchName);
void CompleteSpells(const QString& batchName);

// ---- Start-up, class registry, automatic loads ----------------------------

// The application side of the model (not owned); Init and AutoLoads use it.
void SetHost(SpellModelHost* host);
SpellModelHost* Host();

// Loads the master list "all.txt" from the data folder; 0 when it was found,
// 2 when it is missing (the caller then ends the program).
int Init();
// Rebuilds the class registry from every record of the spell table.
void GatherClasses();
// Appends every class short form of the registry to classes.
void GetCharClasses(QStringList& classes);
// Loads each file of the preferences' automatic-load list.
void AutoLoads();

// ---- Module state, read only (debug window, tests) ------------------------

// The incomplete queue: the names of the records whose "As" reference is not
// resolved yet, each once, in the order they were queued.
const QStringList& IncompleteSpells();
// The loaded batches by file name; nullptr until Init or the first load.
const CaseDict<std::shared_ptr<SpellFileStore>>* MasterSpellStore();
// The class registry (class short form -> 0); nullptr until Init.
const CaseDict<int>* CharClassRegistry();
// The progress window the loaders drive; nullptr until Init.
progBarWdw* SpellsProgress();

// ---- For tests ------------------------------------------------------------

// Makes the loaders report to progress instead of the progress window;
// nullptr goes back to the window.
void SetProgressForTesting(SpellLoadProgress* progress);
// Back to the state at program start: no records, no queue, no batches, no
// registry, no school colours, no progress window, no host.
void ResetForTesting();

} // namespace SpellListModule
