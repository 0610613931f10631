/*
 * Turns a card design into the lines of a card layout file and back. SaveLines walks the twenty
 * keys of FileOrder and builds each line with SaveStringForCCField, adding the free text through
 * SaveStringForGeneric for the keys "0" to "3". Write hands those lines to SafeFileWriter with CR
 * endings. ParseCCLine reads one line back into the design's field of that key. It reads every
 * numeric setting through LeadingNumber and clamps each result to its range, so a line of any text
 * leaves the field's numbers within bounds.
 */
#include "cardlayout/CCLayoutFile.h"

#include "cardlayout/CardFont.h"
#include "cardlayout/CardGeometry.h"
#include "cardlayout/ParamEx.h"
#include "platform/SafeFileWriter.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace CCLayoutFile {

namespace {

// The value LeadingNumber gives for a number too large to read or to hold, so that later clamping
// sees a huge finite value and never infinity.
constexpr double kSaturated = 1e300;
// The largest 32-bit unsigned number: the top of the range a read colour number is clamped to
// before it is cast.
constexpr double kMaxColourNumber = 4294967295.0;

QString ColourNumber(const QColor& c)
{
    // Red goes in the low byte, then green, then blue: red 255, green 128, blue 0 gives 255 +
    // 32768 = 33023.
    const quint32 n = quint32(c.red()) + 256u * quint32(c.green()) + 65536u * quint32(c.blue());
    return QString::number(n);
}

QColor ColourFromNumber(double value)
{
    // The number is cut to a whole and clamped to 0 to 2^32 - 1, so the cast cannot overflow. It
    // is then split into bytes with red in the low byte, and a top byte is ignored: 33023 gives
    // red 255, green 128, blue 0, and -5 gives black.
    const auto n = quint32(std::clamp(std::trunc(value), 0.0, kMaxColourNumber));
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

// A position or size as a whole number, the nearest one, kept within
// CardGeometry's limits.
int WholeWithin(double value, int low, int high)
{
    // Clamping before rounding keeps lround within int even for 1e300. Halves round away from
    // zero, so 12.5 gives 13 and -3.5 gives -4.
    return int(std::lround(std::clamp(value, double(low), double(high))));
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A value as it can be written: up to its first ";", CR or LF, where the
// reader would end it anyway, so that no part of it reads as a setting or
// as a line of its own.
QString Writable(const QString& value)
{
    // "Arial;bold" gives "Arial", so a font name cannot add a bold flag to its line. A value with
    // none of the three characters comes back whole.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u';' || c == u'\r' || c == u'\n')
            return value.left(i);
    }
    return value;
}

} // namespace

const QStringList& FileOrder()
{
    static const QStringList keys{
        "name",     "school", "subschool", "descriptor", "level", "components", "CT", "range", "effect", "target",
        "area",     "duration", "ST",      "SR",         "XP",    "short desc", "0",  "1",     "2",      "3",
    };
    return keys;
}

int FreeTextSlot(const QString& key)
{
    // Only a single character from 0 to 3 counts: "2" gives 2, while "12" and "4" give -1.
    if (key.size() == 1 && key[0] >= u'0' && key[0] <= u'3')
        return key[0].unicode() - u'0';
    return -1;
}

QString SaveStringForCCField(const QString& key, const CardFieldData& field)
{
    if (key.isEmpty())
        throw ParamEx();
    QString line = key + u':';
    // The shortest form that reads back as the same number: 9 is written "9" and 10.5 is written
    // "10.5".
    line += QStringLiteral("fontSize=") + QString::number(field.textSize, 'g', QLocale::FloatingPointShortest)
            + u';';
    line += QStringLiteral("font=") + Writable(field.font) + u';';
    // Flags are written only when they are on. The reader clears all four before it reads a line,
    // so a flag that is absent reads as off.
    if (field.bold)
        line += QStringLiteral("bold;");
    if (field.italic)
        line += QStringLiteral("italic;");
    if (field.underline)
        line += QStringLiteral("underline;");
    line += QStringLiteral("colour=") + ColourNumber(field.textColor) + u';';
    line += QStringLiteral("top=%1;left=%2;width=%3;height=%4;")
                .arg(field.top)
                .arg(field.left)
                .arg(field.width)
                .arg(field.height);
    if (field.visible)
        line += QStringLiteral("visible;");
    return line;
}

QString SaveStringForGeneric(const QString& key, const CardFieldData& field, const QString& text)
{
    return SaveStringForCCField(key, field) + QStringLiteral("generic=") + Writable(text) + u';';
}

QStringList SaveLines(const CardDesign& design)
{
    QStringList lines;
    for (const QString& key : FileOrder()) {
        const CardFieldData field = design.value(key);
        // A free-text key carries its stored text on its line; every other key writes only its
        // layout.
        if (FreeTextSlot(key) >= 0)
            lines.append(SaveStringForGeneric(key, field, field.freeText));
        else
            lines.append(SaveStringForCCField(key, field));
    }
    return lines;
}

bool Write(const QString& path, const QStringList& lines, QString* errorText)
{
    // A CR alone ends each line, as the reader of the layout file expects.
    return SafeFileWriter::save(
        path, [&lines](QIODevice& device) { return SafeFileWriter::writeLines(device, lines, QStringLiteral("\r")); },
        errorText);
}

double LeadingNumber(QStringView value)
{
    qsizetype i = 0;
    bool negative = false;
    // The sign is noted here and applied at the end, after saturation, so a huge negative value
    // gives -1e300.
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+')) {
        negative = value[i] == u'-';
        ++i;
    }
    const qsizetype digitsStart = i;
    while (i < value.size() && IsDigit(value[i]))
        ++i;
    qsizetype end = i;
    // A fraction counts only when at least one digit follows the point: "7." reads 7, "-.5" reads
    // -0.5, and a point with no digit next to it reads 0.
    if (i < value.size() && value[i] == u'.') {
        qsizetype j = i + 1;
        while (j < value.size() && IsDigit(value[j]))
            ++j;
        if (j > i + 1)
            end = j;
    }
    if (end == digitsStart)
        return 0; // no digit at all: not a number ("abc", "-", ".")
    bool ok = false;
    double v = value.mid(digitsStart, end - digitsStart).toString().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v > kSaturated)
        v = kSaturated;
    return negative ? -v : v;
}

