#pragma once

#include <QPageLayout>
#include <QString>

#include <optional>

// The printer setup string: the text form in which the program keeps a
// confirmed page setup (page size, orientation, margins) until it prints.
//
//   "OrvanePageSetup 1;size=210x297 mm;orientation=portrait;units=mm;
//    margins=10 10 10 10;minimum=0 0 0 0;mode=standard"
//
// (one line). Sizes and margins keep their full precision, so a layout read
// back from its string equals the one it was made from.
namespace PageSetupString {

QString fromPageLayout(const QPageLayout& layout);

// The page layout of a setup string; nothing for an empty or unreadable one.
std::optional<QPageLayout> toPageLayout(const QString& setup);

} // namespace PageSetupString
