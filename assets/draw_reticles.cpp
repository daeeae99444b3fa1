// SPDX-License-Identifier: GPL-3.0-or-later
// The reticle pictures: Sky dial and pointer, Tak dial and pointer.
//
// Everything is drawn in picture pixels on a canvas of the picture's natural
// size times the scale, so a picture looks the same at every scale. Glows and
// drop shadows are made from the shapes themselves: the shapes are painted
// into a layer of their own, the layer is blurred with a Gaussian whose
// spread is given in picture pixels, tinted, and laid beneath the shapes.
// Nothing is random: the same scale always gives the same pixels.
#include "artwork.h"

#include "GaussianBlur.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace artwork {

namespace {

// ---------------------------------------------------------------------------
// Geometry. Picture pixels from the top-left corner, y downwards; a value
// ending in .5 names a pixel's centre. Circles are centred on kCentre, the
// corner shared by the four middle pixels, about which the pointers turn.
// Angles on a dial are degrees clockwise from straight up.
// ---------------------------------------------------------------------------

constexpr int kPaneSize = 320;
const QPointF kCentre(160.0, 160.0);

// Colours.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRingWhite = 0xF9F9F8;
constexpr QRgb kPaleYellow = 0xFEFEBE;
constexpr QRgb kHubYellow = 0xFFFFBF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kLightRed = 0xFE6464;
constexpr QRgb kBlack = 0x000000;

// A halo of a colour around shapes: it fades to nothing over `width` pixels
// beyond their edges and is laid beneath them at `opacity`.
struct Glow
{
    QRgb colour;
    qreal width;
    qreal opacity;
};

// A soft black copy of shapes, moved by `offset`, softened over `width`.
struct DropShadow
{
    QPointF offset;
    qreal width;
    qreal opacity;
};

// A blurred edge falls off like a Gaussian; its standard deviation is this
// share of the width over which a halo is seen to fade out.
constexpr qreal kSigmaPerFadeWidth = 0.4;
// Blurred coverage is strengthened by this factor (and clamped) so that the
// halo of a thin line is as bright beside the line as its opacity says.
constexpr qreal kHaloGain = 2.5;

// The metal outer ring shared by both dials: colour stops by radius. The band
// from 133 to 137 is opaque grey, lighter along its inner and outer edges
// like a bevel; beyond it the grey fades out, quickly at first, and is gone
// at 129 and at 141.
struct RingStop
{
    qreal radius;
    QRgb colour;
    int alpha;
};
const RingStop kMetalRing[] = {
    {129.0, 0x8C8C8C, 0},   {131.4, 0x8C8C8C, 60},  {133.0, 0xC8C8C8, 255}, {133.5, 0xD4D4D4, 255},
    {134.3, 0x8C8C8C, 255}, {135.7, 0x7F7F7F, 255}, {136.5, 0xC0C0C0, 255}, {137.0, 0xB0B0B0, 255},
    {138.6, 0x7F7F7F, 60},  {141.0, 0x7F7F7F, 0},
};

// Circles drawn as a line: centre-line radius and line width.
struct Circle
{
    qreal radius;
    qreal width;
};

// Ticks pointing at the centre, `count` of them evenly spaced from straight
// up, between two radii.
struct Ticks
{
    int count;
    qreal innerRadius;
    qreal outerRadius;
    qreal width;
};

// A figure on a dial, upright, its outline centred on `radius` at `angle`.
struct Numeral
{
    const char *text;
    qreal angle;
};

// A bright star: an opaque disc, four thin rays on the diagonals whose tips
// lie `rayReach` right or left and up or down of the centre, and an optional
// soft halo fading out by `haloRadius`.
struct Sparkle
{
    QPointF centre;
    qreal discRadius;
    qreal rayReach;
    qreal rayWidth;
    qreal haloRadius;
};

// Text faces. Heights are those of a capital (or a digit) without overshoot.
const char *const kFace = "DejaVu Sans";
constexpr int kOutlinePixelSize = 200; // outlines are taken large, then scaled

// --- Sky dial --------------------------------------------------------------

const Circle kSkyInnerRing = {96.0, 2.0};
const Ticks kSkyHourTicks = {24, 91.5, 96.0, 2.0};
const Numeral kSkyNumerals[] = {{"24", 0.0}, {"18", 90.0}, {"12", 180.0}, {"6", 270.0}};
constexpr qreal kSkyNumeralRadius = 115.0;
constexpr qreal kSkyNumeralHeight = 12.0;
const Glow kSkyRingGlow = {kPaleYellow, 5.0, 0.6};
const Glow kSkyNumeralGlow = {kPaleYellow, 3.0, 0.6};
const DropShadow kSkyDialShadow = {{4.0, 5.0}, 3.0, 0.5};

// --- Sky pointer, as drawn at angle 0 --------------------------------------

const Sparkle kSkyStar = {{160.5, 43.5}, 5.5, 13.0, 1.6, 16.0};
// Halo opacity at the disc's edge and halfway out to the halo's end.
constexpr qreal kSkyStarHaloInner = 0.55;
constexpr qreal kSkyStarHaloMiddle = 0.18;

const QPointF kIndexTriangle[] = {{156.5, 57.0}, {164.5, 57.0}, {160.5, 63.0}};
const QPointF kFirstFigure[] = {{94.5, 97.5}, {110.5, 69.5}, {135.0, 86.5}, {154.0, 77.5}, {175.5, 90.5}};
const QPointF kSecondFigure[] = {{240.5, 166.5}, {262.5, 182.5}, {240.5, 220.5},
                                 {215.5, 221.5}, {170.5, 252.5}, {154.5, 282.5}};
constexpr qreal kFigureDotRadius = 2.5;
constexpr qreal kFigureLineWidth = 1.5;
const Glow kFigureGlow = {kPaleYellow, 5.0, 0.6};
const DropShadow kFigureShadow = {{4.0, 5.0}, 3.0, 0.4};
const DropShadow kTriangleShadow = {{4.0, 5.0}, 3.0, 0.25};

const Circle kPoleCircle = {23.0, 2.0};
const QPointF kPoleMarkCentre(160.5, 184.0);
constexpr qreal kPoleMarkRadius = 3.5;
constexpr qreal kPoleMarkWidth = 1.5;
const char *const kStarName = "POLARIS";
constexpr qreal kStarNameHeight = 8.0;
constexpr qreal kStarNameX = 160.5;     // the line the name is centred on
constexpr qreal kStarNameBottom = 236.0; // the P
constexpr qreal kStarNameTop = 192.0;    // the S
constexpr qreal kPoleOpacity = 0.58;
const Glow kPoleGlow = {kRed, 4.0, 0.6};

// --- Tak dial --------------------------------------------------------------

const Circle kTakOuterRedRing = {120.5, 3.0};
const Ticks kTakRedTicks = {24, 113.5, 120.5, 2.0};
constexpr qreal kTakOuterRedOpacity = 0.6;
const Circle kTakPlainRings[] = {{103.0, 3.0}, {93.0, 3.0}, {84.0, 3.0}};
constexpr qreal kTakPlainRingOpacity = 0.55;
constexpr qreal kRedRingFeather = 1.0;

// The white scale: a tick every 5 degrees, every third one long.
constexpr int kScaleTicks = 72;
constexpr int kScaleLongEvery = 3;
constexpr qreal kScaleOuterRadius = 82.5;
constexpr qreal kScaleLongInnerRadius = 75.0;
constexpr qreal kScaleShortInnerRadius = 78.5;
constexpr qreal kScaleCoreWidth = 1.0;
constexpr qreal kScaleSoftWidth = 3.0; // the core with a soft pixel each side
constexpr qreal kScaleSoftOpacity = 0.35;
const Glow kScaleGlow = {kPaleYellow, 4.0, 0.2};

const Numeral kTakNumerals[] = {{"12", 0.0},   {"09", 45.0},  {"06", 90.0},  {"03", 135.0},
                                {"00", 180.0}, {"21", 225.0}, {"18", 270.0}, {"15", 315.0}};
constexpr qreal kTakNumeralRadius = 64.0;
constexpr qreal kTakNumeralHeight = 8.0;
const Glow kTakNumeralGlow = {kLightRed, 2.0, 0.45};

// --- Tak pointer, as drawn at angle 0 --------------------------------------

constexpr qreal kHubRadius = 5.5;
constexpr qreal kHubGlowRadius = 10.0;
constexpr qreal kHubGlowOpacity = 0.7;
constexpr qreal kShaftX = 160.0;
constexpr qreal kShaftWidth = 2.0;
constexpr qreal kShaftTop = 160.0;
constexpr qreal kShaftBottom = 270.5;
// The shaft's glow: one-pixel strips on each side, outwards.
constexpr std::array<qreal, 4> kShaftGlowStrips = {0.25, 0.18, 0.11, 0.04};
const Sparkle kTakStar = {{160.0, 270.5}, 5.0, 7.5, 2.0, 0.0};
const Glow kTakStarGlow = {kPaleYellow, 4.0, 0.6};

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

QColor colour(QRgb rgb, qreal opacity = 1.0)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

// The point at `radius` from the centre, `angle` degrees clockwise from up.
QPointF onDial(qreal radius, qreal angle)
{
    const qreal t = qDegreesToRadians(angle);
    return kCentre + QPointF(radius * std::sin(t), -radius * std::cos(t));
}

using Painting = std::function<void(QPainter &)>;

// A transparent layer the size of a pane, painted in picture pixels.
QImage paintLayer(qreal scale, const Painting &paint)
{
    QImage layer = blankCanvas(kPaneSize, kPaneSize, scale);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        paint(painter);
    }
    return layer;
}

