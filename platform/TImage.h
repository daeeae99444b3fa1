// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: shows a picture at its natural size, turned about the control's
// centre by RotationAngle (degrees, positive clockwise on screen) and
// resampled smoothly. A left click raises OnClick.
#pragma once

#include "TNotifyEvent.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

class TImage : public QWidget
{
public:
    explicit TImage(QWidget *parent);

    void setBounds(int left, int top, int width, int height);

    const QPixmap &Bitmap() const { return m_bitmap; }
    void setBitmap(const QPixmap &bitmap);

    float RotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(float angle);

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void turnPicture();
    void shapeChanged();

    QPixmap m_bitmap;
    float m_rotationAngle = 0.0f;
    // The part of the picture that is not transparent, in its pixels; found
    // at its first turn.
    std::optional<QRect> m_lit;
    // The lit part turned by the angle, at the picture's own resolution, and
    // its top-left corner in layout units from the picture's; null while the
    // angle is a whole number of turns, when the picture itself is shown.
    QPixmap m_turned;
    QPoint m_turnedAt;
    bool m_pressed = false;
};
