#include "filterwindow/FilterWdw.h"

#include "platform/ScreenGeometry.h"
#include "spellmodel/SpellListModule.h"

FilterWdw::FilterWdw(QWidget* parent)
    : AppWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("FilterWdw"));
    setWindowTitle(QStringLiteral("Filter"));
    setFixedSize(kWidth, kHeight);
    Event_Open();
    show();
}

FilterWdw::~FilterWdw() = default;

void FilterWdw::Event_Open()
{
    // At the right edge of the main screen's available area, below its top.
    const QRect area = ScreenGeometry::availableArea();
    setGeometry(area.left() + area.width() - width() - 6, area.top() + 24, width(), height());
}

bool FilterWdw::PassesFilters(const std::shared_ptr<ClassSpell>& spell) const
{
    return spell != nullptr;
}

QString FilterWdw::CurrentClass() const
{
    return m_className;
}

void FilterWdw::CurrentClass(const QString& className)
{
    m_className = SpellListModule::ShortFormForClassName(className);
}

bool FilterWdw::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}
