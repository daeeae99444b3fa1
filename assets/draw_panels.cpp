// SPDX-License-Identifier: GPL-3.0-or-later
// The panel plates, the quit button and the program icon.
//
// Every picture is drawn in picture pixels on a canvas of its natural size
// times scale; effects that work per pixel (bevel, inner shadows, blurs) walk
// the device pixels and take their centres back into picture pixels, so the
// 2x pictures are drawn afresh at their own resolution, not enlarged.
#include "artwork.h"

#include "GaussianBlur.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

constexpr int kPanelWidth = 650;
constexpr int kPanelHeight = 110;
constexpr int kQuitSize = 40;

// ---------------------------------------------------------------------------
// Panels

struct Field
{
    int left, top, width, height; // picture pixels: first column and row, then the size
};

struct PlateGeometry
{
    QRectF plate;        // the raised plate
    qreal cornerRadius;  // its rounded corners
    qreal bevelWidth;    // the lit and shaded band along each edge
    QPointF shadowShift; // the drop shadow's offset
    qreal shadowSpread;  // half the width over which the shadow's edge fades
    qreal shadowOpacity; // the shadow's opacity inside its outline
    qreal slotShadowWidth; // the inner shadow along a slot's top and left edges
};

static const PlateGeometry kPlate = {
    QRectF(10.0, 10.0, 630.0, 90.0), 5.0, 5.0, QPointF(4.0, 4.0), 4.0, 0.75, 8.0,
};

// The bevel as a photographer's dodge and burn of the plate colour: the top
// and left edges are screened towards white, the bottom and right edges
// multiplied towards black; each term is its full strength at the edge and
// fades to nothing over the bevel width. Where two edges meet, the terms
// combine (top and left make the brightest corner).
struct Bevel
{
    qreal top, left;     // fraction of the way to white at the edge
    qreal bottom, right; // fraction of the way to black at the edge
};

static const Bevel kBevel = {0.563, 0.242, 0.75, 0.625};

const QColor kPlateColor(0xA8, 0x98, 0xA8);
const QColor kSlotColor(0x28, 0x28, 0x32);
constexpr qreal kSlotShadowDepth = 0.75; // the slot colour is darkened this far at its edge

static const Field kUpperSlots[] = {
    {33, 19, 260, 25},
    {358, 19, 260, 25},
    {33, 66, 260, 25},
    {358, 66, 260, 25},
};

// The lower-left field is left out: the quit button and the dials sit there
// on bare plate.
static const Field kLowerSlots[] = {
    {32, 19, 261, 25},
    {357, 19, 261, 25},
    {357, 66, 261, 25},
};

// How far a point may travel from the rounded rectangle's edge towards one
// side before it leaves the shape; measured along that side's normal, so the
// bevel follows the rounded corners.
struct RoundedRect
{
    QRectF r;
    qreal radius;

    // How far the corner arc pulls the edge in at position `along` of the
    // axis [low, high] that runs beside that edge; 0 along the straight part.
    qreal inset(qreal along, qreal low, qreal high) const
    {
        const qreal d = std::max({low + radius - along, along - (high - radius), 0.0});
        if (d >= radius)
            return radius; // beyond the shape's extent
        return radius - std::sqrt(radius * radius - d * d);
    }
    qreal fromTop(qreal x, qreal y) const { return y - (r.top() + inset(x, r.left(), r.right())); }
    qreal fromBottom(qreal x, qreal y) const { return r.bottom() - inset(x, r.left(), r.right()) - y; }
    qreal fromLeft(qreal x, qreal y) const { return x - (r.left() + inset(y, r.top(), r.bottom())); }
    qreal fromRight(qreal x, qreal y) const { return r.right() - inset(y, r.top(), r.bottom()) - x; }
};

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// 1 at the edge (distance 0), falling linearly to 0 at the given width.
qreal ramp(qreal distance, qreal width)
{
    return std::clamp(1.0 - distance / width, 0.0, 1.0);
}

