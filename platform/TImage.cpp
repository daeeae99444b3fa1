// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include "LitPart.h"
#include "TForm.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kFullTurn = 360.0f;
// Room left round the lit part of a turned picture, in layout units, for
// the smoothing to spread into: it blends each pixel from its neighbours
// up to one pixel away.
constexpr qreal kSmoothingRoom = 1.0;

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
    m_lit.reset();
    turnPicture();
    update();
    shapeChanged();
}

void TImage::setRotationAngle(float angle)
{
    if (angle == m_rotationAngle)
        return;
    m_rotationAngle = angle;
    turnPicture();
    update();
    shapeChanged();
}

// The window's drawn part follows the picture's.
void TImage::shapeChanged()
{
    if (auto *form = dynamic_cast<TForm *>(window()))
        form->drawnPartChanged();
}

// Draws the picture turned about its centre once per change of angle or
// picture, so that a repaint (for instance under a control drawn over this
// one) is a plain copy. Only the lit part of the picture is turned, into the
// rectangle it then covers: a pointer is a small part of its picture, and
// the transparent rest would come out transparent again.
void TImage::turnPicture()
{
    m_turned = QPixmap();
    m_turnedAt = QPoint();
    if (m_bitmap.isNull() || std::fmod(m_rotationAngle, kFullTurn) == 0.0f)
        return;
    const qreal ratio = m_bitmap.devicePixelRatio();
    if (!m_lit)
        m_lit = platform::litPart(m_bitmap.toImage());
    if (m_lit->isEmpty())
        return;

    // 1. The turn about the picture's centre, in layout units from the
    //    picture's top-left corner.
    const QSizeF natural = m_bitmap.deviceIndependentSize();
    const QPointF centre(natural.width() / 2.0, natural.height() / 2.0);
    const QTransform turn = QTransform().translate(centre.x(), centre.y()).rotate(m_rotationAngle).translate(-centre.x(), -centre.y());
    // 2. Where the lit part lands, with room for the smoothing, on whole
    //    units so that the turned picture keeps to the screen's pixels.
    const QRectF lit(QPointF(m_lit->topLeft()) / ratio, QSizeF(m_lit->size()) / ratio);
    const QRect area = turn.mapRect(lit.adjusted(-kSmoothingRoom, -kSmoothingRoom, kSmoothingRoom, kSmoothingRoom)).toAlignedRect();
    // 3. The turned picture of that rectangle.
    QImage turned((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    turned.setDevicePixelRatio(ratio);
    turned.fill(Qt::transparent);
    {
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(centre - QPointF(area.topLeft()));
        painter.rotate(m_rotationAngle);
        painter.drawPixmap(-centre, m_bitmap);
    }
    m_turned = QPixmap::fromImage(std::move(turned));
    m_turnedAt = area.topLeft();
}

void TImage::paintEvent(QPaintEvent *event)
{
    const QPixmap &shown = m_turned.isNull() ? m_bitmap : m_turned;
    if (shown.isNull())
        return;
    QPainter painter(this);
    // The picture is centred in the control; its turned copy lies where the
    // turn took the lit part (m_turnedAt is the origin while there is none).
    const QSizeF picture = m_bitmap.deviceIndependentSize();
    const QPointF corner = QPointF((width() - picture.width()) / 2.0, (height() - picture.height()) / 2.0)
                           + QPointF(m_turnedAt);
    const QSizeF natural = shown.deviceIndependentSize();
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
