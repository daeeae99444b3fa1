// SPDX-License-Identifier: GPL-3.0-or-later
// The four reticle pictures, rendered at both scales and probed at picture
// pixels: where each element stands, its colour and opacity, the reach of
// glows, the figures' shapes and the transparent background.
#include "artwork.h"

#include <QTest>
#include <QtMath>
#include <cmath>
#include <functional>
#include <queue>
#include <vector>

namespace {

using Draw = QImage (*)(qreal);

const QPointF kCentre(160.0, 160.0);

struct Picture
{
    const char *name;
    Draw draw;
};
const Picture kPictures[] = {
    {"sky dial", artwork::drawSkyDial},
    {"sky pointer", artwork::drawSkyPointer},
    {"tak dial", artwork::drawTakDial},
    {"tak pointer", artwork::drawTakPointer},
};

// The picture pixel containing the point at `radius` from the centre,
// `angle` degrees clockwise from straight up.
QPoint polar(qreal radius, qreal angle)
{
    const qreal t = qDegreesToRadians(angle);
    const QPointF p = kCentre + QPointF(radius * std::sin(t), -radius * std::cos(t));
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// Renders are kept, one per picture and scale, since every probe reads them.
const QImage &rendered(Draw draw, qreal scale)
{
    struct Entry
    {
        Draw draw;
        qreal scale;
        QImage image;
    };
    static std::vector<Entry> cache;
    for (const Entry &e : cache)
        if (e.draw == draw && e.scale == scale)
            return e.image;
    cache.push_back({draw, scale, draw(scale).convertToFormat(QImage::Format_ARGB32_Premultiplied)});
    return cache.back().image;
}

// The colour of picture pixel `pixel`: the device pixels it covers averaged,
// unpremultiplied.
QColor at(const QImage &image, QPoint pixel)
{
    const int s = qRound(image.devicePixelRatio());
    int sum[4] = {0, 0, 0, 0};
    for (int dy = 0; dy < s; ++dy) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(pixel.y() * s + dy));
        for (int dx = 0; dx < s; ++dx) {
            const QRgb p = line[pixel.x() * s + dx];
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
            sum[3] += qAlpha(p);
        }
    }
    const int n = s * s;
    const QRgb premultiplied = qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                                     (sum[3] + n / 2) / n);
    return QColor::fromRgba(qUnpremultiply(premultiplied));
}

QString describe(const QColor &c)
{
    return QStringLiteral("rgb(%1, %2, %3) alpha %4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Figure outlines: pixels of a numeral's own ink, told from its glow and
// shadow by colour and opacity.
using Ink = std::function<bool(const QColor &)>;

bool whiteInk(const QColor &c)
{
    return c.alpha() >= 200 && c.red() >= 235 && c.green() >= 235 && c.blue() >= 235;
}

bool redInk(const QColor &c)
{
    return c.alpha() >= 200 && c.red() >= 220 && c.green() <= 70 && c.blue() <= 70;
}

struct InkReport
{
    int pixels = 0;
    QRect bounds;
    int holes = 0; // regions without ink that ink closes all round
};

// Looks at the picture pixels of `box`: how many are ink, the rectangle
// they fill, and how many closed counters (as in 0, 4, 6, 8, 9) they form.
InkReport inspect(const QImage &image, const QRect &box, const Ink &ink)
{
    InkReport report;
    const int w = box.width();
    const int h = box.height();
    std::vector<char> isInk(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool on = ink(at(image, box.topLeft() + QPoint(x, y)));
            isInk[static_cast<std::size_t>(y * w + x)] = on;
            if (on) {
                ++report.pixels;
                report.bounds |= QRect(box.left() + x, box.top() + y, 1, 1);
            }
        }
    // Flood the background in from the box's border; what stays unreached
    // and is not ink lies in counters.
    std::vector<char> seen(isInk.size());
    auto flood = [&](int sx, int sy) {
        std::queue<QPoint> todo;
        todo.push({sx, sy});
        seen[static_cast<std::size_t>(sy * w + sx)] = 1;
        while (!todo.empty()) {
            const QPoint p = todo.front();
            todo.pop();
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + d;
                if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                    continue;
                const std::size_t i = static_cast<std::size_t>(q.y() * w + q.x());
                if (seen[i] || isInk[i])
                    continue;
                seen[i] = 1;
                todo.push(q);
            }
        }
    };
    for (int x = 0; x < w; ++x)
        for (int y : {0, h - 1})
            if (!isInk[static_cast<std::size_t>(y * w + x)] && !seen[static_cast<std::size_t>(y * w + x)])
                flood(x, y);
    for (int y = 0; y < h; ++y)
        for (int x : {0, w - 1})
            if (!isInk[static_cast<std::size_t>(y * w + x)] && !seen[static_cast<std::size_t>(y * w + x)])
                flood(x, y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            if (!isInk[i] && !seen[i]) {
                ++report.holes;
                flood(x, y);
            }
        }
    return report;
}

// Ink pixels among picture pixels x0..x1 of row y.
int inkInRow(const QImage &image, int y, int x0, int x1, const Ink &ink)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += ink(at(image, {x, y})) ? 1 : 0;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(Draw)

class ReticlesTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeScaleAndTransparentCorners_data();
    void sizeScaleAndTransparentCorners();
    void probes_data();
    void probes();
    void numerals_data();
    void numerals();
    void glowsAreTheSameAtBothScales_data();
    void glowsAreTheSameAtBothScales();
    void shaftGlowFadesOutInFourSteps_data();
    void shaftGlowFadesOutInFourSteps();
    void starNameReadsUpwards_data();
    void starNameReadsUpwards();
};

