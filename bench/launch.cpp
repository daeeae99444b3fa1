// SPDX-License-Identifier: GPL-3.0-or-later
// bench_launch PROGRAM [ARGS...]: prints the monotonic clock (the clock of
// Qt's "%{time boot}" message field) as "start <seconds>" on standard error,
// then replaces itself with PROGRAM, which therefore keeps this process's id.
// bench/run takes the time of the first frame against this start.
#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "start %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stderr);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
