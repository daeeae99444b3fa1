// SPDX-License-Identifier: GPL-3.0-or-later
// TLabel: a text control. It draws its Text in its font, aligned left or
// right and centred vertically, wrapping at spaces when a line does not fit,
// in the look of the style named by StyleLookup in its style book: the
// style's text fill over the style's glow. Without a style it draws plain
// text in the palette's text colour. It ignores the mouse.
//
// A style's glow may reach beyond the label's rectangle, so the widget is
// larger than the label by kGlowMargin on every side; BoundsRect() is the
// label's own rectangle in its parent.
//
// Drawing is made cheap for labels that change every second: each glyph is
// rendered with its blurred glow once per font, style and device pixel ratio
// and kept in a cache shared by all labels. A label keeps the composed
// picture of its text; a new text recomposes, and repaints, only the glyphs
// that differ from the old one, with the reach of their glow, and any other
// repaint just copies from the picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class TStyleBook;
struct TTextStyle;

enum class TTextAlign { Leading, Center, Trailing };

namespace tlabel_detail {
struct GlyphFace;
struct GlowingGlyph;
} // namespace tlabel_detail

class TLabel : public QWidget
{
public:
    static constexpr int kGlowMargin = 13;

    explicit TLabel(QWidget *parent);

    void setBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return m_bounds; }

    const QString &Text() const { return m_text; }
    void setText(const QString &text);

    TTextAlign TextAlign() const { return m_textAlign; }
    void setTextAlign(TTextAlign align);

    const QFont &Font() const { return m_font; }
    void setFont(const QFont &font);

    const QString &StyleLookup() const { return m_styleLookup; }
    void setStyleLookup(const QString &styleLookup);
    void setStyleBook(const TStyleBook *styleBook);

    // The style the label is drawn in, or nullptr for plain text.
    const TTextStyle *appliedStyle() const;

    // The label's own rectangle inside the widget.
    QRect textRect() const;

    // Glyphs rendered with their glow so far, across all labels.
    static qsizetype renderedGlyphCount();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A glyph of the text at its place: the device pixel of its pen position
    // (left end of the baseline) in the widget.
    struct Placed
    {
        const tlabel_detail::GlowingGlyph *glyph;
        QPoint pen;
    };

    void restyle();
    void layOut(std::vector<Placed> &placed) const;
    void composeAll(qreal dpr) const;
    void compose(const QRect &area) const;

    QRect m_bounds;
    QString m_text;
    TTextAlign m_textAlign = TTextAlign::Leading;
    QFont m_font;
    QString m_styleLookup;
    const TStyleBook *m_styleBook = nullptr;

    // The composed picture of the whole widget in device pixels, valid while
    // m_composed is set; m_stale is the part of it (device pixels) still to
    // be composed again from m_placed, the glyphs of the current text, laid
    // out in m_face.
    mutable QImage m_picture;
    mutable qreal m_pictureRatio = 1.0;
    mutable bool m_composed = false;
    mutable QRect m_stale;
    mutable tlabel_detail::GlyphFace *m_face = nullptr;
    mutable std::vector<Placed> m_placed;
    std::vector<Placed> m_relaid;
};
