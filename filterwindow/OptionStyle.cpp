/*
 * Fits the filter window's option captions into their places: a proxy style halves the gap between
 * indicator and caption, and two static helpers measure the room a button leaves for its caption
 * and shrink a font until the caption fits. CaptionRoom reads the button's present style and
 * geometry, so it gives the true room only once the button has its size; FittingFont then measures
 * against the device's resolution.
 */
#include "filterwindow/OptionStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

OptionStyle::OptionStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int OptionStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
        return (value + 1) / 2;
    return value;
}

int OptionStyle::CaptionRoom(const QAbstractButton& option)
{
    // The style option is built from the button itself, so the contents rectangle reflects its
    // current size, font and text.
    QStyleOptionButton opt;
    opt.initFrom(&option);
    opt.text = option.text();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&option) ? QStyle::SE_RadioButtonContents
                                                                                   : QStyle::SE_CheckBoxContents;
    return option.style()->subElementRect(contents, &opt, &option).width();
}

QFont OptionStyle::FittingFont(const QFont& font, const QString& caption, int room, const QPaintDevice& device)
{
    const auto fits = [&](const QFont& f) { return QFontMetrics(f, &device).horizontalAdvance(caption) <= room; };
    if (fits(font))
        return font;
    // A pixel size may be fractional only when set through the point size.
    const qreal dpi = device.logicalDpiY();
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
    QFont smaller = font;
    // Each step takes a tenth of a pixel off, and the loop runs 2 × size steps, so the last try is
    // four fifths of the size: 12 px gives 24 steps, ending at 9.6 px. When even that does not
    // fit, the loop ends without a break and the smallest font is returned.
    for (int tenths = 1; tenths <= int(size * 2); ++tenths) {
        // Converts the wanted pixel size back to points for the device's dpi, because a fractional
        // size can be set only through the point size.
        smaller.setPointSizeF((size - tenths / 10.0) * 72.0 / dpi);
        if (fits(smaller))
            break;
    }
    return smaller;
}
