/*
 * Works out the ticks of one filter pass: each name's spell is looked up, checked for the chosen
 * class's short form, then handed to the filter window's criteria. ClassRestorer, made before the
 * class is switched, saves the window's class and restores it from its destructor, on return or on
 * an exception alike.
 */
#include "cardlayout/CCSpellFilter.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

namespace CCSpellFilter {

namespace {

// Puts the filter window's class back when the pass ends, however it ends.
class ClassRestorer
{
public:
    explicit ClassRestorer(const FilterAccess& filter)
        : m_filter(filter)
        , m_saved(filter.currentClass ? filter.currentClass() : QString())
    {
    }
    ~ClassRestorer()
    {
        if (m_filter.setCurrentClass)
            m_filter.setCurrentClass(m_saved);
    }
    ClassRestorer(const ClassRestorer&) = delete;
    ClassRestorer& operator=(const ClassRestorer&) = delete;

private:
    const FilterAccess& m_filter;
    QString m_saved;
};

} // namespace

std::vector<bool> FilterTicks(const QStringList& names, const QString& classEntry, bool classChosen,
                              const FilterAccess& filter)
{
    // Declared before the class is set, so it saves the window's own class rather than classEntry.
    const ClassRestorer restorer(filter);
    if (filter.setCurrentClass)
        filter.setCurrentClass(classEntry);
    const QString shortForm = classChosen ? SpellListModule::ShortFormForClassName(classEntry) : QString();

    std::vector<bool> ticks(size_t(names.size()), false);
    for (qsizetype row = 0; row < names.size(); ++row) {
        const std::shared_ptr<ClassSpell> spell = SpellListModule::GetSpell(names.at(row));
        if (!spell)
            continue;
        if (classChosen && !spell->HasClass(shortForm))
            continue;
        // With no passes function every found spell of the class ends ticked; names whose spell is
        // not found stay false.
        ticks[size_t(row)] = filter.passes ? filter.passes(spell) : true;
    }
    return ticks;
}

} // namespace CCSpellFilter