void ReticlesTest::sizeScaleAndTransparentCorners_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<qreal>("scale");
    for (const Picture &p : kPictures)
        for (qreal scale : artwork::kScales)
            QTest::addRow("%s at %gx", p.name, scale) << p.draw << scale;
}

// Each picture is 320 x 320 picture pixels at its scale, and outside the
// dial's outer ring (radius 141 and more) nothing is drawn.
void ReticlesTest::sizeScaleAndTransparentCorners()
{
    QFETCH(Draw, draw);
    QFETCH(qreal, scale);
    const QImage &image = rendered(draw, scale);
    QCOMPARE(image.size(), QSize(320, 320) * scale);
    QCOMPARE(image.devicePixelRatio(), scale);
    QVERIFY(image.hasAlphaChannel());
    for (const QPoint p : {QPoint(0, 0), QPoint(319, 0), QPoint(0, 319), QPoint(319, 319), QPoint(30, 30),
                           QPoint(289, 289), QPoint(160, 10), QPoint(10, 160), QPoint(160, 316), QPoint(316, 160)})
        QVERIFY2(at(image, p).alpha() == 0, qPrintable(QStringLiteral("(%1, %2): %3")
                                                            .arg(p.x())
                                                            .arg(p.y())
                                                            .arg(describe(at(image, p)))));
}