// Lays `layer` over `onto` at `opacity`, moved by `offset` picture pixels.
void lay(QImage &onto, const QImage &layer, qreal opacity = 1.0, QPointF offset = {})
{
    QPainter painter(&onto);
    painter.setOpacity(opacity);
    painter.drawImage(offset, layer);
}

// The coverage of `shapes` blurred with a Gaussian of standard deviation
// `sigma` picture pixels, taken to device pixels with the layer's scale and
// cut at three deviations each side.
QImage blurredCoverage(const QImage &shapes, qreal sigma)
{
    const qreal deviceSigma = sigma * shapes.devicePixelRatio();
    const int radius = std::max(1, static_cast<int>(std::ceil(3.0 * deviceSigma)));
    return platform::gaussianBlurredAlpha(shapes, deviceSigma, radius);
}

// A premultiplied layer in the colour `rgb` whose coverage is `coverage`
// (an Alpha8 image) strengthened by `gain` and clamped to opaque.
QImage tint(const QImage &coverage, QRgb rgb, qreal gain)
{
    QImage layer(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(coverage.devicePixelRatio());
    for (int y = 0; y < layer.height(); ++y) {
        const uchar *in = coverage.constScanLine(y);
        QRgb *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const long alpha = std::min(255L, std::lround(in[x] * gain));
            line[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), static_cast<int>(alpha)));
        }
    }
    return layer;
}

