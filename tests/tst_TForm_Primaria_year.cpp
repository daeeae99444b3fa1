// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over long runs of one-second ticks: a whole year of the
// tick's arithmetic in zones with daylight saving, the real tick code for
// four hours around each change of daylight saving, and clock jumps.
//
// A year is 31.6 million ticks and the window's tick lets pending messages
// run twice, so the whole year goes through the arithmetic of the tick
// (sky::computeSkyFigures on the clock reading of platform::localReadingAt,
// and the pointers' 5 degree rule); the window itself ticks through the hours
// around every change and through the jumps, and its labels and pointers are
// read back after every tick.
#include "Un_primaria.h"
#include "SystemClock.h"
#include "sidereal.h"
#include "testsupport.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

// Both durations together: one sidereal day in clock hours.
constexpr double kSiderealDayInClockHours = 23.934469608;
// The next peak comes this much earlier on the clock than the previous one.
constexpr double kPeakGapHours = 0.065530392;
// Hour angle gained per clock second.
constexpr double kHourAnglePerSecond = 1.002737909 / 3600.0;
constexpr double kHoursPerDay = 24.0;
constexpr double kTurnThreshold = 5.0; // degrees
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kPrintedSiderealDay[] = {86163, 86164}; // 23:56:03, 23:56:04
constexpr int kPrintedPeakGap[] = {235, 236};         // 00:03:55, 00:03:56
// Steady running turns the pointers every 1197 or 1198 ticks.
constexpr std::int64_t kTicksPerTurn[] = {1197, 1198};
// Ticks of the year whose printed values are all checked besides those near
// the day's ends: every 61st (coprime with 60, so every printed second and
// minute comes up).
constexpr std::int64_t kPrintStride = 61;
constexpr double kArithmeticTolerance = 1e-9; // hours
// Successive hour angles differ by the sidereal second to within the
// GST0 polynomial's day-to-day mismatch (a few 1e-8 hours).
constexpr double kContinuityTolerance = 1e-6; // hours

// Under AddressSanitizer the year's arithmetic runs about four times slower.
// What the sanitizers look for (memory faults, undefined behaviour) the
// arithmetic repeats alike in every zone, so there one zone's year is enough.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif
#else
constexpr bool kUnderSanitizers = false;
#endif

struct Faults
{
    int count = 0;
    void add(const QString &what)
    {
        if (++count <= 20)
            qWarning("%s", qPrintable(what));
    }
};

QString describe(const sky::ClockReading &r)
{
    return QString::asprintf("%04lld-%02d-%02d %02d:%02d:%02d (UTC%+.2f h)", static_cast<long long>(r.year), r.month,
                             r.day, r.hour, r.minute,
                             r.second, r.utcOffsetSeconds / 3600.0);
}

using Texts = std::array<QString, 6>; // SMGT, SMLT, from, to, next, previous

Texts printed(const sky::SkyFigures &f)
{
    auto s = [](double hours) { return QString::fromStdString(sky::convertDecimalTimeToString(hours)); };
    return {s(f.smgt), s(f.smlt), s(f.timeFromPreviousPeak), s(f.timeToNextPeak), s(f.nextPeak), s(f.previousPeak)};
}

Texts shownBy(const TForm_Primaria &form)
{
    return {form.LB_SMGT->Text(),   form.LB_SMLT->Text(),     form.LB_TimeFromPreviousPeak->Text(),
            form.LB_TimeToNextPeak->Text(), form.LB_NextPeak->Text(), form.LB_PreviousPeak->Text()};
}

QString joined(const Texts &texts)
{
    QStringList list;
    for (const QString &t : texts)
        list.append(t);
    return list.join(QLatin1Char(' '));
}

