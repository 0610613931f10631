/*
 * Builds the read-only spell information window from a table of control definitions. Each entry
 * becomes a label, a single-line field or a scrolling text area at a fixed position, and the
 * entries are chained in table order for tab focus. The typed pointers are then found again by
 * object name. SetSpell fills the fields from a ClassSpell's getters. Any exception while it reads
 * turns into a cleared window marked "<Invalid spell>".
 */
#include "app/InfoWindow.h"

#include "app/WindowHelpers.h"
#include "spellmodel/ClassSpell.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>


namespace {

// Label is static text, Field is a read-only single-line edit, and Area is a read-only multi-line
// edit with a fixed vertical scroll bar.
enum class Kind { Label, Field, Area };

// One control. name becomes its object name, which the constructor later looks up. rect is its
// fixed place in the 749 by 373 window, and text is the label caption, empty for fields and areas.
struct ControlDef
{
    const char* name;
    Kind kind;
    QRect rect;
    const char* text;
};

// The window's controls in tab order.
const ControlDef kControls[] = {
    {"spellNameText", Kind::Label, QRect(20, 14, 267, 20), "<spell name>"},
    {"Label1", Kind::Label, QRect(20, 46, 76, 20), "Effect"},
    {"Label2", Kind::Label, QRect(20, 97, 76, 20), "Target"},
    {"Label3", Kind::Label, QRect(20, 150, 76, 20), "Area"},
    {"EffectText", Kind::Field, QRect(108, 45, 621, 41), ""},
    {"TargetText", Kind::Field, QRect(108, 97, 621, 41), ""},
    {"AreaText", Kind::Field, QRect(108, 150, 621, 41), ""},
    {"Label4", Kind::Label, QRect(20, 203, 76, 20), "Description"},
    {"DescText", Kind::Area, QRect(108, 202, 621, 151), ""},
};

} // namespace

InfoWindow::InfoWindow(QWidget* parent)
    : AppWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("InfoWindow"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(749, 373);

    // previous carries the last control made, so each new control is chained after it in tab
    // order. Labels are part of that chain too.
    QWidget* previous = nullptr;
    for (const ControlDef& def : kControls) {
        QWidget* w = nullptr;
        const QString text = QString::fromUtf8(def.text);
        switch (def.kind) {
        case Kind::Label: w = WindowHelpers::NewLabel(text, this); break;
        case Kind::Field: {
            auto* field = new QLineEdit(this);
            field->setReadOnly(true);
            WindowHelpers::UseBlackOnWhite(field);
            w = field;
            break;
        }
        case Kind::Area: {
            auto* area = new QTextEdit(this);
            area->setReadOnly(true);
            area->setAcceptRichText(false);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            WindowHelpers::UseBlackOnWhite(area);
            w = area;
            break;
        }
        }
        // The object name must match the names looked up below, or the matching pointer stays
        // null.
        w->setObjectName(QString::fromLatin1(def.name));
        w->setGeometry(def.rect);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    // findChild matches the exact object name, so these strings must match the kControls names
    // character for character.
    m_spellNameText = findChild<QLabel*>(QStringLiteral("spellNameText"));
    m_effectText = findChild<QLineEdit*>(QStringLiteral("EffectText"));
    m_targetText = findChild<QLineEdit*>(QStringLiteral("TargetText"));
    m_areaText = findChild<QLineEdit*>(QStringLiteral("AreaText"));
    m_descText = findChild<QTextEdit*>(QStringLiteral("DescText"));
}

InfoWindow::~InfoWindow() = default;

// The name label gets the given text while every other field is emptied.
void InfoWindow::Clear(const QString& name)
{
    m_spellNameText->setText(name);
    m_areaText->clear();
    m_effectText->clear();
    m_targetText->clear();
    m_descText->clear();
}

void InfoWindow::SetSpell(const std::shared_ptr<ClassSpell>& spell)
{
    // A null spell empties the window, including the name.
    if (!spell) {
        Clear(QString());
        return;
    }
    // If a getter throws partway through, the fields already filled are overwritten by Clear, so
    // no mix of old and new text remains.
    try {
        m_spellNameText->setText(spell->GetName());
        m_areaText->setText(spell->GetArea());
        m_effectText->setText(spell->GetEffect());
        m_targetText->setText(spell->GetTarget());
        QStringList lines;
        m_descText->setPlainText(spell->GetOther(lines, QStringLiteral("\r")));
    } catch (...) {
        // Nothing of a spell that cannot be read stays on screen.
        Clear(QStringLiteral("<Invalid spell>"));
    }
}

bool InfoWindow::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}
