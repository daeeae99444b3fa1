#include "TLabel.h"

#include "GaussianBlur.h"
#include "TStyleBook.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The glow's blurred alpha is strengthened before the effect's opacity is
// applied, so that thin strokes still light their surroundings; without it a
// two-unit stroke spread over nine units would barely show.
constexpr double kGlowGain = 2.2;
// The blur is a Gaussian cut at the glow radius, three deviations out.
constexpr double kDeviationsPerRadius = 3.0;

// ---------------------------------------------------------------------------
// Glyph cache

struct GlyphKey
{
    QChar character;
    QString fontKey;
    qreal dpr;
    QRgb fill;
    QRgb glow;
    qreal radius;

    bool operator==(const GlyphKey &other) const
    {
        return character == other.character && fontKey == other.fontKey && dpr == other.dpr && fill == other.fill
            && glow == other.glow && radius == other.radius;
    }
};

size_t qHash(const GlyphKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.character, key.fontKey, key.dpr, key.fill, key.glow, key.radius);
}

// One character drawn in the style's fill, and its glow at full strength,
// both in device pixels with the given pixel ratio. `pen` is the device
// pixel of the pen position (left end of the baseline) inside the images.
struct GlowingGlyph
{
    QImage core;
    QImage glow;
    QPoint pen;
};

QHash<GlyphKey, GlowingGlyph> &glyphCache()
{
    static QHash<GlyphKey, GlowingGlyph> cache;
    return cache;
}

GlowingGlyph renderGlyph(QChar character, const QFont &font, qreal dpr, const TTextStyle &style)
{
    const QString text(character);
    const QFontMetricsF metrics(font);
    const double radius = style.glowRadius();
    // The glyph's ink, with room for the glow all round.
    const QRectF ink = metrics.boundingRect(text).adjusted(-radius - 1, -radius - 1, radius + 1, radius + 1);
    const int left = static_cast<int>(std::floor(ink.left() * dpr));
    const int top = static_cast<int>(std::floor(ink.top() * dpr));
    const int right = static_cast<int>(std::ceil(ink.right() * dpr));
    const int bottom = static_cast<int>(std::ceil(ink.bottom() * dpr));

    GlowingGlyph glyph;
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
    glyph.core.setDevicePixelRatio(dpr);

    const int blurRadius = static_cast<int>(std::lround(radius * dpr));
    const QImage coverage = platform::gaussianBlurredAlpha(glyph.core, blurRadius / kDeviationsPerRadius, blurRadius);

    // The glow's pixel for each level of blurred coverage: gold, the
    // coverage strengthened and clamped to opaque.
    std::array<QRgb, 256> shades;
    const QColor gold = style.glowColor;
    for (int level = 0; level < 256; ++level) {
        const double a = std::min(1.0, kGlowGain * level / 255.0);
        auto premultiplied = [a](int c) { return static_cast<int>(std::lround(c * a)); };
        shades[static_cast<size_t>(level)] = qRgba(premultiplied(gold.red()), premultiplied(gold.green()),
                                                   premultiplied(gold.blue()), static_cast<int>(std::lround(255.0 * a)));
    }
    glyph.glow = QImage(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar *in = coverage.constScanLine(y);
        QRgb *line = reinterpret_cast<QRgb *>(glyph.glow.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            line[x] = shades[in[x]];
    }
    glyph.glow.setDevicePixelRatio(dpr);
    return glyph;
}

const GlowingGlyph &glowingGlyph(QChar character, const QFont &font, qreal dpr, const TTextStyle &style)
{
    const GlyphKey key{character, font.key(), dpr, style.textFill.rgba(), style.glowColor.rgba(), style.glowRadius()};
    QHash<GlyphKey, GlowingGlyph> &cache = glyphCache();
    auto found = cache.constFind(key);
    if (found == cache.constEnd())
        found = cache.insert(key, renderGlyph(character, font, dpr, style));
    return *found;
}

// ---------------------------------------------------------------------------
// Lines

struct Line
{
    QString text;
    qreal width;
};

qreal advanceOf(const QFontMetricsF &metrics, const QString &text)
{
    qreal width = 0.0;
    for (QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width;
}

// The text broken at spaces so that each line fits the width where it can; a
// word longer than the width stands on its own line.
std::vector<Line> wrapLines(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    std::vector<Line> lines;
    const qreal whole = advanceOf(metrics, text);
    if (whole <= width || !text.contains(QLatin1Char(' '))) {
        lines.push_back({text, whole});
        return lines;
    }
    QString current;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && advanceOf(metrics, candidate) > width) {
            lines.push_back({current, advanceOf(metrics, current)});
            current = word;
        } else {
            current = candidate;
        }
    }
    lines.push_back({current, advanceOf(metrics, current)});
    return lines;
}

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

void TLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    restyle();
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
    return glyphCache().size();
}

void TLabel::restyle()
{
    m_composed = false;
    update();
}

// Lays the text out in the label's rectangle and draws it into m_picture:
// first every glyph's glow, which then takes the effect's opacity as a
// whole, then the glyphs over it.
void TLabel::compose(qreal dpr) const
{
    m_picture = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_picture.setDevicePixelRatio(dpr);
    m_picture.fill(Qt::transparent);
    m_composed = true;
    if (m_text.isEmpty())
        return;

    const QRectF area = textRect();
    const TTextStyle *style = appliedStyle();
    QPainter p(&m_picture);
    if (!style) {
        p.setFont(m_font);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(area, static_cast<int>(alignmentOf(m_textAlign) | Qt::TextWordWrap), m_text);
        return;
    }

    const QFontMetricsF metrics(m_font);
    const std::vector<Line> lines = wrapLines(m_text, metrics, area.width());
    const qreal lineHeight = metrics.height();
    const qreal blockTop = area.top() + (area.height() - lineHeight * static_cast<qreal>(lines.size())) / 2.0;

    // A glyph is kept by value (its pictures are shared with the cache, not
    // copied): the cache may move its entries when a later glyph of the same
    // text is added to it.
    struct Placed
    {
        GlowingGlyph glyph;
        QPoint pen; // device pixels
    };
    std::vector<Placed> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
        qreal x = lineStart(m_textAlign, area, lines[i].width);
        const qreal baseline = blockTop + lineHeight * static_cast<qreal>(i) + metrics.ascent();
        for (QChar c : lines[i].text) {
            if (!c.isSpace())
                placed.push_back({glowingGlyph(c, m_font, dpr, *style),
                                  QPoint(static_cast<int>(std::lround(x * dpr)),
                                         static_cast<int>(std::lround(baseline * dpr)))});
            x += metrics.horizontalAdvance(c);
        }
    }

    auto at = [dpr](const Placed &g) { return QPointF(g.pen - g.glyph.pen) / dpr; };
    for (const Placed &g : placed)
        p.drawImage(at(g), g.glyph.glow);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), QColor(0, 0, 0, static_cast<int>(std::lround(255.0 * style->glowOpacity))));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Placed &g : placed)
        p.drawImage(at(g), g.glyph.core);
}

void TLabel::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    if (!m_composed || m_picture.devicePixelRatio() != dpr || m_picture.size() != (QSizeF(size()) * dpr).toSize())
        compose(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}
