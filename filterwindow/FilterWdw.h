#pragma once

#include "platform/AppWindow.h"

#include <QString>

#include <memory>

class ClassSpell;

// The filter window: a floating palette that narrows the spell lists of the
// other windows. It holds the class whose levels the level criterion tests
// and answers, for any spell, whether it passes every criterion that is
// switched on. No criterion is switched on when it opens.
class FilterWdw : public AppWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 799;
    static constexpr int kHeight = 729;

    // Builds the window and shows it at the right edge of the main screen.
    explicit FilterWdw(QWidget* parent = nullptr);
    ~FilterWdw() override;

    // False for no spell; true when the spell passes every criterion that is
    // switched on (so true for every spell while none is).
    bool PassesFilters(const std::shared_ptr<ClassSpell>& spell) const;

    // The class whose levels the level criterion tests, kept as its short
    // form ("Wizard" is kept as "Wiz"; "None", "" and any other text as
    // given). Setting it rebuilds nothing.
    QString CurrentClass() const;
    void CurrentClass(const QString& className);

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

protected:
    void Event_Open();

private:
    QString m_className;
};
