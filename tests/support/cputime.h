#pragma once
// The processor time the calling thread has used, in milliseconds: what a
// test's own work took, which a busy machine stretches far less than the
// wall clock.
#include <ctime>

inline double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}
