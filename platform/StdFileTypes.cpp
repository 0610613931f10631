/*
 * Builds the five file types once in a function-local static store and hands out references into
 * it. Each accessor goes through typeAt, which calls _Initialize first, so any accessor may be the
 * first call made; the built flag makes every later _Initialize call return at once.
 */
#include "platform/StdFileTypes.h"

#include <array>

namespace StdFileTypes {

namespace {

// kCount must stay last, since it sizes the array of types.
enum Index { kText, kOrvaneLayout, kPlainText, kRTF, kCCLayout, kCount };

struct Types
{
    std::array<FileType, kCount> types;
    bool built = false;
};

Types& store()
{
    static Types s;
    return s;
}

const FileType& typeAt(Index i)
{
    _Initialize();
    return store().types[i];
}

} // namespace

void _Initialize()
{
    Types& s = store();
    if (s.built)
        return;
    s.types[kText] = FileType("text/plain",
                              ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt",
                              "TEXT", "R*ch");
    s.types[kOrvaneLayout] = FileType("orvaneLayout", "splLyt", "OLay", "Orvs");
    s.types[kPlainText] = FileType("plainText", "txt", "TEXT", "R*ch");
    s.types[kRTF] = FileType("RTF", "rtf", "", "");
    s.types[kCCLayout] = FileType("CCLayout", "cclayout", "TEXT", "Orvs");
    s.built = true;
}

const FileType& Text() { return typeAt(kText); }
const FileType& OrvaneLayout() { return typeAt(kOrvaneLayout); }
const FileType& PlainText() { return typeAt(kPlainText); }
const FileType& RTF() { return typeAt(kRTF); }
const FileType& CCLayout() { return typeAt(kCCLayout); }

} // namespace StdFileTypes
