#pragma once

#include "platform/CaseDict.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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
    ClassSpell(const QStringList& batchLines, qsizetype first, qsizetype count);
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
    // Entry i of the class list; all entries joined with ";" for -1; "" for
    // any other index.
    virtual QString GetCharClass(int i) const;
    virtual int GetCharClassCount() const;
    // Sets d[cls] = 0 for every class the record names.
    virtual void GetCharClassesByDict(CaseDict<int>& d) const;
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

protected:
    // ---- Value parsers, each given the text after the line's first colon --
    // The value is the line's own text (not a copy): the record keeps its
    // lines, so the parsers keep views into the value instead of copies.
    virtual void ParseSchoolLine(const QString& value);
    virtual void GetAsSpell(const QString& value);
    virtual void ParseLevel(const QString& value);
    virtual void ParseComp(const QString& value);
    virtual void ParseCT(const QString& value);
    virtual void ParseRange(const QString& value);
    virtual void ParseTargets(const QString& value);
    virtual void ParseDuration(const QString& value);
    virtual void ParseST(const QString& value);
    virtual void ParseSR(const QString& value);
    virtual void ParseArea(const QString& value);
    virtual void ParseXPCost(const QString& value);
    virtual void ParseEffect(const QString& value);

    // A class short form and the spell's level for it.
    struct ClassLevel
    {
        QString cls;
        int level = 0;
    };

    // The texts below are views into the record's own lines, or into the
    // lines of the record that an "As" line copied them from, which asSource
    // keeps alive. Records are many and their texts short, so no text of a
    // line is copied.
    QString name;
    QList<ClassLevel> level; // in order of first mention; classes compare without regard to case
    QStringView school;
    QStringView subschool;
    QStringList descriptors;
    bool verbal = false;
    bool somatic = false;
    bool material = false;
    bool focus = false;
    bool divFocus = false;
    int XPCost = 0;
    QStringView CastingTime;
    QStringView Range;
    QStringView duration;
    QStringView SavingThrow;
    QStringView SR;
    QStringList otherLines;
    bool incomplete = false;
    bool XP = false;
    QStringList charClasses;
    QStringView XPLine;
    QStringView target;
    QStringView area;
    QStringView effect;
    std::shared_ptr<ClassSpell> asSource;

private:
    void ParseLines();
    // The index of cls in level; -1 when the record does not have it.
    qsizetype FindLevel(QStringView cls) const;

    // The lines of the block: count lines of lines from first on.
    QStringList spellLine;
    qsizetype firstLine = 0;
    qsizetype lineCount = 0;
};
