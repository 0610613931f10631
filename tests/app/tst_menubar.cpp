/*
 * Checks the menu bar that MenuBar1 builds, each test on a fresh bar. The tests cover the order
 * and captions of its menus, the items in each menu, and each item's caption, shortcut and enabled
 * state. They also check that items can be found by name without regard to case, and that the Edit
 * items work on whichever text widget has focus but leave read-only fields as they are. Opening a
 * menu must send enableMenuItems. The clipboard is shared by the whole application, so the edit
 * tests set or read it directly.
 */
#include "app/InfoWindow.h"
#include "app/MenuBar1.h"

#include "OrvaneTestMain.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QVBoxLayout>

class TestMenuBar : public QObject
{
    Q_OBJECT

private slots:
    // Each top-level action of the bar carries one menu, and its text is the caption shown in the
    // bar. The Windows caption has no ampersand, so it has no mnemonic.
    void menus_inOrderWithTheirCaptions()
    {
        MenuBar1 bar;
        QStringList names, captions;
        for (QAction* a : bar.actions()) {
            names.append(a->menu()->objectName());
            captions.append(a->text());
        }
        // QCOMPARE is a macro, so the brace list needs its own parentheses; without them its
        // commas would split the list into extra macro arguments.
        QCOMPARE(names, (QStringList{"FileMenu", "EditMenu", "WindowMenu"}));
        QCOMPARE(captions, (QStringList{"&File", "&Edit", "Windows"}));
    }

