#pragma once

#include <QStringList>

namespace Utility {

// A new array with the same elements in the same order, independent of list.
QStringList CopyArray(const QStringList& list);

} // namespace Utility
