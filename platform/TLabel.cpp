// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include "GaussianBlur.h"
#include "LitPart.h"
#include "TStyleBook.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// The glow's blurred alpha is strengthened before the effect's opacity is
// applied, so that thin strokes still light their surroundings; without it a
// two-unit stroke spread over nine units would barely show.
constexpr double kGlowGain = 2.2;
// The blur is a Gaussian cut at the glow radius, three deviations out.
constexpr double kDeviationsPerRadius = 3.0;

} // namespace

namespace tlabel_detail {

// ---------------------------------------------------------------------------
// Glyph cache

// A character of one font drawn in a style's fill, and its glow at full
// strength, both in device pixels at the face's pixel ratio. `pen` is the
// device pixel of the pen position (left end of the baseline) inside the
// images; `advance` is the character's advance in layout units. White space
// has an advance and no pictures.
struct GlowingGlyph
{
    QImage core;
    QImage glow;
    QPoint pen;
    qreal advance = 0.0;

    // What the glyph's pictures cover, in device pixels, with the pen at p.
    QRect reach(QPoint p) const { return QRect(p - pen, glow.size()); }
};

// Every glyph of one font in one style at one pixel ratio, rendered when
// first asked for. Its glyphs never move once made (the table is node
// based), so a label may keep pointers to them.
struct GlyphFace
{
    QString fontKey;
    qreal dpr;
    QRgb fill;
    QRgb glowColor;
    qreal radius;
    qreal opacity;
    qreal ascent;
    qreal lineHeight;
    // The glow's pixel for each level of blurred coverage.
    std::array<QRgb, 256> glowShades;
    std::unordered_map<char16_t, GlowingGlyph> glyphs;

    const GlowingGlyph &glyph(QChar character, const QFont &font, const TTextStyle &style);
};

} // namespace tlabel_detail

