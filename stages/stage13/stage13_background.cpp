// Stage 13's backgrounds: a still picture swaying slowly up and down behind
// the field; behind the cards a picture, a layer multiplied over it
// scrolling down, a frame over that and a glow scrolling up.
#include "stages/stage13/stage13.h"

#include "platform/kit.h"
#include "play/boss.h"
#include "play/pause_menu.h"
#include "play/play_field.h"
#include "services/numeric.h"

#include <cmath>
#include <string_view>

// Only Stage13DrawBackground resets this counter, at stage clock 1.
int32_t gStage13SwayFrame = 0;

namespace {

constexpr int32_t kPictureX = 224;
constexpr int32_t kPictureY = 240;
// The picture's centre swings 50 pixels either way. At 0.1 degrees a frame, one full swing takes
// 3600 frames.
constexpr double kSwayReach = 50.0;
constexpr double kSwayStep = 0.1;  // degrees a frame

// Loaded in this order, as spellBackImages 0 to 3. The draws below use image 0, then 2, 3 and 1.
constexpr const char* kSpellPaths[] = {"GAMEDATA/img/back/spell/back13-1.png", "GAMEDATA/img/back/spell/back13-2.png",
                                       "GAMEDATA/img/back/spell/back13-3.png", "GAMEDATA/img/back/spell/back13-4.png"};
// The multiplied layer moves 0.75 a frame and the glow 0.5. These values are passed to
// AdvanceUnlessPaused together with their periods of 448 and 611.
constexpr double kLayerStep = 0.75;
constexpr double kLayerPeriod = 448.0;
constexpr double kGlowStep = 0.5;
constexpr double kGlowPeriod = 611.0;

// Only the midboss and the boss get the picture background; any other kind gets a black box.
bool FightersBack(const Boss& boss)
{
    return boss.kind == std::string_view("MIDDLE") || boss.kind == std::string_view("BOSS");
}

}  // namespace

void Stage13DrawBackground(StageState& stage)
{
    if (stage.stageClock == 1) {
        stage.movie = GfxLoadImage("GameData/movie/stage13.png", 0);
        gStage13SwayFrame = 0;
    }
    // At frame 900 the angle is 90 degrees, so y = 240 + 50 = 290.
    const int32_t y = ToInt32(kPictureY + kSwayReach * std::sin(gStage13SwayFrame * kSwayStep * kDegToRad));
    GfxDrawImageRotated(kPictureX, y, 1.0, 0.0, stage.movie, 0, 0);
    // While paused the counter holds, so the sway stops with the game.
    if (!PlayPaused())
        ++gStage13SwayFrame;
}

void Stage13DrawSpellBackground(Boss& boss)
{
    if (!FightersBack(boss)) {
        GfxDrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, GfxColor(0, 0, 0), 1);
        return;
    }
    LoadSpellBackImages(boss, kSpellPaths, 4);
    const double s = boss.spellBackScroll;
    const double a = boss.spellBackAngle;  // the glow's scroll
    GfxDrawImage(kFieldLeft, kFieldTop, boss.spellBackImages[0], 0);
    GfxSetBlendMode(KitBlendMultiply, 255);
    GfxDrawImage(kFieldLeft, ToInt32(s + kFieldTop), boss.spellBackImages[2], 1);
    // A second copy of each scrolling picture, offset by a fixed amount, fills the gap the first
    // leaves as it moves.
    GfxDrawImage(kFieldLeft, ToInt32(s - 432), boss.spellBackImages[2], 1);
    GfxSetBlendMode(KitBlendNone, 0);
    GfxDrawImage(kFieldLeft, kFieldTop, boss.spellBackImages[3], 1);
    GfxSetBlendMode(KitBlendAdd, 255);
    GfxDrawImage(kFieldLeft, ToInt32(kFieldTop - a), boss.spellBackImages[1], 1);
    GfxDrawImage(kFieldLeft, ToInt32(627 - a), boss.spellBackImages[1], 1);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackScroll, kLayerStep, kLayerPeriod);
    AdvanceUnlessPaused(boss.spellBackAngle, kGlowStep, kGlowPeriod);
}
