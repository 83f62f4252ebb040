// Stage 3's backgrounds: the looping movie in the play field, and behind the
// spell cards a picture under two copies of a second one turning opposite
// ways.
#include "stages/stage03/stage03.h"
#include "stages/common/stage_movies.h"

#include "platform/kit.h"
#include "play/play_field.h"

namespace {

constexpr int32_t kMovieLoopMs = 3960;
constexpr const char* kSpellBackPaths[] = {"GAMEDATA/img/back/spell/back3-1.png",
                                           "GAMEDATA/img/back/spell/back3-2.png"};
constexpr double kLayerScale = 1.25;
constexpr double kTurnPerFrame = 0.0125;

}  // namespace

void Stage03DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage03Movie, kMovieLoopMs, kFieldLeft, kFieldTop);
}

void Stage03DrawSpellBackground(Boss& boss)
{
    DrawSpellPicture(boss, kSpellBackPaths, 2, 1);
    const double a = boss.spellBackAngle;
    GfxSetBlendMode(KitBlendMultiply, 255);
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, kLayerScale, a, boss.spellBackImages[1], 1, 0);
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, kLayerScale, -a, boss.spellBackImages[1], 1, 0);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackAngle, kTurnPerFrame, kNeverWraps);
}
