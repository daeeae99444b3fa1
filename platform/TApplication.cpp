// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include <QApplication>
#include <QEvent>

TApplication *Application = nullptr;

namespace {

const QEvent::Type kQuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

void preferPlaceableWindows()
{
    // A Wayland client cannot place its own window; XWayland can.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// On X11 the window's repaints are a few small areas each second. Through
// the server's shared memory, each one first waits for the server to have
// read the last (a round trip, and a wake-up of the thread that reads the
// server's replies); sent in the request stream they need neither, and the
// program spends about a fifth less CPU time while it runs. A choice the
// user has made in the environment stands.
void preferStreamedRepaints()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
{
    preferPlaceableWindows();
    preferStreamedRepaints();
    m_qapp = std::make_unique<QApplication>(argc, argv);
    // The program ends on its own quit request, not when a window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    Application = this;
}

TApplication::~TApplication()
{
    DestroyForms();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tolmira"));
    // Lets the desktop match the window to the installed org.tolmira.Tolmira.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolmira.Tolmira"));
}

int TApplication::Run()
{
    // A quit request counts for the run it was made in.
    m_terminated = false;
    std::vector<std::function<QWidget *()>> requests;
    requests.swap(m_requests);
    for (const auto &create : requests) {
        QWidget *form = create();
        m_forms.push_back(form);
        if (!m_mainForm) {
            m_mainForm = form;
            form->show();
            form->activateWindow();
        }
    }
    if (!m_terminated)
        QCoreApplication::exec();
    return 0;
}

void TApplication::Terminate()
{
    QCoreApplication::postEvent(this, new QEvent(kQuitRequest));
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::DestroyForms()
{
    while (!m_forms.empty()) {
        delete m_forms.back();
        m_forms.pop_back();
    }
    m_mainForm = nullptr;
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == kQuitRequest) {
        m_terminated = true;
        QCoreApplication::exit(0);
        return true;
    }
    return QObject::event(event);
}
