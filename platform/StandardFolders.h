#pragma once

#include <QString>

// The user's folders that the program reads and writes.
namespace StandardFolders {

// The user's Documents folder (absolute path; it may not exist yet).
QString documents();

// The folder of the user's preference files (absolute path; it may not exist yet).
QString preferences();

} // namespace StandardFolders