// Seconds of the day of a clock string, or -1 unless it is HH:MM:SS from
// 00:00:00 to 23:59:59.
int daySeconds(const QString &s)
{
    if (s.size() != 8 || s[2] != QLatin1Char(':') || s[5] != QLatin1Char(':'))
        return -1;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!s[i].isDigit())
            return -1;
    const int h = s.mid(0, 2).toInt(), m = s.mid(3, 2).toInt(), sec = s.mid(6, 2).toInt();
    if (h > 23 || m > 59 || sec > 59)
        return -1;
    return h * 3600 + m * 60 + sec;
}

bool oneOf(std::int64_t value, const auto &allowed)
{
    for (auto a : allowed)
        if (value == a)
            return true;
    return false;
}

// A difference of seconds of the day, brought into [-43200, 43200).
std::int64_t dayDifference(std::int64_t a, std::int64_t b)
{
    return ((a - b) % kSecondsPerDay + kSecondsPerDay + kSecondsPerDay / 2) % kSecondsPerDay - kSecondsPerDay / 2;
}

// What the six printed values of one tick must satisfy. Empty when they do.
// The two peaks are 3 min 56 s apart on the clock, plus the difference of
// the offset changes at their transits (seconds) where the zone gives them
// different offsets.
QString printedFault(const Texts &t, const sky::OffsetChanges &changes = {})
{
    std::array<int, 6> s{};
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((s[i] = daySeconds(t[i])) < 0)
            return QStringLiteral("%1 is not a time of day").arg(t[i]);
    if (!oneOf(s[2] + s[3], kPrintedSiderealDay))
        return QStringLiteral("the durations add up to %1 s").arg(s[2] + s[3]);
    const std::int64_t gap =
        ((s[5] - s[4] - (changes.atPreviousPeak - changes.atNextPeak)) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    if (!oneOf(gap, kPrintedPeakGap))
        return QStringLiteral("the next peak is %1 s before the previous one").arg(gap);
    return {};
}

// What the figures of one tick must satisfy. Empty when they do.
QString figuresFault(const sky::SkyFigures &f, const sky::OffsetChanges &changes = {})
{
    if (!(f.hourAngle >= 0.0 && f.hourAngle < kHoursPerDay))
        return QStringLiteral("hour angle %1").arg(f.hourAngle, 0, 'g', 17);
    if (!(f.timeFromPreviousPeak >= 0.0 && f.timeFromPreviousPeak <= kSiderealDayInClockHours)
        || !(f.timeToNextPeak >= 0.0 && f.timeToNextPeak <= kSiderealDayInClockHours)
        || std::fabs(f.timeFromPreviousPeak + f.timeToNextPeak - kSiderealDayInClockHours) > kArithmeticTolerance)
        return QStringLiteral("durations %1 and %2").arg(f.timeFromPreviousPeak, 0, 'g', 17).arg(f.timeToNextPeak, 0, 'g', 17);
    if (!(f.previousPeak >= 0.0 && f.previousPeak < kHoursPerDay) || !(f.nextPeak >= 0.0 && f.nextPeak < kHoursPerDay))
        return QStringLiteral("peaks %1 and %2").arg(f.previousPeak, 0, 'g', 17).arg(f.nextPeak, 0, 'g', 17);
    const double shift = (changes.atPreviousPeak - changes.atNextPeak) / 3600.0;
    const double gap = std::fmod(std::fmod(f.previousPeak - f.nextPeak - shift, kHoursPerDay) + kHoursPerDay, kHoursPerDay);
    if (std::fabs(gap - kPeakGapHours) > kArithmeticTolerance)
        return QStringLiteral("next peak %1 h before the previous one").arg(gap, 0, 'g', 17);
    return {};
}

// True where a printed value may come out at the ends of the day: within a
// second of them, or outside the day before the printing folds it.
bool nearTheDaysEnds(const sky::SkyFigures &f)
{
    constexpr double kSecond = 1.0 / 3600.0;
    for (double v : {f.smgt, f.smlt, f.timeFromPreviousPeak, f.timeToNextPeak, f.nextPeak, f.previousPeak}) {
        if (v < kSecond || v >= kHoursPerDay - kSecond)
            return true;
    }
    return false;
}

// The pointers' angle for an hour angle, as the panes define it: hour h lies
// h x 15 degrees counter-clockwise from rest, in (0, 360].
double pointerAngle(double hourAngle)
{
    double a = (kHoursPerDay - hourAngle) * 15.0;
    if (a > 360.0)
        a -= 360.0;
    if (a < 0.0)
        a += 360.0;
    return a;
}

// Follows the pointers tick by tick: they never trail the hour angle by more
// than 5 degrees, turn at every daily wrap of the hour angle, and otherwise
// every 1197 or 1198 ticks.
class PointerWatch
{
public:
    explicit PointerWatch(double restAngle) : m_shown(restAngle) {}

    // After every tick: the angle the pointers show and the hour angle of
    // the tick. A jump of the clock may turn them at any tick, and so may
    // the first tick, from rest.
    QString tick(std::int64_t index, double shown, double hourAngle, bool jumped)
    {
        QString fault;
        const bool anyTurn = jumped || !m_hourAngle;
        const bool wrapped = !anyTurn && hourAngle < *m_hourAngle;
        const bool turned = shown != m_shown;
        const double a = pointerAngle(hourAngle);
        if (std::fabs(a - shown) > kTurnThreshold)
            fault = QStringLiteral("pointers at %1 trail %2 by more than 5 degrees").arg(shown).arg(a);
        if (wrapped && !(turned && shown > m_shown))
            fault = QStringLiteral("no turn at the daily wrap (%1 to %2)").arg(m_shown).arg(shown);
        if (turned) {
            ++turns;
            const std::int64_t interval = index - m_lastTurn;
            if (shown > m_shown && !wrapped && !anyTurn)
                fault = QStringLiteral("pointers turned back from %1 to %2 without a wrap").arg(m_shown).arg(shown);
            if (wrapped)
                ++wraps;
            if (!m_free && !anyTurn && (wrapped ? interval > kTicksPerTurn[1] : !oneOf(interval, kTicksPerTurn)))
                fault = QStringLiteral("turned %1 ticks after the last turn").arg(interval);
            m_lastTurn = index;
            m_free = false;
        } else if (anyTurn) {
            m_free = true; // the next turn comes early or late by the jump
        }
        m_shown = shown;
        m_hourAngle = hourAngle;
        return fault;
    }

    int turns = 0;
    int wraps = 0;

private:
    double m_shown;
    std::optional<double> m_hourAngle;
    std::int64_t m_lastTurn = 0;
    bool m_free = true;
};

// The UTC instant of a local civil time in the current zone.
std::int64_t localInstant(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields = civilFields(year, month, day, hour, minute, second);
    fields.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&fields));
}

