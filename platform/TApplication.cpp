// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "CleanStart.h"

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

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

// The session's requests to end (SIGTERM at its end, SIGINT from the
// terminal's Ctrl+C, SIGHUP when the terminal goes) reach the event loop as
// a byte in a pipe: writing it is all a signal handler may safely do.
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
{
    // Before anything opens a file or a connection that could take their
    // place.
    platform::openMissingStandardDescriptors();
    preferPlaceableWindows();
    preferStreamedRepaints();
    // Qt aborts, with a core dump, where it cannot open its display; the
    // display is tried first, and the user told in one line why it fails.
    const std::string problem = platform::displayProblem(platform::chosenPlatform());
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::exit(1);
    }
    m_qapp = std::make_unique<QApplication>(argc, argv);
    // The program ends on its own quit request, not when a window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    Application = this;
    catchEndSignals();
}

TApplication::~TApplication()
{
    DestroyForms();
    releaseEndSignals();
    if (Application == this)
        Application = nullptr;
}

void TApplication::catchEndSignals()
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_signals = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_signals.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        Terminate();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal ignored at start (nohup's SIGHUP) stays ignored.
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        ::sigaction(kEndSignals[i], nullptr, &m_previousActions[i]);
        if (m_previousActions[i].sa_handler != SIG_IGN)
            ::sigaction(kEndSignals[i], &action, nullptr);
    }
}

void TApplication::releaseEndSignals()
{
    if (!m_signals)
        return;
    for (size_t i = 0; i < std::size(kEndSignals); ++i)
        ::sigaction(kEndSignals[i], &m_previousActions[i], nullptr);
    m_signals.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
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
