// SPDX-License-Identifier: GPL-3.0-or-later
// TForm: a top-level window. With Transparency set it is frameless and drawn
// with a per-pixel alpha channel, and no background is drawn: every pixel
// that no control covers is fully transparent.
#pragma once

#include <QWidget>

class TForm : public QWidget
{
public:
    explicit TForm(QObject *AOwner);

    QObject *Owner() const { return m_owner; }

    bool Transparency() const { return m_transparency; }
    void setTransparency(bool transparency);
    void setCaption(const QString &caption);
    void setClientBounds(int left, int top, int clientWidth, int clientHeight);

protected:
    // Closing the main window through the desktop asks the application to
    // terminate.
    void closeEvent(QCloseEvent *event) override;

private:
    QObject *m_owner;
    bool m_transparency = false;
};
