#pragma once

#include "platform/AppWindow.h"

#include <memory>

class ClassSpell;
class QLabel;
class QLineEdit;
class QTextEdit;

// The floating information window of the main list: the name, effect,
// target, area and description of the selected spell.
class InfoWindow : public AppWindow
{
    Q_OBJECT

public:
    explicit InfoWindow(QWidget* parent = nullptr);
    ~InfoWindow() override;

    // Shows the spell's texts, or empties every field for no spell. When the
    // spell cannot be read, the name reads "<Invalid spell>" and the other
    // fields are empty. Neither shows nor hides the window.
    void SetSpell(const std::shared_ptr<ClassSpell>& spell);

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

    QLabel* spellNameText() const { return m_spellNameText; }
    QLineEdit* EffectText() const { return m_effectText; }
    QLineEdit* TargetText() const { return m_targetText; }
    QLineEdit* AreaText() const { return m_areaText; }
    QTextEdit* DescText() const { return m_descText; }

private:
    void Clear(const QString& name);

    QLabel* m_spellNameText = nullptr;
    QLineEdit* m_effectText = nullptr;
    QLineEdit* m_targetText = nullptr;
    QLineEdit* m_areaText = nullptr;
    QTextEdit* m_descText = nullptr;
};
