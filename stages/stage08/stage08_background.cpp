// Stage 8's spell backgrounds (its play field shows stage 7's movie): for the
// midboss a drifting tile under a wheeling disc and glowing streaks, for the
// boss two discs turning opposite ways over a picture.
#include "stages/stage08/stage08.h"

#include "platform/kit.h"
#include "play/play_field.h"
#include "services/numeric.h"

#include <cmath>
#include <string_view>

namespace {

// Index 0 is the drifting tile, 1 the wheeling disc and 2 the streak, in the order
// DrawMidbossBackground reads spellBackImages; LoadSpellBackImages is told there are 3.
constexpr const char* kMidbossPaths[] = {"GAMEDATA/img/back/spell/back8-1.png",
                                         "GAMEDATA/img/back/spell/back8-2.png",
                                         "GAMEDATA/img/back/spell/back8-3.png"};
constexpr const char* kBossPaths[] = {"GAMEDATA/img/back/spell/back8-4.png",
                                      "GAMEDATA/img/back/spell/back8-5.png",
                                      "GAMEDATA/img/back/spell/back8-6.png"};

// The midboss's layers move by whole tiles over this many frames.
constexpr double kMidbossPeriod = 1024.0;
// The tile is drawn at four places, offset by 0 or -512 on each axis and shifted by 0.5 × scroll.
// When the scroll wraps at 1024 the shift has reached 512, exactly one tile, so the pattern lines
// up again without a jump.
constexpr double kTile = 512.0;
// The disc's centre circles the field centre at this radius using half the disc's own angle, so it
// spins twice for each lap it makes. At 0.006 radians a frame, one lap takes about 2094 frames.
constexpr double kWheelRadius = 224.0;
constexpr double kMidbossTurn = 0.006;
constexpr double kBossTurn = 0.002;
constexpr double kBossScale = 1.25;
// Over one 1024-frame scroll period the streaks move 306 px down (1024 × 0.2988…) and 256 px left
// (1024 × 0.25). Those match the row spacing (158 − (−148) = 306) and the column spacing (256), so
// the 6 × 6 grid lands one cell over when the scroll wraps.
constexpr double kStreakDrift = 0.298828125;
constexpr int32_t kStreakCols[] = {0, 256, 512, 768, 1024, 1280};
constexpr int32_t kStreakRows[] = {158, -148, -454, -760, -1066, -1372};

void DrawAt(double x, double y, int32_t image)
{
    GfxDrawImage(ToInt32(x), ToInt32(y), image, 0);
}

void DrawMidbossBackground(Boss& boss)
{
    LoadSpellBackImages(boss, kMidbossPaths, 3);
    const double s = boss.spellBackScroll;
    const double a = boss.spellBackAngle;
    for (const double n : {0.0, -kTile}) {
        DrawAt(0.5 * s, 0.5 * s + n, boss.spellBackImages[0]);
        DrawAt(0.5 * s - kTile, 0.5 * s + n, boss.spellBackImages[0]);
    }
    // Blend modes are set just before the layer that needs them. The disc is multiplied over the
    // tile and the streaks are added over both. The mode is put back to none at the end so later
    // drawing is not blended.
    GfxSetBlendMode(KitBlendMultiply, 1);
    const int32_t cx = ToInt32(kFieldCentreX + kWheelRadius * std::cos(a / 2));
    const int32_t cy = ToInt32(kFieldCentreY + kWheelRadius * std::sin(a / 2));
    GfxDrawImageRotated(cx, cy, 1.0, a, boss.spellBackImages[1], 0, 0);
    GfxSetBlendMode(KitBlendAdd, 255);
    for (const int32_t col : kStreakCols)
        for (const int32_t row : kStreakRows)
            DrawAt(col - 0.25 * s, row + kStreakDrift * s, boss.spellBackImages[2]);
    GfxSetBlendMode(KitBlendNone, 0);
    // The angle grows with no wrap. The scroll wraps at kMidbossPeriod so the tile and streak
    // offsets stay bounded.
    AdvanceUnlessPaused(boss.spellBackAngle, kMidbossTurn, kNeverWraps);
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, kMidbossPeriod);
}

// The picture is fixed at the field's corner. Both discs share one angle and a 1.25 scale: one is
// added turning by −a, the other multiplied turning by +a, so they counter-rotate.
void DrawBossBackground(Boss& boss)
{
    LoadSpellBackImages(boss, kBossPaths, 3);
    const double a = boss.spellBackAngle;
    GfxDrawImage(kFieldLeft, kFieldTop, boss.spellBackImages[0], 0);
    GfxSetBlendMode(KitBlendAdd, 255);
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, kBossScale, -a, boss.spellBackImages[1], 1, 0);
    GfxSetBlendMode(KitBlendMultiply, 1);
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, kBossScale, a, boss.spellBackImages[2], 1, 0);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackAngle, kBossTurn, kNeverWraps);
}

}  // namespace

void Stage08DrawSpellBackground(Boss& boss)
{
    // Every kind other than "MIDDLE" gets the boss background.
    if (boss.kind == std::string_view("MIDDLE"))
        DrawMidbossBackground(boss);
    else
        DrawBossBackground(boss);
}
