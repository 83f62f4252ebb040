// Stage 4's backgrounds: the looping movie behind the field, and behind the
// spell cards a picture with a glowing band scrolling left over it.
#include "stages/stage04.h"

#include "play/play_field.h"
#include "services/numeric.h"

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
    DrawLoopingMovie(stage, "GameData/movie/stage04.wmv", kMovieLoopMs, 0, 0);
}

void Stage04DrawSpellBackground(Boss& boss)
{
    const double s = boss.spellBackScroll;
    const BandPoints band = {ToInt32(kFieldLeft - s + kBandPeriod), kFieldTop, ToInt32(kFieldLeft - s), kFieldTop};
    DrawPictureAndBand(boss, kSpellBackPaths, band, kBandStep, kBandPeriod);
}
