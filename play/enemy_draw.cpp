// Drawing a small enemy by its draw style. The drawer steps the enemy's
// animation counters while the game is not paused; the turn counters of
// styles 0 and 1 count every draw.
#include "platform/kit.h"
#include "play/character_sheet.h"
#include "play/enemy.h"
#include "play/pause_menu.h"
#include "services/numeric.h"
#include "services/registries.h"

#include <cmath>

namespace {

constexpr int32_t kTrans = 1;
// While a turn counter is below 5, the single turning cell shows before the moving loop starts.
constexpr int32_t kTurnFrames = 5;
constexpr int32_t kAnimPeriod = 7;
constexpr int32_t kCharCell = kCharacterCell;

double Degrees(double degrees)
{
    return degrees * kDegToRad;
}

void DrawCell(const Enemy& e, int32_t size, int32_t column, int32_t row)
{
    // The cell is centred on the enemy: a 32-pixel cell at x 100 starts at 84.
    const int32_t half = size / 2;
    GfxDrawImagePart(e.x - half, e.y - half, column * size, row * size, size, size, e.image, kTrans, 0);
}

void DrawCellRotated(const Enemy& e, int32_t size, int32_t column, int32_t row, double scale, double angle)
{
    GfxDrawImagePartRotated(e.x, e.y, column * size, row * size, size, size, scale, angle, e.image, kTrans, 0);
}

// Style 0: one row of 32 x 32, standing 0..4, turning left 5 then 6..9,
// turning right 10 then 11..14.
void DrawStyle0(Enemy& e)
{
    // Any facing other than 0, 1 or 2 keeps column 0, the first standing cell.
    int32_t column = 0;
    if (e.facing == 0) {
        column = e.animFrame % 5;
        e.rightTurnFrames = e.leftTurnFrames = 0;
    } else if (e.facing == 1) {
        // With the turn counter at 5 or more and animFrame 6, the column is 11 + 6 % 4 = 13.
        column = e.rightTurnFrames < kTurnFrames ? 10 : 11 + e.animFrame % 4;
        // These counters are stepped even while paused, and the opposite one is zeroed, so a later
        // turn the other way starts at its turning cell.
        e.rightTurnFrames = NextCount(e.rightTurnFrames);
        e.leftTurnFrames = 0;
    } else if (e.facing == 2) {
        column = e.leftTurnFrames < kTurnFrames ? 5 : 6 + e.animFrame % 4;
        e.leftTurnFrames = NextCount(e.leftTurnFrames);
        e.rightTurnFrames = 0;
    }
    DrawCell(e, 32, column, 0);
}

// Style 1: rows of 64 x 64, standing, turning right, turning left; any
// other facing draws nothing.
void DrawStyle1(Enemy& e)
{
    // Row 0 stands, row 1 faces right, row 2 left; in rows 1 and 2, column 0 is the turning cell
    // and columns 1 to 4 loop.
    if (e.facing == 0) {
        DrawCell(e, 64, e.animFrame % 5, 0);
        e.rightTurnFrames = e.leftTurnFrames = 0;
    } else if (e.facing == 1) {
        DrawCell(e, 64, e.rightTurnFrames < kTurnFrames ? 0 : 1 + e.animFrame % 4, 1);
        e.rightTurnFrames = NextCount(e.rightTurnFrames);
        e.leftTurnFrames = 0;
    } else if (e.facing == 2) {
        DrawCell(e, 64, e.leftTurnFrames < kTurnFrames ? 0 : 1 + e.animFrame % 4, 2);
        e.leftTurnFrames = NextCount(e.leftTurnFrames);
        e.rightTurnFrames = 0;
    }
}

void DrawStyle2(const Enemy& e)
{
    // A param[0] of 1 spins one way and any other value the other, 5 degrees per animTick;
    // animTick 6 gives 30 degrees.
    const double turn = e.param[0] == 1 ? 5.0 : -5.0;
    GfxDrawImageRotated(e.x, e.y, e.scale, Degrees(turn * e.animTick), e.image, kTrans, 0);
}

// Style 3: columns 0, 1, 2, 3, 2, 1 of two rows.
void DrawStyle3(const Enemy& e)
{
    static const int32_t kPingPong[6] = {0, 1, 2, 3, 2, 1};
    const int32_t c = kPingPong[e.animFrame % 6];
    // Row 1 when moving right, row 0 when moving left; any other facing holds column 0 of row 0.
    if (e.facing == 1)
        DrawCell(e, 32, c, 1);
    else if (e.facing == 2)
        DrawCell(e, 32, c, 0);
    else
        DrawCell(e, 32, 0, 0);
}

void DrawStyle4(const Enemy& e)
{
    // Additive blend for this style only; it is switched off again before returning, so later
    // sprites draw normally.
    GfxSetBlendMode(KitBlendAdd, 255);
    if (e.facing == 1)
        DrawCell(e, 32, e.animFrame % 8, 1);
    else if (e.facing == 2)
        DrawCell(e, 32, e.animFrame % 8, 0);
    else
        DrawCell(e, 32, 0, 0);
    GfxSetBlendMode(KitBlendNone, 0);
}

// Style 5: a 32 x 64 sheet of two cells, the second turning over the first.
void DrawStyle5(const Enemy& e)
{
    // Row 0 is drawn unturned, and row 1 on top of it turns 7.5 degrees per animTick.
    DrawCellRotated(e, 32, 0, 0, e.scale, 0.0);
    DrawCellRotated(e, 32, 0, 1, e.scale, Degrees(7.5 * e.animTick));
}

// Styles 6 and 7: one row, turned toward the side it moves to.
void DrawTurned(const Enemy& e, int32_t size, double tilt)
{
    double angle = 0.0;
    // Positive tilt when moving left, negative when moving right, none otherwise; style 6 uses
    // 32-pixel cells at 90 degrees, style 7 64-pixel cells at 45.
    if (e.facing == 2)
        angle = Degrees(tilt);
    else if (e.facing == 1)
        angle = Degrees(-tilt);
    DrawCellRotated(e, size, e.animFrame % 4, 0, e.scale, angle);
}

// Style 8, the 86 x 86 character sheet: standing (bobbing), moving right,
// moving left, and two attack poses.
void DrawStyle8(Enemy& e, bool paused)
{
    const bool special = e.image == gImageRegistry.Get("ETORBDOT");
    int32_t row = 0;
    int32_t column = 0;
    switch (e.facing) {
    case 0:
        column = StandingColumn(e.animFrame);
        e.leftTurnFrames = e.rightTurnFrames = e.poseFrames = 0;
        if (!paused)
            e.bobFrames = NextCount(e.bobFrames);
        break;
    case 1:
    case 2: {
        const bool right = e.facing == 1;
        // turn refers to the counter of the side being moved to, and the other side's counter is
        // zeroed.
        int32_t& turn = right ? e.rightTurnFrames : e.leftTurnFrames;
        (right ? e.leftTurnFrames : e.rightTurnFrames) = 0;
        e.poseFrames = e.bobFrames = 0;
        if (special) {
            // The ETORBDOT sheet while moving: column 0 of row 1 or 2, spun 30 degrees per
            // animTick; the early return skips the filter switch and leaves turn unstepped.
            GfxDrawImagePartRotated(e.x, e.y, 0, right ? kCharCell : 2 * kCharCell, kCharCell, kCharCell, 1.0,
                                    Degrees(30.0 * e.animTick), e.image, kTrans, 0);
            return;
        }
        row = right ? 1 : 2;
        column = PoseColumn(turn, 5, 10);
        if (!paused)
            turn = NextCount(turn);
        break;
    }
    case 3:
    case 4:
        row = 3;
        // Row 3 holds both attack poses; facings 3 and 4 read poseFrames through PoseColumn with
        // different bounds.
        column = e.facing == 3 ? PoseColumn(e.poseFrames, 7, 14) : PoseColumn(e.poseFrames, 15, 30);
        if (!paused) {
            e.poseFrames = NextCount(e.poseFrames);
            e.bobFrames = NextCount(e.bobFrames);
        }
        e.leftTurnFrames = e.rightTurnFrames = 0;
        break;
    default:
        return;
    }
    // Bilinear filtering applies to this sheet only and is set back to nearest after the draw.
    GfxSetFilterMode(KitFilterBilinear);
    if (e.rotatedPose == 0) {
        // Unrotated, the cell's top comes from BobbedTop with bobFrames; the rotated pose turns by
        // kQuarterTurn about the centre and is not bobbed.
        const int32_t top = BobbedTop(e.y - kCharacterHalf, e.bobFrames);
        GfxDrawImagePart(e.x - kCharacterHalf, top, column * kCharCell, row * kCharCell, kCharCell, kCharCell,
                         e.image, kTrans, 0);
    } else {
        DrawCellRotated(e, kCharCell, column, row, 1.0, kQuarterTurn);
    }
    GfxSetFilterMode(KitFilterNearest);
}

}  // namespace

void Enemy::Draw()
{
    // Read once, so every style and the tick below see the same pause state for this draw.
    const bool paused = PlayPaused();
    GfxSetBright(brightness[0], brightness[1], brightness[2]);
    switch (drawStyle) {
    case 0: DrawStyle0(*this); break;
    case 1: DrawStyle1(*this); break;
    case 2: DrawStyle2(*this); break;
    case 3: DrawStyle3(*this); break;
    case 4: DrawStyle4(*this); break;
    case 5: DrawStyle5(*this); break;
    case 6: DrawTurned(*this, 32, 90.0); break;
    case 7: DrawTurned(*this, 64, 45.0); break;
    case 8: DrawStyle8(*this, paused); break;
    default: break;
    }
    GfxSetBright(254, 254, 254);
    // Skipped while paused, so animation frames hold still, though styles 0 and 1 still step their
    // turn counters.
    if (!paused)
        StepSpriteTick(animTick, animFrame, kAnimPeriod);
}
