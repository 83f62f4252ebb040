// Stage 2's backgrounds: the movie's first second looping behind the field,
// and behind the spell cards a picture under a slowly turning overlay.
#include "stages/stage02/stage02.h"
#include "stages/common/stage_movies.h"

#include "platform/kit.h"
#include "play/play_field.h"

namespace {

constexpr int32_t kMovieLoopMs = 950;
constexpr const char* kSpellBackPaths[] = {"GAMEDATA/img/back/spell/back2-1.png",
                                           "GAMEDATA/img/back/spell/back2-2.png"};
constexpr double kOverlayScale = 1.25;
constexpr double kOverlayTurn = 0.0125;  // radians per frame; it never wraps

}  // namespace

void Stage02DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage02Movie, kMovieLoopMs, 0, 0);
}

void Stage02DrawSpellBackground(Boss& boss)
{
    DrawSpellPicture(boss, kSpellBackPaths, 2, 0);
    GfxSetFilterMode(KitFilterBilinear);
    GfxSetBlendMode(KitBlendMultiplyAlpha, 255);
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, kOverlayScale, boss.spellBackAngle, boss.spellBackImages[1], 1,
                        0);
    GfxSetBlendMode(KitBlendNone, 0);
    GfxSetFilterMode(KitFilterNearest);
    AdvanceUnlessPaused(boss.spellBackAngle, kOverlayTurn, kNeverWraps);
}
