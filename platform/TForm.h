// SPDX-License-Identifier: GPL-3.0-or-later
// TForm: a top-level window. With Transparency set it is frameless and drawn
// with a per-pixel alpha channel, and no background is drawn: every pixel
// that no control covers is fully transparent.
//
// A see-through window takes the pointer only on its drawn part (DrawnPart),
// so that clicks elsewhere reach what lies beneath. Where the desktop cannot
// blend it (no compositing manager on its X screen, or a visual without an
// alpha channel) the server shows only that drawn part, over a backdrop that
// the partly transparent pixels of the controls are blended with, and the
// window changes over by itself when a compositing manager starts or stops.
#pragma once

#include <QColor>
#include <QRegion>
#include <QWidget>
#include <memory>

namespace platform::x11 {
class DesktopWatch;
}

class TForm : public QWidget
{
public:
    explicit TForm(QObject *AOwner);
    ~TForm() override;

    QObject *Owner() const { return m_owner; }

    bool Transparency() const { return m_transparency; }
    void setTransparency(bool transparency);
    void setCaption(const QString &caption);
    // Places the window at (left, top) from the top-left corner of the
    // primary screen.
    void setClientBounds(int left, int top, int clientWidth, int clientHeight);

    // The part of the window that a user takes for it, in device pixels from
    // its top-left corner: every pixel its controls draw at an opacity of at
    // least kDrawnOpacity. The faint outer fringes of glows and shadows lie
    // outside it. Rendered afresh at each call.
    QRegion DrawnPart() const;
    static constexpr int kDrawnOpacity = 96; // of 255

    // What partly transparent pixels are blended with where the desktop does
    // not blend the window.
    static QColor backdrop();

    // The part the window shows and takes input on, as last set; empty
    // before the window first shows.
    const QRegion &shapedPart() const { return m_shapedPart; }
    // The window is drawn over the backdrop and cut to its drawn part.
    bool Opaque() const { return m_opaque; }

    // Called by a control when what it draws changes in shape (a picture
    // turned or replaced): the window's shape follows once the events
    // already waiting have run.
    void drawnPartChanged();

protected:
    // Closing the main window through the desktop asks the application to
    // terminate.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void watchDesktop();
    bool cannotBlend() const;
    void reshape();
    void desktopChanged();

    QObject *m_owner;
    bool m_transparency = false;
    bool m_opaque = false;
    bool m_reshapePending = false;
    bool m_shapeAfterFirstFrame = false;
    qreal m_shapedRatio = 0.0;
    QRegion m_shapedPart;
    std::unique_ptr<platform::x11::DesktopWatch> m_desktop;
};
