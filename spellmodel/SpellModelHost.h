#pragma once

#include "platform/CaseDict.h"

#include <QColor>
#include <QFileInfo>
#include <QList>

// What the spell model needs of the application: the data folder, and the
// preferences window's school colours and automatic-load list. The
// application object fills it in; tests give their own.
class SpellModelHost
{
public:
    virtual ~SpellModelHost() = default;

    // The data folder that holds the master list "all.txt".
    virtual QFileInfo SpellListFolder() const = 0;

    // Hands the school colour table (long form -> colour) to the preferences
    // window, which copies the colours into its swatches.
    virtual void SetColours(const CaseDict<QColor>* colours) = 0;

    // The files of the automatic-load list that exist, in list order.
    virtual QList<QFileInfo> GetAutoLoadItems() const = 0;
};
