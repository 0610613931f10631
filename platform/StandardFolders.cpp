/*
 * Returns the user's writable Documents and configuration folders, as Qt reports them for the
 * platform.
 */
#include "platform/StandardFolders.h"

#include <QStandardPaths>

namespace StandardFolders {

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString preferences()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace StandardFolders