int channel(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// The soft drop shadow: the plate's outline, shifted and blurred, in black.
void drawDropShadow(QImage &canvas, qreal scale)
{
    QImage outline = blankCanvas(kPanelWidth, kPanelHeight, scale);
    {
        QPainter p(&outline);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(roundedPath(kPlate.plate.translated(kPlate.shadowShift), kPlate.cornerRadius), Qt::black);
    }
    // The fade spans twice the spread; the cut keeps it from reaching further.
    const double sigma = kPlate.shadowSpread * scale / 2.0;
    const int radius = static_cast<int>(std::lround(kPlate.shadowSpread * scale));
    const QImage mask = platform::gaussianBlurredAlpha(outline, sigma, radius);

    QImage shadow(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(scale);
    for (int y = 0; y < shadow.height(); ++y) {
        const uchar *coverage = mask.constScanLine(y);
        QRgb *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x)
            line[x] = qRgba(0, 0, 0, channel(kPlate.shadowOpacity * coverage[x]));
    }
    QPainter p(&canvas);
    p.drawImage(QPointF(0, 0), shadow);
}

// The plate: its rounded outline filled with the plate colour, lit and shaded
// pixel by pixel along its edges, then laid over the shadow.
void drawPlate(QImage &canvas, qreal scale)
{
    QImage plate = blankCanvas(kPanelWidth, kPanelHeight, scale);
    {
        QPainter p(&plate);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(roundedPath(kPlate.plate, kPlate.cornerRadius), Qt::black);
    }
    const RoundedRect shape{kPlate.plate, kPlate.cornerRadius};
    const qreal w = kPlate.bevelWidth;
    // The outermost pixel row sits half a pixel inside the edge and gets the
    // full strength.
    auto strength = [w](qreal distance) { return ramp(std::max(distance - 0.5, 0.0), w); };
    for (int y = 0; y < plate.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(plate.scanLine(y));
        const qreal py = (y + 0.5) / scale;
        for (int x = 0; x < plate.width(); ++x) {
            const int coverage = qAlpha(line[x]);
            if (coverage == 0)
                continue;
            const qreal px = (x + 0.5) / scale;
            const qreal light = 1.0 - (1.0 - kBevel.top * strength(shape.fromTop(px, py)))
                                    * (1.0 - kBevel.left * strength(shape.fromLeft(px, py)));
            const qreal dark = (1.0 - kBevel.bottom * strength(shape.fromBottom(px, py)))
                             * (1.0 - kBevel.right * strength(shape.fromRight(px, py)));
            const double a = coverage / 255.0;
            auto shade = [&](int c) {
                const double d = c * dark;
                return channel((d + (255.0 - d) * light) * a);
            };
            line[x] = qRgba(shade(kPlateColor.red()), shade(kPlateColor.green()), shade(kPlateColor.blue()), coverage);
        }
    }
    QPainter p(&canvas);
    p.drawImage(QPointF(0, 0), plate);
}

// Flat slot fields, with or without the inner shadow along their top and
// left edges.
void drawSlots(QImage &canvas, qreal scale, const Field *fields, int count, bool innerShadow)
{
    for (int i = 0; i < count; ++i) {
        const Field &f = fields[i];
        const int x0 = static_cast<int>(std::lround(f.left * scale));
        const int y0 = static_cast<int>(std::lround(f.top * scale));
        const int x1 = static_cast<int>(std::lround((f.left + f.width) * scale));
        const int y1 = static_cast<int>(std::lround((f.top + f.height) * scale));
        for (int y = y0; y < y1; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(canvas.scanLine(y));
            const qreal dy = (y + 0.5) / scale - f.top;
            for (int x = x0; x < x1; ++x) {
                qreal depth = 0.0;
                if (innerShadow) {
                    const qreal dx = (x + 0.5) / scale - f.left;
                    const qreal w = kPlate.slotShadowWidth;
                    const qreal s = 1.0 - (1.0 - ramp(std::max(dy - 0.5, 0.0), w)) * (1.0 - ramp(std::max(dx - 0.5, 0.0), w));
                    depth = kSlotShadowDepth * s;
                }
                const double k = 1.0 - depth;
                line[x] = qRgba(channel(kSlotColor.red() * k), channel(kSlotColor.green() * k),
                                channel(kSlotColor.blue() * k), 255);
            }
        }
    }
}

QImage drawPanel(qreal scale, const Field *fields, int count, bool innerShadow)
{
    QImage canvas = blankCanvas(kPanelWidth, kPanelHeight, scale);
    drawDropShadow(canvas, scale);
    drawPlate(canvas, scale);
    drawSlots(canvas, scale, fields, count, innerShadow);
    return canvas;
}

// ---------------------------------------------------------------------------
// Quit button

struct QuitGeometry
{
    QPointF centre;
    qreal bodyRadius;
    qreal bodyFeather; // the body's edge fades over this width
    QColor bodyDark;   // upper left
    QColor bodyLight;  // lower right
    qreal rimRadius;
    qreal rimWidth;
    QColor rimColor;
    qreal arcRadius;
    qreal arcWidth;
    qreal arcGap; // degrees, open at the top
    QRectF bar;   // the power symbol's vertical bar
    QColor symbolColor;
};

static const QuitGeometry kQuit = {
    QPointF(20.0, 20.0),
    20.0,
    1.5,
    QColor(0x2E, 0x2E, 0x2E, 166),
    QColor(0xF1, 0xF1, 0xF1, 38),
    14.5,
    1.0,
    QColor(0x0D, 0x0D, 0x0D, 230),
    6.5,
    2.5,
    90.0,
    QRectF(19.0, 12.0, 2.0, 11.0),
    QColor(0x00, 0xFF, 0x00),
};

// ---------------------------------------------------------------------------
// Program icon

struct Sparkle
{
    QPointF centre;
    qreal rayX, rayY; // length of the horizontal and vertical rays
    qreal waist;      // how far the concave sides bulge in towards the core
    qreal coreRadius; // the white core's glow
};

struct IconGeometry
{
    int size;
    QColor skyTop, skyBottom;
    QColor rays;
    QColor core;
    Sparkle stars[2];
    QPointF dot;
    qreal dotRadius;
    QColor dotColor;
};

static const IconGeometry kIcon = {
    32,
    QColor(0x0B, 0x10, 0x26),
    QColor(0x03, 0x05, 0x0F),
    QColor(0xAF, 0xDB, 0xED),
    QColor(0xFF, 0xFF, 0xFF),
    {
        {QPointF(7.5, 8.5), 7.5, 7.0, 0.35, 1.4},
        {QPointF(24.5, 12.5), 6.0, 6.5, 0.3, 1.2},
    },
    QPointF(8.5, 20.5),
    0.7,
    QColor(0xAF, 0xDB, 0xED, 110),
};

// A four-pointed star: four long rays joined by curves that pull in towards
// the centre.
QPainterPath sparklePath(const Sparkle &s)
{
    const QPointF c = s.centre;
    const QPointF right = c + QPointF(s.rayX, 0), left = c - QPointF(s.rayX, 0);
    const QPointF down = c + QPointF(0, s.rayY), up = c - QPointF(0, s.rayY);
    const qreal w = s.waist;
    QPainterPath path(up);
    path.quadTo(c + QPointF(w, -w), right);
    path.quadTo(c + QPointF(w, w), down);
    path.quadTo(c + QPointF(-w, w), left);
    path.quadTo(c + QPointF(-w, -w), up);
    path.closeSubpath();
    return path;
}

void drawSparkle(QPainter &p, const Sparkle &s)
{
    const qreal reach = std::max(s.rayX, s.rayY);
    QRadialGradient fill(s.centre, reach);
    fill.setColorAt(0.0, kIcon.core);
    fill.setColorAt(s.coreRadius / reach * 0.5, kIcon.core);
    fill.setColorAt(s.coreRadius / reach * 1.5, kIcon.rays);
    QColor tip = kIcon.rays;
    tip.setAlpha(60);
    fill.setColorAt(1.0, tip);
    p.fillPath(sparklePath(s), fill);

    // A faint halo round the core.
    QRadialGradient halo(s.centre, s.coreRadius * 1.3);
    QColor inner = kIcon.rays;
    inner.setAlpha(90);
    QColor outer = kIcon.rays;
    outer.setAlpha(0);
    halo.setColorAt(0.0, inner);
    halo.setColorAt(1.0, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(s.centre, s.coreRadius * 1.3, s.coreRadius * 1.3);
}

// The 32 x 32 picture at the painter's current transformation.
void drawNightSky(QPainter &p)
{
    const qreal n = kIcon.size;
    QLinearGradient sky(0, 0, 0, n);
    sky.setColorAt(0.0, kIcon.skyTop);
    sky.setColorAt(1.0, kIcon.skyBottom);
    p.fillRect(QRectF(0, 0, n, n), sky);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Sparkle &s : kIcon.stars)
        drawSparkle(p, s);
    p.setPen(Qt::NoPen);
    p.setBrush(kIcon.dotColor);
    p.drawEllipse(kIcon.dot, kIcon.dotRadius, kIcon.dotRadius);
}

} // namespace