// A clock reading from local civil seconds (counted like UTC seconds since
// the epoch) and an offset.
sky::ClockReading readingOf(std::int64_t localSeconds, std::int32_t offset)
{
    std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
            offset};
}

// The figures of a reading with the peaks at the clock times the zone gives
// the transits: the zone's offset at the whole second of each transit minus
// its offset at the reading, read here through the local reading of those
// instants.
sky::SkyFigures zoneFigures(const sky::ClockReading &reading, double longitude, sky::OffsetChanges *applied = nullptr)
{
    sky::SkyFigures f = sky::computeSkyFigures(reading, longitude);
    const std::int64_t now = instantOf(reading);
    auto offsetAt = [](std::int64_t instant) {
        return platform::localReadingAt(static_cast<std::time_t>(instant)).utcOffsetSeconds;
    };
    const std::int32_t current = offsetAt(now);
    const auto previous = static_cast<std::int64_t>(std::floor(static_cast<double>(now) - f.timeFromPreviousPeak * 3600.0));
    const auto next = static_cast<std::int64_t>(std::floor(static_cast<double>(now) + f.timeToNextPeak * 3600.0));
    const sky::OffsetChanges changes{offsetAt(previous) - current, offsetAt(next) - current};
    sky::applyOffsetChanges(f, changes);
    if (applied)
        *applied = changes;
    return f;
}