void ReticlesTest::probes_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");  // expected colour, alpha ignored
    QTest::addColumn<int>("tolerance");  // per channel; -1: colour not checked
    QTest::addColumn<int>("minAlpha");
    QTest::addColumn<int>("maxAlpha");

    struct Probe
    {
        const char *what;
        Draw draw;
        QPoint pixel;
        QColor colour;
        int tolerance;
        int minAlpha;
        int maxAlpha;
    };
    const QColor grey(0x86, 0x86, 0x86);
    const QColor ringWhite(0xF9, 0xF9, 0xF8);
    const QColor white(Qt::white);
    const QColor red(0xFF, 0, 0);
    const QColor any;
    using namespace artwork;
    const Probe probes[] = {
        // The metal ring, opaque grey at radius 135 all round, on both dials.
        {"sky ring top", drawSkyDial, {160, 24}, grey, 10, 255, 255},
        {"sky ring left", drawSkyDial, {24, 160}, grey, 10, 255, 255},
        {"sky ring right", drawSkyDial, {295, 160}, grey, 10, 255, 255},
        {"sky ring bottom", drawSkyDial, {160, 295}, grey, 10, 255, 255},
        {"sky ring at 45 degrees", drawSkyDial, polar(135.0, 45.0), grey, 10, 255, 255},
        {"tak ring top", drawTakDial, {160, 24}, grey, 10, 255, 255},
        {"tak ring at 225 degrees", drawTakDial, polar(135.0, 225.0), grey, 10, 255, 255},
        {"ring feathered at radius 130", drawSkyDial, polar(130.2, 60.0), any, -1, 1, 120},
        {"ring feathered at radius 140", drawSkyDial, polar(139.8, 60.0), any, -1, 1, 120},
        // Sky dial: inner ring, hour ticks, and nothing between the numerals.
        {"inner ring between ticks", drawSkyDial, polar(96.3, 7.5), ringWhite, 4, 250, 255},
        {"inner ring at 187.5 degrees", drawSkyDial, polar(96.3, 187.5), ringWhite, 4, 250, 255},
        {"hour tick at 90 degrees", drawSkyDial, {253, 160}, ringWhite, 4, 250, 255},
        {"hour tick at 15 degrees", drawSkyDial, polar(93.5, 15.0), ringWhite, 12, 200, 255},
        {"no tick between hours", drawSkyDial, polar(93.5, 7.5), any, -1, 0, 199},
        {"ring glow just outside", drawSkyDial, polar(99.0, 52.5), QColor(0xFE, 0xFE, 0xBE), 24, 30, 160},
        {"numeral band empty at 45", drawSkyDial, polar(115.0, 45.0), any, -1, 0, 0},
        {"numeral band empty at 135", drawSkyDial, polar(115.0, 135.0), any, -1, 0, 0},
        {"numeral band empty at 225", drawSkyDial, polar(115.0, 225.0), any, -1, 0, 0},
        {"numeral band empty at 315", drawSkyDial, polar(115.0, 315.0), any, -1, 0, 0},
        {"sky dial centre clear", drawSkyDial, {160, 160}, any, -1, 0, 0},
        {"ring shadow down and right", drawSkyDial, polar(102.0, 141.0), QColor(0, 0, 0), 20, 15, 128},
        {"no shadow up and left", drawSkyDial, polar(104.0, 321.0), any, -1, 0, 0},
        // Sky pointer, at rest.
        {"star glyph centre", drawSkyPointer, {160, 43}, white, 0, 255, 255},
        {"star glyph disc edge", drawSkyPointer, {156, 43}, white, 0, 255, 255},
        {"star halo", drawSkyPointer, {150, 43}, white, 0, 15, 150},
        {"star halo gone by radius 16", drawSkyPointer, {143, 43}, any, -1, 0, 0},
        {"star ray on the diagonal", drawSkyPointer, {167, 36}, white, 0, 100, 255},
        {"no ray straight up", drawSkyPointer, {160, 33}, any, -1, 0, 60},
        {"index triangle", drawSkyPointer, {160, 58}, white, 0, 255, 255},
        {"index triangle tip", drawSkyPointer, {160, 61}, white, 0, 200, 255},
        {"first figure, first dot", drawSkyPointer, {94, 97}, white, 0, 255, 255},
        {"first figure, last dot", drawSkyPointer, {175, 90}, white, 0, 255, 255},
        {"second figure, first dot", drawSkyPointer, {240, 166}, white, 0, 255, 255},
        {"second figure, last dot", drawSkyPointer, {154, 282}, white, 0, 255, 255},
        {"figure line", drawSkyPointer, {128, 82}, white, 20, 110, 255},
        {"second chain open", drawSkyPointer, {197, 224}, any, -1, 0, 0},
        {"pole circle top", drawSkyPointer, {160, 136}, red, 0, 140, 153},
        {"pole circle left", drawSkyPointer, {136, 160}, red, 0, 140, 153},
        {"pole circle right", drawSkyPointer, {183, 160}, red, 0, 140, 153},
        {"pole circle glow", drawSkyPointer, {160, 139}, red, 0, 10, 110},
        {"pole circle centre clear", drawSkyPointer, {160, 160}, any, -1, 0, 0},
        {"small circle at the lowest point", drawSkyPointer, {160, 187}, red, 0, 140, 153},
        {"sky pointer has no small circle at the top", drawSkyPointer, {160, 130}, any, -1, 0, 0},
        // Tak dial.
        {"outer red ring", drawTakDial, polar(120.5, 7.5), red, 0, 147, 159},
        {"red tick at 90 degrees", drawTakDial, {277, 160}, red, 0, 147, 159},
        {"red tick at 15 degrees", drawTakDial, polar(117.5, 15.0), red, 0, 120, 159},
        {"no red tick between hours", drawTakDial, polar(116.0, 7.5), any, -1, 0, 0},
        {"plain red ring 103", drawTakDial, polar(103.4, 7.5), red, 0, 134, 146},
        {"plain red ring 93", drawTakDial, polar(93.4, 7.5), red, 0, 134, 146},
        {"plain red ring 84", drawTakDial, polar(84.2, 7.5), red, 40, 134, 160},
        {"between plain rings", drawTakDial, polar(98.0, 7.5), any, -1, 0, 0},
        {"long white tick", drawTakDial, {238, 160}, white, 24, 150, 255},
        {"long white tick inner part", drawTakDial, {236, 159}, white, 24, 150, 255},
        {"short white tick", drawTakDial, polar(80.5, 85.0), white, 24, 130, 255},
        {"short white tick ends at 78.5", drawTakDial, polar(76.6, 85.0), any, -1, 0, 90},
        {"white scale ends at 82.5", drawTakDial, polar(84.2, 7.5), red, 40, 134, 160},
        {"tak dial centre clear", drawTakDial, {160, 160}, any, -1, 0, 0},
        // Tak pointer, at rest.
        {"hub", drawTakPointer, {160, 160}, white, 0, 255, 255},
        {"hub edge", drawTakPointer, {164, 160}, white, 0, 255, 255},
        {"hub glow", drawTakPointer, {167, 156}, QColor(0xFF, 0xFF, 0xBF), 4, 40, 200},
        {"nothing above the hub", drawTakPointer, {160, 140}, any, -1, 0, 0},
        {"shaft left half", drawTakPointer, {159, 220}, white, 0, 255, 255},
        {"shaft right half", drawTakPointer, {160, 220}, white, 0, 255, 255},
        {"tak star centre", drawTakPointer, {160, 270}, white, 0, 255, 255},
        {"tak star disc", drawTakPointer, {163, 270}, white, 0, 240, 255},
        {"tak star ray", drawTakPointer, {165, 276}, white, 24, 90, 255},
        {"no ray straight down", drawTakPointer, {160, 278}, any, -1, 0, 40},
        {"nothing below the star", drawTakPointer, {160, 290}, any, -1, 0, 0},
    };
    for (const Probe &p : probes)
        for (qreal scale : artwork::kScales)
            QTest::addRow("%s at %gx", p.what, scale)
                << p.draw << scale << p.pixel << p.colour << p.tolerance << p.minAlpha << p.maxAlpha;
}

