// Frame pacing on a grid of 60 frames a second, and the frame-rate text.
//
// Pass i (1..59) of a cycle ends no earlier than i * 1000/60 ms after the
// cycle's start, and a cycle starts no earlier than one second after the one
// before. A late pass does not sleep; no pass is ever skipped, so passes
// after a late one run back to back until they are on the grid again.
//
// Ticks are signed 32-bit milliseconds; differences are taken modulo 2^32 so
// that they stay right across a wrap of the counter.
#include "services/game.h"

#include "platform/kit.h"
#include "platform/winapi.h"

#include <cstdint>

namespace {

constexpr double kFrameLengthMs = 16.666666666666668;

int32_t TickDiff(int64_t later, int64_t earlier)
{
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

// The grid time of pass frameIndex. Both the product and the sum round to
// single precision, as all of the game's arithmetic does, so far from the
// clock's origin the grid coarsens; that is how the game has always paced.
int64_t GridTickMs(int32_t frameIndex, int32_t cycleStartMs)
{
    double target = frameIndex * kFrameLengthMs + cycleStartMs;
    return static_cast<int64_t>(target);
}

}  // namespace

void Game::WaitNextFrame()
{
    int32_t now = SysGetTickMs();
    int32_t wait = 0;
    if (frameIndex != 0)
        wait = TickDiff(GridTickMs(frameIndex, cycleStartMs), now);
    else if (gLastFrameTick != 0)
        wait = TickDiff(int64_t{cycleStartMs} + 1000, now);
    if (wait > 0)
        WinSleep(wait);

    int32_t t = SysGetTickMs();
    if (frameIndex == 0)
        cycleStartMs = t;
    frameMs[frameIndex] = TickDiff(t, gLastFrameTick);
    gLastFrameTick = t;
    if (frameIndex == kFramesPerCycle - 1) {
        double sum = 0.0;
        for (int32_t ms : frameMs)
            sum += ms;
        averageFrameMs = sum / 60.0;
    }
    frameIndex = (frameIndex + 1) % kFramesPerCycle;
}

void Game::DrawFps(int32_t x, int32_t y)
{
    if (averageFrameMs == 0.0)
        return;
    double fps = 1000.0 / averageFrameMs;
    uint32_t color = fps >= 30.0 ? GfxColor(255, 255, 255) : GfxColor(89, 89, 255);
    FntDrawFormat(x, y, color, fonts.Get("FPSFONT"), "%.1f fps", fps);
}
