// The boss's sprite by its facing, and the charge gathering on it before an
// attack. The sprite steps its counters only while the game is not paused.
#include "play/boss.h"

#include "play/character_sheet.h"
#include "play/effect_draw.h"

namespace {

constexpr int32_t kCell = kCharacterCell;
constexpr int32_t kHalf = kCharacterHalf;
// This one sheet stands in cells of 170 x 170 (its other poses are unused).
constexpr int32_t kLargeCell = 170;
constexpr int32_t kLargeHalf = 85;
constexpr int32_t kAnimPeriod = 15;
constexpr double kSpecialSpin = 30.0;  // degrees per tick
// The long pose of facing 5: three columns of row 3, then of row 4.
constexpr int32_t kLongPoseStep = 7;
constexpr int32_t kLongPoseRow = 21;
constexpr int32_t kLongPoseEnd = 42;

constexpr int32_t kShortChargeFrames = 30;
constexpr int32_t kLongChargeFrames = 60;

void DrawCell(const Boss& b, int32_t column, int32_t row, int32_t top)
{
    GfxDrawImagePart(b.x - kHalf, top, column * kCell, row * kCell, kCell, kCell, b.spriteHandle, 1, 0);
}

void DrawStanding(Boss& b, bool paused)
{
    const int32_t column = StandingColumn(b.animFrame);
    b.rightTurnFrames = b.leftTurnFrames = b.poseFrames = 0;
    if (!paused)
        b.bobFrames = NextCount(b.bobFrames);
    if (b.spriteHandle == ImageByKey("NARVDOT")) {
        GfxDrawImagePart(b.x - kLargeHalf, BobbedTop(b.y - kLargeHalf, b.bobFrames), column * kLargeCell, 0,
                         kLargeCell, kLargeCell, b.spriteHandle, 1, 0);
        return;
    }
    DrawCell(b, column, 0, BobbedTop(b.y - kHalf, b.bobFrames));
}

// Two sprites have no turning rows: they spin a ball cell instead.
bool SpinsWhenMoving(int32_t sprite)
{
    return sprite == ImageByKey("ETORBDOT") || sprite == ImageByKey("EKESUDOT");
}

// Facing 1 (right, row 1) and 2 (left, row 2).
void DrawMoving(Boss& b, bool paused)
{
    const bool right = b.facing == 1;
    const int32_t row = right ? 1 : 2;
    b.poseFrames = b.bobFrames = 0;
    if (SpinsWhenMoving(b.spriteHandle)) {
        GfxDrawImagePartRotated(b.x, b.y, 0, row * kCell, kCell, kCell, 1.0,
                                kSpecialSpin * b.animTick * kDegToRad, b.spriteHandle, 1, 0);
        return;
    }
    int32_t& turn = right ? b.rightTurnFrames : b.leftTurnFrames;
    (right ? b.leftTurnFrames : b.rightTurnFrames) = 0;
    const int32_t column = PoseColumn(turn, 5, 10);
    if (!paused)
        turn = NextCount(turn);
    DrawCell(b, column, row, b.y - kHalf);
}

// Facing 3 and 4: the attack poses of row 3, bobbing.
void DrawPose(Boss& b, bool paused)
{
    const int32_t column = b.facing == 3 ? PoseColumn(b.poseFrames, 7, 14) : PoseColumn(b.poseFrames, 15, 30);
    if (!paused) {
        b.poseFrames = NextCount(b.poseFrames);
        b.bobFrames = NextCount(b.bobFrames);
    }
    b.rightTurnFrames = b.leftTurnFrames = 0;
    DrawCell(b, column, 3, BobbedTop(b.y - kHalf, b.bobFrames));
}

// Facing 5: six cells of 7 draws each over rows 3 and 4, without bobbing.
// Past its end the pose holds its last cell.
void DrawLongPose(Boss& b, bool paused)
{
    const int32_t p = b.poseFrames < kLongPoseEnd ? b.poseFrames : kLongPoseEnd - 1;
    const int32_t row = p < kLongPoseRow ? 3 : 4;
    const int32_t column = (p % kLongPoseRow) / kLongPoseStep;
    if (!paused)
        b.poseFrames = NextCount(b.poseFrames);
    b.rightTurnFrames = b.leftTurnFrames = b.bobFrames = 0;
    DrawCell(b, column, row, b.y - kHalf);
}

}  // namespace

void Boss::DrawSprite()
{
    const bool paused = PlayPaused();
    switch (facing) {
    case 0: DrawStanding(*this, paused); break;
    case 1:
    case 2: DrawMoving(*this, paused); break;
    case 3:
    case 4: DrawPose(*this, paused); break;
    case 5: DrawLongPose(*this, paused); break;
    case 6: DrawCell(*this, animFrame % 4, 0, y - kHalf); break;
    default: break;
    }
    if (!paused)
        StepSpriteTick(animTick, animFrame, kAnimPeriod);
}

// The charge shrinks onto the boss: the short one in 30 draws, the long one
// in 60. The short one wins while both are set.
void Boss::DrawCharge()
{
    if (chargeLong != 1 && chargeShort != 1)
        return;
    const bool isShort = chargeShort == 1;
    BlendAdd(192);
    const double shrink = isShort ? 0.05 : 0.025;
    DrawRotated(x, y, 1.5 - shrink * chargeFrames, 0.0, ImageByKey("CHARGE"));
    if (!PlayPaused())
        chargeFrames = NextCount(chargeFrames);
    if (chargeFrames >= (isShort ? kShortChargeFrames : kLongChargeFrames)) {
        (isShort ? chargeShort : chargeLong) = 0;
        chargeFrames = 0;
    }
    BlendOff();
}