void ReticlesTest::probes()
{
    QFETCH(Draw, draw);
    QFETCH(qreal, scale);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    QFETCH(int, minAlpha);
    QFETCH(int, maxAlpha);
    const QColor seen = at(rendered(draw, scale), pixel);
    const QString message = QStringLiteral("pixel (%1, %2) is %3").arg(pixel.x()).arg(pixel.y()).arg(describe(seen));
    QVERIFY2(seen.alpha() >= minAlpha && seen.alpha() <= maxAlpha, qPrintable(message));
    if (tolerance >= 0) {
        QVERIFY2(std::abs(seen.red() - colour.red()) <= tolerance, qPrintable(message));
        QVERIFY2(std::abs(seen.green() - colour.green()) <= tolerance, qPrintable(message));
        QVERIFY2(std::abs(seen.blue() - colour.blue()) <= tolerance, qPrintable(message));
    }
}

void ReticlesTest::numerals_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("holes"); // the counters the figures close

    struct Figure
    {
        const char *text;
        Draw draw;
        qreal angle;
        int holes;
    };
    using namespace artwork;
    const Figure figures[] = {
        {"sky 24 at the top", drawSkyDial, 0.0, 1},     {"sky 18 at the right", drawSkyDial, 90.0, 2},
        {"sky 12 at the bottom", drawSkyDial, 180.0, 0}, {"sky 6 at the left", drawSkyDial, 270.0, 1},
        {"tak 12 at the top", drawTakDial, 0.0, 0},      {"tak 09", drawTakDial, 45.0, 2},
        {"tak 06 at the right", drawTakDial, 90.0, 2},   {"tak 03", drawTakDial, 135.0, 1},
        {"tak 00 at the bottom", drawTakDial, 180.0, 2}, {"tak 21", drawTakDial, 225.0, 0},
        {"tak 18 at the left", drawTakDial, 270.0, 2},   {"tak 15", drawTakDial, 315.0, 0},
    };
    for (const Figure &f : figures) {
        const bool sky = f.draw == drawSkyDial;
        // At 1x the counters of the small Tak figures are too narrow to stay
        // clear of ink; their shape is checked at 2x.
        for (qreal scale : artwork::kScales)
            QTest::addRow("%s at %gx", f.text, scale)
                << f.draw << scale << f.angle << (sky ? 115.0 : 64.0) << (sky ? 12.0 : 8.0) << !sky
                << (sky || scale > 1.0 ? f.holes : -1);
    }
}

