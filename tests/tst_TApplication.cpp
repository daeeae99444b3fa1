// SPDX-License-Identifier: GPL-3.0-or-later
// TApplication: recorded window creation, the message loop and how a quit
// request ends it.
#include "TApplication.h"
#include "TForm.h"

#include <QTest>
#include <QTimer>
#include <csignal>

namespace {

// A window that notes when it was constructed and what it saw at the time.
class ProbeForm : public TForm
{
public:
    explicit ProbeForm(QObject *owner)
        : TForm(owner)
    {
        ++constructed;
        ownerAtConstruction = owner;
    }
    static inline int constructed = 0;
    static inline QObject *ownerAtConstruction = nullptr;
};

} // namespace

class TApplicationTest : public QObject
{
    Q_OBJECT

    // Runs the application, which must end by a quit request of its own
    // with status 0; a fail-safe quit after five seconds turns a run that
    // would never end into a failure instead of a hang.
    static void runToItsEnd()
    {
        QObject scope;
        bool failsafeFired = false;
        QTimer::singleShot(5000, &scope, [&] {
            failsafeFired = true;
            Application->Terminate();
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!failsafeFired);
        QVERIFY(Application->Terminated());
    }

private slots:
    void cleanup() { Application->DestroyForms(); }

    void createFormOnlyRecords()
    {
        ProbeForm::constructed = 0;
        ProbeForm *form = nullptr;
        Application->CreateForm(form);
        QCOMPARE(ProbeForm::constructed, 0);
        QVERIFY(form == nullptr);

        QTimer::singleShot(0, [] { Application->Terminate(); });
        QCOMPARE(Application->Run(), 0);
        QCOMPARE(ProbeForm::constructed, 1);
        QVERIFY(form != nullptr);
        QCOMPARE(ProbeForm::ownerAtConstruction, static_cast<QObject *>(Application));
        QCOMPARE(Application->MainForm(), static_cast<QWidget *>(form));
    }

    void mainWindowIsShownWhenTheLoopRuns()
    {
        ProbeForm *form = nullptr;
        Application->CreateForm(form);
        bool visibleInLoop = false;
        QTimer::singleShot(0, [&] {
            visibleInLoop = form->isVisible();
            Application->Terminate();
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(visibleInLoop);
    }

    void terminateReturnsAtOnce()
    {
        ProbeForm *form = nullptr;
        Application->CreateForm(form);
        bool carriedOn = false;
        QTimer::singleShot(0, [&] {
            Application->Terminate();
            carriedOn = !Application->Terminated();
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(carriedOn);
        QVERIFY(Application->Terminated());
    }

    // A quit met inside ProcessMessages marks the application terminated;
    // the handler that called it runs to its end, then the loop ends.
    void quitInsideProcessMessagesLetsTheHandlerFinish()
    {
        ProbeForm *form = nullptr;
        Application->CreateForm(form);
        QStringList steps;
        QObject scope; // events left queued die with the test
        QTimer::singleShot(0, &scope, [&] {
            steps << "handler starts";
            Application->Terminate();
            Application->ProcessMessages();
            steps << (Application->Terminated() ? "terminated inside" : "not yet terminated");
            steps << "handler ends";
            QTimer::singleShot(0, &scope, [&] { steps << "later event"; });
        });
        QCOMPARE(Application->Run(), 0);
        QCOMPARE(steps, (QStringList{"handler starts", "terminated inside", "handler ends"}));
    }

    void closingTheMainWindowEndsTheLoop()
    {
        ProbeForm *form = nullptr;
        Application->CreateForm(form);
        QTimer::singleShot(0, [&] { form->close(); });
        runToItsEnd();
    }

    // The session's requests to end go the quit button's way: a quit request
    // through the event loop, and Run returns 0.
    void endSignalsEndTheLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, the session ending") << SIGTERM;
        QTest::newRow("SIGINT, Ctrl+C in the terminal") << SIGINT;
        QTest::newRow("SIGHUP, the terminal gone") << SIGHUP;
    }

    void endSignalsEndTheLoop()
    {
        QFETCH(int, signal);
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            QSKIP("the signal was ignored when the test started, and stays so");
        ProbeForm *form = nullptr;
        Application->CreateForm(form);
        QTimer::singleShot(0, [signal] { ::raise(signal); });
        runToItsEnd();
    }

    void processMessagesDoesNotWait()
    {
        bool delivered = false;
        QTimer::singleShot(0, [&] { delivered = true; });
        Application->ProcessMessages();
        QVERIFY(delivered);
        // Nothing is pending now; the call must come back by itself.
        Application->ProcessMessages();
    }
};

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    Application->Initialize();
    TApplicationTest test;
    // QTest's own handler of fatal signals would take SIGTERM, SIGINT and
    // SIGHUP from the application object.
    QStringList arguments = QCoreApplication::arguments();
    arguments << QStringLiteral("-nocrashhandler");
    return QTest::qExec(&test, arguments);
}
#include "tst_TApplication.moc"
