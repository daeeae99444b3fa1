// SPDX-License-Identifier: GPL-3.0-or-later
// SystemClock across the time-zone database: at every offset change of every
// zone from 1970 to 2037, and at chosen instants in unusual zones, the local
// reading of an instant minus its UTC offset is that instant, and the
// sidereal time worked out from it is the one of UTC.
//
// The offset changes are read from the zones' TZif files (the explicit
// transitions, then the footer's daylight-saving rule for the years the
// explicit list leaves out), independently of the C library that the
// program's reading goes through.
#include "SystemClock.h"
#include "sidereal.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reads local time through platform::localReadingAt after setZone has chosen a zone, and judges
// each reading with readingFault against offsets that are worked out here from the zone files
// rather than through the C library. readTzif decodes the binary zone file into an initial offset,
// explicit transitions and a footer string. transitionsUpTo extends that list with dates that
// FooterParser and ruleLocalTime derive from the footer. offsetAt then answers which offset holds
// at any instant. The first test runs this over every zone that zoneNames finds; the second checks
// fixed instants against readings written out by hand.
const QString kZoneRoot = QStringLiteral("/usr/share/zoneinfo");

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600.0;
// Two ways of reaching the same instant's sidereal time (from the local date
// or from the UTC date) agree to well under a millisecond of the clock; any
// error in the offset shows as minutes or hours.
constexpr double kSiderealTolerance = 1e-5; // hours, 36 ms

// ---- Civil calendar --------------------------------------------------------

// Days from 1970-01-01 to the given proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Shifts January and February to the end of the previous year so that any leap day falls last.
    // For example, 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097
    // + 135080 - 719468 is 0.
    y -= m <= 2;
    // Floor division, so that years before 0 fall into the era below and yoe stays in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1. (153 * mp + 2) / 5 adds up the 31/30-day month pattern
    // from March, so May (mp 2) starts at day 61.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool isLeapYear(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be in 1..12, because it indexes the table directly.