// Each figure stands upright centred on its radius at its angle, with
// digits of the stated height, and has the counters of its own digits:
// which figure stands where is told from its shape.
void ReticlesTest::numerals()
{
    QFETCH(Draw, draw);
    QFETCH(qreal, scale);
    QFETCH(qreal, angle);
    QFETCH(qreal, radius);
    QFETCH(qreal, height);
    QFETCH(bool, red);
    QFETCH(int, holes);
    const QImage &image = rendered(draw, scale);
    const qreal t = qDegreesToRadians(angle);
    const QPointF centre = kCentre + QPointF(radius * std::sin(t), -radius * std::cos(t));
    const QRect box(QPoint(qFloor(centre.x() - 1.15 * height), qFloor(centre.y() - 0.9 * height)),
                    QPoint(qCeil(centre.x() + 1.15 * height), qCeil(centre.y() + 0.9 * height)));
    const InkReport report = inspect(image, box, red ? Ink(redInk) : Ink(whiteInk));
    QVERIFY2(report.pixels >= height * 2, qPrintable(QString::number(report.pixels)));
    const QPointF inkCentre = QRectF(report.bounds).center();
    QVERIFY2(std::abs(inkCentre.x() - centre.x()) <= 1.5 && std::abs(inkCentre.y() - centre.y()) <= 1.5,
             qPrintable(QStringLiteral("ink centred on (%1, %2)").arg(inkCentre.x()).arg(inkCentre.y())));
    QVERIFY2(std::abs(report.bounds.height() - height) <= 1.5, qPrintable(QString::number(report.bounds.height())));
    QVERIFY(report.bounds.width() < 3 * height);
    if (holes >= 0)
        QCOMPARE(report.holes, holes);
}

void ReticlesTest::glowsAreTheSameAtBothScales_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QPoint>("pixel");
    using namespace artwork;
    QTest::newRow("sky ring glow 2 px out") << Draw(drawSkyDial) << polar(99.0, 52.5);
    QTest::newRow("sky ring glow 3 px out") << Draw(drawSkyDial) << polar(100.0, 52.5);
    QTest::newRow("sky ring glow inside") << Draw(drawSkyDial) << polar(93.0, 52.5);
    QTest::newRow("sky ring shadow") << Draw(drawSkyDial) << polar(102.0, 141.0);
    QTest::newRow("sky numeral glow") << Draw(drawSkyDial) << QPoint(160, 54);
    QTest::newRow("figure glow") << Draw(drawSkyPointer) << QPoint(128, 85);
    QTest::newRow("figure shadow") << Draw(drawSkyPointer) << QPoint(99, 104);
    QTest::newRow("pole glow") << Draw(drawSkyPointer) << QPoint(160, 139);
    QTest::newRow("white scale glow") << Draw(drawTakDial) << polar(79.0, 2.5);
    QTest::newRow("tak numeral glow") << Draw(drawTakDial) << QPoint(156, 91);
    QTest::newRow("tak star glow") << Draw(drawTakPointer) << QPoint(160, 277);
}

