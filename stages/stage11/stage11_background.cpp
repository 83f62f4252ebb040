// Stage 11's backgrounds: stage 6's looping movie under a dark blue veil;
// behind Solka's cards her picture with a glowing band scrolling left,
// behind Nolve's a picture, a turning wheel and a glow tiled 2 x 2 drifting
// left and down.
#include "stages/stage11/stage11.h"
#include "stages/common/stage_movies.h"

#include "platform/kit.h"
#include "play/play_field.h"
#include "services/numeric.h"

#include <string_view>

namespace {

constexpr int32_t kMovieLoopMs = 9999;
constexpr int32_t kMovieX = -100;
constexpr int32_t kVeilAlpha = 160;

constexpr const char* kMidbossPaths[] = {"GAMEDATA/img/back/spell/back4-1.png",
                                         "GAMEDATA/img/back/spell/back4-2.png"};
constexpr const char* kBossPaths[] = {"GAMEDATA/img/back/spell/back11-1.png",
                                      "GAMEDATA/img/back/spell/back11-2.png",
                                      "GAMEDATA/img/back/spell/back11-3.png"};
// Each frame that is not paused, the glow and the band move 0.75 pixels. The scroll is passed to
// AdvanceUnlessPaused with a period of 512, which equals kTile, so the tiled glow lines up again
// when it wraps.
constexpr double kScrollStep = 0.75;
constexpr double kScrollPeriod = 512.0;
constexpr double kTurnStep = -0.0125;
constexpr int32_t kTile = 512;

void DrawMidbossBack(Boss& boss)
{
    DrawPictureAndBandScrollingLeft(boss, kMidbossPaths, kScrollStep, kScrollPeriod);
}

void DrawBossBack(Boss& boss)
{
    DrawSpellPicture(boss, kBossPaths, 3, 0);
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, 1.0, boss.spellBackAngle, boss.spellBackImages[1], 1, 0);
    const double s = boss.spellBackScroll;
    GfxSetBlendMode(KitBlendAdd, 255);
    // The glow is tiled as two columns, at x = -96 and 416, each drawn twice: at y = s + top and
    // one tile above it. For example, s = 100 puts them at x = -196 and 316, and y = top + 100 and
    // top - 412. This moves the glow left and down.
    for (const int32_t left : {-96, -96 + kTile}) {
        GfxDrawImage(ToInt32(left - s), ToInt32(s + kFieldTop), boss.spellBackImages[2], 0);
        GfxDrawImage(ToInt32(left - s), ToInt32(s + kFieldTop - kTile), boss.spellBackImages[2], 0);
    }
    // Reset to no blending so that later drawing is not additive.
    GfxSetBlendMode(KitBlendNone, 0);
    // Both values advance after drawing, so this frame uses the old ones. The angle never wraps.
    AdvanceUnlessPaused(boss.spellBackAngle, kTurnStep, kNeverWraps);
    AdvanceUnlessPaused(boss.spellBackScroll, kScrollStep, kScrollPeriod);
}

}  // namespace

void Stage11DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage06Movie, kMovieLoopMs, kMovieX, 0);
    GfxSetBlendMode(KitBlendAlpha, kVeilAlpha);
    GfxDrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, GfxColor(0, 0, 96), 1);
    GfxSetBlendMode(KitBlendNone, 0);
}

void Stage11DrawSpellBackground(Boss& boss)
{
    // Any kind other than "MIDDLE" gets Nolve's background.
    if (boss.kind == std::string_view("MIDDLE"))
        DrawMidbossBack(boss);
    else
        DrawBossBack(boss);
}