namespace {

using tlabel_detail::GlowingGlyph;
using tlabel_detail::GlyphFace;

qsizetype renderedGlyphs = 0;

std::vector<std::unique_ptr<GlyphFace>> &glyphFaces()
{
    static std::vector<std::unique_ptr<GlyphFace>> faces;
    return faces;
}

// The glow's pixel for each level of blurred coverage: the glow colour, the
// coverage strengthened and clamped to opaque.
std::array<QRgb, 256> glowShades(const TTextStyle &style)
{
    std::array<QRgb, 256> shades;
    const QColor gold = style.glowColor;
    for (int level = 0; level < 256; ++level) {
        const double a = std::min(1.0, kGlowGain * level / 255.0);
        auto premultiplied = [a](int c) { return static_cast<int>(std::lround(c * a)); };
        shades[static_cast<size_t>(level)] = qRgba(premultiplied(gold.red()), premultiplied(gold.green()),
                                                   premultiplied(gold.blue()), static_cast<int>(std::lround(255.0 * a)));
    }
    return shades;
}

// The face for a font, style and pixel ratio; looked up once per change of a
// label's look, not per glyph.
GlyphFace &glyphFace(const QFont &font, qreal dpr, const TTextStyle &style)
{
    const QString fontKey = font.key();
    const QRgb fill = style.textFill.rgba();
    const QRgb glow = style.glowColor.rgba();
    const qreal radius = style.glowRadius();
    for (const std::unique_ptr<GlyphFace> &face : glyphFaces())
        if (face->dpr == dpr && face->fill == fill && face->glowColor == glow && face->radius == radius
            && face->opacity == style.glowOpacity && face->fontKey == fontKey)
            return *face;
    const QFontMetricsF metrics(font);
    glyphFaces().push_back(std::make_unique<GlyphFace>(GlyphFace{fontKey, dpr, fill, glow, radius, style.glowOpacity,
                                                                 metrics.ascent(), metrics.height(), glowShades(style), {}}));
    return *glyphFaces().back();
}

// Trims the glyph's pictures to the part they light. The room left for the
// glow is the blur's full reach, but the glow fades out before its edge,
// and the ink box is the font's line box, taller than a figure: about a
// third of the room is transparent in both pictures. A glyph that changes
// repaints only its pictures' rectangle, so the trim makes that repaint
// smaller without changing a pixel of it.
void keepLitPart(GlowingGlyph &glyph)
{
    const QRect lit = platform::litPart(glyph.core) | platform::litPart(glyph.glow);
    if (lit.isEmpty()) {
        glyph.core = QImage();
        glyph.glow = QImage();
        return;
    }
    glyph.core = glyph.core.copy(lit);
    glyph.glow = glyph.glow.copy(lit);
    glyph.pen -= lit.topLeft();
}

void renderGlyph(GlowingGlyph &glyph, QChar character, const QFont &font, const GlyphFace &face, const TTextStyle &style)
{
    const QString text(character);
    const QFontMetricsF metrics(font);
    glyph.advance = metrics.horizontalAdvance(character);
    if (character.isSpace())
        return;
    ++renderedGlyphs;
    const qreal dpr = face.dpr;
    const double radius = face.radius;
    // The glyph's ink, with room for the glow all round.
    const QRectF ink = metrics.boundingRect(text).adjusted(-radius - 1, -radius - 1, radius + 1, radius + 1);
    const int left = static_cast<int>(std::floor(ink.left() * dpr));
    const int top = static_cast<int>(std::floor(ink.top() * dpr));
    const int right = static_cast<int>(std::ceil(ink.right() * dpr));
    const int bottom = static_cast<int>(std::ceil(ink.bottom() * dpr));

    glyph.pen = QPoint(-left, -top);
    glyph.core = QImage(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    glyph.core.fill(Qt::transparent);
    {
        QPainter p(&glyph.core);
        p.setFont(font);
        p.setPen(style.textFill);
        p.scale(dpr, dpr);
        p.drawText(QPointF(glyph.pen) / dpr, text);
    }

    const int blurRadius = static_cast<int>(std::lround(radius * dpr));
    const QImage coverage = platform::gaussianBlurredAlpha(glyph.core, blurRadius / kDeviationsPerRadius, blurRadius);

    glyph.glow = QImage(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar *in = coverage.constScanLine(y);
        QRgb *line = reinterpret_cast<QRgb *>(glyph.glow.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            line[x] = face.glowShades[in[x]];
    }
    keepLitPart(glyph);
}

} // namespace

namespace tlabel_detail {

const GlowingGlyph &GlyphFace::glyph(QChar character, const QFont &font, const TTextStyle &style)
{
    const auto [entry, added] = glyphs.try_emplace(character.unicode());
    if (added)
        renderGlyph(entry->second, character, font, *this, style);
    return entry->second;
}

} // namespace tlabel_detail

namespace {

qreal lineStart(TTextAlign align, const QRectF &rect, qreal lineWidth)
{
    switch (align) {
    case TTextAlign::Leading:
        return rect.left();
    case TTextAlign::Center:
        return rect.left() + (rect.width() - lineWidth) / 2.0;
    case TTextAlign::Trailing:
        return rect.right() - lineWidth;
    }
    return rect.left();
}

Qt::Alignment alignmentOf(TTextAlign align)
{
    switch (align) {
    case TTextAlign::Leading:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TTextAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TTextAlign::Trailing:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TLabel::TLabel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::setBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, width, height);
    if (bounds == m_bounds)
        return;
    m_bounds = bounds;
    setGeometry(m_bounds.adjusted(-kGlowMargin, -kGlowMargin, kGlowMargin, kGlowMargin));
    restyle();
}

void TLabel::restyle()
{
    m_composed = false;
    m_face = nullptr;
    update();
}

// Places the glyphs of the text in the label's rectangle, in m_face: one
// line when the text fits or has no space, otherwise broken at spaces so
// that each line fits where it can (a word longer than the width stands on
// its own line); the lines centred vertically as a block, each aligned.
void TLabel::layOut(std::vector<Placed> &placed) const
{
    placed.clear();
    if (m_text.isEmpty())
        return;
    const TTextStyle &style = *appliedStyle();
    GlyphFace &face = *m_face;
    const QChar *text = m_text.constData();
    const qsizetype length = m_text.size();
    auto width = [&](qsizetype begin, qsizetype end) {
        qreal w = 0.0;
        for (qsizetype i = begin; i < end; ++i)
            w += face.glyph(text[i], m_font, style).advance;
        return w;
    };

    struct Line
    {
        qsizetype begin, end;
        qreal width;
    };
    const QRectF area = textRect();
    const qreal whole = width(0, length);
    Line single{0, length, whole};
    std::vector<Line> wrapped;
    const Line *lines = &single;
    size_t lineCount = 1;
    if (whole > area.width() && m_text.contains(QLatin1Char(' '))) {
        // Words are the runs between single spaces; a line is a run of whole
        // words with the spaces between them.
        qsizetype begin = 0, end = 0, word = 0;
        for (qsizetype i = 0; i <= length; ++i) {
            if (i < length && text[i] != QLatin1Char(' '))
                continue;
            const qsizetype candidate = begin == end ? word : begin;
            if (begin != end && width(candidate, i) > area.width()) {
                wrapped.push_back({begin, end, width(begin, end)});
                begin = word;
            } else {
                begin = candidate;
            }
            end = i;
            word = i + 1;
        }
        wrapped.push_back({begin, end, width(begin, end)});
        lines = wrapped.data();
        lineCount = wrapped.size();
    }

    const qreal dpr = face.dpr;
    const qreal blockTop = area.top() + (area.height() - face.lineHeight * static_cast<qreal>(lineCount)) / 2.0;
    for (size_t n = 0; n < lineCount; ++n) {
        qreal x = lineStart(m_textAlign, area, lines[n].width);
        const qreal baseline = blockTop + face.lineHeight * static_cast<qreal>(n) + face.ascent;
        const int penY = static_cast<int>(std::lround(baseline * dpr));
        for (qsizetype i = lines[n].begin; i < lines[n].end; ++i) {
            const GlowingGlyph &glyph = face.glyph(text[i], m_font, style);
            if (!text[i].isSpace())
                placed.push_back({&glyph, QPoint(static_cast<int>(std::lround(x * dpr)), penY)});
            x += glyph.advance;
        }
    }
}

void TLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (!m_composed || !m_face) {
        update();
        return;
    }
    // Only the glyphs that differ from the old text's, in character or
    // place, are composed and repainted again, with all their pictures
    // cover (the glow reaches into the neighbours' cells).
    layOut(m_relaid);
    QRect changed;
    const size_t common = std::min(m_placed.size(), m_relaid.size());
    for (size_t i = 0; i < common; ++i) {
        const Placed &was = m_placed[i];
        const Placed &is = m_relaid[i];
        if (was.glyph != is.glyph || was.pen != is.pen)
            changed |= was.glyph->reach(was.pen) | is.glyph->reach(is.pen);
    }
    for (size_t i = common; i < m_placed.size(); ++i)
        changed |= m_placed[i].glyph->reach(m_placed[i].pen);
    for (size_t i = common; i < m_relaid.size(); ++i)
        changed |= m_relaid[i].glyph->reach(m_relaid[i].pen);
    m_placed.swap(m_relaid);
    changed &= m_picture.rect();
    if (changed.isEmpty())
        return;
    m_stale |= changed;
    const qreal dpr = m_pictureRatio;
    update(QRectF(changed.x() / dpr, changed.y() / dpr, changed.width() / dpr, changed.height() / dpr).toAlignedRect());
}

void TLabel::setTextAlign(TTextAlign align)
{
    if (align == m_textAlign)
        return;
    m_textAlign = align;
    restyle();
}

void TLabel::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    restyle();
}

void TLabel::setStyleLookup(const QString &styleLookup)
{
    if (styleLookup == m_styleLookup)
        return;
    m_styleLookup = styleLookup;
    restyle();
}

void TLabel::setStyleBook(const TStyleBook *styleBook)
{
    if (styleBook == m_styleBook)
        return;
    m_styleBook = styleBook;
    restyle();
}

const TTextStyle *TLabel::appliedStyle() const
{
    return m_styleBook ? m_styleBook->style(m_styleLookup) : nullptr;
}

QRect TLabel::textRect() const
{
    return rect().adjusted(kGlowMargin, kGlowMargin, -kGlowMargin, -kGlowMargin);
}

qsizetype TLabel::renderedGlyphCount()
{
    return renderedGlyphs;
}

// Lays the text out afresh and composes the whole picture at the pixel
// ratio dpr.
void TLabel::composeAll(qreal dpr) const
{
    m_picture = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_pictureRatio = dpr;
    m_composed = true;
    m_stale = QRect();
    m_placed.clear();
    const TTextStyle *style = appliedStyle();
    m_face = style ? &glyphFace(m_font, dpr, *style) : nullptr;
    if (!m_face) {
        m_picture.fill(Qt::transparent);
        if (m_text.isEmpty())
            return;
        m_picture.setDevicePixelRatio(dpr);
        {
            QPainter p(&m_picture);
            p.setFont(m_font);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRectF(textRect()), static_cast<int>(alignmentOf(m_textAlign) | Qt::TextWordWrap), m_text);
        }
        m_picture.setDevicePixelRatio(1.0);
        return;
    }
    layOut(m_placed);
    compose(m_picture.rect());
}

