// Stage 15's spell backgrounds: for the midboss a picture under a veil that
// scrolls down; for the boss a picture under a band scrolling up, a slowly
// turning wheel and two glows drifting sideways. The drifts carry on from
// one fight to the next and start every play afresh.
#include "stages/stage15/stage15.h"

#include "platform/kit.h"
#include "play/play_scene.h"
#include "services/numeric.h"

#include <string_view>

double gStage15SpellDriftA = 0.0;
double gStage15SpellDriftB = 0.0;

namespace {

const bool kDriftAReset = ResetWithEveryPlay(gStage15SpellDriftA);
const bool kDriftBReset = ResetWithEveryPlay(gStage15SpellDriftB);

constexpr int32_t kFieldLeft = 32;
constexpr int32_t kFieldTop = 16;
constexpr int32_t kCentreX = 224;
constexpr int32_t kCentreY = 240;
constexpr int32_t kDriftCopy = 512;

constexpr const char* kMidbossPaths[] = {"GAMEDATA/img/back/spell/back5-1.png",
                                         "GAMEDATA/img/back/spell/back5-2.png"};
constexpr double kMidbossWrap = 512.0;

constexpr const char* kBossPaths[] = {
    "GAMEDATA/img/back/spell/back15-1.png", "GAMEDATA/img/back/spell/back15-2.png",
    "GAMEDATA/img/back/spell/back15-3.png", "GAMEDATA/img/back/spell/back15-4.png",
    "GAMEDATA/img/back/spell/back15-5.png"};
constexpr double kBossWrap = 600.0;
constexpr double kTurnStep = 0.00625;
constexpr double kDriftWrap = 512.0;

void DrawMidboss(Boss& boss)
{
    DrawSpellPicture(boss, kMidbossPaths, 2, 1);
    const double s = boss.spellBackScroll;
    GfxSetBlendMode(KitBlendMultiplyAlpha, 255);
    GfxDrawImage(kFieldLeft, ToInt32(s - 496.0), boss.spellBackImages[1], 1);
    GfxDrawImage(kFieldLeft, ToInt32(s + 16.0), boss.spellBackImages[1], 1);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, kMidbossWrap);
}

// A glow and its copy one image width to the right, drifted left by d.
void DrawDrifting(int32_t image, double d)
{
    GfxDrawImage(ToInt32(kFieldLeft - d), kFieldTop, image, 1);
    GfxDrawImage(ToInt32(kFieldLeft + kDriftCopy - d), kFieldTop, image, 1);
}

void DrawBoss(Boss& boss)
{
    DrawSpellPicture(boss, kBossPaths, 5, 0);
    const double s = boss.spellBackScroll;
    GfxSetBlendMode(KitBlendMultiply, 255);
    GfxDrawImage(kFieldLeft, ToInt32(16.0 - s), boss.spellBackImages[1], 1);
    GfxDrawImage(kFieldLeft, ToInt32(616.0 - s), boss.spellBackImages[1], 1);
    GfxSetBlendMode(KitBlendNone, 0);
    GfxDrawImageRotated(kCentreX, kCentreY, 1.0, -boss.spellBackAngle, boss.spellBackImages[2], 1, 0);
    GfxSetBlendMode(KitBlendAdd, 255);
    DrawDrifting(boss.spellBackImages[3], gStage15SpellDriftA);
    DrawDrifting(boss.spellBackImages[4], gStage15SpellDriftB);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, kBossWrap);
    AdvanceUnlessPaused(boss.spellBackAngle, kTurnStep, kNeverWraps);
    AdvanceUnlessPaused(gStage15SpellDriftA, 0.75, kDriftWrap);
    AdvanceUnlessPaused(gStage15SpellDriftB, 1.0, kDriftWrap);
}

}  // namespace

void Stage15DrawSpellBackground(Boss& boss)
{
    const std::string_view kind = boss.kind;
    if (kind == "MIDDLE")
        DrawMidboss(boss);
    else if (kind == "BOSS")
        DrawBoss(boss);
}
