// Stage 1's backgrounds: the looping movie behind the field, and behind the
// spell cards a picture with a glowing strip scrolling down over it.
#include "stages/stage01/stage01.h"
#include "stages/common/stage_movies.h"

#include "play/play_field.h"
#include "services/numeric.h"

namespace {

constexpr int32_t kMovieLoopMs = 4999;
constexpr const char* kSpellBackPaths[] = {"GAMEDATA/img/back/spell/back1-1.png",
                                           "GAMEDATA/img/back/spell/back1-2.png"};
// The strip is drawn twice, one period apart, so that it closes on itself.
constexpr double kStripPeriod = 792.0;
constexpr double kStripStep = 0.75;

}  // namespace

void Stage01DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage01Movie, kMovieLoopMs, 0, 0);
}

void Stage01DrawSpellBackground(Boss& boss)
{
    const double s = boss.spellBackScroll;
    const BandPoints strip = {kFieldLeft, ToInt32(s + kFieldTop - kStripPeriod), kFieldLeft, ToInt32(s + kFieldTop)};
    DrawPictureAndBand(boss, kSpellBackPaths, strip, kStripStep, kStripPeriod);
}
