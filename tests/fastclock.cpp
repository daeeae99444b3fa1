// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that runs fast, loaded into a program with LD_PRELOAD: the wall
// clock (time, gettimeofday, clock_gettime on CLOCK_REALTIME) advances
// TOLMIRA_CLOCK_SPEED times faster than the real one from the moment the
// program starts, so that a system test sees in seconds what takes hours.
// The monotonic clocks, which timers count by, run as they are.
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/time.h>

namespace {

using ClockGettime = int (*)(clockid_t, timespec *);

ClockGettime realClockGettime()
{
    static const auto real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

double speed()
{
    static const double factor = [] {
        const char *text = std::getenv("TOLMIRA_CLOCK_SPEED");
        const double value = text ? std::atof(text) : 1.0;
        return value > 0.0 ? value : 1.0;
    }();
    return factor;
}

// The real wall clock in nanoseconds.
long long realNow()
{
    timespec t{};
    realClockGettime()(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long fastNow()
{
    static const long long start = realNow();
    const long long now = realNow();
    return start + static_cast<long long>(static_cast<double>(now - start) * speed());
}

} // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec *t)
{
    if (clock != CLOCK_REALTIME && clock != CLOCK_REALTIME_COARSE)
        return realClockGettime()(clock, t);
    const long long now = fastNow();
    t->tv_sec = static_cast<time_t>(now / 1000000000LL);
    t->tv_nsec = static_cast<long>(now % 1000000000LL);
    return 0;
}

int gettimeofday(struct timeval *tv, void *)
{
    const long long now = fastNow();
    tv->tv_sec = static_cast<time_t>(now / 1000000000LL);
    tv->tv_usec = static_cast<suseconds_t>(now % 1000000000LL / 1000);
    return 0;
}

time_t time(time_t *out)
{
    const time_t now = static_cast<time_t>(fastNow() / 1000000000LL);
    if (out)
        *out = now;
    return now;
}

} // extern "C"
