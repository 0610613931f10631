#pragma once

#include <QValidator>

// What the free-text editor lets an edit leave in it: one line without ";".
// A line break that is pasted or dropped becomes a blank, as
// FreeText::WithoutLineBreaks does it. An edit that would bring in a ";" is
// refused whole and leaves the editor's text, cursor and undo steps as they
// were: the card layout file ends a value at its first ";", so a free text
// holding one could neither be saved whole nor be kept from reading as
// settings of its line.
//
// Putting in the blank for a line break sets the editor's text anew, which
// starts its undo steps afresh; every other edit keeps them.
class FreeTextValidator : public QValidator
{
    Q_OBJECT

public:
    explicit FreeTextValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