// One tick of the window with the reading its clock gives; checks the labels
// and the pointers against the arithmetic of that reading.
class WindowRun
{
public:
    explicit WindowRun(TForm_Primaria &form) : m_form(form), m_watch(lastRotationAngle)
    {
        // The ticks come from the test, one per reading; the window's own
        // timer would add ticks whenever a second of real time passes.
        form.TimerPrimario->setEnabled(false);
    }

    void tick(const sky::ClockReading &reading, bool jumped, Faults &faults)
    {
        m_reading = reading;
        m_form.TimerPrimarioTimer(nullptr);

        sky::OffsetChanges changes;
        const sky::SkyFigures f = zoneFigures(reading, currentLongitude->decimalLongitude, &changes);
        const Texts shown = shownBy(m_form);
        const Texts expected = printed(f);
        const QString at = describe(reading);
        if (shown != expected)
            faults.add(QStringLiteral("%1: the labels read %2, the reading gives %3").arg(at, joined(shown), joined(expected)));
        if (const QString fault = printedFault(shown, changes); !fault.isEmpty())
            faults.add(at + QStringLiteral(": ") + fault);
        if (const QString fault = figuresFault(f, changes); !fault.isEmpty())
            faults.add(at + QStringLiteral(": ") + fault);

        const float skyAngle = m_form.IMG_InSky->RotationAngle();
        const float takAngle = m_form.IMG_InTak->RotationAngle();
        if (skyAngle != takAngle || skyAngle != static_cast<float>(lastRotationAngle))
            faults.add(QStringLiteral("%1: pointers at %2 and %3, last angle %4")
                           .arg(at)
                           .arg(skyAngle)
                           .arg(takAngle)
                           .arg(lastRotationAngle));
        if (const QString fault = m_watch.tick(m_index, lastRotationAngle, f.hourAngle, jumped); !fault.isEmpty())
            faults.add(at + QStringLiteral(": ") + fault);

        // From one steady tick to the next the sidereal times advance by one
        // or two printed seconds, and the peaks keep their clock times but for
        // jitter of a second, until a transit makes the next peak the previous
        // one. A change of the zone's offset does not move them: each transit
        // keeps the clock time of its own offset. Only a reading that brings
        // an offset of its own, apart from the zone, moves them by it.
        const int nextOffset = reading.utcOffsetSeconds + changes.atNextPeak; // the next transit's offset
        if (m_previous && !jumped) {
            const Texts &before = *m_previous;
            const int offsetChange = nextOffset - m_previousOffset;
            for (int i : {0, 1}) {
                const std::int64_t step = dayDifference(daySeconds(shown[i]), daySeconds(before[i]));
                if (step != 1 && step != 2)
                    faults.add(QStringLiteral("%1: sidereal time went from %2 to %3").arg(at, before[i], shown[i]));
            }
            const bool transit = f.hourAngle < m_previousHourAngle;
            const std::int64_t nextShift =
                dayDifference(daySeconds(shown[4]) - offsetChange, daySeconds(before[4]));
            const std::int64_t handOver = dayDifference(daySeconds(shown[5]), daySeconds(before[4]));
            if (transit ? std::abs(handOver) > 1 : std::abs(nextShift) > 1)
                faults.add(QStringLiteral("%1: peaks went from %2 %3 to %4 %5 (offset change %6 s)")
                               .arg(at, before[4], before[5], shown[4], shown[5])
                               .arg(offsetChange));
        }
        m_previous = shown;
        m_previousOffset = nextOffset;
        m_previousHourAngle = f.hourAngle;
        ++m_index;
    }

    // The reading the window's clock gives until the next tick.
    const sky::ClockReading &reading() const { return m_reading; }
    const PointerWatch &watch() const { return m_watch; }

private:
    TForm_Primaria &m_form;
    PointerWatch m_watch;
    sky::ClockReading m_reading;
    std::optional<Texts> m_previous;
    std::int32_t m_previousOffset = 0;
    double m_previousHourAngle = 0.0;
    std::int64_t m_index = 0;
};

