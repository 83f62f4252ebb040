// A process that ends by exit() (Xlib's own I/O error handler does so from
// inside the call that noticed the lost display) while the kit's worker
// threads are at work, or done and not yet joined, ends with its exit code:
// no thread is left joinable when the statics go (std::terminate), nothing
// is destroyed under a thread still using it, and nothing waits without end.
// Each case runs in a child process of its own.
#include "archive/stream.h"
#include "platform/core/backend.h"
#include "platform/core/image_prefetch.h"
#include "platform/core/movie_prefetch.h"
#include "platform/core/snd_kit.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/temp_dir.h"
#include "tools/movie_synth.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The children end without the kit's teardown, so SDL still holds what it
// frees at SDL_Quit: their leak check (sanitizer runs) is not what is tested.
bool gInChild = false;
extern "C" int __lsan_is_turned_off()
{
    return gInChild ? 1 : 0;
}

namespace {

constexpr int kExitCode = 42;
constexpr auto kPatience = std::chrono::seconds(20);

std::vector<PrefetchImage> WriteImages(const TempDir& dir, int count, int size)
{
    std::vector<PrefetchImage> images;
    for (int i = 0; i < count; ++i) {
        std::string path = dir.Path() + "/img" + std::to_string(i) + ".png";
        EXPECT_TRUE(WriteTestPng(path, size, size, 0x10203000u + static_cast<uint32_t>(i)));
        images.push_back({"KEY" + std::to_string(i), path});
    }
    return images;
}

// The sound device as the real backend opens it: on a thread of its own.
void OpenSoundOnItsThread()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    KitSetBackend(&TheSdlBackend());
    SndOpenDevice();
}

struct Case {
    const char* name;
    std::function<void(const TempDir&)> start;  // in the child, before exit()
};

// How the child ended: "exit N", "signal N" or "hung".
std::string EndOfChild(const Case& c, const TempDir& dir)
{
    pid_t child = fork();
    if (child == 0) {
        gInChild = true;
        c.start(dir);
        std::exit(kExitCode);
    }
    if (child < 0)
        return "no fork";
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return "hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

TEST(ExitWithThreads, EndsWithItsExitCodeWhateverTheWorkersAreDoing)
{
    TempDir dir;
    std::string movieError;
    MovieSynthSpec movie;
    movie.width = 64;
    movie.height = 48;
    movie.lengthMs = 1000;
    ASSERT_TRUE(WriteSynthMovie(dir.Path() + "/movie.wmv", movie, movieError)) << movieError;
    dir.WriteFile("loose.bin", std::string(300000, 'x'));

    const Case cases[] = {
        {"images being read and decoded",
         [](const TempDir& d) {
             ImagePrefetchRequest(WriteImages(d, 16, 512));
             ImagePrefetchStart();
         }},
        {"images decoded, workers not joined",
         [](const TempDir& d) {
             std::vector<PrefetchImage> images = WriteImages(d, 3, 64);
             ImagePrefetchRequest(images);
             ImagePrefetchStart();
             int32_t w = 0, h = 0;
             std::vector<uint8_t> rgba;
             for (const PrefetchImage& image : images)
                 ImagePrefetchTake(image.key, w, h, rgba);
         }},
        {"sound device opening", [](const TempDir&) { OpenSoundOnItsThread(); }},
        {"sound device opened, opener not joined",
         [](const TempDir&) {
             OpenSoundOnItsThread();
             std::this_thread::sleep_for(std::chrono::milliseconds(200));
         }},
        {"sound device pulling the mixer",
         [](const TempDir&) {
             OpenSoundOnItsThread();
             SndBeginPass();
             std::this_thread::sleep_for(std::chrono::milliseconds(100));
         }},
        {"movie opening", [](const TempDir& d) { MoviePrefetchRequest("MOVIE", d.Path() + "/movie.wmv"); }},
        {"movie opened, not taken",
         [](const TempDir& d) {
             MoviePrefetchRequest("MOVIE", d.Path() + "/movie.wmv");
             std::this_thread::sleep_for(std::chrono::milliseconds(200));
         }},
        {"movie module loading", [](const TempDir&) { MoviePrefetchModule(false); }},
        {"file open with its read-ahead thread",
         [](const TempDir&) {
             uint32_t file = StreamOpen("loose.bin", 1, 0, 0);
             char byte = 0;
             StreamRead(&byte, 1, 1, file);
         }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndOfChild(c, dir), "exit " + std::to_string(kExitCode)) << c.name;
}

}  // namespace
