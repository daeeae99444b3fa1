// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm.h"

#include "TApplication.h"
#include "X11Window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTransform>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const QEvent::Type kReshape = static_cast<QEvent::Type>(QEvent::registerEventType());

// Two neighbouring premultiplied pixels read as one word; both wholly
// transparent read 0, both wholly opaque carry both alpha bytes whole.
std::uint64_t pixelPair(const QRgb *pixels)
{
    std::uint64_t pair;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}
constexpr std::uint64_t kPairAlpha = 0xff000000ff000000ULL;

// The drawn part of a rendered window (0 < threshold <= 255): the runs of
// each row where the alpha reaches the threshold, rows with the same runs
// merged into one band.
QRegion opaquePart(const QImage &image, int threshold)
{
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, bandRuns; // [first, last) columns
    size_t bandStart = 0;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (size_t i = 0; i < bandRuns.size(); ++i)
            rects[bandStart + i].setBottom(bottom - 1);
    };
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        runs.clear();
        for (int x = 0; x < width;) {
            // Most of a row is wholly transparent or wholly opaque: those
            // stretches are passed two pixels at a time.
            while (x + 1 < width && pixelPair(line + x) == 0)
                x += 2;
            while (x < width && qAlpha(line[x]) < threshold)
                ++x;
            const int first = x;
            while (x + 1 < width && (pixelPair(line + x) & kPairAlpha) == kPairAlpha)
                x += 2;
            while (x < width && qAlpha(line[x]) >= threshold)
                ++x;
            if (x > first)
                runs.emplace_back(first, x);
        }
        if (y > 0 && runs == bandRuns)
            continue;
        closeBand(y);
        bandStart = rects.size();
        bandTop = y;
        bandRuns = runs;
        for (const auto &[first, last] : runs)
            rects.emplace_back(QPoint(first, bandTop), QPoint(last - 1, bandTop));
    }
    closeBand(height);
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

// Every pixel of the area has at least the threshold's alpha.
bool reachesThreshold(const QImage &image, const QRect &area, int threshold)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(line[x]) < threshold)
                return false;
    }
    return true;
}

// The window's pixels hold no alpha channel, so Qt does not clear them to
// transparent before a repaint: what the controls draw would land on the
// last frame's pixels.
bool storeWithoutAlpha(const QWidget *widget)
{
    QBackingStore *store = widget->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image && !static_cast<QImage *>(device)->hasAlphaChannel();
}

} // namespace

TForm::TForm(QObject *AOwner)
    : QWidget(nullptr)
    , m_owner(AOwner)
{
}

TForm::~TForm() = default;

void TForm::setTransparency(bool transparency)
{
    if (transparency == m_transparency)
        return;
    m_transparency = transparency;
    setWindowFlag(Qt::FramelessWindowHint, transparency);
    setAttribute(Qt::WA_TranslucentBackground, transparency);
    setAttribute(Qt::WA_NoSystemBackground, transparency);
    setAutoFillBackground(false);
}

void TForm::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void TForm::setClientBounds(int left, int top, int clientWidth, int clientHeight)
{
    setFixedSize(clientWidth, clientHeight);
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QPoint origin = primary ? primary->geometry().topLeft() : QPoint();
    move(origin + QPoint(left, top));
}

QColor TForm::backdrop()
{
    // The grey of the reticles' outer rings: their feathered edges, the
    // panels' shadows and the quit button's glass fade into it.
    return QColor(0x80, 0x80, 0x80);
}

// The controls are rendered one by one in their drawing order, each over
// those beneath it. A control whose whole rectangle lies where the controls
// beneath already reach the threshold is left out: drawing over a pixel
// never makes it more transparent, so it cannot change the drawn part (the
// labels on the panels' plates are such controls).
QRegion TForm::DrawnPart() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    for (QObject *object : children()) {
        auto *control = qobject_cast<QWidget *>(object);
        if (!control || control->isWindow() || control->isHidden())
            continue;
        const QRect area = QRectF(QPointF(control->pos()) * ratio, QSizeF(control->size()) * ratio).toAlignedRect()
                           & image.rect();
        if (area.isEmpty() || reachesThreshold(image, area, kDrawnOpacity))
            continue;
        control->render(&image, control->pos(), QRegion(), QWidget::DrawChildren);
    }
    return opaquePart(image, kDrawnOpacity);
}

void TForm::drawnPartChanged()
{
    if (m_reshapePending || m_shapedRatio == 0.0 || !isVisible())
        return;
    m_reshapePending = true;
    QCoreApplication::postEvent(this, new QEvent(kReshape));
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_transparency || event->spontaneous())
        return;
    watchDesktop();
    // Where the desktop cannot blend the window, it is shaped before it
    // first shows, so that it never shows as a rectangle. Elsewhere the
    // shapes wait for the first frame: the controls have made their
    // pictures for it by then, and rendering them again costs little.
    if (cannotBlend())
        reshape();
    else
        m_shapeAfterFirstFrame = true;
}

bool TForm::cannotBlend() const
{
    return m_desktop && !(m_desktop->alphaVisual() && m_desktop->compositorRunning());
}

void TForm::watchDesktop()
{
    if (m_desktop || !platform::x11::running())
        return;
    m_desktop = std::make_unique<platform::x11::DesktopWatch>(
        winId(), [this] { desktopChanged(); },
        [this] {
            // Destroyed by another client: the window is gone as if closed.
            if (Application && Application->MainForm() == this)
                Application->Terminate();
        });
}

void TForm::desktopChanged()
{
    reshape();
}

// Sets the window's shapes from its drawn part: on X11 the input shape, and
// where the desktop cannot blend the window, the bounding shape too; on
// Wayland the window's mask, which its compositor takes as the input region.
void TForm::reshape()
{
    m_reshapePending = false;
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    if (!m_transparency || (!m_desktop && !wayland))
        return;

    const bool opaque = cannotBlend();
    const bool wasOpaque = m_opaque;
    m_shapedPart = DrawnPart();
    m_shapedRatio = devicePixelRatioF();
    if (m_desktop) {
        platform::x11::setInputShape(winId(), m_shapedPart);
        if (opaque)
            platform::x11::setBoundingShape(winId(), &m_shapedPart);
        else if (wasOpaque)
            platform::x11::setBoundingShape(winId(), nullptr);
    } else if (QWindow *handle = windowHandle()) {
        handle->setMask(QTransform::fromScale(1.0 / m_shapedRatio, 1.0 / m_shapedRatio).map(m_shapedPart));
    }
    m_opaque = opaque;
    // The whole window again, blended or over the backdrop.
    if (opaque != wasOpaque)
        update();
}

void TForm::paintEvent(QPaintEvent *event)
{
    if (m_shapeAfterFirstFrame) {
        m_shapeAfterFirstFrame = false;
        m_reshapePending = true;
        QCoreApplication::postEvent(this, new QEvent(kReshape));
    }
    // Where nothing blends the window, its pixels start from the backdrop at
    // every repaint, so that no earlier frame shows through.
    if (!m_transparency || !(m_opaque || storeWithoutAlpha(this)))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor colour = backdrop();
    for (const QRect &rect : event->region())
        painter.fillRect(rect, colour);
}

bool TForm::event(QEvent *event)
{
    if (event->type() == kReshape) {
        reshape();
        return true;
    }
    if (event->type() == QEvent::ScreenChangeInternal && m_shapedRatio != 0.0 && devicePixelRatioF() != m_shapedRatio)
        drawnPartChanged();
    return QWidget::event(event);
}
