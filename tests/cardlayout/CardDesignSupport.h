#pragma once

// Card designs for the tests: the design a freshly opened designer holds.

#include "cardlayout/CardDesign.h"

#include "Pixels.h"

#include <QFile>
#include <QImage>
#include <QStringList>

namespace cardtest {

// The field keys in the order the designer makes its fields (index 1 to 20).
inline const QStringList kCreationOrder{"name",  "CT",         "ST",     "school", "range",      "SR",      "subschool",
                                        "effect", "XP",        "descriptor", "target", "short desc", "level", "area",
                                        "components", "duration", "0",   "1",      "2",          "3"};

// Every field hidden, 50 x 16, Helvetica 9, black, on the starting grid:
// four columns 55 points apart and rows 30 points apart from the card's
// corner (window position 20, 14).
inline CardDesign StartingDesign()
{
    CardDesign design;
    for (int n = 0; n < kCreationOrder.size(); ++n) {
        CardFieldData f;
        f.left = 20 + (n % 4) * 55;
        f.top = 14 + (n / 4) * 30;
        design.insert(kCreationOrder[n], f);
    }
    return design;
}

// Pixels darker than mid-grey in the rectangle.
using orvane_test::DarkPixels;

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace cardtest
