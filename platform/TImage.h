// TImage: shows a picture at its natural size, turned about the control's
// centre by RotationAngle (degrees, positive clockwise on screen) and
// resampled smoothly. A left click raises OnClick.
#pragma once

#include "TNotifyEvent.h"

#include <QPixmap>
#include <QWidget>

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

    QPixmap m_bitmap;
    float m_rotationAngle = 0.0f;
    // The picture turned by the angle, at the picture's own resolution and
    // centred like it; null while the angle is a whole number of turns, when
    // the picture itself is shown.
    QPixmap m_turned;
    bool m_pressed = false;
};
