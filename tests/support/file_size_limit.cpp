/*
 * Lowers the soft file-size limit and ignores SIGXFSZ, keeping the old limit and handler, and puts
 * both back when the guard is destroyed.
 */
#include "tests/support/file_size_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &oldAction_);
    getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit changes; the hard limit keeps its old value, so the old limit can be
    // restored.
    const rlimit limit{bytes, old_.rlim_max};
    // Without the limit the test would prove nothing.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ADD_FAILURE() << "no file-size limit: " << std::strerror(errno);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &old_);
    sigaction(SIGXFSZ, &oldAction_, nullptr);
}
