// Stage 14's backgrounds: a still picture scrolling down the field; behind
// the midboss's cards a scrolling picture under two layers turning opposite
// ways; behind the boss's cards her own set of scrolling layers; and once
// her partner has joined her, the partner's set on the left half of the
// field with the boss's over the right half.
#include "stages/stage14/stage14.h"

#include "platform/kit.h"
#include "play/play_field.h"
#include "play/play_scene.h"
#include "play/stage_state.h"
#include "services/numeric.h"

double gStage14BackgroundScroll = 0.0;
double gStage14OverlayScroll = 0.0;
double gStage14PairMidScroll = 0.0;
double gStage14PairMidAngle = 0.0;
double gStage14PairOverlayScroll = 0.0;

namespace {

// The spell backgrounds' own scrolls carry on from one fight to the next
// and start every play afresh; the field's scroll starts with its picture.
const bool kOverlayReset = ResetWithEveryPlay(gStage14OverlayScroll);
const bool kPairMidReset = ResetWithEveryPlay(gStage14PairMidScroll);
const bool kPairAngleReset = ResetWithEveryPlay(gStage14PairMidAngle);
const bool kPairOverlayReset = ResetWithEveryPlay(gStage14PairOverlayScroll);

constexpr int32_t kLoadClock = 1;
constexpr double kFieldWrap = 448.0;
constexpr double kBossScrollWrap = 1000.0;
constexpr double kBossLayerWrap = 866.0;
constexpr double kTurn = 0.00625;
constexpr int32_t kMidbossImages = 3;
constexpr int32_t kBossImages = 4;
constexpr int32_t kPairImages = 7;

constexpr const char* kMidbossPaths[] = {"GAMEDATA/img/back/spell/back14-1-1.png",
                                         "GAMEDATA/img/back/spell/back14-1-2.png",
                                         "GAMEDATA/img/back/spell/back14-1-3.png"};
constexpr const char* kPairPaths[] = {
    "GAMEDATA/img/back/spell/back14-2-1.png", "GAMEDATA/img/back/spell/back14-2-2.png",
    "GAMEDATA/img/back/spell/back14-2-3.png", "GAMEDATA/img/back/spell/back14-2-4.png",
    "GAMEDATA/img/back/spell/back14-1-1.png", "GAMEDATA/img/back/spell/back14-1-2.png",
    "GAMEDATA/img/back/spell/back14-1-3.png"};

// The midboss's set from `first`: a picture scrolling down at s, two layers
// turning about the field's centre at a and -a.
void DrawMidbossSet(const Boss& boss, int32_t first, double s, double a)
{
    const int32_t top = ToInt32(s + 16);
    GfxDrawImageStretched(32, top, 416, ToInt32(s + 464), boss.spellBackImages[first], 0);
    GfxDrawImageStretched(32, ToInt32(s - 432), 416, top, boss.spellBackImages[first], 0);
    GfxDrawImageRotated(224, 240, 1.0, a, boss.spellBackImages[first + 1], 1, 0);
    GfxDrawImageRotated(224, 240, 1.0, -a, boss.spellBackImages[first + 2], 1, 0);
}

// The boss's set with its left edge at x: a still picture, a strip
// multiplied over it at half the scroll s, a layer at a and a glowing one at
// o.
void DrawBossSet(const Boss& boss, int32_t x, double o)
{
    const double s = boss.spellBackScroll;
    const double a = boss.spellBackAngle;
    GfxDrawImage(x, 16, boss.spellBackImages[0], 0);
    GfxSetBlendMode(KitBlendMultiply, 255);
    GfxDrawImagePart(x, ToInt32(s / 2 - 484), 58, 0, 384, 500, boss.spellBackImages[1], 0, 0);
    GfxDrawImagePart(x, ToInt32(s / 2 + 16), 58, 0, 384, 500, boss.spellBackImages[1], 0, 0);
    GfxDrawImage(x, ToInt32(16 - a), boss.spellBackImages[2], 1);
    GfxDrawImage(x, ToInt32(882 - a), boss.spellBackImages[2], 1);
    GfxSetBlendMode(KitBlendAdd, 255);
    GfxDrawImage(x, ToInt32(o + 16), boss.spellBackImages[3], 1);
    GfxDrawImage(x, ToInt32(o - 850), boss.spellBackImages[3], 1);
    GfxSetBlendMode(KitBlendNone, 0);
}

void AdvanceBossSet(Boss& boss, double& overlay)
{
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, kBossScrollWrap);
    AdvanceUnlessPaused(boss.spellBackAngle, 0.5, kBossLayerWrap);
    AdvanceUnlessPaused(overlay, 0.75, kBossLayerWrap);
}

void DrawMidbossView(Boss& boss)
{
    LoadSpellBackImages(boss, kMidbossPaths, kMidbossImages);
    DrawMidbossSet(boss, 0, boss.spellBackScroll, boss.spellBackAngle);
    AdvanceUnlessPaused(boss.spellBackAngle, kTurn, kNeverWraps);
    AdvanceUnlessPaused(boss.spellBackScroll, 0.75, kFieldWrap);
}

void DrawBossAloneView(Boss& boss)
{
    LoadSpellBackImages(boss, kPairPaths, kBossImages);
    DrawBossSet(boss, 32, gStage14OverlayScroll);
    AdvanceBossSet(boss, gStage14OverlayScroll);
}

void DrawPairView(Boss& boss)
{
    LoadSpellBackImages(boss, kPairPaths, kPairImages);
    GfxSetBlendMode(KitBlendNone, 0);
    DrawMidbossSet(boss, kBossImages, gStage14PairMidScroll, gStage14PairMidAngle);
    DrawBossSet(boss, 224, gStage14PairOverlayScroll);
    AdvanceUnlessPaused(gStage14PairMidAngle, kTurn, kNeverWraps);
    AdvanceUnlessPaused(gStage14PairMidScroll, 0.75, kFieldWrap);
    AdvanceBossSet(boss, gStage14PairOverlayScroll);
}

}  // namespace

void Stage14DrawBackground(StageState& stage)
{
    if (stage.backgroundSwitch != 0)
        return;
    if (stage.stageClock == kLoadClock) {
        stage.movie = GfxLoadImage("GameData/movie/stage14.png", 0);
        gStage14BackgroundScroll = 0.0;
    }
    const double s = gStage14BackgroundScroll;
    GfxDrawImage(32, ToInt32(s - 432), stage.movie, 0);
    GfxDrawImage(32, ToInt32(s + 16), stage.movie, 0);
    AdvanceUnlessPaused(gStage14BackgroundScroll, 0.5, kFieldWrap);
}

void Stage14DrawSpellBackground(Boss& boss)
{
    if (boss.kind == "MIDDLE")
        DrawMidbossView(boss);
    else if (boss.kind == "BOSS" && boss.phasesLeft >= 4 && gStageState.overdrive == 0)
        DrawBossAloneView(boss);
    else if (boss.kind == "BOSS")
        DrawPairView(boss);
}
