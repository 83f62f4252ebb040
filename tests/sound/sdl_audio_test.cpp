// The SDL sound device (SDL's dummy driver in CI): its own thread pulls the
// mixer, and the game thread's arithmetic mode is left as it was.
#include "platform/core/mixer.h"
#include "platform/fpu.h"
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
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