    // Items are listed by object name, and the separators are included because they are actions of
    // the menu too.
    void items_inMenuOrder_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "FileMenu"
                              << QStringList{"FileQuit", "PrefsMI", "CloseMI", "ImportMI", "UntitledSeparator",
                                             "PageSetupItem", "AboutMI"};
        QTest::newRow("Edit") << "EditMenu"
                              << QStringList{"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
                                             "EditClear", "UntitledMenu0", "EditSelectAll"};
        QTest::newRow("Windows") << "WindowMenu"
                                 << QStringList{"FilterWdwMenu", "LayoutMI", "CCLayoutItem", "DebugMI"};
    }
    // Menu finds a menu by its object name, and the comparison covers every action in it,
    // separators among them.
    void items_inMenuOrder()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        MenuBar1 bar;
        QStringList names;
        for (QAction* a : bar.Menu(menu)->actions())
            names.append(a->objectName());
        QCOMPARE(names, items);
    }

    // An empty shortcut means the item has none. CloseMI is the only item disabled on a bar that
    // has just been built.
    void item_captionShortcutAndEnabling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("FileQuit") << "FileQuit" << "&Quit" << "Ctrl+Q" << true;
        QTest::newRow("PrefsMI") << "PrefsMI" << "Preferences" << "Ctrl+," << true;
        QTest::newRow("CloseMI") << "CloseMI" << "Close" << "Ctrl+W" << false;
        QTest::newRow("ImportMI") << "ImportMI" << "Import..." << "Ctrl+O" << true;
        QTest::newRow("PageSetupItem") << "PageSetupItem" << "Page Setup..." << "Ctrl+Shift+P" << true;
        QTest::newRow("AboutMI") << "AboutMI" << "About Orvane" << "" << true;
        QTest::newRow("EditUndo") << "EditUndo" << "&Undo" << "Ctrl+Z" << true;
        QTest::newRow("EditCut") << "EditCut" << "Cu&t" << "Ctrl+X" << true;
        QTest::newRow("EditCopy") << "EditCopy" << "&Copy" << "Ctrl+C" << true;
        QTest::newRow("EditPaste") << "EditPaste" << "&Paste" << "Ctrl+V" << true;
        QTest::newRow("EditClear") << "EditClear" << "&Delete" << "" << true;
        QTest::newRow("EditSelectAll") << "EditSelectAll" << "Select &All" << "Ctrl+A" << true;
        QTest::newRow("FilterWdwMenu") << "FilterWdwMenu" << "Filters" << "Ctrl+F" << true;
        QTest::newRow("LayoutMI") << "LayoutMI" << "Layout" << "Ctrl+L" << true;
        QTest::newRow("CCLayoutItem") << "CCLayoutItem" << "CC Layout" << "Ctrl+Alt+L" << true;
        QTest::newRow("DebugMI") << "DebugMI" << "Debug" << "Ctrl+Alt+D" << true;
    }
    void item_captionShortcutAndEnabling()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        MenuBar1 bar;
        QAction* item = bar.Item(name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        // PortableText gives names like Ctrl on every platform, so a row such as Ctrl+, compares
        // the same everywhere.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(item->isEnabled(), enabled);
        // ApplicationShortcut lets the shortcut fire while any window of the application is
        // active, not only the one holding the bar.
        QCOMPARE(item->shortcutContext(), Qt::ApplicationShortcut);
        // Names are found without regard to case.
        QCOMPARE(bar.Item(name.toUpper()), item);
    }

    // Separators are found by name like other items, and an unknown name gives a null action.
    void separators_areSeparators()
    {
        MenuBar1 bar;
        for (const char* name : {"UntitledSeparator", "UntitledMenu1", "UntitledMenu0"})
            QVERIFY2(bar.Item(name)->isSeparator(), name);
        QVERIFY(!bar.Item("NoSuchItem"));
    }

    void editItems_actOnTheFocusedTextField()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new MenuBar1;
        // The bar is added through the layout, so the window owns it along with the field.
        layout->setMenuBar(bar);
        auto* field = new QLineEdit("Magic Missile");
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        // Focus is only reported for an active window, so the test waits for activation before
        // setting focus and then polls for it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);

        bar->Item("EditSelectAll")->trigger();
        QCOMPARE(field->selectedText(), QString("Magic Missile"));
        bar->Item("EditCut")->trigger();
        QCOMPARE(field->text(), QString());
        // The cut put "Magic Missile" on the clipboard, so two pastes into the empty field give it
        // twice.
        bar->Item("EditPaste")->trigger();
        bar->Item("EditPaste")->trigger();
        QCOMPARE(field->text(), QString("Magic MissileMagic Missile"));
        // A single undo removes only the second paste, leaving one copy of the text.
        bar->Item("EditUndo")->trigger();
        QCOMPARE(field->text(), QString("Magic Missile"));
        // Delete removes a selection only, never the next character.
        field->setCursorPosition(0);
        // With the cursor at 0 and nothing selected, Delete must leave the text alone.
        bar->Item("EditClear")->trigger();
        QCOMPARE(field->text(), QString("Magic Missile"));
        bar->Item("EditSelectAll")->trigger();
        bar->Item("EditClear")->trigger();
        QCOMPARE(field->text(), QString());
    }

    // The information window's fields are read-only: neither the menu items
    // nor their shortcuts change them, while copying still works.
    void editItems_andShortcuts_leaveReadOnlyFieldsAlone()
    {
        // The bar lives in a different window from the info window that gets focus. Its items must
        // therefore act on the focused widget of the active window.
        QWidget main;
        auto* layout = new QVBoxLayout(&main);
        auto* bar = new MenuBar1;
        layout->setMenuBar(bar);
        layout->addWidget(new QLineEdit);
        main.show();
        InfoWindow info;
        info.show();
        info.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&info));

        const QString effect = QStringLiteral("A ray of frost");
        const QString description = QStringLiteral("The caster points.\rThe target shivers.");
        info.EffectText()->setText(effect);
        info.DescText()->setPlainText(description);
        for (QWidget* field : {static_cast<QWidget*>(info.EffectText()), static_cast<QWidget*>(info.DescText())}) {
            field->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), field);
            auto* line = qobject_cast<QLineEdit*>(field);
            // The two fields are read differently: the line edit has text(), the description has
            // toPlainText().
            const auto text = [&] { return line ? line->text() : info.DescText()->toPlainText(); };
            const QString before = text();
            const auto selectAll = [&] { bar->Item("EditSelectAll")->trigger(); };

            // Any cut would replace "Sleep" on the clipboard, so finding it there afterwards shows
            // that nothing was cut.
            QGuiApplication::clipboard()->setText("Sleep");
            selectAll();
            // Cut is tried by its key and by its menu item, and then Delete is tried on the same
            // selection.
            QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
            bar->Item("EditCut")->trigger();
            bar->Item("EditClear")->trigger();
            QCOMPARE(text(), before);
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("Sleep"));

            // Paste by key and by menu, Delete at the start, and an undo by key must each leave
            // the text unchanged.
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            bar->Item("EditPaste")->trigger();
            if (line)
                line->setCursorPosition(0);
            else
                info.DescText()->moveCursor(QTextCursor::Start);
            bar->Item("EditClear")->trigger();
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(text(), before);

            selectAll();
            bar->Item("EditCopy")->trigger();
            // Copied text carries the description's paragraph breaks as U+2029, so they are turned
            // back into \r before comparing.
            QCOMPARE(QGuiApplication::clipboard()->text().replace(QChar::ParagraphSeparator, u'\r'), before);
        }
    }

    void openingAMenu_asksForEnabling()
    {
        MenuBar1 bar;
        int asked = 0;
        connect(&bar, &MenuBar1::enableMenuItems, this, [&] { ++asked; });
        // Emitting aboutToShow by hand does what opening a menu does without showing it, so each
        // of the two emits should cause one enableMenuItems.
        emit bar.Menu("FileMenu")->aboutToShow();
        emit bar.Menu("WindowMenu")->aboutToShow();
        QCOMPARE(asked, 2);
    }
};

// The Q_OBJECT class is declared in this .cpp file, so its moc output is included at the end.
ORVANE_TEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