// Composes the part `area` (device pixels) of the picture from the placed
// glyphs: first the glow of every glyph reaching into it, which then takes
// the effect's opacity as a whole, then the glyphs over it. Every pixel
// comes out as a composition of the whole picture would give it.
void TLabel::compose(const QRect &area) const
{
    uchar *const bits = m_picture.bits();
    const qsizetype stride = m_picture.bytesPerLine();
    auto rows = [&](auto &&work) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride) + area.left();
            work(line, line + area.width());
        }
    };
    rows([](QRgb *begin, QRgb *end) { std::fill(begin, end, QRgb{0}); });
    if (m_placed.empty())
        return;

    auto drawPart = [&area](QPainter &p, const Placed &g, const QImage &image) {
        const QRect reach = g.glyph->reach(g.pen);
        const QRect part = reach & area;
        if (!part.isEmpty())
            p.drawImage(part.topLeft(), image, part.translated(-reach.topLeft()));
    };
    {
        QPainter p(&m_picture);
        for (const Placed &g : m_placed)
            drawPart(p, g, g.glyph->glow);
    }
    // The opacity scales every channel of the premultiplied pixels, rounded
    // to nearest as the painter's DestinationIn composition does it: the
    // four channels spread over 64 bits are scaled at once.
    const quint64 opacity = static_cast<quint64>(std::lround(255.0 * m_face->opacity));
    rows([opacity](QRgb *begin, QRgb *end) {
        constexpr quint64 kChannels = 0x00FF00FF00FF00FFull;
        for (QRgb *px = begin; px != end; ++px) {
            if (*px == 0)
                continue;
            quint64 t = ((quint64{*px} | (quint64{*px} << 24)) & kChannels) * opacity;
            t = ((t + ((t >> 8) & kChannels) + 0x0080008000800080ull) >> 8) & kChannels;
            *px = static_cast<QRgb>(t) | static_cast<QRgb>(t >> 24);
        }
    });
    QPainter p(&m_picture);
    for (const Placed &g : m_placed)
        drawPart(p, g, g.glyph->core);
}

void TLabel::paintEvent(QPaintEvent *event)
{
    const qreal dpr = devicePixelRatioF();
    if (!m_composed || m_pictureRatio != dpr || m_picture.size() != (QSizeF(size()) * dpr).toSize()) {
        composeAll(dpr);
    } else if (!m_stale.isEmpty()) {
        compose(m_stale);
        m_stale = QRect();
    }
    // Only the part asked for is copied, pixel for pixel.
    const QRect shown = event->rect() & rect();
    if (shown.isEmpty())
        return;
    const QRectF source(shown.x() * dpr, shown.y() * dpr, shown.width() * dpr, shown.height() * dpr);
    m_picture.setDevicePixelRatio(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(shown.topLeft()), m_picture, source);
    painter.end();
    m_picture.setDevicePixelRatio(1.0);
}
