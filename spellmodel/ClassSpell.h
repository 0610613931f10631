#pragma once

#include "platform/CaseDict.h"
#include "spellmodel/SpellLines.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>

// One spell: the record built from the lines of one spell block of a spell
// list file. The first line is the spell's name; the others are "Key: value"
// stat lines and description lines. The record parses them at once and is
// afterwards read only through its queries.
class ClassSpell
{
public:
    // Builds the record from the block's lines, name line first.
    explicit ClassSpell(const QStringList& lines);
    // Builds the record from count lines of a batch, from index first on.
    // The record shares the batch's lines instead of copying them.
    ClassSpell(const SpellLines& batchLines, qsizetype first, qsizetype count);
    virtual ~ClassSpell();

    ClassSpell(const ClassSpell&) = delete;
    ClassSpell& operator=(const ClassSpell&) = delete;

    // For an incomplete record (an "As" reference that did not resolve),
    // parses the block again; true when the record is now complete. A
    // complete record returns true at once.
    virtual bool Complete();
    // The name that the record's deciding (last) "As" line refers to, while
    // the record is incomplete; "" for a complete record. The record can
    // complete only once a complete record is filed under that name.
    QString WaitingFor() const;

    // ---- Queries ----------------------------------------------------------
    virtual QString GetName() const;
    virtual QString GetSchool() const;
    virtual QString GetSubSchool() const;
    // The descriptor words joined with "," ("Fire,Good"); "" when none.
    virtual QString GetDescriptors() const;
    // The level for a class short form; -1 for "", "None" or a class the
    // record does not have.
    virtual int GetLevel(const QString& cls) const;
    // GetLevel for the class numbered classNumber (see ClassNumber), without
    // a look at the class names' texts; -1 for number -1.
    int GetLevelOfClassNumber(int classNumber) const;
    // The number of a class short form among the classes the records'
    // Level lines name, the same for names that are the same without regard
    // to case; -1 for "", "None" and a class no record names. A number holds
    // while ClassNumbersEpoch() stays the same (it changes when a class gets
    // a number and when the spell table is emptied, and is never 0).
    static int ClassNumber(const QString& cls);
    static quint32 ClassNumbersEpoch();
    // "V,S,M,F/DF,XP" and so on; "" for no component.
    virtual QString GetComponents() const;
    virtual QString GetCT() const;
    // The whole range, or with shortForm the part before its first "(".
    virtual QString GetRange(bool shortForm) const;
    virtual QString GetDuration() const;
    virtual QString GetST() const;
    virtual QString GetSR() const;
    // Empties lines and fills it with every line of the block, name first.
    virtual void GetSpellLines(QStringList& lines) const;
    // Empties lines, fills it with the description lines and returns them
    // joined with sep.
    virtual QString GetOther(QStringList& lines, const QString& sep) const;
    // "Clr 2, Wiz 3" for sep ","; "" for no class.
    virtual QString GetAllLevels(const QString& sep) const;
    // The class list: after each Level line, every class the record has by
    // then, as spelled at that moment, so a class counts once for every
    // Level line from the one that first names it on. Entry i of that list;
    // all entries joined with ";" for -1; "" for any other index.
    virtual QString GetCharClass(int i) const;
    // The number of entries of the class list (at most the largest int).
    virtual int GetCharClassCount() const;
    // Sets d[cls] = 0 for every class the record names, as entering every
    // entry of the class list in turn would.
    virtual void GetCharClassesByDict(CaseDict<int>& d) const;
    // The classes the record names, each once, in order of first mention and
    // spelled as the last Level line spelled them: what GetCharClassesByDict
    // enters, without a dictionary.
    qsizetype NamedClassCount() const;
    const QString& NamedClass(qsizetype i) const;
    // True for "None" (any case), otherwise whether the record has the class.
    virtual bool HasClass(const QString& cls) const;
    virtual int GetXP() const;
    virtual QString GetXPString() const;
    // The bit number 0..18 of a descriptor named in full or by its four-,
    // three- or two-letter form; -1 otherwise.
    virtual int FlagForDesc(const QString& s) const;
    // Descriptor i in abbreviation style 0..4 (full, three-letter,
    // four-letter, two-letter, one-letter); "" outside the tables.
    virtual QString DescStringForConst(int i, int style) const;
    // 19 characters: the one-letter code of each descriptor the record has,
    // "-" for each it has not, in bit order.
    virtual QString GetDescFlags() const;
    virtual QString GetTarget() const;
    virtual QString GetArea() const;
    virtual QString GetEffect() const;
    // Component k: 0 verbal, 1 somatic, 2 material, 3 focus, 4 divine focus,
    // 5 XP; false for any other k.
    virtual bool HasComponent(int k) const;

    // The texts that GetSchool, GetSubSchool, GetCT, GetRange(false),
    // GetDuration, GetST, GetSR, GetTarget, GetArea and GetEffect return,
    // before they are decoded: valid UTF-8, empty exactly when the query's
    // text is, and decoded by TextFileReader::lineText into the query's text
    // (which GetCT and GetDuration then shorten with
    // SpellListModule::GetAbbrev). For callers that test or search many
    // records' texts and would rather not decode each one.
    enum class Stat {
        School,
        SubSchool,
        CastingTime,
        Range,
        Duration,
        SavingThrow,
        SpellResistance,
        Target,
        Area,
        Effect,
    };
    QByteArrayView StatText(Stat stat) const;

