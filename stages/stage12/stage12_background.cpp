// Stage 12's backgrounds: the looping movie behind the field, and behind the
// boss's spell cards a picture under multiplied tiles that scroll up and a
// multiplied layer that swings about the field's centre.
#include "stages/stage12/stage12.h"
#include "stages/common/stage_movies.h"

#include "platform/kit.h"
#include "play/play_field.h"
#include "services/numeric.h"

#include <cmath>

namespace {

// Length of the background movie's loop in milliseconds, passed to DrawLoopingMovie together with
// the offset below.
constexpr int32_t kMovieLoopMs = 8000;
constexpr int32_t kMovieX = -100;
constexpr int32_t kMovieY = 0;

constexpr const char* kSpellPaths[] = {"GAMEDATA/img/back/spell/back12-1.png",
                                       "GAMEDATA/img/back/spell/back12-2.png",
                                       "GAMEDATA/img/back/spell/back12-3.png"};
// These give four tiles, 300 apart on each axis, and each is lifted by half the scroll counter, so
// at most 150 pixels before the counter wraps at kScrollWrap.
constexpr int32_t kTileColumns[] = {32, 332};
constexpr int32_t kTileRows[] = {16, 316};
constexpr double kScrollWrap = 300.0;
// Degrees added to spellBackAngle on each unpaused frame. The layer turns by 30 times the sine of
// that angle, so it swings between -30 and +30 degrees, with one full swing every 48 frames.
constexpr double kSwingStep = 7.5;
constexpr double kSwingDegrees = 30.0;

void DrawTiles(const Boss& boss)
{
    GfxSetBlendMode(KitBlendMultiply, 255);
    for (const int32_t x : kTileColumns)
        for (const int32_t y : kTileRows)
            GfxDrawImage(x, ToInt32(y - boss.spellBackScroll * 0.5), boss.spellBackImages[1], 1);
}

void DrawSwing(const Boss& boss)
{
    GfxSetBlendMode(KitBlendMultiply, 255);
    // For example, an angle of 30 degrees gives a sine of 0.5, so the layer turns 15 degrees,
    // converted to radians for the rotated draw.
    const double swing = kSwingDegrees * std::sin(boss.spellBackAngle * kDegToRad) * kDegToRad;
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, 1.0, swing, boss.spellBackImages[2], 1, 0);
}

}  // namespace

void Stage12DrawBackground(StageState& stage)
{
    DrawLoopingMovie(stage, kStage12Movie, kMovieLoopMs, kMovieX, kMovieY);
}

void Stage12DrawSpellBackground(Boss& boss)
{
    // The picture goes down first so that the multiplied layers darken it, and the blend mode is
    // reset afterwards so later drawing is not multiplied.
    DrawSpellPicture(boss, kSpellPaths, 3, 0);
    DrawTiles(boss);
    DrawSwing(boss);
    GfxSetBlendMode(KitBlendNone, 0);
    // Both counters move only after drawing, so the first frame draws at scroll 0 and angle 0.
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, kScrollWrap);
    AdvanceUnlessPaused(boss.spellBackAngle, kSwingStep, kNeverWraps);
}