// Feeds the window's clock from a WindowRun for the life of the object. The
// source only reports; the test decides when the clock moves.
class ClockFromRun
{
public:
    explicit ClockFromRun(const WindowRun &run)
    {
        platform::setClockSource([&run] { return run.reading(); });
    }
    ~ClockFromRun() { platform::setClockSource({}); }
};

} // namespace

class TFormPrimariaYearTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void wholeYearOfTicks_data();
    void wholeYearOfTicks();
    void windowAcrossDaylightSavingChanges_data();
    void windowAcrossDaylightSavingChanges();
    void windowAcrossClockJumps();
    void transitClockTimesAcrossOffsetChanges_data();
    void transitClockTimesAcrossOffsetChanges();

private:
    SavedZone m_savedZone;
};

void TFormPrimariaYearTest::cleanup()
{
    platform::setClockSource({});
}

void TFormPrimariaYearTest::wholeYearOfTicks_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<double>("longitude");

    QTest::newRow("Rome, CET and CEST") << QByteArray("Europe/Rome") << 12.14;
    if (kUnderSanitizers)
        return;
    QTest::newRow("New York, UT past 24 in the evening") << QByteArray("America/New_York") << -74.0;
    QTest::newRow("Lord Howe, half an hour of summer time, UT below 0 in the morning")
        << QByteArray("Australia/Lord_Howe") << 159.08;
    QTest::newRow("Troll, two hours of summer time") << QByteArray("Antarctica/Troll") << 2.53;
}

// Every second of 2024 (a leap year) and the first second of 2025, local
// time, read through the program's clock reading and computed as the tick
// computes it.
void TFormPrimariaYearTest::wholeYearOfTicks()
{
    QFETCH(QByteArray, tz);
    QFETCH(double, longitude);
    setZone(tz);

    const std::int64_t first = localInstant(2024, 1, 1, 0, 0, 0);
    const std::int64_t last = localInstant(2025, 1, 1, 0, 0, 0);
    QVERIFY(last - first >= 366 * kSecondsPerDay - 7200);

    Faults faults;
    PointerWatch watch(0.0);
    double shown = 0.0; // the pointers' angle by the 5 degree rule
    std::optional<double> previousHourAngle;
    sky::ClockReading previous{};
    int offsetChanges = 0, dateChanges = 0, printChecks = 0;
    for (std::int64_t t = first; t <= last; ++t) {
        const sky::ClockReading reading = platform::localReadingAt(static_cast<std::time_t>(t));
        const sky::SkyFigures f = sky::computeSkyFigures(reading, longitude);

        if (t > first) {
            offsetChanges += reading.utcOffsetSeconds != previous.utcOffsetSeconds;
            dateChanges += reading.day != previous.day;
        }
        if (const QString fault = figuresFault(f); !fault.isEmpty())
            faults.add(describe(reading) + QStringLiteral(": ") + fault);
        if (previousHourAngle) {
            const double step = std::remainder(f.hourAngle - *previousHourAngle - kHourAnglePerSecond, kHoursPerDay);
            if (std::fabs(step) > kContinuityTolerance)
                faults.add(QStringLiteral("%1: hour angle moved %2 h more than a sidereal second")
                               .arg(describe(reading))
                               .arg(step, 0, 'g', 6));
        }
        if ((t - first) % kPrintStride == 0 || nearTheDaysEnds(f)) {
            ++printChecks;
            if (const QString fault = printedFault(printed(f)); !fault.isEmpty())
                faults.add(describe(reading) + QStringLiteral(": ") + fault);
        }

        const double a = pointerAngle(f.hourAngle);
        if (std::fabs(a - shown) > kTurnThreshold)
            shown = a;
        if (const QString fault = watch.tick(t - first, shown, f.hourAngle, false); !fault.isEmpty())
            faults.add(describe(reading) + QStringLiteral(": ") + fault);

        previousHourAngle = f.hourAngle;
        previous = reading;
    }
    const std::int64_t ticks = last - first + 1;
    qInfo("%s: %lld ticks, %d offset changes, %d date changes, %d ticks printed, %d turns, %d at the daily wrap, "
          "%d faults",
          tz.constData(), static_cast<long long>(ticks), offsetChanges, dateChanges, printChecks, watch.turns,
          watch.wraps, faults.count);

    QCOMPARE(previous.year, std::int64_t(2025));
    QCOMPARE(offsetChanges, 2);
    QCOMPARE(dateChanges, 366);
    // One wrap per sidereal day: 366 days of clock time are 367 sidereal days.
    const int siderealDays = static_cast<int>(static_cast<double>(ticks) * kHourAnglePerSecond / kHoursPerDay);
    QVERIFY2(watch.wraps == siderealDays || watch.wraps == siderealDays + 1, qPrintable(QString::number(watch.wraps)));
    QCOMPARE(faults.count, 0);
}

