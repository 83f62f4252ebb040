// Stage 10's backgrounds: one still picture bobbing slowly up and down, and
// behind every spell card a picture with two layers drifting down and to the
// left over it, the slower one multiplied, the faster one glowing.
#include "stages/stage10/stage10.h"

#include "platform/kit.h"
#include "play/pause_menu.h"
#include "services/numeric.h"

#include <cmath>

int32_t gStage10BobFrame = 0;

namespace {

constexpr int32_t kLoadClock = 1;
constexpr int32_t kCentreX = 224;

constexpr const char* kSpellPaths[] = {"GAMEDATA/img/back/spell/back10-1.png",
                                       "GAMEDATA/img/back/spell/back10-2.png",
                                       "GAMEDATA/img/back/spell/back10-3.png"};
constexpr double kScrollWrap = 1024.0;
constexpr int32_t kTile = 512;

// The picture's centre: 50 pixels either side of 240, a turn in 3600 frames.
int32_t BobY(int32_t frame)
{
    return ToInt32(240 + 50 * std::sin(frame * 0.1 * kDegToRad));
}

// The slow layer: a 2 x 2 tiling at half the scroll.
void DrawSlowLayer(int32_t image, double s)
{
    for (int32_t a = 0; a <= kTile; a += kTile) {
        for (int32_t b = 0; b >= -kTile; b -= kTile)
            GfxDrawImage(ToInt32(a - s * 0.5), ToInt32(s * 0.5 + b), image, 0);
    }
}

// The fast layer: a 3 x 3 tiling at the full scroll.
void DrawFastLayer(int32_t image, double s)
{
    for (int32_t a = 0; a <= 2 * kTile; a += kTile) {
        for (int32_t b = 0; b >= -2 * kTile; b -= kTile)
            GfxDrawImage(ToInt32(a - s), ToInt32(s + b), image, 0);
    }
}

}  // namespace

void Stage10DrawBackground(StageState& stage)
{
    if (stage.stageClock == kLoadClock) {
        stage.movie = GfxLoadImage("GameData/movie/stage10.png", 0);
        gStage10BobFrame = 0;
    }
    GfxDrawImageRotated(kCentreX, BobY(gStage10BobFrame), 1.0, 0.0, stage.movie, 0, 0);
    if (!PlayPaused())
        ++gStage10BobFrame;
}

void Stage10DrawSpellBackground(Boss& boss)
{
    DrawSpellPicture(boss, kSpellPaths, 3, 0);
    const double s = boss.spellBackScroll;
    GfxSetBlendMode(KitBlendMultiply, 1);
    DrawSlowLayer(boss.spellBackImages[1], s);
    GfxSetBlendMode(KitBlendAdd, 255);
    DrawFastLayer(boss.spellBackImages[2], s);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, kScrollWrap);
}
