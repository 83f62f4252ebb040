// A watchdog for tests of opens that could wait for ever (a FIFO opened for
// reading waits for a writer): while a HangGuard lives, the test process
// ends with a message after the given seconds, so that a regression fails
// its test instead of stalling the suite.
#pragma once

#include <signal.h>
#include <unistd.h>

class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 10)
    {
        signal(SIGALRM, [](int) {
            constexpr char kText[] = "\nHangGuard: the test waited too long (an open blocked?)\n";
            [[maybe_unused]] ssize_t n = write(2, kText, sizeof kText - 1);
            _exit(124);
        });
        alarm(seconds);
    }
    ~HangGuard()
    {
        alarm(0);
        signal(SIGALRM, SIG_DFL);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};