unsigned daysInMonth(std::int64_t y, unsigned m)
{
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// The UTC calendar year of an instant, taken from gmtime_r. transitionsUpTo uses it to bound the
// years it expands.
std::int64_t yearOf(std::int64_t instant)
{
    std::time_t t = static_cast<std::time_t>(instant);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields.tm_year + 1900;
}

// ---- Zone data from TZif files (RFC 8536) ----------------------------------

struct Transition
{
    std::int64_t at;     // UTC, seconds since the epoch
    std::int32_t offset; // local time minus UTC from this instant on
};

// A daylight-saving rule of a TZif footer (a POSIX TZ string).
struct FooterRule
{
    // 'n' counts February 29 in leap years, while 'J' never does. month, week and weekday are used
    // only for 'M', and day only for the other two kinds.
    char kind = 'M';          // 'M' month.week.day, 'J' day 1..365 without leap day, 'n' day 0..365
    int month = 0, week = 0, weekday = 0, day = 0;
    // 7200 is the POSIX default of 02:00 local time when a rule gives no /time.
    std::int64_t time = 7200; // seconds after local midnight, may be negative or past 24 h
};

struct Footer
{
    // Unlike the POSIX string it comes from, this is local time minus UTC.
    std::int32_t standardOffset = 0; // east positive
    bool hasDaylight = false;
    std::int32_t daylightOffset = 0;
    FooterRule start, end;
};

struct ZoneData
{
    // Taken from local time type 0, which RFC 8536 applies to instants before the first
    // transition.
    std::int32_t initialOffset = 0; // before the first transition
    std::vector<Transition> transitions;
    bool hasLeapSeconds = false;
    std::string footer;
};

// Reads bytes most significant first. Four-byte values pass through int32_t, so FF FF FF FF gives
// -1 rather than 4294967295. Callers must check that at + bytes lies inside data.
std::int64_t bigEndian(const QByteArray &data, qsizetype at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    if (bytes == 4)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

bool isTzif(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "TZif";
}

// Returns nullopt for an unreadable, truncated or inconsistent file, which the test then reports
// as unreadable.
std::optional<ZoneData> readTzif(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // Each header is four magic bytes, a version byte and 15 reserved bytes, then six 32-bit
    // counts at offsets 20 to 40 in the order read below.
    constexpr qsizetype kHeader = 44;
    struct Counts
    {
        std::int64_t isut, isstd, leap, time, type, chars;
    };
    auto countsAt = [&data](qsizetype at) -> std::optional<Counts> {
        if (data.size() < at + kHeader || data.mid(at, 4) != "TZif")
            return std::nullopt;
        return Counts{bigEndian(data, at + 20, 4), bigEndian(data, at + 24, 4), bigEndian(data, at + 28, 4),
                      bigEndian(data, at + 32, 4), bigEndian(data, at + 36, 4), bigEndian(data, at + 40, 4)};
    };
    // Length of the data block after a header. It holds the transition times, one type index per
    // time, 6-byte type records, abbreviation characters, leap records, and the two indicator
    // arrays. With 10 times, 3 types and 12 characters at 4 bytes, that is 40 + 10 + 18 + 12 = 80.
    auto blockSize = [](const Counts &c, int timeBytes) {
        return c.time * timeBytes + c.time + c.type * 6 + c.chars + c.leap * (timeBytes + 4) + c.isstd + c.isut;
    };

    const std::optional<Counts> v1 = countsAt(0);
    if (!v1)
        return std::nullopt;
    qsizetype header = 0;
    Counts counts = *v1;
    int timeBytes = 4;
    // Version 1 files have a NUL version byte. From version 2 on, the first 32-bit block is
    // skipped and the second header with 64-bit times is used instead.
    if (data[4] >= '2') {
        header = kHeader + blockSize(*v1, 4);
        const std::optional<Counts> v2 = countsAt(header);
        if (!v2)
            return std::nullopt;
        counts = *v2;
        timeBytes = 8;
    }
    const qsizetype body = header + kHeader;
    const qsizetype end = body + blockSize(counts, timeBytes);
    // At least one type is needed for initialOffset. Checking the full size here covers every
    // later bigEndian read.
    if (counts.type < 1 || data.size() < end)
        return std::nullopt;

    const qsizetype times = body;
    const qsizetype indices = times + counts.time * timeBytes;
    const qsizetype types = indices + counts.time;
    // Only the first field of a type record is read: the signed UT offset in seconds. The DST flag
    // and abbreviation index are ignored.
    auto offsetOfType = [&](std::int64_t type) {
        return static_cast<std::int32_t>(bigEndian(data, types + type * 6, 4));
    };

    ZoneData zone;
    zone.initialOffset = offsetOfType(0);
    zone.hasLeapSeconds = counts.leap > 0;
    for (std::int64_t i = 0; i < counts.time; ++i) {
        const std::int64_t type = static_cast<unsigned char>(data[indices + i]);
        // One out-of-range index rejects the whole file rather than guessing an offset.
        if (type >= counts.type)
            return std::nullopt;
        zone.transitions.push_back({bigEndian(data, times + i * timeBytes, timeBytes), offsetOfType(type)});
    }
    // The footer exists only in the 64-bit layout, as a line between two newlines right after the
    // block. If the closing newline is missing, indexOf gives -1 and the footer stays empty.
    if (timeBytes == 8 && end < data.size() && data[end] == '\n') {
        const qsizetype close = data.indexOf('\n', end + 1);
        if (close > end)
            zone.footer = data.mid(end + 1, close - end - 1).toStdString();
    }
    return zone;
}

// ---- TZif footers: POSIX TZ strings ----------------------------------------

class FooterParser
{
public:
    // Holds a reference to text and a cursor, so the string must outlive the parser.
    // transitionsUpTo passes zone.footer, which does.
    explicit FooterParser(const std::string &text) : m_s(text) {}

    // Example: "CET-1CEST,M3.5.0,M10.5.0/3" gives standardOffset 3600 and daylightOffset 7200. The
    // start rule falls on the last Sunday of March at the default 02:00, and the end rule on the
    // last Sunday of October at 03:00.
    std::optional<Footer> parse()
    {
        Footer f;
        if (!name())
            return std::nullopt;
        const auto standard = signedTime();
        if (!standard)
            return std::nullopt;
        f.standardOffset = static_cast<std::int32_t>(-*standard); // POSIX counts west positive
        // A string with a standard part only means a fixed offset, with no daylight rules.
        if (atEnd())
            return f;
        if (!name())
            return std::nullopt;
        f.hasDaylight = true;
        // POSIX default when the daylight name has no offset of its own: one hour ahead of
        // standard time.
        f.daylightOffset = f.standardOffset + 3600;
        if (!atEnd() && peek() != ',') {
            const auto daylight = signedTime();
            if (!daylight)
                return std::nullopt;
            f.daylightOffset = static_cast<std::int32_t>(-*daylight);
        }
        if (!eat(',') || !rule(f.start) || !eat(',') || !rule(f.end) || !atEnd())
            return std::nullopt; // a footer without rules is not written by zic
        return f;
    }

private:
    bool atEnd() const { return m_at >= m_s.size(); }
    char peek() const { return atEnd() ? '\0' : m_s[m_at]; }
    bool eat(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    bool digit() const { return peek() >= '0' && peek() <= '9'; }

    // The quoted form <...> accepts any characters, such as "<+0530>", and fails if the closing
    // '>' is missing. The unquoted form needs at least three letters.
    bool name()
    {
        if (eat('<')) {
            while (!atEnd() && peek() != '>')
                ++m_at;
            return eat('>');
        }
        const std::size_t from = m_at;
        while (!atEnd() && ((peek() >= 'A' && peek() <= 'Z') || (peek() >= 'a' && peek() <= 'z')))
            ++m_at;
        return m_at - from >= 3;
    }

    // Unsigned digits only. Any sign is handled by signedTime.
    std::optional<std::int64_t> number()
    {
        if (!digit())
            return std::nullopt;
        std::int64_t n = 0;
        while (digit())
            n = n * 10 + (m_s[m_at++] - '0');
        return n;
    }

    // [+-]hh[:mm[:ss]] in seconds.
    std::optional<std::int64_t> signedTime()
    {
        // The hour count is not limited to 23, so rule times past 24 h, as FooterRule allows,
        // parse as well. "-2:30" gives -9000.
        std::int64_t sign = 1;
        if (eat('-'))
            sign = -1;
        else
            eat('+');
        const auto hours = number();
        if (!hours)
            return std::nullopt;
        std::int64_t seconds = *hours * 3600;
        if (eat(':')) {
            const auto minutes = number();
            if (!minutes)
                return std::nullopt;
            seconds += *minutes * 60;
            if (eat(':')) {
                const auto secs = number();
                if (!secs)
                    return std::nullopt;
                seconds += *secs;
            }
        }
        return sign * seconds;
    }

    // Parses one of Mm.w.d, Jn or n, each optionally followed by /time. Week 5 stands for the last
    // such weekday and day 0 for Sunday. d needs no lower bound because number never returns a
    // negative value.
    bool rule(FooterRule &r)
    {
        if (eat('M')) {
            r.kind = 'M';
            const auto m = number();
            if (!m || !eat('.'))
                return false;
            const auto w = number();
            if (!w || !eat('.'))
                return false;
            const auto d = number();
            if (!d || *m < 1 || *m > 12 || *w < 1 || *w > 5 || *d > 6)
                return false;
            r.month = static_cast<int>(*m);
            r.week = static_cast<int>(*w);
            r.weekday = static_cast<int>(*d);
        } else {
            // With no 'J' prefix, the plain zero-based day form is assumed. Its range is not
            // checked.
            r.kind = eat('J') ? 'J' : 'n';
            const auto n = number();
            if (!n)
                return false;
            r.day = static_cast<int>(*n);
        }
        if (eat('/')) {
            const auto t = signedTime();
            if (!t)
                return false;
            r.time = *t;
        }
        return true;
    }

    const std::string &m_s;
    std::size_t m_at = 0;
};

// Local seconds since the epoch at which the rule falls in the given year.
std::int64_t ruleLocalTime(const FooterRule &r, std::int64_t year)
{
    std::int64_t days = daysFromCivil(year, 1, 1);
    if (r.kind == 'J') {
        // Julian days skip February 29, so in a leap year days from J60 (March 1) on move one day
        // later. J60 in 2024 lands on day index 60, which is March 1.
        days += r.day - 1 + (isLeapYear(year) && r.day >= 60 ? 1 : 0);
    } else if (r.kind == 'n') {
        days += r.day;
    } else {
        const std::int64_t first = daysFromCivil(year, static_cast<unsigned>(r.month), 1);
        // Weekday 0..6 with Sunday as 0. Day 0 gives (0 + 11) % 7 = 4, Thursday. The +11 keeps the
        // sum positive for days before 1970, where % gives negative results.
        const int firstWeekday = static_cast<int>(((first % 7) + 11) % 7); // 1970-01-01 was a Thursday
        // First matching weekday plus whole weeks. For M3.5.0 in 2024, March 1 is a Friday (5), so
        // 1 + 2 + 28 = 31, Sunday March 31.
        int dayOfMonth = 1 + (r.weekday - firstWeekday + 7) % 7 + (r.week - 1) * 7;
        // When a fifth occurrence does not exist, it steps back one week to the last one.
        while (dayOfMonth > static_cast<int>(daysInMonth(year, static_cast<unsigned>(r.month))))
            dayOfMonth -= 7;
        days = first + dayOfMonth - 1;
    }
    // The time is added as it stands, so a negative value or one past 24 h moves the result into a
    // neighbouring day.
    return days * kSecondsPerDay + r.time;
}

// Every offset in effect from 1970 to 2037, as transitions after the zone's
// initial offset. False if the zone's footer cannot be read.
bool transitionsUpTo(const ZoneData &zone, std::int64_t limit, std::vector<Transition> &out)
{
    // Explicit transitions are always kept. Rule transitions are added only after the last
    // explicit one and only if the footer has daylight saving.
    out = zone.transitions;
    const std::int64_t last = out.empty() ? std::numeric_limits<std::int64_t>::min() : out.back().at;
    if (zone.footer.empty() || last >= limit)
        return true;
    const std::optional<Footer> footer = FooterParser(zone.footer).parse();
    if (!footer)
        return false;
    if (!footer->hasDaylight)
        return true;
    std::vector<Transition> added;
    // Starting no later than 1969 puts a rule transition before 1970 into the list, so offsetAt
    // has the right offset at the first instants of 1970 even in a zone that entered daylight time
    // the year before.
    const std::int64_t firstYear = out.empty() ? 1969 : std::max<std::int64_t>(1969, yearOf(last));
    for (std::int64_t year = firstYear; year <= yearOf(limit); ++year) {
        // Start times are given in standard local time and end times in daylight local time, so
        // each is turned into UTC with the offset it is stated in. For CET in 2024, 02:00 local on
        // March 31 minus 3600 gives 01:00 UTC, as in the Rome rows below.
        added.push_back({ruleLocalTime(footer->start, year) - footer->standardOffset, footer->daylightOffset});
        added.push_back({ruleLocalTime(footer->end, year) - footer->daylightOffset, footer->standardOffset});
    }
    // In southern zones the end of daylight time comes earlier in the calendar year than its
    // start, so the list is sorted before it is appended.
    std::sort(added.begin(), added.end(), [](const Transition &a, const Transition &b) { return a.at < b.at; });
    for (const Transition &t : added)
        if (t.at > last && t.at < limit)
            out.push_back(t);
    return true;
}

// Needs transitions in ascending order of at. upper_bound finds the first transition strictly
// later than the instant, so a transition's own second already has its new offset. Before any
// transition, the initial offset applies.
std::int32_t offsetAt(const ZoneData &zone, const std::vector<Transition> &transitions, std::int64_t instant)
{
    const auto after = std::upper_bound(transitions.begin(), transitions.end(), instant,
                                        [](std::int64_t t, const Transition &tr) { return t < tr.at; });
    return after == transitions.begin() ? zone.initialOffset : std::prev(after)->offset;
}

// ---- The zones -------------------------------------------------------------

// Every zone name of the database: the TZif files under the zone folder,
// without the posix/ and right/ copies and the two aliases of other
// settings (localtime, the system's own zone; posixrules, the rule source
// for bare POSIX strings).
QStringList zoneNames()
{
    QStringList names;
    const QDir root(kZoneRoot);
    // Links and copies make several names resolve to the same data. The test counts distinct files
    // separately through canonicalFilePath.
    QDirIterator it(kZoneRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = root.relativeFilePath(path);
        if (name.startsWith(QLatin1String("posix/")) || name.startsWith(QLatin1String("right/"))
            || name == QLatin1String("localtime") || name == QLatin1String("posixrules"))
            continue;
        if (isTzif(path))
            names.append(name);
    }
    // Sorted so that the warnings and the order of zones are the same from run to run.
    names.sort();
    return names;
}

// Seconds since the epoch of the local date and time of a reading, counted as
// if they were UTC.
std::int64_t localSeconds(const sky::ClockReading &r)
{
    // 2024-03-31 03:00:00 gives the local seconds of that time. Subtracting the reading's offset
    // of 7200 gives the instant of 01:00 UTC.
    return daysFromCivil(r.year, static_cast<unsigned>(r.month), static_cast<unsigned>(r.day)) * kSecondsPerDay
           + r.hour * 3600 + r.minute * 60 + r.second;
}

sky::ClockReading utcReadingAt(std::int64_t instant)
{
    std::time_t t = static_cast<std::time_t>(instant);
    std::tm fields{};
    gmtime_r(&t, &fields);
    sky::ClockReading r;
    r.year = fields.tm_year + 1900;
    r.month = fields.tm_mon + 1;
    r.day = fields.tm_mday;
    r.hour = fields.tm_hour;
    r.minute = fields.tm_min;
    r.second = fields.tm_sec;
    return r;
}

// Seconds since the epoch of "yyyy-MM-dd HH:mm:ss" in UTC.
std::int64_t secondsOf(const QString &utc)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Expects exactly the layout used in the test table. Any field that fails to parse stays 0.
    std::sscanf(utc.toLatin1().constData(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    return daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * kSecondsPerDay + h * 3600 + mi * 60 + s;
}

QString describe(const sky::ClockReading &r)
{
    // Uses the same layout as secondsOf and the table's local column, so readingAtChosenInstants
    // can compare the text directly.
    return QString::asprintf("%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(r.year), r.month, r.day, r.hour,
                             r.minute, r.second);
}

// What the reading of an instant must satisfy. Empty when it does.
QString readingFault(std::int64_t instant, const sky::ClockReading &r, std::optional<std::int32_t> expectedOffset)
{
    // The checks run in order, and only the first failure is reported. A missing expectedOffset
    // skips the offset check.
    if (expectedOffset && r.utcOffsetSeconds != *expectedOffset)
        return QStringLiteral("offset %1 s, the zone has %2 s").arg(r.utcOffsetSeconds).arg(*expectedOffset);

    // UT as the tick forms it: the local time of day minus the offset, in
    // hours from 0h UT of the local date.
    const std::int64_t localMidnight =
        daysFromCivil(r.year, static_cast<unsigned>(r.month), static_cast<unsigned>(r.day)) * kSecondsPerDay;
    // ut may be negative or 24 h and more when the local date differs from the UTC date. In
    // Kiritimati, 02:00 local at +14 h gives -12 h, and the instant is also 12 h before the local
    // midnight.
    const double lt = (r.hour * 3600 + r.minute * 60 + r.second) / kSecondsPerHour;
    const double ut = lt - r.utcOffsetSeconds / kSecondsPerHour;
    const double trueUt = static_cast<double>(instant - localMidnight) / kSecondsPerHour;
    // Checks both the exact seconds and the floating-point hours, so a rounding error in the hour
    // form cannot hide behind an exact integer match.
    if (localSeconds(r) - r.utcOffsetSeconds != instant || std::fabs(ut - trueUt) > 1e-9)
        return QStringLiteral("UT %1 h from the local date, the instant is %2 h").arg(ut, 0, 'f', 6).arg(trueUt, 0, 'f', 6);

    const double local = sky::computeSkyFigures(r, 0.0).smgt;
    const double utc = sky::computeSkyFigures(utcReadingAt(instant), 0.0).smgt;
    // remainder wraps the difference into -12..12 h, so readings on either side of 0h sidereal
    // still compare as close.
    if (std::fabs(std::remainder(local - utc, 24.0)) > kSiderealTolerance)
        return QStringLiteral("SMGT %1 h, at UTC %2 h").arg(local, 0, 'f', 6).arg(utc, 0, 'f', 6);
    return {};
}

} // namespace

// Both tests depend on setZone being called before each reading, because localReadingAt is given
// only the instant.
class SystemClockZonesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyZoneAroundEveryOffsetChange();
    void readingAtChosenInstants_data();
    void readingAtChosenInstants();

private:
    SavedZone m_savedZone;
};

// Tests are skipped, not failed, on systems without the zone database. zone1970.tab is also needed
// by the first test.
void SystemClockZonesTest::initTestCase()
{
    if (!QFileInfo(kZoneRoot + QStringLiteral("/zone1970.tab")).isFile())
        QSKIP("no time-zone database (tzdata) in /usr/share/zoneinfo");
}

void SystemClockZonesTest::everyZoneAroundEveryOffsetChange()
{
    const QStringList names = zoneNames();

    // The walk finds every zone that the database lists.
    QFile table(kZoneRoot + QStringLiteral("/zone1970.tab"));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int listed = 0;
    while (!table.atEnd()) {
        // The third tab-separated column of each data line is a zone name. Every one must be among
        // the files zoneNames found.
        const QByteArray line = table.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> columns = line.split('\t');
        QVERIFY2(columns.size() >= 3, line.constData());
        QVERIFY2(names.contains(QString::fromLatin1(columns[2])), columns[2].constData());
        ++listed;
    }
    // A lower bound on the table's size that catches a truncated or unreadable table.
    QVERIFY(listed > 300);

    const std::int64_t from = daysFromCivil(1970, 1, 1) * kSecondsPerDay;
    const std::int64_t to = daysFromCivil(2038, 1, 1) * kSecondsPerDay;

    QSet<QString> files;
    int zones = 0, transitions = 0, offsetChanges = 0, instants = 0, mismatches = 0;
    QStringList unreadable;
    for (const QString &name : names) {
        const QString path = kZoneRoot + QLatin1Char('/') + name;
        const std::optional<ZoneData> zone = readTzif(path);
        std::vector<Transition> changes;
        // Files with leap-second records count as unreadable, which makes the test fail. In such
        // files, transition times do not count seconds the way gmtime_r does.
        if (!zone || zone->hasLeapSeconds || !transitionsUpTo(*zone, to, changes)) {
            unreadable.append(name);
            continue;
        }
        ++zones;
        files.insert(QFileInfo(path).canonicalFilePath());
        setZone(name.toLatin1());

        for (const Transition &change : changes) {
            if (change.at < from || change.at >= to)
                continue;
            ++transitions;
            // Both the second before the change and the change itself are read. A transition that
            // keeps the offset, changing only the type, is still read but is not counted as an
            // offset change.
            const std::int32_t before = offsetAt(*zone, changes, change.at - 1);
            const std::int32_t after = offsetAt(*zone, changes, change.at);
            if (before != after)
                ++offsetChanges;
            for (const auto &[instant, offset] : {std::pair{change.at - 1, before}, std::pair{change.at, after}}) {
                ++instants;
                const sky::ClockReading reading = platform::localReadingAt(static_cast<std::time_t>(instant));
                const QString fault = readingFault(instant, reading, offset);
                if (fault.isEmpty())
                    continue;
                // Only the first 20 mismatches are printed, but all of them are counted for the
                // final comparison.
                if (++mismatches <= 20)
                    qWarning("%s at %s UTC: read %s, %s", qPrintable(name),
                             qPrintable(describe(utcReadingAt(instant))), qPrintable(describe(reading)),
                             qPrintable(fault));
            }
        }
    }
    qInfo("%d zones (%lld distinct zone files), %d transitions with %d offset changes from 1970 to 2037, "
          "%d instants read, %d mismatches",
          zones, static_cast<long long>(files.size()), transitions, offsetChanges, instants, mismatches);

    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char(' '))));
    // The loop counts links as separate zones, so it must reach at least the number of zones the
    // table lists.
    QVERIFY(zones >= listed);
    QVERIFY(offsetChanges > 10000);
    QCOMPARE(mismatches, 0);
}

