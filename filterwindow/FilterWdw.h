#pragma once

#include "filters/SLAreaFilter.h"
#include "filters/SLCTFilter.h"
#include "filters/SLCompFilter.h"
#include "filters/SLDescFilter.h"
#include "filters/SLDurationFilter.h"
#include "filters/SLEffectFilter.h"
#include "filters/SLLevelFilter.h"
#include "filters/SLRangeFilter.h"
#include "filters/SLSRFilter.h"
#include "filters/SLSTFilter.h"
#include "filters/SLSchoolFilter.h"
#include "filters/SLTargetFilter.h"
#include "filterwindow/ArrayMember.h"
#include "platform/AppWindow.h"
#include "platform/CaseDict.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class ClassSpell;
class FieldSettings;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QStyle;

// The filter window: a floating palette that narrows the spell lists of the
// other windows. It owns one filter per spell field (school, level,
// components, casting time, range, duration, descriptors, saving throw, spell
// resistance, target, effect, area). A row of toggles switches the fields on
// and off; each field's group box holds its options, which change the
// field's filter at once, whether the field is on or not. The window answers,
// for any spell, whether it passes every field that is switched on, and
// holds the class whose levels the level field tests.
//
// Controls, found by objectName:
//   the group boxes by name: "SchoolBox", "LevelBox", "CompBox", "CTBox",
//     "RangeBox", "DurationBox", "DescBox", "STBox", "SRBox", "TargetBox",
//     "EffectBox", "AreaBox", and inside SchoolBox "CnjBox", "DivBox",
//     "TransBox", "IllBox";
//   the members of the control arrays by array name and index:
//     "FieldBevel0".."FieldBevel11" (the field toggles), "schoolChk0"..8,
//     "ConjCheck0"..4, "IllCheck0"..4, "TransRadio0"/1, "DivRadio0"/1,
//     "DescCheck0"..18, "levelChk0"..9, "CompCheck0"..5, "TargetRadio0"/1,
//     "EffRadio0"/1, "AreaRadio0"/1, "CTCheck0"..8, "rgeCheck0"..8,
//     "DurCheck0"..9, "STCheck0"..15, "SRCheck0"..5.
// Each option is a child of its field's group box, so a disabled box makes
// its options unavailable. All boxes start disabled; CTCheck 6 to 8,
// rgeCheck 8, DurCheck 9 and STCheck 15 are hidden and disabled for good.
class FilterWdw : public AppWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 799;
    static constexpr int kHeight = 729;

    // The group boxes; Window stands for the window itself as a parent.
    enum class Box { School, Level, Comp, CT, Range, Duration, Desc, ST, SR, Target, Effect, Area,
                     Cnj, Div, Trans, Ill, Window };
    static constexpr int kBoxCount = int(Box::Window);

    // The control arrays, in the order the window builds them.
    enum class Array { DescCheck, levelChk, CompCheck, CTCheck, rgeCheck, EffRadio, TargetRadio, AreaRadio,
                       STCheck, SRCheck, IllCheck, TransRadio, DivRadio, ConjCheck, schoolChk, DurCheck,
                       FieldBevel };
    static constexpr int kArrayCount = int(Array::FieldBevel) + 1;

    // Builds the window with every field switched off and shows it at the
    // right edge of the main screen.
    explicit FilterWdw(QWidget* parent = nullptr);
    ~FilterWdw() override;

    // False for no spell; true when the spell passes every field that is
    // switched on (so true for every spell while none is).
    bool PassesFilters(const std::shared_ptr<ClassSpell>& spell) const;

    // The class whose levels the level field tests, kept as its short form
    // ("Wizard" is kept as "Wiz"; "None", "" and any other text as given).
    // Setting it rebuilds nothing and takes effect at the next
    // PassesFilters.
    QString CurrentClass() const;
    void CurrentClass(const QString& className);

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

    // The captions of the switched-on fields, in the order they were
    // switched on.
    QStringList ActiveFields() const { return activeFilters.keys(); }
    // The filter of the field with that toggle caption (any case), switched
    // on or not; nullptr for a caption that names no field.
    const SLFilter* FieldFilter(const QString& caption) const;

    // ---- Controls -----------------------------------------------------------
    QGroupBox* GroupBox(Box box) const { return m_boxes[size_t(box)]; }
    // Member index of the array; nullptr for an index outside it.
    QAbstractButton* Member(Array array, int index) const;
    int MemberCount(Array array) const { return int(m_members[size_t(array)].size()); }

    QGroupBox* DescBox() const { return GroupBox(Box::Desc); }
    QGroupBox* LevelBox() const { return GroupBox(Box::Level); }
    QGroupBox* CompBox() const { return GroupBox(Box::Comp); }
    QGroupBox* CTBox() const { return GroupBox(Box::CT); }
    QGroupBox* RangeBox() const { return GroupBox(Box::Range); }
    QGroupBox* EffectBox() const { return GroupBox(Box::Effect); }
    QGroupBox* TargetBox() const { return GroupBox(Box::Target); }
    QGroupBox* AreaBox() const { return GroupBox(Box::Area); }
    QGroupBox* STBox() const { return GroupBox(Box::ST); }
    QGroupBox* SRBox() const { return GroupBox(Box::SR); }
    QGroupBox* SchoolBox() const { return GroupBox(Box::School); }
    QGroupBox* IllBox() const { return GroupBox(Box::Ill); }
    QGroupBox* TransBox() const { return GroupBox(Box::Trans); }
    QGroupBox* DivBox() const { return GroupBox(Box::Div); }
    QGroupBox* CnjBox() const { return GroupBox(Box::Cnj); }
    QGroupBox* DurationBox() const { return GroupBox(Box::Duration); }

    OptionCheck* DescCheck(int index) const { return Check(Array::DescCheck, index); }
    OptionCheck* levelChk(int index) const { return Check(Array::levelChk, index); }
    OptionCheck* CompCheck(int index) const { return Check(Array::CompCheck, index); }
    OptionCheck* CTCheck(int index) const { return Check(Array::CTCheck, index); }
    OptionCheck* rgeCheck(int index) const { return Check(Array::rgeCheck, index); }
    OptionRadio* EffRadio(int index) const { return Radio(Array::EffRadio, index); }
    OptionRadio* TargetRadio(int index) const { return Radio(Array::TargetRadio, index); }
    OptionRadio* AreaRadio(int index) const { return Radio(Array::AreaRadio, index); }
    OptionCheck* STCheck(int index) const { return Check(Array::STCheck, index); }
    OptionCheck* SRCheck(int index) const { return Check(Array::SRCheck, index); }
    OptionCheck* IllCheck(int index) const { return Check(Array::IllCheck, index); }
    OptionRadio* TransRadio(int index) const { return Radio(Array::TransRadio, index); }
    OptionRadio* DivRadio(int index) const { return Radio(Array::DivRadio, index); }
    OptionCheck* ConjCheck(int index) const { return Check(Array::ConjCheck, index); }
    OptionCheck* schoolChk(int index) const { return Check(Array::schoolChk, index); }
    OptionCheck* DurCheck(int index) const { return Check(Array::DurCheck, index); }
    FieldToggle* FieldBevel(int index) const;

    // ---- Control handlers ---------------------------------------------------
    // Each is given the member whose value changed (a radio button when it
    // becomes the chosen one of its pair) and changes its field's filter at
    // once, whether the field is switched on or not.
    void DescCheck_Action(OptionCheck& box);
    void levelChk_Action(OptionCheck& box);
    void CompCheck_Action(OptionCheck& box);
    void CTCheck_Action(OptionCheck& box);
    void rgeCheck_Action(OptionCheck& box);
    void TargetRadio_Action(OptionRadio& radio);
    void EffRadio_Action(OptionRadio& radio);
    void AreaRadio_Action(OptionRadio& radio);
    void STCheck_Action(OptionCheck& box);
    void SRCheck_Action(OptionCheck& box);
    void IllCheck_Action(OptionCheck& box);
    void TransRadio_Action(OptionRadio& radio);
    void DivRadio_Action(OptionRadio& radio);
    void ConjCheck_Action(OptionCheck& box);
    void schoolChk_Action(OptionCheck& box);
    void DurCheck_Action(OptionCheck& box);
    // Switches the toggle's field on (refilling its filter from the field's
    // options, registering it and enabling its box) or off.
    void FieldBevel_Action(FieldToggle& toggle);

