#include "TImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr float kFullTurn = 360.0f;

// The smallest size, at least `least`, that differs from `side` by an even
// number of pixels, so that both share their centre point.
int sameParity(int least, int side)
{
    return least + ((least - side) & 1);
}

} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void TImage::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void TImage::setBitmap(const QPixmap &bitmap)
{
    if (bitmap.cacheKey() == m_bitmap.cacheKey())
        return;
    m_bitmap = bitmap;
    turnPicture();
    update();
}

void TImage::setRotationAngle(float angle)
{
    if (angle == m_rotationAngle)
        return;
    m_rotationAngle = angle;
    turnPicture();
    update();
}

// Draws the picture turned about its centre once per change of angle or
// picture, so that a repaint (for instance under a control drawn over this
// one) is a plain copy.
void TImage::turnPicture()
{
    m_turned = QPixmap();
    if (m_bitmap.isNull() || std::fmod(m_rotationAngle, kFullTurn) == 0.0f)
        return;
    const qreal ratio = m_bitmap.devicePixelRatio();
    const int side = static_cast<int>(std::ceil(std::hypot(m_bitmap.width(), m_bitmap.height())));
    QImage turned(sameParity(side, m_bitmap.width()), sameParity(side, m_bitmap.height()),
                  QImage::Format_ARGB32_Premultiplied);
    turned.setDevicePixelRatio(ratio);
    turned.fill(Qt::transparent);
    {
        const QSizeF natural = m_bitmap.deviceIndependentSize();
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(turned.width() / ratio / 2.0, turned.height() / ratio / 2.0);
        painter.rotate(m_rotationAngle);
        painter.drawPixmap(QPointF(-natural.width() / 2.0, -natural.height() / 2.0), m_bitmap);
    }
    m_turned = QPixmap::fromImage(turned);
}

void TImage::paintEvent(QPaintEvent *event)
{
    const QPixmap &shown = m_turned.isNull() ? m_bitmap : m_turned;
    if (shown.isNull())
        return;
    QPainter painter(this);
    const QSizeF natural = shown.deviceIndependentSize();
    const QPointF corner((width() - natural.width()) / 2.0, (height() - natural.height()) / 2.0);
    const qreal ratio = shown.devicePixelRatio();
    if (ratio == devicePixelRatioF() && corner == corner.toPoint()) {
        // The picture's pixels are the screen's: only the part asked for is
        // copied, pixel for pixel.
        const QRect part = event->rect() & QRect(corner.toPoint(), natural.toSize());
        if (part.isEmpty())
            return;
        const QRectF source(QPointF(part.topLeft() - corner) * ratio, QSizeF(part.size()) * ratio);
        painter.drawPixmap(QPointF(part.topLeft()), shown, source);
        return;
    }
    // Elsewhere the picture is resampled smoothly to the screen's pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(corner, shown);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    event->accept();
    if (click && OnClick)
        OnClick(this);
}
