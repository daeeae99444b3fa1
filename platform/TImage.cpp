#include "TImage.h"

#include <QMouseEvent>
#include <QPainter>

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
    m_bitmap = bitmap;
    update();
}

void TImage::setRotationAngle(float angle)
{
    if (angle == m_rotationAngle)
        return;
    m_rotationAngle = angle;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_bitmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF natural = m_bitmap.deviceIndependentSize();
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_rotationAngle);
    painter.drawPixmap(QPointF(-natural.width() / 2.0, -natural.height() / 2.0), m_bitmap);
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