protected:
    void Event_Open();

private:
    struct FieldDef;
    static const FieldDef kFields[];

    void CreateControls();
    QGroupBox* MakeBox(Box box);
    void MakeMember(int defIndex);
    void ChainFocus();

    OptionCheck* Check(Array array, int index) const;
    OptionRadio* Radio(Array array, int index) const;
    static const FieldDef* FieldFor(const QString& caption);
    static int SettingsCount(Array array);
    FieldSettings SettingsFor(const FieldDef& field) const;
    QStringList CheckedCaptions(Array array) const;

    template <class Bits>
    static void TickBit(Bits& bits, const OptionCheck& box, Array array);

    // The filters, one per field; activeFilters points to those of the
    // switched-on fields, under their toggle captions.
    SLSchoolFilter schoolFilter;
    CaseDict<SLFilter*> activeFilters;
    SLLevelFilter lvlFilter;
    SLSRFilter srFilter;
    SLSTFilter stFilter;
    SLDescFilter descFilter;
    SLDurationFilter durFilter;
    SLRangeFilter rgeFilter;
    SLCTFilter ctFilter;
    SLCompFilter compFilter;
    SLAreaFilter areaFilter;
    SLTargetFilter targetFilter;
    SLEffectFilter effFilter;

    std::array<QGroupBox*, kBoxCount> m_boxes{};
    std::array<QList<QAbstractButton*>, kArrayCount> m_members;
    std::array<QButtonGroup*, kArrayCount> m_radioGroups{};
    // The style of the visible option check boxes and radio buttons.
    QStyle* m_optionStyle = nullptr;
};