    // A bit set worked out from the record's texts (such as the kinds of
    // casting time that a filter tells apart), kept in the record so that a
    // reader asking many records again and again reads no text the second
    // time. classify is called on the first ask since the record was last
    // parsed (built, or completed by Complete) and its answer, bits 0 to 30,
    // kept until the record is parsed again. Each slot has one classify in
    // the program: the memo is keyed by the slot alone.
    enum class Memo {
        School,
        Descriptors,
        CastingTime,
        Range,
        Duration,
        SavingThrow,
        SpellResistance,
    };
    using Classifier = quint32 (*)(const ClassSpell& spell);
    quint32 Kinds(Memo slot, Classifier classify) const;

protected:
    // ---- Value parsers, each given the text after the line's first colon --
    // The value is a view of the line's UTF-8 bytes, which the record keeps,
    // so the parsers keep views into the value instead of copies.
    virtual void ParseSchoolLine(QByteArrayView value);
    virtual void GetAsSpell(QByteArrayView value);
    virtual void ParseLevel(QByteArrayView value);
    virtual void ParseComp(QByteArrayView value);
    virtual void ParseCT(QByteArrayView value);
    virtual void ParseRange(QByteArrayView value);
    virtual void ParseTargets(QByteArrayView value);
    virtual void ParseDuration(QByteArrayView value);
    virtual void ParseST(QByteArrayView value);
    virtual void ParseSR(QByteArrayView value);
    virtual void ParseArea(QByteArrayView value);
    virtual void ParseXPCost(QByteArrayView value);
    virtual void ParseEffect(QByteArrayView value);

    // A class short form and the spell's level for it. fold numbers the
    // class names that are the same without regard to case, so that one
    // parse tells classes apart without comparing their texts.
    struct ClassLevel
    {
        QString cls;
        int level = 0;
        int fold = 0;
    };

    // The texts below are UTF-8 views into the record's own lines, or into
    // the lines of the record that an "As" line copied them from, which
    // asSource keeps alive. Records are many and their texts short, so no
    // text of a line is copied.
    QString name;
    QList<ClassLevel> level; // in order of first mention; classes compare without regard to case
    QByteArrayView school;
    QByteArrayView subschool;
    // The text between the School line's brackets as written: the
    // descriptor words, separated by commas, once blanks and tabs are
    // removed. Null when the line has no "[".
    QByteArrayView descriptorText;
    bool verbal = false;
    bool somatic = false;
    bool material = false;
    bool focus = false;
    bool divFocus = false;
    bool incomplete = false;
    bool XP = false;
    int XPCost = 0;
    QByteArrayView CastingTime;
    QByteArrayView Range;
    QByteArrayView duration;
    QByteArrayView SavingThrow;
    QByteArrayView SR;
    // The description lines: the block's lines without a key from line
    // otherLinesFrom of the block on (after the last "As" line that copied
    // a description), preceded, when inheritsDescription is set, by every
    // description line of asSource, the record that line copied. Nothing is
    // copied, so records that copy one another in a long chain take room
    // and time in proportion to the chain, not to its square.
    int otherLinesFrom = 1;
    bool inheritsDescription = false;
    // The Level lines parsed so far, and what the class list needs besides
    // level (see ClassList), made once a second Level line comes or level
    // grows long. level only grows while a block is parsed, so the class list
    // is held as the number of classes after each line and the few earlier
    // spellings that later lines replaced: room in proportion to the lines,
    // however many there are.
    int levelLines = 0;
    struct ClassList;
    std::unique_ptr<ClassList> charClasses;
    QByteArrayView XPLine;
    QByteArrayView target;
    QByteArrayView area;
    QByteArrayView effect;
    std::shared_ptr<ClassSpell> asSource;

private:
    static constexpr int kMemoSlots = int(Memo::SpellResistance) + 1;
    // The answers of Kinds, with kKnownKinds set once known; 0 for none yet.
    static constexpr quint32 kKnownKinds = 1u << 31;
    mutable std::array<std::atomic<quint32>, kMemoSlots> memo{};

    void ParseLines();
    // The index in level of the class numbered fold; -1 when the record
    // does not have it.
    qsizetype FindLevel(int fold) const;
    // The index in level of cls, compared without regard to case; -1 when
    // the record does not have it.
    qsizetype FindLevel(const QString& cls) const;
    // The descriptor words.
    QStringList DescriptorWords() const;
    // The class list: a class for each class of level after each Level line.
    qsizetype ClassCount() const;
    const QString& ClassAt(qsizetype i) const;
    // The spelling of level's class k right after Level line `line` (0 is
    // the first).
    const QString& ClassSpelling(qsizetype k, qsizetype line) const;
    ClassList& ClassListData();
    // Ends a parse: the class list's earlier spellings put in order, spare
    // room given back.
    void FinishClassList();

    // The value of the block's last "As" line, which decides whether the
    // record is complete, and how many "As" lines the block has.
    QByteArrayView asName;
    int asLineCount = 0;
    // The line of the block being parsed (the name line is 0).
    int parsedLine = 0;

    // The lines of the block: lineCount lines of spellLine from firstLine on.
    SpellLines spellLine;
    qsizetype firstLine = 0;
    qsizetype lineCount = 0;
};
