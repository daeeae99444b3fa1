// SPDX-License-Identifier: GPL-3.0-or-later
// TArcDial: a small rotary dial, 40 x 40 by default. Its Value is the angle,
// in degrees within [-180, 180], of the direction from the dial's centre to
// the mouse pointer while the left button drags it: 3 o'clock 0,
// counter-clockwise positive, up 90, down -90, left -180 on the horizontal
// line and approaching 180 from above it; the centre itself gives -90.
//
// A drag starts with a left-button press on the dial; the dial keeps the
// mouse until that button is released, so the pointer may leave the face
// and the window. Every movement meanwhile sets Value from the pointer's
// position, measured from the dial's centre. A press and release without
// movement, other buttons, the wheel and the keyboard change nothing.
//
// OnChange fires, with the dial as Sender, at every change of Value during a
// drag, once more at the release when Value differs from its value at the
// press, and when code sets a different Value while the dial is not
// pressed. Values are compared for exact equality.
//
// The face is light grey, light blue while the mouse is over it; a dark dot
// just inside the rim shows the direction that Value stands for.
#pragma once

#include "TNotifyEvent.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QWidget>

class TArcDial : public QWidget
{
public:
    explicit TArcDial(QWidget *parent);

    void setBounds(int left, int top, int width, int height);

    float Value() const { return m_value; }
    void setValue(float value);

    // From the left-button press that started a drag until its release.
    bool isPressed() const { return m_pressed; }

    TNotifyEvent OnChange;

    // The Value that a pointer at pos (widget coordinates) stands for on a
    // dial of the given size.
    static float valueFromPoint(QPointF pos, QSizeF size);

    QSize sizeHint() const override;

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
