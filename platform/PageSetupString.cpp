/*
 * Turns a QPageLayout into one line of ';'-separated parts, a fixed header then key=value fields,
 * and reads such a line back; toPageLayout rejects any line that lacks the header, a field or a
 * valid value, and never returns a partly read layout.
 */
#include "platform/PageSetupString.h"

#include <QHash>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

#include <array>

namespace PageSetupString {

namespace {

const QString kHeader = QStringLiteral("OrvanePageSetup 1");

struct UnitName
{
    QPageLayout::Unit unit;
    const char* name;
};
constexpr std::array<UnitName, 6> kUnits = {{
    {QPageLayout::Millimeter, "mm"},
    {QPageLayout::Point, "pt"},
    {QPageLayout::Inch, "in"},
    {QPageLayout::Pica, "pc"},
    {QPageLayout::Didot, "dd"},
    {QPageLayout::Cicero, "cc"},
}};

QString unitName(QPageLayout::Unit unit)
{
    for (const UnitName& u : kUnits) {
        if (u.unit == unit)
            return QString::fromLatin1(u.name);
    }
    // A unit not in kUnits is written as points.
    return QStringLiteral("pt");
}

std::optional<QPageLayout::Unit> unitFromName(const QString& name)
{
    for (const UnitName& u : kUnits) {
        if (name == QLatin1String(u.name))
            return u.unit;
    }
    return std::nullopt;
}

QString number(qreal v)
{
    // Seventeen significant digits let any double be read back to the same value.
    return QString::number(v, 'g', 17);
}

QString marginsText(const QMarginsF& m)
{
    return QStringList{number(m.left()), number(m.top()), number(m.right()), number(m.bottom())}.join(u' ');
}

std::optional<qreal> readNumber(const QString& text)
{
    bool ok = false;
    const qreal v = text.toDouble(&ok);
    // Negative numbers are refused as well as text that is not a number.
    if (!ok || v < 0)
        return std::nullopt;
    return v;
}

std::optional<QMarginsF> readMargins(const QString& text)
{
    const QStringList parts = text.split(u' ');
    // Values take exactly one space between them: a doubled space makes an empty part that
    // readNumber refuses.
    if (parts.size() != 4)
        return std::nullopt;
    std::array<qreal, 4> v{};
    for (int i = 0; i < 4; ++i) {
        const auto n = readNumber(parts[i]);
        if (!n)
            return std::nullopt;
        v[size_t(i)] = *n;
    }
    return QMarginsF(v[0], v[1], v[2], v[3]);
}

} // namespace

QString fromPageLayout(const QPageLayout& layout)
{
    const QPageSize& size = layout.pageSize();
    const QSizeF def = size.definitionSize();
    // Converts between the two Qt unit enums by value; they list the same units in the same order.
    const auto defUnits = QPageLayout::Unit(int(size.definitionUnits()));
    QStringList parts{kHeader};
    // The page size is stored in the units it was defined in, for instance size=210x297 mm for a
    // size defined in millimetres.
    parts << QStringLiteral("size=%1x%2 %3").arg(number(def.width()), number(def.height()), unitName(defUnits));
    parts << QStringLiteral("orientation=%1")
                 .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                      : QStringLiteral("portrait"));
    parts << QStringLiteral("units=%1").arg(unitName(layout.units()));
    parts << QStringLiteral("margins=%1").arg(marginsText(layout.margins()));
    parts << QStringLiteral("minimum=%1").arg(marginsText(layout.minimumMargins()));
    parts << QStringLiteral("mode=%1")
                 .arg(layout.mode() == QPageLayout::FullPageMode ? QStringLiteral("full") : QStringLiteral("standard"));
    return parts.join(u';');
}

std::optional<QPageLayout> toPageLayout(const QString& setup)
{
    QStringList parts = setup.split(u';');
    // An empty string splits into one empty part, so it fails the header test here.
    if (parts.isEmpty() || parts.takeFirst() != kHeader)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const QString& part : std::as_const(parts)) {
        const qsizetype eq = part.indexOf(u'=');
        // eq is -1 with no '=' and 0 with an empty key; either rejects the whole string. A
        // repeated key keeps its last value, and unknown keys are ignored.
        if (eq <= 0)
            return std::nullopt;
        values.insert(part.left(eq), part.mid(eq + 1));
    }

    // size=<width>x<height> <unit>
    const QStringList sizeParts = values.value(QStringLiteral("size")).split(u' ');
    // A missing field reads as an empty string, which splits into one part and so fails each
    // field's check.
    if (sizeParts.size() != 2)
        return std::nullopt;
    const QStringList wh = sizeParts[0].split(u'x');
    const auto sizeUnit = unitFromName(sizeParts[1]);
    if (wh.size() != 2 || !sizeUnit)
        return std::nullopt;
    const auto w = readNumber(wh[0]);
    const auto h = readNumber(wh[1]);
    // Zero margins are allowed, but a page of zero width or height is refused.
    if (!w || !h || *w <= 0 || *h <= 0)
        return std::nullopt;
    // ExactMatch keeps the stored dimensions instead of snapping them to a nearby standard size.
    const QPageSize pageSize(QSizeF(*w, *h), QPageSize::Unit(int(*sizeUnit)), QString(), QPageSize::ExactMatch);

    const QString orientation = values.value(QStringLiteral("orientation"));
    if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
        return std::nullopt;
    const auto units = unitFromName(values.value(QStringLiteral("units")));
    const auto margins = readMargins(values.value(QStringLiteral("margins")));
    const auto minimum = readMargins(values.value(QStringLiteral("minimum")));
    const QString mode = values.value(QStringLiteral("mode"));
    if (!units || !margins || !minimum || (mode != QLatin1String("full") && mode != QLatin1String("standard")))
        return std::nullopt;

    const auto pageOrientation =
        orientation == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (mode == QLatin1String("standard"))
        return QPageLayout(pageSize, pageOrientation, *margins, *units, *minimum);
    // A full page may hold margins below the minimum, so it takes its mode
    // before its margins: a layout made in standard mode raises them to the
    // minimum.
    QPageLayout layout(pageSize, pageOrientation, QMarginsF(), *units, *minimum);
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(*margins);
    return layout;
}

} // namespace PageSetupString
