// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life: what construction leaves, what one tick writes and
// in which order, and how a quit ends the run.
#include "Un_primaria.h"
#include "testsupport.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

// The six value labels in a fixed order: SMGT, SMLT, time from the previous peak, time to the next
// peak, next peak and previous peak. Every expected list in this file uses this order.
QStringList valueTexts(const TForm_Primaria &form)
{
    return {form.LB_SMGT->Text(),
            form.LB_SMLT->Text(),
            form.LB_TimeFromPreviousPeak->Text(),
            form.LB_TimeToNextPeak->Text(),
            form.LB_NextPeak->Text(),
            form.LB_PreviousPeak->Text()};
}

// What every value label shows before any tick has run.
const QStringList kUnticked(6, QStringLiteral("00:00:00"));

// 15 July 2012, 22:30:00 in a zone one hour east with summer time: the pole
// star's hour angle is 14.160798 h and the pointers turn to 147.58803.
const sky::ClockReading kSummerEvening = clockAt(2012, 7, 15, 22, 30, 0, 120);
// The six value texts after one tick at kSummerEvening, in valueTexts order.
const QStringList kSummerEveningTexts{"16:06:21", "16:54:54", "14:07:19", "09:48:44", "08:18:44", "08:22:40"};

void postClick(QWidget *target)
{
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(centre);
    // Press and release are queued rather than sent, so the click is handled only when events are
    // next processed, not during this call; the press carries LeftButton as the held button and
    // the release carries NoButton because nothing is held any more.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, centre, centre, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, centre, centre, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

class TFormPrimariaLifecycleTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, so forms registered with CreateForm in one test are gone before the
    // next test creates its own.
    void cleanup() { Application->DestroyForms(); }

    void stateBeforeTheFirstTick()
    {
        TForm_Primaria form(Application);
        QVERIFY(!form.isVisible());
        QCOMPARE(valueTexts(form), kUnticked);
        // The degree text and the decimal agree: 0.14 degrees × 60 = 8.4 minutes, and 0.4 minutes
        // × 60 = 24 seconds, giving 12:08:24.
        QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("12:08:24 E"));
        QCOMPARE(currentLongitude->decimalLongitude, 12.14);
        QCOMPARE(lastRotationAngle, 0.0);
        QCOMPARE(form.IMG_InSky->RotationAngle(), 0.0f);
        QCOMPARE(form.IMG_InTak->RotationAngle(), 0.0f);
        QCOMPARE(form.AD_Latitude_Hours->Value(), 12.0f);
        QCOMPARE(form.AD_Latitude_Minutes->Value(), 0.0f);
        QCOMPARE(form.AD_Latitude_Seconds->Value(), 0.0f);
        // Armed at 1000 ms, the timer starts ticking once per second as soon as an event loop
        // runs.
        QVERIFY(form.TimerPrimario->isArmed());
        QCOMPARE(form.TimerPrimario->Interval(), 1000u);
    }

    void windowSettings()
    {
        TForm_Primaria form(Application);
        QCOMPARE(form.windowTitle(), QStringLiteral("Tolmira"));
        QCOMPARE(form.size(), QSize(680, 563));
        QCOMPARE(form.pos(), QPoint(0, 0));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(form.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(form.Transparency());
    }

    void tickWritesEveryFigure()
    {
        FixedClock clock(kSummerEvening);
        TForm_Primaria form(Application);
        // Calling the handler directly with a null sender runs one tick at once, with no event
        // loop, against the time FixedClock pins.
        form.TimerPrimarioTimer(nullptr);
        QCOMPARE(valueTexts(form), kSummerEveningTexts);
        QCOMPARE(form.IMG_InSky->RotationAngle(), 147.58803f);
        QCOMPARE(form.IMG_InTak->RotationAngle(), 147.58803f);
        QVERIFY(std::abs(lastRotationAngle - 147.58803) < 1e-5);
    }

    // Messages handled inside the tick see the sidereal times and the turned
    // pointers already, and the transit labels not yet; messages posted then
    // are handled by the tick's last ProcessMessages, after every label.
    void tickOrderOfEffects()
    {
        FixedClock clock(kSummerEvening);
        TForm_Primaria form(Application);
        QStringList middle;
        float angleInMiddle = 0;
        QStringList end;
        // The outer shot fires only when the tick processes messages. It records the labels and
        // the angle there, then queues the inner shot, which fires at the tick's last processing.
        // If either shot never fired, middle or end would stay empty and the comparisons below
        // would fail.
        QTimer::singleShot(0, &form, [&] {
            middle = valueTexts(form);
            angleInMiddle = form.IMG_InSky->RotationAngle();
            QTimer::singleShot(0, &form, [&] { end = valueTexts(form); });
        });
        form.TimerPrimarioTimer(nullptr);
        QCOMPARE(middle, (QStringList{"16:06:21", "16:54:54", "00:00:00", "00:00:00", "00:00:00", "00:00:00"}));
        QCOMPARE(angleInMiddle, 147.58803f);
        QCOMPARE(end, kSummerEveningTexts);
    }

    void longitudeIsReadAtEachTick()
    {
        FixedClock clock(kSummerEvening);
        TForm_Primaria form(Application);
        form.TimerPrimarioTimer(nullptr);
        currentLongitude->setHour(-74);
        // Worked numbers: 86.28 / 15 = 5.752 h, which is 5 h 45 min 07 s, and 16:54:54 − 5:45:07 =
        // 11:09:47. SMGT does not depend on longitude and stays the same.
        form.TimerPrimarioTimer(nullptr);
        // 86.28 degrees less of east longitude: SMLT 5 h 45 min 07 s earlier.
        QCOMPARE(form.LB_SMGT->Text(), QStringLiteral("16:06:21"));
        QCOMPARE(form.LB_SMLT->Text(), QStringLiteral("11:09:47"));
    }

    void clockChangesShowAtTheNextTick()
    {
        FixedClock clock(kSummerEvening);
        TForm_Primaria form(Application);
        form.TimerPrimarioTimer(nullptr);
        // The same wall time with a 60-minute offset is one hour later in UT. SMGT moves by about
        // 1 h 0 min 10 s of sidereal time (16:06:21 → 17:06:31). The time from the previous peak
        // grows by an hour, while the time to the next peak and both peak times drop by an hour.
        clock.set(clockAt(2012, 7, 15, 22, 30, 0, 60)); // summer time ends for this reading
        form.TimerPrimarioTimer(nullptr);
        QCOMPARE(valueTexts(form),
                 (QStringList{"17:06:31", "17:55:04", "15:07:19", "08:48:44", "07:18:44", "07:22:40"}));
    }

    void quitClickEndsTheRun()
    {
        TForm_Primaria *form = nullptr;
        // CreateForm registers the form with Application and fills the pointer. The zero-delay
        // shot queued before Run fires once Run's loop has started.
        Application->CreateForm(form);
        QTimer::singleShot(0, [&] { QTest::mouseClick(form->IMG_Quit, Qt::LeftButton); });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(Application->Terminated());
    }

    void desktopCloseEndsTheRun()
    {
        TForm_Primaria *form = nullptr;
        Application->CreateForm(form);
        // Closing the window the way the desktop's close button does must also end Run.
        QTimer::singleShot(0, [&] { form->close(); });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(Application->Terminated());
    }

    void rightClickOnQuitDoesNothing()
    {
        TForm_Primaria *form = nullptr;
        Application->CreateForm(form);
        bool stillRunning = false;
        // The timers are bound to scope, so their lambdas, which capture locals, cannot fire after
        // this test returns.
        QObject scope;
        QTimer::singleShot(0, &scope, [&] { QTest::mouseClick(form->IMG_Quit, Qt::RightButton); });
        // After 50 ms, the run must still be alive despite the right click. Terminate is then
        // needed so that Run returns at all.
        QTimer::singleShot(50, &scope, [&] {
            stillRunning = !Application->Terminated();
            Application->Terminate();
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(stillRunning);
    }

    // A click on the quit picture handled inside a tick: the tick still
    // writes all its labels, then the run ends.
    void quitInsideATickLetsItFinish()
    {
        FixedClock clock(kSummerEvening);
        TForm_Primaria *form = nullptr;
        Application->CreateForm(form);
        QStringList afterTick;
        bool terminatedDuringTick = false;
        // The click is posted first and then the tick runs. The tick's own message processing
        // handles the click, so Terminated is already true when the tick returns, yet every label
        // has been written.
        QTimer::singleShot(0, [&] {
            postClick(form->IMG_Quit);
            form->TimerPrimarioTimer(nullptr);
            terminatedDuringTick = Application->Terminated();
            afterTick = valueTexts(*form);
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(terminatedDuringTick);
        QCOMPARE(afterTick, kSummerEveningTexts);
    }

    void timerDrivesTheTicks()
    {
        FixedClock clock(kSummerEvening);
        TForm_Primaria *form = nullptr;
        Application->CreateForm(form);
        QObject scope;
        // With a 10 ms interval, about forty ticks run before termination at 400 ms. Because the
        // clock is fixed, each tick writes the same texts as the single tick above.
        QTimer::singleShot(0, &scope, [&] { form->TimerPrimario->setInterval(10); });
        QTimer::singleShot(400, &scope, [&] { Application->Terminate(); });
        QCOMPARE(Application->Run(), 0);
        QCOMPARE(valueTexts(*form), kSummerEveningTexts);
    }
};

int main(int argc, char **argv)
{
    // The application object exists before qExec, so every test can reach it through Application.
    TApplication application(argc, argv);
    Application->Initialize();
    TFormPrimariaLifecycleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TForm_Primaria_lifecycle.moc"