// The halo of the shapes in `shapes`: their coverage blurred over `width`
// and tinted.
QImage halo(const QImage &shapes, QRgb rgb, qreal width)
{
    return tint(blurredCoverage(shapes, width * kSigmaPerFadeWidth), rgb, kHaloGain);
}

void layGlow(QImage &onto, const QImage &shapes, const Glow &glow)
{
    lay(onto, halo(shapes, glow.colour, glow.width), glow.opacity);
}

void layShadow(QImage &onto, const QImage &shapes, const DropShadow &shadow)
{
    const QImage soft = tint(blurredCoverage(shapes, shadow.width * kSigmaPerFadeWidth), kBlack, 1.0);
    lay(onto, soft, shadow.opacity, shadow.offset);
}

void strokeCircle(QPainter &p, QPointF centre, qreal radius, qreal width, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// A ring whose edges fade out over `feather` pixels; at its stated width
// it is at half strength.
void softRing(QPainter &p, const Circle &ring, qreal feather, const QColor &c)
{
    const qreal outer = ring.radius + (ring.width + feather) / 2.0;
    const qreal inner = ring.radius - (ring.width + feather) / 2.0;
    QColor clear = c;
    clear.setAlpha(0);
    QRadialGradient gradient(kCentre, outer);
    gradient.setColorAt(inner / outer, clear);
    gradient.setColorAt((inner + feather) / outer, c);
    gradient.setColorAt((outer - feather) / outer, c);
    gradient.setColorAt(1.0, clear);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(kCentre, outer, outer);
    p.restore();
}

void radialTick(QPainter &p, qreal angle, qreal innerRadius, qreal outerRadius, qreal width, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(onDial(innerRadius, angle), onDial(outerRadius, angle));
    p.restore();
}

void drawTicks(QPainter &p, const Ticks &ticks, const QColor &c)
{
    for (int i = 0; i < ticks.count; ++i)
        radialTick(p, 360.0 * i / ticks.count, ticks.innerRadius, ticks.outerRadius, ticks.width, c);
}

// The outline of `text` in the sans-serif face, scaled so that a capital or
// digit is `height` pixels high and, if `length` is given, so that the whole
// text is that long; centred on the origin.
QPainterPath textOutline(const QString &text, bool bold, qreal height, qreal length = 0.0)
{
    QFont font(QString::fromLatin1(kFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kOutlinePixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath reference;
    reference.addText(0.0, 0.0, font, QStringLiteral("I"));
    QPainterPath outline;
    outline.addText(0.0, 0.0, font, text);
    const qreal sy = height / reference.boundingRect().height();
    const qreal sx = length > 0.0 ? length / outline.boundingRect().width() : sy;
    outline = QTransform::fromScale(sx, sy).map(outline);
    return outline.translated(-outline.boundingRect().center());
}

void drawNumerals(QPainter &p, const Numeral *numerals, std::size_t count, qreal radius, qreal height,
                  const QColor &c)
{
    for (std::size_t i = 0; i < count; ++i) {
        const QPainterPath outline = textOutline(QString::fromLatin1(numerals[i].text), true, height);
        p.fillPath(outline.translated(onDial(radius, numerals[i].angle)), c);
    }
}

// The metal ring both dials carry at their rim.
void drawMetalRing(QPainter &p)
{
    const qreal outer = std::end(kMetalRing)[-1].radius;
    QRadialGradient gradient(kCentre, outer);
    for (const RingStop &stop : kMetalRing) {
        QColor c = QColor::fromRgb(stop.colour);
        c.setAlpha(stop.alpha);
        gradient.setColorAt(stop.radius / outer, c);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(kCentre, outer, outer);
    p.restore();
}

// An opaque disc with four thin rays on its diagonals, tapering to points.
void drawSparkle(QPainter &p, const Sparkle &s, const QColor &c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal half = s.rayWidth / 2.0;
    for (const QPointF dir : {QPointF(1, 1), QPointF(-1, 1), QPointF(-1, -1), QPointF(1, -1)}) {
        const QPointF across(-dir.y() * half / std::sqrt(2.0), dir.x() * half / std::sqrt(2.0));
        const QPointF tip = s.centre + dir * s.rayReach;
        p.drawPolygon(QPolygonF({s.centre + across, tip, s.centre - across}));
    }
    p.drawEllipse(s.centre, s.discRadius, s.discRadius);
    p.restore();
}

// A chain of star dots joined in order by straight lines.
void drawFigure(QPainter &p, const QPointF *dots, std::size_t count, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, kFigureLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(dots, static_cast<int>(count));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (std::size_t i = 0; i < count; ++i)
        p.drawEllipse(dots[i], kFigureDotRadius, kFigureDotRadius);
    p.restore();
}

} // namespace

QImage drawSkyDial(qreal scale)
{
    QImage picture = blankCanvas(kPaneSize, kPaneSize, scale);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        drawMetalRing(p);
    }
    const QImage ring = paintLayer(scale, [](QPainter &p) {
        strokeCircle(p, kCentre, kSkyInnerRing.radius, kSkyInnerRing.width, colour(kRingWhite));
        drawTicks(p, kSkyHourTicks, colour(kRingWhite));
    });
    const QImage numerals = paintLayer(scale, [](QPainter &p) {
        drawNumerals(p, kSkyNumerals, std::size(kSkyNumerals), kSkyNumeralRadius, kSkyNumeralHeight,
                     colour(kWhite));
    });
    QImage both = ring;
    lay(both, numerals);
    layShadow(picture, both, kSkyDialShadow);
    layGlow(picture, ring, kSkyRingGlow);
    layGlow(picture, numerals, kSkyNumeralGlow);
    lay(picture, both);
    return picture;
}

QImage drawSkyPointer(qreal scale)
{
    QImage picture = blankCanvas(kPaneSize, kPaneSize, scale);

    const QImage triangle = paintLayer(scale, [](QPainter &p) {
        p.setBrush(colour(kWhite));
        p.drawPolygon(kIndexTriangle, static_cast<int>(std::size(kIndexTriangle)));
    });
    const QImage figures = paintLayer(scale, [](QPainter &p) {
        drawFigure(p, kFirstFigure, std::size(kFirstFigure), colour(kWhite));
        drawFigure(p, kSecondFigure, std::size(kSecondFigure), colour(kWhite));
    });
    QImage white = figures;
    lay(white, triangle);
    layShadow(picture, figures, kFigureShadow);
    layShadow(picture, triangle, kTriangleShadow);
    layGlow(picture, white, kFigureGlow);
    lay(picture, white);

    // The star glyph: its halo, then the sparkle.
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QRadialGradient halo(kSkyStar.centre, kSkyStar.haloRadius);
        const qreal disc = kSkyStar.discRadius / kSkyStar.haloRadius;
        halo.setColorAt(0.0, colour(kWhite, kSkyStarHaloInner));
        halo.setColorAt(disc, colour(kWhite, kSkyStarHaloInner));
        halo.setColorAt((disc + 1.0) / 2.0, colour(kWhite, kSkyStarHaloMiddle));
        halo.setColorAt(1.0, colour(kWhite, 0.0));
        p.setBrush(halo);
        p.drawEllipse(kSkyStar.centre, kSkyStar.haloRadius, kSkyStar.haloRadius);
        drawSparkle(p, kSkyStar, colour(kWhite));
    }

    // The pole circle, its mark and the star's name, in translucent red.
    const QImage red = paintLayer(scale, [](QPainter &p) {
        strokeCircle(p, kCentre, kPoleCircle.radius, kPoleCircle.width, colour(kRed));
        strokeCircle(p, kPoleMarkCentre, kPoleMarkRadius, kPoleMarkWidth, colour(kRed));
        const qreal length = kStarNameBottom - kStarNameTop;
        const QPainterPath name = textOutline(QString::fromLatin1(kStarName), false, kStarNameHeight, length);
        p.translate(kStarNameX, (kStarNameBottom + kStarNameTop) / 2.0);
        p.rotate(-90.0); // reads upwards
        p.fillPath(name, colour(kRed));
    });
    QImage glowingRed = blankCanvas(kPaneSize, kPaneSize, scale);
    layGlow(glowingRed, red, kPoleGlow);
    lay(glowingRed, red);
    lay(picture, glowingRed, kPoleOpacity);
    return picture;
}

QImage drawTakDial(qreal scale)
{
    QImage picture = blankCanvas(kPaneSize, kPaneSize, scale);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        drawMetalRing(p);
    }
    const QImage outerRed = paintLayer(scale, [](QPainter &p) {
        softRing(p, kTakOuterRedRing, kRedRingFeather, colour(kRed));
        drawTicks(p, kTakRedTicks, colour(kRed));
    });
    lay(picture, outerRed, kTakOuterRedOpacity);
    const QImage plainRed = paintLayer(scale, [](QPainter &p) {
        for (const Circle &ring : kTakPlainRings)
            softRing(p, ring, kRedRingFeather, colour(kRed));
    });
    lay(picture, plainRed, kTakPlainRingOpacity);

    const QImage scaleTicks = paintLayer(scale, [](QPainter &p) {
        for (int i = 0; i < kScaleTicks; ++i) {
            const qreal angle = 360.0 * i / kScaleTicks;
            const qreal inner = i % kScaleLongEvery == 0 ? kScaleLongInnerRadius : kScaleShortInnerRadius;
            radialTick(p, angle, inner, kScaleOuterRadius, kScaleSoftWidth, colour(kWhite, kScaleSoftOpacity));
            radialTick(p, angle, inner, kScaleOuterRadius, kScaleCoreWidth, colour(kWhite));
        }
    });
    layGlow(picture, scaleTicks, kScaleGlow);
    lay(picture, scaleTicks);

    const QImage numerals = paintLayer(scale, [](QPainter &p) {
        drawNumerals(p, kTakNumerals, std::size(kTakNumerals), kTakNumeralRadius, kTakNumeralHeight,
                     colour(kRed));
    });
    layGlow(picture, numerals, kTakNumeralGlow);
    lay(picture, numerals);
    return picture;
}

