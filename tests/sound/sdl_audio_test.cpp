// The SDL sound device (SDL's dummy driver in CI): its own thread pulls the
// mixer, and the game thread's arithmetic mode is left as it was.
#include "platform/core/audio_device.h"
#include "platform/core/mixer.h"
#include "platform/core/snd_kit.h"
#include "platform/base/fpu.h"
#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/winapi.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sound.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

TEST(SdlAudioTest, DeviceThreadPullsTheMixerAndLeavesTheGameModeAlone)
{
    ASSERT_TRUE(FpuIsGameMode());
    const uint16_t x87 = FpuControlWord();
    const uint32_t sse = FpuSseControl();
    Mixer mixer;
    if (!TheSdlAudioDevice().Open(mixer))
        GTEST_SKIP() << "no SDL audio device here";
    EXPECT_EQ(FpuControlWord(), x87);
    EXPECT_EQ(FpuSseControl(), sse);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.FramesMixed() < 4096 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(mixer.FramesMixed(), 4096);
    TheSdlAudioDevice().Close();
    EXPECT_EQ(FpuControlWord(), x87);
    EXPECT_EQ(FpuSseControl(), sse);
}

// The whole kit on the SDL backend (under Xvfb in CI): an effect played
// through the device thread ends, and the game thread sees it end.
TEST(SdlAudioTest, KitOnTheSdlBackendHearsAnEffectEnd)
{
    TempDir dir;
    ASSERT_TRUE(WriteTestWav("se/blip.wav", SynthTone(880.0, 50)));
    // The SSE status flags (bits 0..5) may be raised by the drawing device;
    // the control bits must stay.
    constexpr uint32_t kSseFlags = 0x3F;
    const uint16_t x87 = FpuControlWord();
    const uint32_t sse = FpuSseControl() & ~kSseFlags;
    KitSetBackend(&TheSdlBackend());
    SysSetWindowed(1);
    if (SysInit() != 0) {
        KitSetBackend(&TheNullBackend());
        GTEST_SKIP() << "no display here";
    }
    SysSetRunWhileInactive(1);  // other tests' windows may take the focus
    if (std::string(KitAudioDevice()->Name()) != "sdl") {
        SysShutdown();
        KitSetBackend(&TheNullBackend());
        GTEST_SKIP() << "no SDL audio device here";
    }
    int32_t h = SndLoad("se/blip.wav", 3, -1);
    ASSERT_GT(h, 0);
    SndPlay(h, KitPlayOnce, 1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (SysProcessMessages() == 0 && SndIsPlaying(h) == 1 && std::chrono::steady_clock::now() < deadline)
        WinSleep(5);
    EXPECT_EQ(SndIsPlaying(h), 0);
    EXPECT_EQ(FpuControlWord(), x87);
    EXPECT_EQ(FpuSseControl() & ~kSseFlags, sse);
    SysShutdown();
    KitSetBackend(&TheNullBackend());
}

// No sound device: the game runs on, and sounds still end on the clock.
TEST(SdlAudioTest, WithoutADeviceTheKitMixesSilentlyByTheClock)
{
    TempDir dir;
    ASSERT_TRUE(WriteTestWav("se/blip.wav", SynthTone(880.0, 50)));
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    KitSetBackend(&TheSdlBackend());
    SysSetWindowed(1);
    bool started = SysInit() == 0;
    if (started) {
        SysSetRunWhileInactive(1);
        EXPECT_STREQ(KitAudioDevice()->Name(), "silent");
        int32_t h = SndLoad("se/blip.wav", 3, -1);
        SndPlay(h, KitPlayOnce, 1);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (SysProcessMessages() == 0 && SndIsPlaying(h) == 1 && std::chrono::steady_clock::now() < deadline)
            WinSleep(5);
        EXPECT_EQ(SndIsPlaying(h), 0);
        SysShutdown();
    }
    KitSetBackend(&TheNullBackend());
    if (driver)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    if (!started)
        GTEST_SKIP() << "no display here";
}

// Opening the device through ALSA prints nothing but the game's own line,
// whether a sound card is there (nothing) or not (one "sound:" line).
TEST(SdlAudioTest, OpeningThroughAlsaLeavesStderrToTheGame)
{
    TempDir dir;
    const std::string log = dir.Path() + "/stderr.txt";
    pid_t child = fork();
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        if (!std::freopen(log.c_str(), "w", stderr))
            _exit(2);
        Mixer mixer;
        bool opened = TheSdlAudioDevice().Open(mixer);
        if (opened)
            TheSdlAudioDevice().Close();
        std::fflush(stderr);
        _exit(opened ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2);
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (WEXITSTATUS(status) == 0)
        EXPECT_EQ(text, "");
    else
        EXPECT_EQ(text.rfind("sound: ", 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), text.empty() ? std::string::npos : text.size() - 1) << text;
}
