// SPDX-License-Identifier: GPL-3.0-or-later
// TStyleBook: a named set of text styles for the labels of one window. It is
// a component of the window and is never drawn.
//
// A text style is a layout holding one text element and a glow effect: the
// text element gives the fill of the glyphs (a label keeps its own font,
// alignment and text), the glow draws a blurred copy of the glyph shapes in
// its colour beneath them.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

struct TTextStyle
{
    QString name;        // the StyleLookup that finds it
    QColor textFill;     // the "text" element's fill
    QColor glowColor;    // the glow effect's GlowColor
    qreal glowSoftness;  // Softness, 0..1
    qreal glowOpacity;   // Opacity, 0..1

    // The glow's blur radius in layout units: a softness of 0.4 spreads the
    // glyph shapes over about 9 units.
    qreal glowRadius() const { return glowSoftness * kUnitsPerSoftness; }
    static constexpr qreal kUnitsPerSoftness = 22.5;
};

class TStyleBook : public QObject
{
public:
    explicit TStyleBook(QObject *owner)
        : QObject(owner)
    {
    }

    // The one style the book holds: chartreuse text with a gold glow.
    static QString countersStyleName() { return QStringLiteral("StileContatori"); }

    // The style named styleName, or nullptr when the book has none of that
    // name.
    const TTextStyle *style(const QString &styleName) const
    {
        static const TTextStyle counters = {
            countersStyleName(),
            QColor(0x7F, 0xFF, 0x00), // claChartreuse
            QColor(0xFF, 0xD7, 0x00), // claGold
            0.4,
            0.9,
        };
        return styleName == counters.name ? &counters : nullptr;
    }

    bool hasStyle(const QString &styleName) const { return style(styleName) != nullptr; }
};
