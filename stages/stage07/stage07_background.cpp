// Stage 7's backgrounds: the looping movie behind the field (stage 8 shows
// it too), and behind the spell cards a picture with two scrolling layers:
// the midboss's sliding diagonally, the boss's drifting in a grid.
#include "stages/stage07/stage07.h"
#include "stages/common/stage_movies.h"

#include "platform/kit.h"
#include "services/numeric.h"

namespace {

constexpr int32_t kMovieLoopMs = 6000;
constexpr int32_t kMovieX = -200;
constexpr int32_t kMovieY = -150;

constexpr const char* kMidbossPaths[] = {"GAMEDATA/img/back/spell/back7-1.png",
                                         "GAMEDATA/img/back/spell/back7-2.png",
                                         "GAMEDATA/img/back/spell/back7-3.png"};
constexpr const char* kBossPaths[] = {"GAMEDATA/img/back/spell/back7-4.png", "GAMEDATA/img/back/spell/back7-5.png",
                                      "GAMEDATA/img/back/spell/back7-6.png"};
constexpr double kMidbossWrap = 2560.0;
constexpr double kBossWrap = 1280.0;

void Draw(double x, double y, int32_t image)
{
    GfxDrawImage(ToInt32(x), ToInt32(y), image, 0);
}

// Two layers in rows 440 apart, each drawn twice 512 apart: the first
// additive sliding right, the second multiplied sliding left.
void DrawMidbossLayers(const Boss& boss, double s)
{
    GfxSetBlendMode(KitBlendAdd, 255);
    for (int32_t row = 0; row <= 1320; row += 440) {
        Draw(0.2 * s, row - 0.515625 * s, boss.spellBackImages[1]);
        Draw(0.2 * s - 512, row - 0.515625 * s, boss.spellBackImages[1]);
    }
    GfxSetBlendMode(KitBlendMultiply, 1);
    for (int32_t row = 0; row <= 1320; row += 440) {
        Draw(-0.2 * s, row - 0.515625 * s, boss.spellBackImages[2]);
        Draw(512 - 0.2 * s, row - 0.515625 * s, boss.spellBackImages[2]);
    }
}

// Two additive grids of 256-pixel tiles, drifting left and down at
// different speeds.
void DrawBossLayers(const Boss& boss, double s)
{
    GfxSetBlendMode(KitBlendAdd, 255);
    for (int32_t col = 0; col <= 1024; col += 256)
        for (int32_t row = 208; row >= -816; row -= 256)
            Draw(col - 0.6 * s, 0.4 * s + row, boss.spellBackImages[1]);
    for (int32_t col = 0; col <= 768; col += 256)
        for (int32_t row = 208; row >= -560; row -= 256)
            Draw(col - 0.4 * s, 0.2 * s + row, boss.spellBackImages[2]);
}

}  // namespace

void Stage07DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage07Movie, kMovieLoopMs, kMovieX, kMovieY);
}

void Stage07DrawSpellBackground(Boss& boss)
{
    const bool midboss = boss.kind == "MIDDLE";
    DrawSpellPicture(boss, midboss ? kMidbossPaths : kBossPaths, 3, 0);
    const double s = boss.spellBackScroll;
    if (midboss)
        DrawMidbossLayers(boss, s);
    else
        DrawBossLayers(boss, s);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, midboss ? kMidbossWrap : kBossWrap);
}