QImage drawTakPointer(qreal scale)
{
    QImage picture = blankCanvas(kPaneSize, kPaneSize, scale);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const qreal length = kShaftBottom - kShaftTop;
        const qreal left = kShaftX - kShaftWidth / 2.0;
        const qreal right = kShaftX + kShaftWidth / 2.0;
        for (std::size_t i = 0; i < kShaftGlowStrips.size(); ++i) {
            const qreal k = static_cast<qreal>(i);
            p.setBrush(colour(kWhite, kShaftGlowStrips[i]));
            p.drawRect(QRectF(left - k - 1.0, kShaftTop, 1.0, length));
            p.drawRect(QRectF(right + k, kShaftTop, 1.0, length));
        }
        QRadialGradient hubGlow(kCentre, kHubGlowRadius);
        hubGlow.setColorAt(0.0, colour(kHubYellow, kHubGlowOpacity));
        hubGlow.setColorAt(kHubRadius / kHubGlowRadius, colour(kHubYellow, kHubGlowOpacity));
        hubGlow.setColorAt(1.0, colour(kHubYellow, 0.0));
        p.setBrush(hubGlow);
        p.drawEllipse(kCentre, kHubGlowRadius, kHubGlowRadius);
    }
    const QImage star = paintLayer(scale, [](QPainter &p) { drawSparkle(p, kTakStar, colour(kWhite)); });
    layGlow(picture, star, kTakStarGlow);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour(kWhite));
        p.drawRect(QRectF(kShaftX - kShaftWidth / 2.0, kShaftTop, kShaftWidth, kShaftBottom - kShaftTop));
        p.drawEllipse(kCentre, kHubRadius, kHubRadius);
    }
    lay(picture, star);
    return picture;
}

} // namespace artwork
