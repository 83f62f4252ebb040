// The digest log under a file-size limit: a write that fails, while the
// play runs or only when the log is closed, is said once with its reason,
// the log writes nothing more, and its close reports the failure.
#include "tests/support/temp_dir.h"
#include "tools/harness/play_digest_log.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// A soft file-size limit for the test's writes; SIGXFSZ is ignored so that
// a write past it fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace

TEST(PlayDigestLogTest, AWriteThatFailsIsSaidOnceAndTheLogStops)
{
    const struct {
        const char* name;
        rlim_t limit;
        int32_t frames;
        bool failedBeforeClose;  // the stream's buffer met the limit
    } cases[] = {
        {"full while the play runs", 1000, 2000, true},
        {"full at the close", 2000, 100, false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.Path() + "/" + std::to_string(c.limit) + ".txt";
        PlayDigestLog log;
        ASSERT_TRUE(log.Open(path)) << c.name;
        testing::internal::CaptureStderr();
        bool closed = true;
        {
            FileSizeLimit limit(c.limit);
            for (int32_t f = 0; f < c.frames; ++f)
                log.Write();
            EXPECT_EQ(log.Failed(), c.failedBeforeClose) << c.name;
            closed = log.Close();
        }
        EXPECT_FALSE(closed) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Velmoria could not write " + path + ": File too large\n")
            << c.name;
        EXPECT_EQ(std::filesystem::file_size(path), c.limit) << c.name;
        EXPECT_FALSE(log.Open(path)) << c.name << ": the failed log is not started again";
    }
}

// The file cannot be made: said with the reason, nothing is written.
TEST(PlayDigestLogTest, ALogThatCannotBeMadeIsSaid)
{
    TempDir dir;
    dir.MakeDir("digests");
    PlayDigestLog log;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(log.Open(dir.Path() + "/digests"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Velmoria could not write " + dir.Path() + "/digests: Is a directory\n");
    log.Write();
    EXPECT_FALSE(log.Close());
}
