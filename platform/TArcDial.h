// TArcDial: a small rotary dial. Its Value is the angle, in degrees, of the
// direction from the dial's centre to the mouse pointer while the left
// button drags it: 3 o'clock 0, counter-clockwise positive, up 90, down -90,
// left -180 on the horizontal line and approaching 180 from above it.
//
// OnChange fires at every change of Value during a drag, once more at the
// release when Value differs from its value at the press, and when code sets
// a different Value while the dial is not pressed.
#pragma once

#include "TNotifyEvent.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>

class TArcDial : public QWidget
{
public:
    explicit TArcDial(QWidget *parent);

    void setBounds(int left, int top, int width, int height);

    float Value() const { return m_value; }
    void setValue(float value);

    bool isPressed() const { return m_pressed; }

    TNotifyEvent OnChange;

    // The Value that a pointer at pos (widget coordinates) stands for on a
    // dial of the given size; the centre itself gives -90.
    static float valueFromPoint(QPointF pos, QSizeF size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void changed();

    float m_value = 0.0f;
    float m_valueAtPress = 0.0f;
    bool m_pressed = false;
    bool m_hovered = false;
};
