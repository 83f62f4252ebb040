// A file-size limit (ulimit -f) for the tests of writes past it. While the
// guard lives, no file grows past `bytes` and SIGXFSZ is ignored, as the
// game ignores it: a write that would cross the limit stops short at it,
// and the next fails with EFBIG. Output the test captures goes to a file
// too, so the limit must leave room for it.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    struct sigaction oldAction_{};
};