void TFormPrimariaYearTest::windowAcrossDaylightSavingChanges_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("change"); // the UTC instant at which the offset changes
    QTest::addColumn<int>("offsetChange"); // minutes

    QTest::newRow("Rome, spring forward") << QByteArray("Europe/Rome") << "2024-03-31 01:00:00" << 60;
    QTest::newRow("Rome, fall back") << QByteArray("Europe/Rome") << "2024-10-27 01:00:00" << -60;
    QTest::newRow("New York, spring forward") << QByteArray("America/New_York") << "2024-03-10 07:00:00" << 60;
    QTest::newRow("New York, fall back") << QByteArray("America/New_York") << "2024-11-03 06:00:00" << -60;
    QTest::newRow("Lord Howe, back half an hour") << QByteArray("Australia/Lord_Howe") << "2024-04-06 15:00:00" << -30;
    QTest::newRow("Lord Howe, forward half an hour") << QByteArray("Australia/Lord_Howe") << "2024-10-05 15:30:00" << 30;
    QTest::newRow("Troll, forward two hours") << QByteArray("Antarctica/Troll") << "2024-03-31 01:00:00" << 120;
    QTest::newRow("Troll, back two hours") << QByteArray("Antarctica/Troll") << "2024-10-27 01:00:00" << -120;
}

// The window ticks through the two hours before and after a change of
// daylight saving (local midnight falls in most of these windows): the labels
// show each reading's figures, the sidereal times and the pointers go on as
// if nothing happened, and each peak keeps the clock time that its own
// transit's offset gives it, so the change does not move them.
void TFormPrimariaYearTest::windowAcrossDaylightSavingChanges()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, change);
    QFETCH(int, offsetChange);
    setZone(tz);

    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    QCOMPARE(std::sscanf(change.toLatin1().constData(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s), 6);
    const std::int64_t at = utcInstant(y, mo, d, h, mi, s);
    QCOMPARE(platform::localReadingAt(static_cast<std::time_t>(at)).utcOffsetSeconds
                 - platform::localReadingAt(static_cast<std::time_t>(at - 1)).utcOffsetSeconds,
             offsetChange * 60);

    TForm_Primaria form(Application);
    WindowRun run(form);
    ClockFromRun clock(run);
    Faults faults;
    constexpr std::int64_t kHalfWindow = 2 * 3600;
    for (std::int64_t t = at - kHalfWindow; t < at + kHalfWindow; ++t)
        run.tick(platform::localReadingAt(static_cast<std::time_t>(t)), false, faults);

    qInfo("%s: %lld window ticks, %d turns, %d at the daily wrap, %d faults", tz.constData(),
          static_cast<long long>(2 * kHalfWindow), run.watch().turns, run.watch().wraps, faults.count);
    QVERIFY(run.watch().turns >= 2 * kHalfWindow / kTicksPerTurn[1]);
    QCOMPARE(faults.count, 0);
}