QImage drawUpperPanel(qreal scale)
{
    return drawPanel(scale, kUpperSlots, static_cast<int>(std::size(kUpperSlots)), true);
}

QImage drawLowerPanel(qreal scale)
{
    return drawPanel(scale, kLowerSlots, static_cast<int>(std::size(kLowerSlots)), false);
}

QImage drawQuitButton(qreal scale)
{
    QImage canvas = blankCanvas(kQuitSize, kQuitSize, scale);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = kQuit.centre;
    const qreal r = kQuit.bodyRadius;

    // Glass body, shaded from the upper left to the lower right, its edge
    // faded out.
    QLinearGradient glass(c - QPointF(r, r) * 0.5, c + QPointF(r, r) * 0.5);
    glass.setColorAt(0.0, kQuit.bodyDark);
    glass.setColorAt(1.0, kQuit.bodyLight);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(c, r, r);
    QRadialGradient edge(c, r);
    edge.setColorAt(0.0, Qt::black);
    edge.setColorAt((r - kQuit.bodyFeather) / r, Qt::black);
    edge.setColorAt(1.0, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillRect(QRectF(0, 0, kQuitSize, kQuitSize), edge);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kQuit.rimColor, kQuit.rimWidth));
    p.drawEllipse(c, kQuit.rimRadius, kQuit.rimRadius);

    // Power symbol: an arc open at the top, and the bar standing in the gap.
    QPen arcPen(kQuit.symbolColor, kQuit.arcWidth, Qt::SolidLine, Qt::FlatCap);
    p.setPen(arcPen);
    const qreal ar = kQuit.arcRadius;
    const qreal start = 90.0 + kQuit.arcGap / 2.0;
    p.drawArc(QRectF(c.x() - ar, c.y() - ar, 2 * ar, 2 * ar), static_cast<int>(start * 16),
              static_cast<int>((360.0 - kQuit.arcGap) * 16));
    p.fillRect(kQuit.bar, kQuit.symbolColor);
    return canvas;
}

QImage drawIcon(int size)
{
    QImage canvas = blankCanvas(size, size, 1.0);
    QPainter p(&canvas);
    if (size >= kIcon.size) {
        // The picture itself, unscaled, in the middle of a larger field.
        const qreal offset = (size - kIcon.size) / 2.0;
        p.translate(offset, offset);
    } else {
        p.scale(static_cast<qreal>(size) / kIcon.size, static_cast<qreal>(size) / kIcon.size);
    }
    drawNightSky(p);
    return canvas;
}

QImage drawMenuIcon(int size)
{
    QImage canvas = blankCanvas(size, size, 1.0);
    QPainter p(&canvas);
    p.scale(static_cast<qreal>(size) / kIcon.size, static_cast<qreal>(size) / kIcon.size);
    drawNightSky(p);
    return canvas;
}

} // namespace artwork
