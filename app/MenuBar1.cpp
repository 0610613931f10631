/*
 * Builds the three menus of the main list window from one table of item definitions. BuildMenu
 * picks the table rows for one menu, in order. It parents each QAction to the bar rather than to
 * the menu, so Item finds any item by name as a direct child. Opening any menu re-emits
 * enableMenuItems, so listeners can update items just before they show. Edit items, whichever
 * window holds the bar, act on the widget that has the focus through EditCommands.
 */
#include "app/MenuBar1.h"

#include "platform/EditCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

// One menu item. menu selects the menu that receives it. autoEnable false makes the item start
// disabled until the application enables it. role lets the platform move items such as Quit,
// Preferences and About to its usual places.
struct ItemDef
{
    const char* menu;
    const char* name;
    const char* caption; // "-" makes a separator
    QKeySequence shortcut;
    bool autoEnable;
    QAction::MenuRole role;
};

// Every item of the three menus, in menu order.
const ItemDef kItems[] = {
    {"FileMenu", "FileQuit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), true, QAction::QuitRole},
    {"FileMenu", "PrefsMI", "Preferences", QKeySequence(Qt::CTRL | Qt::Key_Comma), true, QAction::PreferencesRole},
    {"FileMenu", "CloseMI", "Close", QKeySequence(Qt::CTRL | Qt::Key_W), false, QAction::NoRole},
    {"FileMenu", "ImportMI", "Import...", QKeySequence(Qt::CTRL | Qt::Key_O), true, QAction::NoRole},
    {"FileMenu", "UntitledSeparator", "-", QKeySequence(), true, QAction::NoRole},
    {"FileMenu", "PageSetupItem", "Page Setup...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), true,
     QAction::NoRole},
    {"FileMenu", "AboutMI", "About Orvane", QKeySequence(), true, QAction::AboutRole},
    {"EditMenu", "EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), true, QAction::NoRole},
    {"EditMenu", "UntitledMenu1", "-", QKeySequence(), true, QAction::NoRole},
    {"EditMenu", "EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), true, QAction::NoRole},
    {"EditMenu", "EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), true, QAction::NoRole},
    {"EditMenu", "EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), true, QAction::NoRole},
    {"EditMenu", "EditClear", "&Delete", QKeySequence(), true, QAction::NoRole},
    {"EditMenu", "UntitledMenu0", "-", QKeySequence(), true, QAction::NoRole},
    {"EditMenu", "EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A), true, QAction::NoRole},
    {"WindowMenu", "FilterWdwMenu", "Filters", QKeySequence(Qt::CTRL | Qt::Key_F), true, QAction::NoRole},
    {"WindowMenu", "LayoutMI", "Layout", QKeySequence(Qt::CTRL | Qt::Key_L), true, QAction::NoRole},
    {"WindowMenu", "CCLayoutItem", "CC Layout", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), true,
     QAction::NoRole},
    {"WindowMenu", "DebugMI", "Debug", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), true, QAction::NoRole},
};

} // namespace

MenuBar1::MenuBar1(QWidget* parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    // A menu bar inside the window on every platform, so that it is the
    // main list window's own.
    setNativeMenuBar(false);
    // The menus are added in this order, so they appear File, Edit, Windows from left to right.
    Untitled0();
    Untitled1();
    Untitled2();
}

MenuBar1::~MenuBar1() = default;

QMenu* MenuBar1::BuildMenu(const char* menuName, const char* caption)
{
    auto* menu = new QMenu(QString::fromUtf8(caption), this);
    menu->setObjectName(QString::fromLatin1(menuName));
    addMenu(menu);
    // A signal-to-signal connection: opening any of the three menus emits enableMenuItems just
    // before it shows.
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::enableMenuItems);

    // The whole table is scanned for each menu, so an item's position comes from its row order
    // among rows of the same menu.
    for (const ItemDef& def : kItems) {
        if (qstrcmp(def.menu, menuName) != 0)
            continue;
        // The bar, not the menu, owns the action, which is what lets Item's direct-children search
        // find it.
        auto* item = new QAction(this);
        item->setObjectName(QString::fromLatin1(def.name));
        if (qstrcmp(def.caption, "-") == 0) {
            // A separator gets no text, shortcut or role, and keeps its default enabled state.
            item->setSeparator(true);
        } else {
            item->setText(QString::fromUtf8(def.caption));
            item->setShortcut(def.shortcut);
            // The shortcut works while any window of the application is active, not only the
            // window that holds the bar.
            item->setShortcutContext(Qt::ApplicationShortcut);
            item->setMenuRole(def.role);
            // Items that are not enabled automatically start disabled and are
            // enabled by the application when they apply.
            item->setEnabled(def.autoEnable);
        }
        menu->addAction(item);
        // Only real Edit items are wired to editing. The item's name is captured by value and
        // chooses the command when the item is triggered.
        if (qstrcmp(def.menu, "EditMenu") == 0 && !item->isSeparator()) {
            const QString name = item->objectName();
            connect(item, &QAction::triggered, this, [name] { EditFocusedWidget(name); });
        }
    }
    return menu;
}

void MenuBar1::Untitled0()
{
    BuildMenu("FileMenu", "&File");
}

void MenuBar1::Untitled1()
{
    BuildMenu("EditMenu", "&Edit");
}

void MenuBar1::Untitled2()
{
    BuildMenu("WindowMenu", "Windows");
}

QAction* MenuBar1::Item(const QString& name) const
{
    // Only QAction children are returned, and the match ignores case, so "closemi" finds
    // "CloseMI". The first match is returned, and nullptr when none matches.
    const auto items = findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction* item : items) {
        if (item->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

QMenu* MenuBar1::Menu(const QString& name) const
{
    // Unlike Item, this lookup matches the menu's object name exactly, including case.
    return findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

// The editing items act on the text control that has the focus.
void MenuBar1::EditFocusedWidget(const QString& itemName)
{
    using EditCommands::Command;
    // Maps each editing item name to its command. Separators and unknown names match no row, so
    // nothing runs for them.
    static const struct
    {
        const char* item;
        Command command;
    } kCommands[] = {{"EditUndo", Command::Undo},   {"EditCut", Command::Cut},
                     {"EditCopy", Command::Copy},   {"EditPaste", Command::Paste},
                     {"EditClear", Command::Delete}, {"EditSelectAll", Command::SelectAll}};
    for (const auto& c : kCommands) {
        // The comparison is exact and case-sensitive. Each name in the table is distinct, so at
        // most one command runs.
        if (itemName == QLatin1String(c.item))
            EditCommands::Run(QApplication::focusWidget(), c.command);
    }
}