// The clock runs through a transit of the pole star (the daily wrap of the
// hour angle), then is set forward and back by hours, to the next day and to
// another season, and the zone changes under it: every change shows at the
// next tick, and the pointers turn at once where the hour angle moved more
// than 5 degrees.
void TFormPrimariaYearTest::windowAcrossClockJumps()
{
    TForm_Primaria form(Application);
    WindowRun run(form);
    ClockFromRun clock(run);
    Faults faults;

    struct Jump
    {
        const char *what;
        std::int64_t seconds;     // added to the local clock
        std::int32_t offsetChange; // seconds; the zone changes, the instant does not
        bool turnsAtOnce;
    };
    const Jump jumps[] = {
        {"forward five hours, into the new year", 5 * 3600, 0, true},
        {"back seven hours, into the old year", -7 * 3600, 0, true},
        {"to the next day", kSecondsPerDay, 0, false},
        {"to midsummer", 171 * kSecondsPerDay, 0, true},
        {"to a zone four and a half hours further east", 0, 16200, false},
    };
    constexpr std::int64_t kSteadyTicks = 2500;

    // At 12:08:24 E the pole star culminates at 20:13:54 local time on the
    // last day of 2024.
    std::int64_t local = utcInstant(2024, 12, 31, 20, 0, 0);
    std::int32_t offset = 3600;
    for (std::int64_t i = 0; i < kSteadyTicks; ++i)
        run.tick(readingOf(local++, offset), false, faults);
    QCOMPARE(run.watch().wraps, 1);
    for (const Jump &jump : jumps) {
        const double before = lastRotationAngle;
        const sky::ClockReading from = readingOf(local - 1, offset);
        local += jump.seconds + jump.offsetChange;
        offset += jump.offsetChange;
        const sky::ClockReading to = readingOf(local, offset);
        const bool clockSet = jump.seconds != 0;
        run.tick(readingOf(local++, offset), clockSet, faults);
        if (jump.turnsAtOnce && lastRotationAngle == before)
            faults.add(QStringLiteral("%1: the pointers did not turn at once").arg(QLatin1String(jump.what)));
        if (!jump.turnsAtOnce && lastRotationAngle != before
            && std::fabs(pointerAngle(sky::computeSkyFigures(to, 12.14).hourAngle) - before) <= kTurnThreshold)
            faults.add(QStringLiteral("%1: the pointers turned without need").arg(QLatin1String(jump.what)));
        qInfo("%s: %s to %s", jump.what, qPrintable(describe(from)), qPrintable(describe(to)));
        for (std::int64_t i = 0; i < kSteadyTicks; ++i)
            run.tick(readingOf(local++, offset), false, faults);
    }
    QCOMPARE(faults.count, 0);
}

