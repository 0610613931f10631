// The Edit menu's commands on the platform's text controls.
#include "platform/EditCommands.h"

#include "OrvaneTestMain.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

using EditCommands::Command;
// Registers Command with Qt's meta-type system, so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Command)

namespace {

// The four kinds of text control the commands are run on. EditablePopup is a QComboBox whose text
// is edited through its inner QLineEdit.
enum class Kind { Line, TextArea, PlainArea, EditablePopup };

const QString kText = QStringLiteral("Magic Missile");
// Put on the clipboard before each row, so that a command that leaves the clipboard alone can be
// told apart from one that copied.
const QString kClipboard = QStringLiteral("Sleep");

// One text control of a kind, with the text, its read-only state and (when
// selectAll) everything selected, else the cursor at the start. Each has an
// edit in its undo history.
class Control
{
public:
    // The text goes in as setText then typeAtEnd, so that the undo history holds only the typed
    // tail. "Magic Missile".left(6) is "Magic " and mid(6) is "Missile", so Undo leaves "Magic ".
    Control(Kind kind, bool readOnly, bool selectAll)
    {
        switch (kind) {
        case Kind::Line: m_line = new QLineEdit; m_widget.reset(m_line); break;
        case Kind::TextArea: m_text = new QTextEdit; m_widget.reset(m_text); break;
        case Kind::PlainArea: m_plain = new QPlainTextEdit; m_widget.reset(m_plain); break;
        case Kind::EditablePopup: {
            auto* popup = new QComboBox;
            popup->setEditable(true);
            // The pop-up owns its line edit. m_line points into it, so every helper treats a
            // pop-up like a Line, while m_widget owns the pop-up and, through it, the editor.
            m_line = popup->lineEdit();
            m_widget.reset(popup);
            break;
        }
        }
        // The last word typed in, so that Undo has something to take back.
        setText(kText.left(6));
        typeAtEnd(kText.mid(6));
        setReadOnly(readOnly);
        if (selectAll)
            selectEverything();
        else
            cursorToStart();
    }

    QWidget* widget() const { return m_widget.get(); }

    QString text() const
    {
        // Exactly one of m_line, m_text and m_plain is set by the constructor. Each helper tries
        // the line edit, then the rich text area, and falls back to the plain one.
        if (m_line)
            return m_line->text();
        return m_text ? m_text->toPlainText() : m_plain->toPlainText();
    }
    QString selected() const
    {
        if (m_line)
            return m_line->selectedText();
        return m_text ? m_text->textCursor().selectedText() : m_plain->textCursor().selectedText();
    }

private:
    void setText(const QString& t)
    {
        if (m_line)
            m_line->setText(t);
        else if (m_text)
            m_text->setPlainText(t);
        else
            m_plain->setPlainText(t);
    }
    void typeAtEnd(const QString& t)
    {
        if (m_line) {
            // end(false) moves the cursor to the end without selecting, so insert() appends
            // instead of replacing.
            m_line->end(false);
            m_line->insert(t);
        } else if (m_text) {
            m_text->moveCursor(QTextCursor::End);
            m_text->insertPlainText(t);
        } else {
            m_plain->moveCursor(QTextCursor::End);
            m_plain->insertPlainText(t);
        }
    }
    void setReadOnly(bool readOnly)
    {
        if (m_line)
            m_line->setReadOnly(readOnly);
        else if (m_text)
            m_text->setReadOnly(readOnly);
        else
            m_plain->setReadOnly(readOnly);
    }
    void selectEverything()
    {
        if (m_line)
            m_line->selectAll();
        else if (m_text)
            m_text->selectAll();
        else
            m_plain->selectAll();
    }
    void cursorToStart()
    {
        if (m_line)
            m_line->setCursorPosition(0);
        else if (m_text)
            m_text->moveCursor(QTextCursor::Start);
        else
            m_plain->moveCursor(QTextCursor::Start);
    }

    // Owns the top-level control. The three pointers below are non-owning views into it or its
    // child.
    std::unique_ptr<QWidget> m_widget;
    QLineEdit* m_line = nullptr;
    QTextEdit* m_text = nullptr;
    QPlainTextEdit* m_plain = nullptr;
};

} // namespace

class TestEditCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a command, the read-only and selection state, and the expected text,
    // clipboard and selection afterwards. Every row is crossed with every kind of control.
    void command_changesOnlyEditableText_andDeleteOnlyASelection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("text");      // the text afterwards
        QTest::addColumn<QString>("clipboard"); // the clipboard afterwards
        QTest::addColumn<QString>("selected");  // the selection afterwards

        const struct
        {
            const char* name;
            Command command;
            bool readOnly;
            bool selectAll;
            QString text;
            QString clipboard;
            QString selected;
        } rows[] = {
            {"cut", Command::Cut, false, true, "", kText, ""},
            {"cut, read-only", Command::Cut, true, true, kText, kClipboard, kText},
            {"cut, nothing selected", Command::Cut, false, false, kText, kClipboard, ""},
            {"copy", Command::Copy, false, true, kText, kText, kText},
            {"copy, read-only", Command::Copy, true, true, kText, kText, kText},
            {"paste", Command::Paste, false, false, kClipboard + kText, kClipboard, ""},
            {"paste over the selection", Command::Paste, false, true, kClipboard, kClipboard, ""},
            {"paste, read-only", Command::Paste, true, false, kText, kClipboard, ""},
            {"delete", Command::Delete, false, true, "", kClipboard, ""},
            {"delete, nothing selected", Command::Delete, false, false, kText, kClipboard, ""},
            {"delete, read-only", Command::Delete, true, true, kText, kClipboard, kText},
            {"undo", Command::Undo, false, false, kText.left(6), kClipboard, ""},
            {"undo, read-only", Command::Undo, true, false, kText, kClipboard, ""},
            {"select all", Command::SelectAll, false, false, kText, kClipboard, kText},
            {"select all, read-only", Command::SelectAll, true, false, kText, kClipboard, kText},
        };
        const struct
        {
            const char* name;
            Kind kind;
        } kinds[] = {{"line", Kind::Line},
                     {"text area", Kind::TextArea},
                     {"plain text area", Kind::PlainArea},
                     {"editable pop-up", Kind::EditablePopup}};
        for (const auto& k : kinds) {
            for (const auto& r : rows) {
                // A pop-up's field is never read-only.
                if (k.kind == Kind::EditablePopup && r.readOnly)
                    continue;
                // Rows are named "kind: command", for example "line: cut".
                QTest::addRow("%s: %s", k.name, r.name)
                    << int(k.kind) << r.command << r.readOnly << r.selectAll << r.text << r.clipboard << r.selected;
            }
        }
    }
    void command_changesOnlyEditableText_andDeleteOnlyASelection()
    {
        QFETCH(int, kind);
        QFETCH(Command, command);
        QFETCH(bool, readOnly);
        QFETCH(bool, selectAll);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QString, selected);
        // The clipboard is shared by all rows and changed by the Cut and Copy rows, so it is reset
        // before each one.
        QGuiApplication::clipboard()->setText(kClipboard);
        Control control(Kind(kind), readOnly, selectAll);

        // Run reports true in every row, including those where a read-only control or an empty
        // selection means nothing changes: a text control was found for the command.
        QVERIFY(EditCommands::Run(control.widget(), command));

        QCOMPARE(control.text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(control.selected(), selected);
    }

    void notATextControl_runsNothing()
    {
        QPushButton button("Refresh");
        // A combo box that is not editable has no line edit, so it counts as no text control.
        QComboBox popup;
        popup.addItem("Wizard");
        for (Command command : {Command::Cut, Command::Paste, Command::Delete, Command::SelectAll}) {
            QVERIFY(!EditCommands::Run(&button, command));
            QVERIFY(!EditCommands::Run(&popup, command));
            // A null widget runs nothing as well.
            QVERIFY(!EditCommands::Run(nullptr, command));
        }
        QCOMPARE(button.text(), QString("Refresh"));
        QCOMPARE(popup.currentText(), QString("Wizard"));
    }
};

ORVANE_TEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
