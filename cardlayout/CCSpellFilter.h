#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ClassSpell;

// The card spell chooser's "Filter": which spells of the list end ticked for
// a class and the criteria of the filter window.
namespace CCSpellFilter {

// What a filter pass uses of the filter window.
struct FilterAccess
{
    // The class whose levels the level criterion tests (getter and setter).
    std::function<QString()> currentClass;
    std::function<void(const QString&)> setCurrentClass;
    // Whether a spell passes every criterion that is switched on.
    std::function<bool(const std::shared_ptr<ClassSpell>&)> passes;
};

// The tick of every name after one filter pass. classEntry is the text of
// the chosen entry of the class pop-up ("None" or a class's long form);
// classChosen says whether an entry after "None" is chosen. The filter
// window tests the pass's class for its duration and gets its own class
// back afterwards, also when the pass ends early by an exception.
//
// A name ends ticked when its spell is found, has the chosen class (when
// one is chosen) and passes the filter window.
std::vector<bool> FilterTicks(const QStringList& names, const QString& classEntry, bool classChosen,
                              const FilterAccess& filter);

} // namespace CCSpellFilter
