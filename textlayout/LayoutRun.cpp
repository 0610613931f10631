#include "textlayout/LayoutRun.h"

#include "spellmodel/SpellListModule.h"
#include "textlayout/LaidOutText.h"
#include "textlayout/LayoutTemplate.h"
#include "textlayout/TemplateFiller.h"

namespace LayoutRun {

void Run(const QString& tmpl, const QString& divider, const Filter& passes, const Flush& flush)
{
    // The records in name order, sorted once per change of the spell table:
    // no lookup by name for each one.
    const QList<SpellListModule::NamedSpell> spells = SpellListModule::GetAllSpells();
    // Nothing can change the divider while the run goes on, so it is read
    // and made ready once rather than once per name.
    const QString dividerText = LayoutTemplate::DividerText(divider);
    TemplateFiller filler(tmpl);
    LaidOutText collection;
    for (qsizetype i = 0; i < spells.size(); ++i) {
        const std::shared_ptr<ClassSpell>& spell = spells.at(i).spell;
        if (passes && !passes(spell))
            continue;
        filler.FillInto(collection, spell);
        collection.AppendTemplate(u"\r");
        collection.AppendTemplate(dividerText);
        collection.EndBlock();
        if (i % 10 == 0) {
            flush(collection);
            collection.Clear();
        }
    }
    if (!collection.IsEmpty())
        flush(collection);
}

} // namespace LayoutRun
