// Stage 6's backgrounds: the looping movie shown 100 pixels to the left of
// the field; behind the midboss's card her picture with a glowing band
// scrolling left, behind the boss's cards a picture, a turning glow and a
// layer rising over the whole field.
#include "stages/stage06/stage06.h"
#include "stages/common/stage_movies.h"

#include "platform/kit.h"
#include "play/play_field.h"
#include "services/numeric.h"

#include <string_view>

namespace {

constexpr int32_t kMovieLoopMs = 9999;
constexpr int32_t kMovieX = -100;

constexpr const char* kMidbossPaths[] = {"GAMEDATA/img/back/spell/back4-1.png",
                                         "GAMEDATA/img/back/spell/back4-2.png"};
constexpr double kBandPeriod = 512.0;
constexpr double kScrollStep = 0.75;

constexpr const char* kBossPaths[] = {"GAMEDATA/img/back/spell/back6-1.png", "GAMEDATA/img/back/spell/back6-2.png",
                                      "GAMEDATA/img/back/spell/back6-3.png"};
constexpr int32_t kGlowX = 310;
constexpr int32_t kGlowY = 114;
constexpr double kTurnStep = 0.003;
constexpr int32_t kLayerPeriod = 448;

void DrawMidbossBack(Boss& boss)
{
    DrawPictureAndBandScrollingLeft(boss, kMidbossPaths, kScrollStep, kBandPeriod);
}

void DrawBossBack(Boss& boss)
{
    DrawSpellPicture(boss, kBossPaths, 3, 0);
    GfxSetBlendMode(KitBlendAdd, 255);
    GfxDrawImageRotated(kGlowX, kGlowY, 1.0, boss.spellBackAngle, boss.spellBackImages[1], 1, 0);
    GfxSetFilterMode(KitFilterBilinear);
    const double s = boss.spellBackScroll;
    const int32_t top = ToInt32(kFieldTop - s);
    const int32_t middle = ToInt32(kFieldBottom - s);
    const int32_t bottom = ToInt32(kFieldBottom + kLayerPeriod - s);
    GfxDrawImageStretched(kFieldLeft, top, kFieldRight, middle, boss.spellBackImages[2], 1);
    GfxDrawImageStretched(kFieldLeft, middle, kFieldRight, bottom, boss.spellBackImages[2], 1);
    GfxSetBlendMode(KitBlendNone, 0);
    GfxSetFilterMode(KitFilterNearest);
    AdvanceUnlessPaused(boss.spellBackAngle, kTurnStep, kNeverWraps);
    AdvanceUnlessPaused(boss.spellBackScroll, kScrollStep, kLayerPeriod);
}

}  // namespace

void Stage06DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage06Movie, kMovieLoopMs, kMovieX, 0);
}

void Stage06DrawSpellBackground(Boss& boss)
{
    if (boss.kind == std::string_view("MIDDLE"))
        DrawMidbossBack(boss);
    else
        DrawBossBack(boss);
}
