// Stage 9's backgrounds: stage 4's looping movie under a dark-blue veil,
// and behind the spell cards a picture with a second one slowly turning
// over it.
#include "stages/stage09/stage09.h"
#include "stages/common/stage_movies.h"

#include "platform/kit.h"
#include "play/boss.h"
#include "play/play_field.h"

namespace {

constexpr int32_t kMovieLoopMs = 9999;
constexpr int32_t kVeilAlpha = 160;
constexpr const char* kSpellBackPaths[] = {"GAMEDATA/img/back/spell/back9-1.png",
                                           "GAMEDATA/img/back/spell/back9-2.png"};
constexpr int32_t kTurnCentreX = 224;
constexpr int32_t kTurnCentreY = 240;
constexpr double kTurnStep = -0.006;

}  // namespace

void Stage09DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage04Movie, kMovieLoopMs, 0, 0);
    GfxSetBlendMode(KitBlendAlpha, kVeilAlpha);
    GfxDrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, GfxColor(0, 0, 96), 1);
    GfxSetBlendMode(KitBlendNone, 0);
}

void Stage09DrawSpellBackground(Boss& boss)
{
    DrawSpellPicture(boss, kSpellBackPaths, 2, 0);
    GfxSetBlendMode(KitBlendMultiply, 1);
    GfxDrawImageRotated(kTurnCentreX, kTurnCentreY, 1.0, boss.spellBackAngle, boss.spellBackImages[1], 0, 0);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackAngle, kTurnStep, kNeverWraps);
}
