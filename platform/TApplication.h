// SPDX-License-Identifier: GPL-3.0-or-later
// TApplication: the application object. It owns the Qt application, creates
// the windows recorded with CreateForm when Run starts, runs the message loop
// and ends it on a posted quit request.
#pragma once

#include <QObject>
#include <QWidget>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QSocketNotifier;

class TApplication : public QObject
{
public:
    // Opens any closed standard descriptor on /dev/null, then creates the Qt
    // application; where its display cannot be opened, says so in one line
    // and exits with status 1. Under a Wayland session that also offers an
    // X display, the xcb platform is chosen unless the user chose one, so that
    // the window can place itself at the top-left corner.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    void Initialize();

    // Records a window class and the variable for its instance; the window is
    // created when Run starts.
    template<class TFormClass>
    void CreateForm(TFormClass *&reference)
    {
        m_requests.push_back([this, &reference]() -> QWidget * {
            reference = new TFormClass(this);
            return reference;
        });
    }

    // Creates the recorded windows in order, shows the first one (the main
    // window) right after its constructor returns, and dispatches messages
    // until a quit request is reached. Returns the exit status, 0.
    int Run();

    // Posts a quit request and returns at once. SIGTERM, SIGINT and SIGHUP
    // post one too, while the application object exists.
    void Terminate();

    // Dispatches every message already waiting, timers included, and returns
    // without waiting for more. A quit request met here only marks the
    // application as terminated; the caller carries on to its end.
    void ProcessMessages();

    bool Terminated() const { return m_terminated; }
    QWidget *MainForm() const { return m_mainForm; }

    // Destroys the windows created by Run (the end of the process does it too).
    void DestroyForms();

protected:
    bool event(QEvent *event) override;

private:
    void catchEndSignals();
    void releaseEndSignals();

    std::unique_ptr<QApplication> m_qapp;
    std::unique_ptr<QSocketNotifier> m_signals;
    struct sigaction m_previousActions[3] = {};
    std::vector<std::function<QWidget *()>> m_requests;
    std::vector<QWidget *> m_forms;
    QWidget *m_mainForm = nullptr;
    bool m_terminated = false;
};

// The one application object, set while it exists.
extern TApplication *Application;
