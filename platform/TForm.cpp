// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm.h"

#include "TApplication.h"

#include <QCloseEvent>

TForm::TForm(QObject *AOwner)
    : QWidget(nullptr)
    , m_owner(AOwner)
{
}

void TForm::setTransparency(bool transparency)
{
    if (transparency == m_transparency)
        return;
    m_transparency = transparency;
    setWindowFlag(Qt::FramelessWindowHint, transparency);
    setAttribute(Qt::WA_TranslucentBackground, transparency);
    setAttribute(Qt::WA_NoSystemBackground, transparency);
    setAutoFillBackground(false);
}

void TForm::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void TForm::setClientBounds(int left, int top, int clientWidth, int clientHeight)
{
    setFixedSize(clientWidth, clientHeight);
    move(left, top);
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}
