#include "TArcDial.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

const QColor kFace(0xE0, 0xE0, 0xE0);        // light grey
const QColor kFaceHovered(0xC8, 0xE1, 0xFA); // light blue under the mouse
const QColor kRim(0x8C, 0x8C, 0x8C);
const QColor kDot(0x33, 0x33, 0x33);
constexpr qreal kRimWidth = 1.0;
constexpr qreal kDotRadius = 2.5;
constexpr qreal kDotInset = 6.0; // from the rim to the dot's centre
constexpr float kCentreValue = -90.0f;

} // namespace

TArcDial::TArcDial(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void TArcDial::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

float TArcDial::valueFromPoint(QPointF pos, QSizeF size)
{
    const double dx = pos.x() - size.width() / 2.0;
    const double dy = size.height() / 2.0 - pos.y(); // up is positive
    if (dx == 0.0 && dy == 0.0)
        return kCentreValue;
    // On the horizontal line left of the centre dy is +0; the left direction
    // is -180 there and is approached as +180 only from above.
    const double up = dy == 0.0 ? -0.0 : dy;
    return static_cast<float>(std::atan2(up, dx) * 180.0 / std::numbers::pi);
}

void TArcDial::setValue(float value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
    if (!m_pressed)
        changed();
}

void TArcDial::changed()
{
    if (OnChange)
        OnChange(this);
}

void TArcDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = std::min(width(), height()) / 2.0 - kRimWidth;

    painter.setPen(QPen(kRim, kRimWidth));
    painter.setBrush(m_hovered ? kFaceHovered : kFace);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    // The tick turns by -Value: a positive Value points counter-clockwise.
    painter.save();
    painter.rotate(-m_value);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDot);
    painter.drawEllipse(QPointF(radius - kDotInset, 0), kDotRadius, kDotRadius);
    painter.restore();
}

void TArcDial::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_valueAtPress = m_value;
    event->accept();
}

void TArcDial::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    const float value = valueFromPoint(event->position(), size());
    if (value == m_value)
        return;
    m_value = value;
    update();
    changed();
}

void TArcDial::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    event->accept();
    if (m_value != m_valueAtPress)
        changed();
}

void TArcDial::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void TArcDial::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}
