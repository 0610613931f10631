#pragma once

#include "platform/FileType.h"

// The file types that the open and save dialogs are given, built once at
// start-up and the same objects for the rest of the run.
namespace StdFileTypes {

// Builds the five file types. The first step of start-up; calling it again
// changes nothing.
void _Initialize();

// Spell list files for the automatic-load list: many text extensions.
const FileType& Text();
// The text layout window's layout format file.
const FileType& OrvaneLayout();
// Imported spell lists and plain-text exports.
const FileType& PlainText();
// RTF exports.
const FileType& RTF();
// Card layout files.
const FileType& CCLayout();

} // namespace StdFileTypes
