// SPDX-License-Identifier: GPL-3.0-or-later
#include "TArcDial.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kSide = 40;                   // natural width and height, pixels
constexpr float kCentreValue = -90.0f;      // a pointer on the centre itself
constexpr float kLeftOnLine = -180.0f;      // the left direction on the horizontal line
constexpr float kHalfTurn = 180.0f;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The drawing, in the units of a 40 x 40 dial centred on the origin: the
// face circle with its rim, and the dot on the 3 o'clock side, which the
// painter turns to Value.
struct Geometry
{
    qreal faceRadius; // to the middle of the rim line
    qreal rimWidth;
    qreal dotDistance; // from the centre to the dot's centre
    qreal dotRadius;
};
static const Geometry kGeometry = {19.0, 1.0, 14.0, 3.0};

static const QColor kFace(0xE0, 0xE0, 0xE0);        // light grey
static const QColor kFaceHovered(0xBF, 0xDF, 0xFF); // light blue, mouse over the dial
static const QColor kRim(0x8C, 0x8C, 0x8C);
static const QColor kDot(0x30, 0x30, 0x30);

} // namespace

TArcDial::TArcDial(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(kSide, kSide);
}

void TArcDial::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

QSize TArcDial::sizeHint() const
{
    return {kSide, kSide};
}

float TArcDial::valueFromPoint(QPointF pos, QSizeF size)
{
    const double dx = pos.x() - size.width() / 2.0;
    const double dy = size.height() / 2.0 - pos.y(); // up is positive
    if (dy == 0.0) {
        if (dx == 0.0)
            return kCentreValue;
        if (dx < 0.0)
            return kLeftOnLine; // +180 is reached only from above the line
    }
    const float value = static_cast<float>(std::atan2(dy, dx) * kDegreesPerRadian);
    return std::clamp(value, -kHalfTurn, kHalfTurn);
}

void TArcDial::setValue(float value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
    // During a drag the release reports the change.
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
    const int side = std::min(width(), height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / qreal(kSide), side / qreal(kSide));

    painter.setPen(QPen(kRim, kGeometry.rimWidth));
    painter.setBrush(m_hovered ? kFaceHovered : kFace);
    painter.drawEllipse(QPointF(0, 0), kGeometry.faceRadius, kGeometry.faceRadius);

    // Positive Value is counter-clockwise; the painter turns clockwise.
    painter.save();
    painter.rotate(-m_value);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDot);
    painter.drawEllipse(QPointF(kGeometry.dotDistance, 0), kGeometry.dotRadius, kGeometry.dotRadius);
    painter.restore();
}

void TArcDial::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed) {
        event->ignore();
        return;
    }
    // Accepting the press keeps the mouse with the dial until the release.
    event->accept();
    m_pressed = true;
    m_valueAtPress = m_value;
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
    event->accept();
    m_pressed = false;
    if (m_value != m_valueAtPress)
        changed();
}

void TArcDial::enterEvent(QEnterEvent *)
{
    if (m_hovered)
        return;
    m_hovered = true;
    update();
}

void TArcDial::leaveEvent(QEvent *)
{
    if (!m_hovered)
        return;
    m_hovered = false;
    update();
}