void ParseCCLine(const QString& line, CardDesign& design)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return;
    const QString key = line.left(colon);
    CardFieldData* field = design.find(key);
    if (!field)
        return;
    const bool freeText = FreeTextSlot(key) >= 0;
    const QStringList parts = line.mid(colon + 1).split(u';', Qt::SkipEmptyParts);

    // The flags are cleared first because a written line names only the flags that are on. Every
    // other setting keeps its value unless the line gives it.
    field->bold = field->italic = field->underline = field->visible = false;
    for (const QString& part : parts) {
        // A part is split at its first "=", so "font=A=B" sets the font to "A=B". A part with no
        // "=" is a flag, matched without case, and an unknown flag is skipped.
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0) {
            if (part.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0)
                field->bold = true;
            else if (part.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0)
                field->italic = true;
            else if (part.compare(QLatin1String("underline"), Qt::CaseInsensitive) == 0)
                field->underline = true;
            else if (part.compare(QLatin1String("visible"), Qt::CaseInsensitive) == 0)
                field->visible = true;
            continue;
        }
        const QString name = part.left(eq);
        const QString value = part.mid(eq + 1);
        // Setting names match without case. An unknown name, or "generic" on a spell field's line,
        // changes nothing.
        const auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        using namespace CardGeometry;
        if (is("font"))
            field->font = value;
        else if (is("fontSize"))
            field->textSize = std::clamp(LeadingNumber(value), CardFont::kMinDrawnSize, CardFont::kMaxDrawnSize);
        else if (is("top"))
            field->top = WholeWithin(LeadingNumber(value), -kCoordLimit, kCoordLimit);
        else if (is("left"))
            field->left = WholeWithin(LeadingNumber(value), -kCoordLimit, kCoordLimit);
        else if (is("width"))
            field->width = WholeWithin(LeadingNumber(value), 0, kCoordLimit);
        else if (is("height"))
            field->height = WholeWithin(LeadingNumber(value), 0, kCoordLimit);
        else if (is("colour"))
            field->textColor = ColourFromNumber(LeadingNumber(value));
        else if (is("generic") && freeText)
            field->freeText = value;
    }
}

} // namespace CCLayoutFile
