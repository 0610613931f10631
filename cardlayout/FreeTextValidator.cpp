/*
 * Accepts any edit without the refused character, collapsing each run of line breaks to one blank.
 */
#include "cardlayout/FreeTextValidator.h"

#include "cardlayout/FreeText.h"

FreeTextValidator::FreeTextValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State FreeTextValidator::validate(QString& input, int& pos) const
{
    if (input.contains(FreeText::kRefused))
        return Invalid;
    const QString oneLine = FreeText::WithoutLineBreaks(input);
    if (oneLine != input) {
        // The cursor's new place is the length of the collapsed text before it.
        pos = int(FreeText::WithoutLineBreaks(input.left(pos)).size());
        input = oneLine;
    }
    return Acceptable;
}
