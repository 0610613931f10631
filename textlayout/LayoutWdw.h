#pragma once

#include "platform/AppWindow.h"

#include "textlayout/StyleTokens.h"

#include <QString>

#include <functional>
#include <memory>

class ClassSpell;
class FilterWdw;
class QCheckBox;
class QFileInfo;
class QIODevice;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TraceSink;

// The text layout window: the user writes a template of placeholders and
// style tokens and a divider, "Layout" lays every spell out with them (only
// those that pass the filter window with "Use Filter" ticked) into the
// output area, and "Save" under it exports the output as plain text or,
// with "Styled" ticked, as RTF. The template and divider are saved to and
// loaded from a layout format file. It exists once for the whole run and
// stays hidden until shown; closing it only hides it.
//
// The filling, the passes, the format file and the RTF writer are plain
// functions (LayoutTemplate, LayoutRun, StyleTokens, LayoutFormatFile,
// RtfWriter); the window reads its controls and writes its output area.
//
// Controls, found by objectName, in focus order: "FormatEdit" (the
// template), "DividerEdit", "LayoutField" (the output), "UseFilterCheck",
// "LayoutBtn", "SaveFmtBtn", "LoadFmtBtn", "TextArea2" (the read-only help),
// "SaveLayoutBtn", "StyledCheck".
class LayoutWdw : public AppWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 820;
    static constexpr int kHeight = 711;

    // fw: the filter window that "Use Filter" asks (with none, every spell
    // passes); trace: where the layout run writes its trace. Neither is
    // owned, and either may be nullptr.
    explicit LayoutWdw(FilterWdw* fw = nullptr, TraceSink* trace = nullptr, QWidget* parent = nullptr);
    ~LayoutWdw() override;

    // ---- The layout run and its two passes ----------------------------------
    // Empties the output area, lays every spell out into it, copies the
    // laid-out text into the trace, then runs the styled pass ("Styled"
    // ticked) or the plain pass.
    void DoLayout();
    // The template filled with one spell's fields.
    static QString ParseFormatter(const QString& tmpl, const std::shared_ptr<ClassSpell>& spell);
    // Turns the output area's style tokens into character styles, and traces
    // the text before and after.
    void ParseStyledStuff2();
    // Removes the output area's style tokens.
    void RemoveStyledStuff();

    // ---- Files --------------------------------------------------------------
    // Save and load the template and divider as a layout format file.
    void SaveFormat();
    void LoadFormat();
    // Export the output area as plain text or RTF; true when the file was
    // written. A save that fails once a file was chosen says so in a message
    // and leaves any old file as it was.
    bool SaveLayoutText();
    bool SaveLayoutStyled();

    // ---- Events -------------------------------------------------------------
    void LayoutField_TextChange();
    void LayoutBtn_Action();
    void SaveFmtBtn_Action();
    void LoadFmtBtn_Action();
    void SaveLayoutBtn_Action();

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

    // ---- Controls -----------------------------------------------------------
    QTextEdit* FormatEdit() const { return m_formatEdit; }
    QLineEdit* DividerEdit() const { return m_dividerEdit; }
    QCheckBox* UseFilterCheck() const { return m_useFilterCheck; }
    QPushButton* SaveFmtBtn() const { return m_saveFmtBtn; }
    QPushButton* LoadFmtBtn() const { return m_loadFmtBtn; }
    QPushButton* LayoutBtn() const { return m_layoutBtn; }
    QTextEdit* TextArea2() const { return m_textArea2; }
    QTextEdit* LayoutField() const { return m_layoutField; }
    QCheckBox* StyledCheck() const { return m_styledCheck; }
    QPushButton* SaveLayoutBtn() const { return m_saveLayoutBtn; }

protected:
    // Styles the headings of the help text.
    void Event_Open();

private:
    void BuildControls();
    void SetTrace(const QString& text);
    // The two passes over laidOut, the output area's text: the styled pass
    // traces its result, and either writes the output area.
    void ApplyStyled(const StyleTokens::Source& laidOut);
    void ApplyPlain(const StyleTokens::Source& laidOut);
    // Saves through body into file; on failure tells the user and answers
    // false.
    bool SaveTo(const QFileInfo& file, const std::function<bool(QIODevice&)>& body);

    FilterWdw* m_fw;
    TraceSink* m_trace;
    // The last styled pass's text without its tokens, for the trace. Its
    // room is kept for the next pass: a long run's text is tens of
    // megabytes, and fresh memory costs far more to fill than memory the
    // program already has.
    QString m_withoutTokens;

    QTextEdit* m_formatEdit = nullptr;
    QLineEdit* m_dividerEdit = nullptr;
    QCheckBox* m_useFilterCheck = nullptr;
    QPushButton* m_saveFmtBtn = nullptr;
    QPushButton* m_loadFmtBtn = nullptr;
    QPushButton* m_layoutBtn = nullptr;
    QTextEdit* m_textArea2 = nullptr;
    QTextEdit* m_layoutField = nullptr;
    QCheckBox* m_styledCheck = nullptr;
    QPushButton* m_saveLayoutBtn = nullptr;
};