void SystemClockZonesTest::readingAtChosenInstants_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("utc");      // the instant
    QTest::addColumn<QString>("local");    // the expected reading
    QTest::addColumn<int>("offsetMinutes"); // the expected offset, east positive

    // Rows around 01:00 UTC test both sides of each boundary. At spring forward, 02:00 to 02:59
    // local never appears. At fall back, 02:00 local occurs twice with different offsets.
    QTest::newRow("Rome, standard time") << QByteArray("Europe/Rome") << "2024-01-15 12:00:00" << "2024-01-15 13:00:00" << 60;
    QTest::newRow("Rome, summer time") << QByteArray("Europe/Rome") << "2024-07-15 12:00:00" << "2024-07-15 14:00:00" << 120;
    QTest::newRow("Rome, an hour before spring forward") << QByteArray("Europe/Rome") << "2024-03-31 00:00:00" << "2024-03-31 01:00:00" << 60;
    QTest::newRow("Rome, last second before spring forward") << QByteArray("Europe/Rome") << "2024-03-31 00:59:59" << "2024-03-31 01:59:59" << 60;
    QTest::newRow("Rome, first second after spring forward") << QByteArray("Europe/Rome") << "2024-03-31 01:00:00" << "2024-03-31 03:00:00" << 120;
    QTest::newRow("Rome, an hour after spring forward") << QByteArray("Europe/Rome") << "2024-03-31 02:00:00" << "2024-03-31 04:00:00" << 120;
    QTest::newRow("Rome, 02:00 before fall back") << QByteArray("Europe/Rome") << "2024-10-27 00:00:00" << "2024-10-27 02:00:00" << 120;
    QTest::newRow("Rome, last second before fall back") << QByteArray("Europe/Rome") << "2024-10-27 00:59:59" << "2024-10-27 02:59:59" << 120;
    QTest::newRow("Rome, 02:00 again after fall back") << QByteArray("Europe/Rome") << "2024-10-27 01:00:00" << "2024-10-27 02:00:00" << 60;
    QTest::newRow("Rome, an hour after fall back") << QByteArray("Europe/Rome") << "2024-10-27 02:00:00" << "2024-10-27 03:00:00" << 60;
    QTest::newRow("Kolkata, half-hour zone") << QByteArray("Asia/Kolkata") << "2024-06-01 12:00:00" << "2024-06-01 17:30:00" << 330;
    QTest::newRow("Kathmandu, 45-minute zone") << QByteArray("Asia/Kathmandu") << "2024-06-01 12:00:00" << "2024-06-01 17:45:00" << 345;
    // Lord Howe moves by half an hour, and Troll by two hours from UTC. Both catch a reader that
    // assumes a one-hour daylight step.
    QTest::newRow("Lord Howe, summer time of half an hour") << QByteArray("Australia/Lord_Howe") << "2024-01-15 12:00:00" << "2024-01-15 23:00:00" << 660;
    QTest::newRow("Lord Howe, standard time") << QByteArray("Australia/Lord_Howe") << "2024-07-15 12:00:00" << "2024-07-15 22:30:00" << 630;
    QTest::newRow("Lord Howe, last second of summer time") << QByteArray("Australia/Lord_Howe") << "2024-04-06 14:59:59" << "2024-04-07 01:59:59" << 660;
    QTest::newRow("Lord Howe, back half an hour") << QByteArray("Australia/Lord_Howe") << "2024-04-06 15:00:00" << "2024-04-07 01:30:00" << 630;
    QTest::newRow("Troll, standard time is UTC") << QByteArray("Antarctica/Troll") << "2024-01-15 12:00:00" << "2024-01-15 12:00:00" << 0;
    QTest::newRow("Troll, last second before two-hour summer time") << QByteArray("Antarctica/Troll") << "2024-03-31 00:59:59" << "2024-03-31 00:59:59" << 0;
    QTest::newRow("Troll, two-hour summer time begins") << QByteArray("Antarctica/Troll") << "2024-03-31 01:00:00" << "2024-03-31 03:00:00" << 120;
    QTest::newRow("Troll, summer time") << QByteArray("Antarctica/Troll") << "2024-07-15 12:00:00" << "2024-07-15 14:00:00" << 120;
    QTest::newRow("Kiritimati, the local date a day ahead") << QByteArray("Pacific/Kiritimati") << "2024-07-15 12:00:00" << "2024-07-16 02:00:00" << 840;
    QTest::newRow("Pago Pago, the local year behind") << QByteArray("Pacific/Pago_Pago") << "2024-01-01 05:00:00" << "2023-12-31 18:00:00" << -660;
    // A zone name with no file and an empty setting are both expected to read as UTC with offset
    // 0.
    QTest::newRow("unknown zone reads UTC") << QByteArray("Nowhere/Atlantis") << "2024-07-15 12:00:00" << "2024-07-15 12:00:00" << 0;
    QTest::newRow("empty TZ reads UTC") << QByteArray("") << "2024-07-15 12:00:00" << "2024-07-15 12:00:00" << 0;
}

void SystemClockZonesTest::readingAtChosenInstants()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, utc);
    QFETCH(QString, local);
    QFETCH(int, offsetMinutes);

    const std::int64_t instant = secondsOf(utc);

    setZone(tz);
    // The reading is checked three times: as text, as an offset, and through the full readingFault
    // test with that offset expected.
    const sky::ClockReading reading = platform::localReadingAt(static_cast<std::time_t>(instant));
    QCOMPARE(describe(reading), local);
    QCOMPARE(reading.utcOffsetSeconds, offsetMinutes * 60);
    const QString fault = readingFault(instant, reading, offsetMinutes * 60);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_GUILESS_MAIN(SystemClockZonesTest)
#include "tst_SystemClock_zones.moc"