// Glows and shadows are spread over picture pixels, not device pixels: at
// 2x they reach just as far and are about as strong.
void ReticlesTest::glowsAreTheSameAtBothScales()
{
    QFETCH(Draw, draw);
    QFETCH(QPoint, pixel);
    const QColor one = at(rendered(draw, 1.0), pixel);
    const QColor two = at(rendered(draw, 2.0), pixel);
    const QString message = QStringLiteral("1x %1, 2x %2").arg(describe(one), describe(two));
    QVERIFY2(one.alpha() >= 10 && one.alpha() <= 245, qPrintable(message));
    QVERIFY2(std::abs(one.alpha() - two.alpha()) <= std::max(12, one.alpha() / 4), qPrintable(message));
}

void ReticlesTest::shaftGlowFadesOutInFourSteps_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : artwork::kScales)
        QTest::addRow("%gx", scale) << scale;
}

// The Tak shaft, x 159 to 161, has one-pixel strips of glow on each side at
// about 25%, 18%, 11% and 4%, and nothing beyond.
void ReticlesTest::shaftGlowFadesOutInFourSteps()
{
    QFETCH(qreal, scale);
    const QImage &image = rendered(artwork::drawTakPointer, scale);
    const int expected[] = {64, 46, 28, 10, 0};
    for (int k = 0; k < 5; ++k) {
        for (int x : {158 - k, 161 + k}) {
            const QColor c = at(image, {x, 215});
            QVERIFY2(std::abs(c.alpha() - expected[k]) <= 2,
                     qPrintable(QStringLiteral("x %1: %2").arg(x).arg(describe(c))));
        }
    }
}

void ReticlesTest::starNameReadsUpwards_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : artwork::kScales)
        QTest::addRow("%gx", scale) << scale;
}

// "POLARIS" stands on the vertical through the centre from y 236 up to
// y 192, turned to read upwards: the P's stem lies across the bottom of the
// word and its bowl towards the left, where the letters' tops are.
void ReticlesTest::starNameReadsUpwards()
{
    QFETCH(qreal, scale);
    const QImage &image = rendered(artwork::drawSkyPointer, scale);
    // Translucent red, as the pole circle: ink is what is nearly as opaque
    // as the circle's line, not the glow around it.
    const Ink ink = [](const QColor &c) { return c.alpha() >= 100 && c.red() >= 240 && c.green() <= 30; };
    const InkReport word = inspect(image, QRect(150, 190, 21, 50), ink);
    QVERIFY2(std::abs(word.bounds.top() - 192) <= 1, qPrintable(QString::number(word.bounds.top())));
    QVERIFY2(std::abs(word.bounds.bottom() + 1 - 236) <= 1, qPrintable(QString::number(word.bounds.bottom())));
    QVERIFY2(std::abs(word.bounds.left() - 156) <= 1, qPrintable(QString::number(word.bounds.left())));
    QVERIFY2(std::abs(word.bounds.right() + 1 - 164) <= 1, qPrintable(QString::number(word.bounds.right())));
    // The P's stem: the bottom row is inked nearly across.
    QVERIFY(inkInRow(image, 235, 156, 164, ink) >= 6);
    // Above the stem the bowl is on the left; on the right only the stem.
    QVERIFY(inkInRow(image, 232, 156, 159, ink) >= 1);
    QCOMPARE(inkInRow(image, 232, 162, 164, ink), 0);
    // Nothing of the word below the P or between the S and the small circle.
    QCOMPARE(inkInRow(image, 238, 150, 170, ink), 0);
    QCOMPARE(inkInRow(image, 190, 150, 170, ink), 0);
}

QTEST_MAIN(ReticlesTest)
#include "tst_reticles.moc"
