#pragma once

// The spell records the filter window tests ask about, and what the window
// answers for them.

#include "filterwindow/FilterWdw.h"
#include "spellmodel/ClassSpell.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <memory>

namespace fwtest {

using SpellList = QList<std::shared_ptr<ClassSpell>>;

// The records of the fixture list fixtures/filterable.txt, in file order:
// fourteen spells that tell the options of every field apart.
inline SpellList fixtureSpells()
{
    QFile file(QStringLiteral(ORVANE_FIXTURES "/filterable.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture spell list");
    SpellList spells;
    QStringList block;
    const auto flush = [&] {
        if (!block.isEmpty())
            spells.append(std::make_shared<ClassSpell>(block));
        block.clear();
    };
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line == QLatin1String(":"))
            flush();
        else if (!line.isEmpty())
            block.append(line);
    }
    flush();
    return spells;
}

// The names of the spells that pass the window, sorted.
inline QStringList passingNames(const FilterWdw& w, const SpellList& spells)
{
    QStringList names;
    for (const auto& spell : spells) {
        if (w.PassesFilters(spell))
            names.append(spell->GetName());
    }
    names.sort();
    return names;
}

inline QStringList allNames(const SpellList& spells)
{
    QStringList names;
    for (const auto& spell : spells)
        names.append(spell->GetName());
    names.sort();
    return names;
}

// The field's filter as its own class.
template <class Filter>
const Filter& filterOf(const FilterWdw& w, const QString& caption)
{
    return dynamic_cast<const Filter&>(*w.FieldFilter(caption));
}

} // namespace fwtest
