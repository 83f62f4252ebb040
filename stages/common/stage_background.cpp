// The background steps every stage shares: the looping movie and the
// spell-card images with their animation values.
#include "stages/common/stage_common.h"

#include "platform/kit.h"
#include "play/play_field.h"
#include "services/numeric.h"

namespace {

// The stage clock on which the movie is loaded and started from its beginning.
constexpr int32_t kMovieLoadClock = 1;

}  // namespace

void DrawLoopingMovie(StageState& stage, const char* path, int32_t loopMs, int32_t x, int32_t y)
{
    if (stage.stageClock == kMovieLoadClock) {
        stage.movie = GfxLoadImage(path, 0);
        MovPlay(stage.movie, 1, 0);
        MovSeek(stage.movie, 0);
    }
    // While play is paused the movie pauses too. Otherwise it is set playing again each frame and
    // sent back to 0 once its position reaches loopMs.
    if (PlayPaused()) {
        MovPause(stage.movie, 0);
    } else {
        MovPlay(stage.movie, 1, 0);
        if (MovTell(stage.movie) >= loopMs)
            MovSeek(stage.movie, 0);
    }
    GfxDrawImage(x, y, stage.movie, 0);
}

void LoadSpellBackImages(Boss& boss, const char* const* paths, int32_t count)
{
    // The flag makes loading happen once per boss; later calls draw the images already loaded,
    // even when they pass other paths. At most kSpellBackImages are read.
    if (boss.spellBackLoaded != 0)
        return;
    for (int32_t i = 0; i < count && i < kSpellBackImages; ++i)
        boss.spellBackImages[i] = GfxLoadImage(paths[i], 0);
    boss.spellBackLoaded = 1;
}

void AdvanceUnlessPaused(double& value, double step, double wrap)
{
    if (PlayPaused())
        return;
    value = value + step;
    // The overshoot is dropped: value 9.5, step 1 and wrap 10 give 10.5, which resets to 0.
    if (value >= wrap)
        value = 0.0;
}

void DrawSpellPicture(Boss& boss, const char* const* paths, int32_t count, int32_t trans)
{
    LoadSpellBackImages(boss, paths, count);
    GfxDrawImage(kFieldLeft, kFieldTop, boss.spellBackImages[0], trans);
}

void DrawPictureAndBand(Boss& boss, const char* const* paths, BandPoints band, double step, double period)
{
    DrawSpellPicture(boss, paths, 2, 0);
    // The band image is drawn twice with additive blending, and blending goes back to none before
    // the scroll steps.
    GfxSetBlendMode(KitBlendAdd, 255);
    GfxDrawImage(band.x1, band.y1, boss.spellBackImages[1], 0);
    GfxDrawImage(band.x2, band.y2, boss.spellBackImages[1], 0);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackScroll, step, period);
}

void DrawPictureAndBandScrollingLeft(Boss& boss, const char* const* paths, double step, double period)
{
    const double s = boss.spellBackScroll;
    // The two copies sit one period apart. With period 448 and scroll 100 they are at kFieldLeft +
    // 348 and kFieldLeft - 100, and both slide left as the scroll grows.
    const BandPoints band = {ToInt32(kFieldLeft - s + period), kFieldTop, ToInt32(kFieldLeft - s), kFieldTop};
    DrawPictureAndBand(boss, paths, band, step, period);
}
