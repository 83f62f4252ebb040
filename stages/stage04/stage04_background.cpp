// Stage 4's backgrounds: the looping movie behind the field, and behind the
// spell cards a picture with a glowing band scrolling left over it.
#include "stages/stage04/stage04.h"
#include "stages/common/stage_movies.h"

namespace {

constexpr int32_t kMovieLoopMs = 9999;
constexpr const char* kSpellBackPaths[] = {"GAMEDATA/img/back/spell/back4-1.png",
                                           "GAMEDATA/img/back/spell/back4-2.png"};
// The band is drawn twice, one period apart, so that it closes on itself.
constexpr double kBandPeriod = 512.0;
constexpr double kBandStep = 0.75;

}  // namespace

void Stage04DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage04Movie, kMovieLoopMs, 0, 0);
}

void Stage04DrawSpellBackground(Boss& boss)
{
    DrawPictureAndBandScrollingLeft(boss, kSpellBackPaths, kBandStep, kBandPeriod);
}
