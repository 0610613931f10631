#pragma once

#include "filters/FoldedText.h"
#include "filters/SLFilter.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Passes the spell records that carry at least one of the ticked
// descriptors. An entry of descs matches where it occurs anywhere in the
// spell's descriptor text, letter case ignored ("Mind-Aff" in
// "Mind-Affecting"); an entry that is one of the filter window's captions
// also matches a spell that carries the descriptor of that caption, however
// the spell names it ("Lang-Dep" and "language-dependent").
class SLDescFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Appends the caption of each checked box under the integer keys, in key
    // order.
    void SyncFilter(const FieldSettings& settings) override;

    // Appends caption to descs unless descs holds it already (ignoring case),
    // so that one untick always takes it out again.
    void AddDesc(const QString& caption);
    // Removes the first entry of descs equal to caption, ignoring case; a
    // caption that descs does not hold removes nothing.
    void RemoveDesc(const QString& caption);

    // The filter window's descriptor captions, in descriptor bit order
    // ("Acid" first, "Water" last).
    static const QStringList& Captions();

    // The accepted descriptors, as captioned.
    QStringList descs;

private:
    // An entry of descs made ready for the tests: folded once when it is
    // ASCII, and the bit of its caption (-1 for none).
    struct Needle
    {
        QString desc;
        QByteArray folded;
        std::optional<FoldedText::Word> word; // set for an ASCII entry
        int bit = -1;
    };
    // The entries of descs made ready, made again once descs has changed.
    const std::vector<Needle>& Needles() const;

    // The descs that m_needles were made from. Asked only on the thread
    // that owns the filter, like the rest of it.
    mutable QStringList m_preparedFor;
    mutable std::vector<Needle> m_needles;
};
