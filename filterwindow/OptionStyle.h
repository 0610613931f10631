#pragma once

#include <QProxyStyle>

class QAbstractButton;

// The style of the filter window's option check boxes and radio buttons:
// the application's style with half its gap between the indicator and the
// caption. The window's options stand in narrow, fixed places, and the
// longer captions ("Transmutation", "Concentration") need that room. All
// options share it, so the captions of one column stay in line.
class OptionStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Builds on a fresh instance of the application's current style.
    OptionStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // The width the option's style leaves for its caption beside the
    // indicator, in the option's present place.
    static int CaptionRoom(const QAbstractButton& option);

    // The font in which the caption fits a room of that width on the device
    // (a widget, for its screen's resolution): the font itself when the
    // caption fits, else the same font made smaller by tenths of a pixel
    // until it fits, but never below four fifths of its size. Even the
    // narrowed gap may not be enough with another screen resolution or
    // system font.
    static QFont FittingFont(const QFont& font, const QString& caption, int room, const QPaintDevice& device);
};
