#include "textlayout/LayoutRun.h"

#include "spellmodel/SpellListModule.h"
#include "textlayout/LayoutTemplate.h"
#include "textlayout/TemplateFiller.h"

#include <QStringList>

namespace LayoutRun {

void Run(const QString& tmpl, const QString& divider, const Filter& passes, const Flush& flush)
{
    QStringList names;
    const int last = SpellListModule::GetAllSpellNames(names);
    // Nothing can change the divider while the run goes on, so it is read
    // and made ready once rather than once per name.
    const QString dividerText = LayoutTemplate::DividerText(divider);
    TemplateFiller filler(tmpl);
    QString collection;
    for (int i = 0; i <= last; ++i) {
        const std::shared_ptr<ClassSpell> spell = SpellListModule::GetSpell(names.at(i));
        if (passes && !passes(spell))
            continue;
        filler.FillInto(collection, spell);
        collection += u'\r';
        collection += dividerText;
        if (i % 10 == 0) {
            flush(collection);
            collection.truncate(0);
        }
    }
    if (!collection.isEmpty())
        flush(collection);
}

} // namespace LayoutRun