void TFormPrimariaYearTest::transitClockTimesAcrossOffsetChanges_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("utc");      // the instant of the tick
    QTest::addColumn<QString>("local");    // what the clock shows then
    QTest::addColumn<QString>("previous"); // Pre. Peak
    QTest::addColumn<QString>("next");     // Next Peak
    QTest::addColumn<bool>("plainDay");    // no change of offset within a day

    auto row = [](const char *name, const char *tz, const char *utc, const char *local, const char *previous,
                  const char *next, bool plain) {
        QTest::newRow(name) << QByteArray(tz) << QString::fromLatin1(utc) << QString::fromLatin1(local)
                            << QString::fromLatin1(previous) << QString::fromLatin1(next) << plain;
    };
    // New York: EST to EDT at 2026-03-08 02:00 local, EDT to EST at
    // 2026-11-01 02:00 local. Longitude 12:08:24 E, the built-in one.
    row("New York, spring, ten seconds before the change", "America/New_York", "2026-03-08 06:59:50",
        "2026-03-08 01:59:50", "09:55:20", "10:51:24", false);
    row("New York, spring, at the change", "America/New_York", "2026-03-08 07:00:00", "2026-03-08 03:00:00",
        "09:55:20", "10:51:24", false);
    row("New York, autumn, ten seconds before the change", "America/New_York", "2026-11-01 05:59:50",
        "2026-11-01 01:59:50", "19:15:38", "18:11:42", false);
    row("New York, autumn, at the change", "America/New_York", "2026-11-01 06:00:00", "2026-11-01 01:00:00", "19:15:38", "18:11:42",
        false);
    // Lord Howe: half an hour back at 2026-04-05 02:00 local, half an hour
    // forward at 2026-10-04 02:00 local.
    row("Lord Howe, autumn, ten seconds before the change", "Australia/Lord_Howe", "2026-04-04 14:59:50",
        "2026-04-05 01:59:50", "00:05:15", "23:31:19", false);
    row("Lord Howe, autumn, at the change", "Australia/Lord_Howe", "2026-04-04 15:00:00", "2026-04-05 01:30:00", "00:05:15",
        "23:31:19", false);
    row("Lord Howe, spring, ten seconds before the change", "Australia/Lord_Howe", "2026-10-03 15:29:50",
        "2026-10-04 01:59:50", "11:39:39", "12:05:43", false);
    row("Lord Howe, spring, at the change", "Australia/Lord_Howe", "2026-10-03 15:30:00", "2026-10-04 02:30:00", "11:39:39",
        "12:05:43", false);
    row("New York, a plain summer day", "America/New_York", "2026-06-15 16:00:00", "2026-06-15 12:00:00", "04:22:09", "04:18:13",
        true);
    row("Lord Howe, a plain winter day", "Australia/Lord_Howe", "2026-07-15 02:00:00", "2026-07-15 12:30:00", "16:58:08",
        "16:54:12", true);
    row("New York, the day before the spring change", "America/New_York", "2026-03-07 06:00:00",
        "2026-03-07 01:00:00", "09:59:16", "09:55:20", true);
}

// The window's labels at a tick near a change of the zone's offset: the
// transits' clock times are those of their own offset, the durations and the
// sidereal times those of the plain arithmetic. On a plain day every label is
// what the arithmetic alone gives.
void TFormPrimariaYearTest::transitClockTimesAcrossOffsetChanges()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, utc);
    QFETCH(QString, local);
    QFETCH(QString, previous);
    QFETCH(QString, next);
    QFETCH(bool, plainDay);
    setZone(tz);

    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    QCOMPARE(std::sscanf(utc.toLatin1().constData(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s), 6);
    const sky::ClockReading reading = platform::localReadingAt(static_cast<std::time_t>(utcInstant(y, mo, d, h, mi, s)));
    QCOMPARE(describe(reading).left(19), local);

    FixedClock clock(reading);
    TForm_Primaria form(Application);
    form.TimerPrimario->setEnabled(false);
    form.TimerPrimarioTimer(nullptr);

    const Texts plain = printed(sky::computeSkyFigures(reading, 12.14));
    qInfo("%s: plain arithmetic gives Pre. Peak %s, Next Peak %s; the window shows %s, %s", qPrintable(local),
          qPrintable(plain[5]), qPrintable(plain[4]), qPrintable(form.LB_PreviousPeak->Text()),
          qPrintable(form.LB_NextPeak->Text()));
    QCOMPARE(form.LB_SMGT->Text(), plain[0]);
    QCOMPARE(form.LB_SMLT->Text(), plain[1]);
    QCOMPARE(form.LB_TimeFromPreviousPeak->Text(), plain[2]);
    QCOMPARE(form.LB_TimeToNextPeak->Text(), plain[3]);
    QCOMPARE(form.LB_PreviousPeak->Text(), previous);
    QCOMPARE(form.LB_NextPeak->Text(), next);
    if (plainDay) {
        QCOMPARE(form.LB_PreviousPeak->Text(), plain[5]);
        QCOMPARE(form.LB_NextPeak->Text(), plain[4]);
    }
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    Application->Initialize();
    TFormPrimariaYearTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TForm_Primaria_year.moc"
