/*
 * Draws spell cards from a design. PrintSpell finds a slot's corner in the grid, walks DrawOrder,
 * takes each key's text from TextFor and hands it to PrintFieldAt, then strokes the frame.
 * PrintFieldAt turns a field's canvas coordinates into offsets from the card's corner by
 * subtracting the canvas origin. The key list is the only state, built once and shared by every
 * call.
 */
#include "cardlayout/CCCard.h"

#include "cardlayout/CCPrinting.h"
#include "cardlayout/CardFont.h"
#include "cardlayout/CardGeometry.h"
#include "cardlayout/CardTextLayout.h"
#include "spellmodel/ClassSpell.h"

#include <QPainter>

namespace CCCard {

const QStringList& DrawOrder()
{
    static const QStringList keys{"name",  "school", "subschool", "descriptor", "level", "components", "CT",
                                  "range", "effect", "target",    "area",       "duration", "ST",      "SR",
                                  "XP",    "0",      "1",         "2",          "3"};
    return keys;
}

QString TextFor(const QString& key, const ClassSpell& spell, const CardDesign& design)
{
    // Keys match without regard to case, so "ct" and "Name" find the same text as "CT" and "name".
    const auto is = [&key](const char* k) { return key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
    if (is("name"))
        return spell.GetName();
    if (is("school"))
        return spell.GetSchool();
    if (is("subschool"))
        return spell.GetSubSchool();
    if (is("descriptor"))
        return spell.GetDescriptors();
    if (is("level"))
        return spell.GetAllLevels(QStringLiteral(","));
    if (is("components"))
        return spell.GetComponents();
    if (is("CT"))
        return spell.GetCT();
    if (is("range"))
        return spell.GetRange(true);
    if (is("effect"))
        return spell.GetEffect();
    if (is("target"))
        return spell.GetTarget();
    if (is("area"))
        return spell.GetArea();
    if (is("duration"))
        return spell.GetDuration();
    if (is("ST"))
        return spell.GetST();
    if (is("SR"))
        return spell.GetSR();
    if (is("XP"))
        return QString::number(spell.GetXP());
    // The free-text fields show the design's own text, not the spell's; a design without that key
    // gives an empty string.
    if (is("0") || is("1") || is("2") || is("3")) {
        const CardFieldData* field = design.find(key);
        return field ? field->freeText : QString();
    }
    return QString();
}

void PrintFieldAt(QPainter& g, int x0, int y0, const QString& text, const CardFieldData& field)
{
    if (!field.visible)
        return;
    const qreal x = x0 + (field.left - CardGeometry::kCanvasLeft);
    // The field's bottom edge becomes the first baseline: with y0 = 100, a field top 10 below the
    // canvas top and height 12, the baseline is at 122.
    const qreal baseline = y0 + (field.top - CardGeometry::kCanvasTop) + field.height;
    const QFont font = CardFont::ForField(field, *g.device());
    g.setPen(Qt::black);
    g.setFont(font);
    // The pen and font are set even when the text is empty, so a visible empty field still leaves
    // the painter in its style.
    if (text.isEmpty())
        return;

    // Laid out for the device the text goes to, so that its widths are those
    // the device draws; no line is laid out that would start below the card.
    const qreal depth = y0 + CardGeometry::kCardHeight - baseline;
    const CardTextLayout layout(text, font, g.device(), field.width, depth);
    layout.Draw(g, QPointF(x, baseline));
}

void PrintSpell(QPainter& g, const CCPrinting::Grid& grid, int slot, const ClassSpell* spell,
                const CardDesign& design)
{
    if (!spell)
        return;
    const auto origin = grid.SlotOrigin(slot);
    // A slot with no place in the grid yields no origin, so nothing is drawn.
    if (!origin)
        return;
    for (const QString& key : DrawOrder()) {
        if (const CardFieldData* field = design.find(key))
            PrintFieldAt(g, origin->x(), origin->y(), TextFor(key, *spell, design), *field);
    }
    // A one-point black outline inside the card's 244 x 151.
    QPen frame(Qt::black);
    frame.setWidthF(1);
    frame.setCosmetic(false);
    g.setPen(frame);
    g.setBrush(Qt::NoBrush);
    // The half-point inset and the width and height one less keep the whole one-point stroke
    // inside the card.
    g.drawRect(QRectF(origin->x() + 0.5, origin->y() + 0.5, CCPrinting::kCardWidth - 1,
                      CCPrinting::kCardHeight - 1));
}

} // namespace CCCard
