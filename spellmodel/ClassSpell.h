#pragma once

#include "platform/CaseDict.h"

#include <QString>
#include <QStringList>

// One spell: the record built from the lines of one spell block of a spell
// list file. The first line is the spell's name; the others are "Key: value"
// stat lines and description lines. The record parses them at once and is
// afterwards read only through its queries.
class ClassSpell
{
public:
    // Builds the record from the block's lines, name line first.
    explicit ClassSpell(const QStringList& lines);
    virtual ~ClassSpell();

    ClassSpell(const ClassSpell&) = delete;
    ClassSpell& operator=(const ClassSpell&) = delete;

    // For an incomplete record (an "As" reference that did not resolve),
    // parses the block again; true when the record is now complete. A
    // complete record returns true at once.
    virtual bool Complete();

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

    QString name;
    CaseDict<int> level;
    QString school;
    QString subschool;
    QStringList descriptors;
    bool verbal = false;
    bool somatic = false;
    bool material = false;
    bool focus = false;
    bool divFocus = false;
    int XPCost = 0;
    QString CastingTime;
    QString Range;
    QString duration;
    QString SavingThrow;
    QString SR;
    QStringList otherLines;
    bool incomplete = false;
    bool XP = false;
    QStringList charClasses;
    QString XPLine;
    QString target;
    QString area;
    QString effect;

private:
    void ParseLines(const QStringList& lines);

    QStringList spellLine;
};
