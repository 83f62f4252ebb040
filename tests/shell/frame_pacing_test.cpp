#include "platform/kit.h"
#include "services/game.h"
#include "tests/shell/fake_play.h"
#include "tests/support/kit_fixture.h"

#include <climits>
#include <numeric>

namespace {

class FramePacingTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ResetGameObjects();
        null().SetClock(1000);
    }

    // One pass's pacing after workMs of work; returns how long it slept.
    int32_t Pass(int32_t workMs)
    {
        null().SetClock(null().NowMs() + workMs);
        const int64_t before = null().NowMs();
        gGame.WaitNextFrame();
        return static_cast<int32_t>(null().NowMs() - before);
    }

    std::vector<int32_t> Passes(int count, int32_t workMs)
    {
        std::vector<int32_t> sleeps;
        for (int i = 0; i < count; ++i)
            sleeps.push_back(Pass(workMs));
        return sleeps;
    }

    int32_t CycleSum() const { return std::accumulate(gGame.frameMs, gGame.frameMs + 60, 0); }
};

}  // namespace

TEST_F(FramePacingTest, TenMillisecondsOfWorkSettleAtSixtyFramesASecond)
{
    std::vector<int32_t> sleeps = Passes(60, 10);
    // The very first pass does not wait; then the 1000/60 ms grid.
    EXPECT_EQ(std::vector<int32_t>(sleeps.begin(), sleeps.begin() + 7),
              (std::vector<int32_t>{0, 6, 7, 7, 6, 7, 7}));
    for (size_t i = 1; i < sleeps.size(); ++i)
        EXPECT_TRUE(sleeps[i] == 6 || sleeps[i] == 7) << i;
    // The first cycle's first entry is the raw tick: the first average is off.
    EXPECT_EQ(gGame.frameMs[0], 1010);

    for (int cycle = 0; cycle < 2; ++cycle) {
        sleeps = Passes(60, 10);
        for (int32_t s : sleeps)
            EXPECT_TRUE(s == 6 || s == 7);
        EXPECT_EQ(CycleSum(), 1000);
        EXPECT_GE(gGame.averageFrameMs, 16.6);
        EXPECT_LE(gGame.averageFrameMs, 16.7);
    }
    gGame.DrawFps(580, 470);
    auto text = Calls(KitOp::FntDrawFormat);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "60.0 fps");
}

TEST_F(FramePacingTest, ALatePassIsCaughtUpWithoutSleepingAndNothingIsSkipped)
{
    Passes(60, 10);
    std::vector<int32_t> sleeps = Passes(10, 10);
    const int32_t cycleStart = gGame.cycleStartMs;
    const int32_t indexBefore = gGame.frameIndex;
    sleeps.push_back(Pass(200));
    EXPECT_EQ(gGame.frameIndex, indexBefore + 1);
    for (int i = 11; i < 60; ++i)
        sleeps.push_back(Pass(10));

    // Passes 10 to 37 run back to back; pass 38 is on the grid again.
    for (int i = 10; i <= 37; ++i)
        EXPECT_EQ(sleeps[i], 0) << i;
    EXPECT_EQ(sleeps[38], 3);
    for (int i = 39; i < 60; ++i)
        EXPECT_TRUE(sleeps[i] == 6 || sleeps[i] == 7) << i;
    EXPECT_EQ(gGame.frameIndex, 0);
    EXPECT_EQ(CycleSum(), 1000);

    Pass(10);
    EXPECT_EQ(gGame.cycleStartMs, cycleStart + 1000);
}

// A stall of more than a second: the rest of the cycle and the next frame 0
// run without sleeping, frame 0 takes a new cycle start, and pacing resumes
// from frame 1.
TEST_F(FramePacingTest, AStallLongerThanASecondStartsANewCycle)
{
    Passes(60, 10);
    Passes(10, 10);
    std::vector<int32_t> sleeps = Passes(1, 1500);
    for (int32_t s : Passes(50, 10))
        sleeps.push_back(s);
    for (int32_t s : sleeps)
        EXPECT_EQ(s, 0);
    EXPECT_EQ(gGame.frameIndex, 1);
    EXPECT_EQ(gGame.cycleStartMs, static_cast<int32_t>(null().NowMs()));
    EXPECT_EQ(Pass(10), 6);
}

// The grid time rounds to single precision like all of the game's
// arithmetic: a billion milliseconds in, frame 59 is due at +960, not +983.
TEST_F(FramePacingTest, TheGridRoundsToSinglePrecision)
{
    gGame.frameIndex = 59;
    gGame.cycleStartMs = 1000000000;
    gLastFrameTick = 999999990;
    null().SetClock(1000000000);
    gGame.WaitNextFrame();
    EXPECT_EQ(null().NowMs(), 1000000960);
}

TEST_F(FramePacingTest, AWrapOfTheTickCounterKeepsThePace)
{
    gGame.cycleStartMs = INT32_MAX - 995;
    gLastFrameTick = INT32_MAX - 20;
    null().SetClock(INT32_MAX - 5);
    gGame.WaitNextFrame();
    EXPECT_EQ(null().NowMs(), int64_t{INT32_MAX} + 5);
    EXPECT_EQ(gGame.frameMs[0], 25);
    EXPECT_EQ(gGame.cycleStartMs, INT32_MIN + 4);
}

TEST_F(FramePacingTest, NoFrameRateTextBeforeTheFirstCycleEnds)
{
    for (int i = 0; i < 59; ++i) {
        Pass(10);
        gGame.DrawFps(580, 470);
    }
    EXPECT_TRUE(Calls(KitOp::FntDrawFormat).empty());
    Pass(10);
    gGame.DrawFps(580, 470);
    EXPECT_EQ(Calls(KitOp::FntDrawFormat).size(), 1u);
}

TEST_F(FramePacingTest, TheFrameRateTextTurnsBlueBelowThirty)
{
    const uint32_t white = GfxColor(255, 255, 255), blue = GfxColor(89, 89, 255);
    const struct {
        int32_t cycleSum;
        const char* text;
        uint32_t color;
    } cases[] = {
        {1000, "60.0 fps", white},
        {2000, "30.0 fps", white},
        {2001, "30.0 fps", blue},  // 29.985 fps
        {2004, "29.9 fps", blue},
    };
    gGame.fonts.Register("FPSFONT", 77);
    for (const auto& c : cases) {
        KitTraceClear();
        double sum = c.cycleSum;
        gGame.averageFrameMs = sum / 60.0;
        gGame.DrawFps(580, 470);
        auto text = Calls(KitOp::FntDrawFormat);
        ASSERT_EQ(text.size(), 1u) << c.cycleSum;
        EXPECT_EQ(text[0].text, c.text) << c.cycleSum;
        EXPECT_EQ(static_cast<uint32_t>(text[0].Arg(2)), c.color) << c.cycleSum;
        EXPECT_EQ(text[0].IntArg(0), 580);
        EXPECT_EQ(text[0].IntArg(1), 470);
        EXPECT_EQ(text[0].IntArg(3), 77);
    }
}
