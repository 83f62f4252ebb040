// Drawing the player: its sprite, the options, the hit mark and the bomb.
// The drawers step their counters only while the game is not paused, but
// for the sprite's turn counters, which count every draw.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"

#include <cmath>

namespace {

constexpr int32_t kTrans = 1;
// A cell is 30 by 51 pixels, so row 2, column 3 is read from (90, 102) on the sheet, and Draw
// places it with its top-left at (x - 16, y - 23).
constexpr int32_t kCellW = 30;
constexpr int32_t kCellH = 51;
constexpr int32_t kTurnFrames = 5;
constexpr int32_t kAnimPeriod = 7;
// animTick restarts at 0 once it passes 20000, and animFrame moves on only when animTick is a
// multiple of 7.
constexpr int32_t kAnimTickWrap = 20000;
constexpr double kOptionSpin = 3.0;
constexpr double kOptionAngleWrap = 200000.0;

// Move states 3 and 4 are the left and right turning rows; 0 to 2 all use the standing row.
bool Standing(int32_t moveState)
{
    return moveState >= 0 && moveState <= 2;
}

// The column of a turning row: the turn cell for 5 draws, then the loop.
int32_t TurnColumn(int32_t& turnFrames, int32_t animFrame)
{
    // For example, turnFrames = 5 and animFrame = 9 give column 2; the counter is reset only by
    // StepAnimation while standing, so each new turn starts on the turn cell again.
    const int32_t column = turnFrames < kTurnFrames ? 0 : 1 + animFrame % 4;
    WrapIncrement(turnFrames);
    return column;
}

void StepAnimation(Player& p)
{
    WrapIncrement(p.animTick);
    if (p.animTick % kAnimPeriod == 0)
        WrapIncrement(p.animFrame);
    if (p.animTick > kAnimTickWrap)
        p.animTick = 0;
    if (Standing(p.moveState)) {
        p.rightTurnFrames = 0;
        p.leftTurnFrames = 0;
    }
}

struct OptionPoint {
    double dx, dy;
    double turn;  // +1 with the spin, -1 against it
};

void DrawOptionSet(const Player& p, const OptionPoint (&points)[4], int32_t image, bool spin)
{
    const double a = p.optionAngle;
    for (const OptionPoint& o : points) {
        // Points with turn -1 spin the other way from those with +1; with spin false every image
        // is drawn upright.
        const double angle = spin ? o.turn * a * kDegToRad : 0.0;
        GfxDrawImageRotated(ToInt32(p.x + o.dx), ToInt32(p.y + o.dy), 1.0, angle, image, kTrans, 0);
    }
}

}  // namespace

void BombCirclePoint(int32_t degrees, double& x, double& y)
{
    const double phi = degrees * kDegToRad;
    // The cosine and sine are rounded to float before scaling; FireRing and DrawBomb both use
    // this, so the drawn cells sit where the rings are fired.
    const double c = static_cast<float>(std::cos(phi));
    const double s = static_cast<float>(std::sin(phi));
    x = kBombCircleX + kBombCircleRadius * c;
    y = kBombCircleY + kBombCircleRadius * s;
}

void Player::Draw()
{
    // The sheet is chosen by focus alone, so both teams switch sprites when focused.
    const int32_t sheet = focused != 0 ? partnerImage : pilotImage;
    int32_t row = 0;
    int32_t column = 0;
    if (Standing(moveState)) {
        column = animFrame % 5;
    } else if (moveState == 3) {
        row = 1;
        column = TurnColumn(leftTurnFrames, animFrame);
    } else if (moveState == 4) {
        row = 2;
        column = TurnColumn(rightTurnFrames, animFrame);
    }
    GfxDrawImagePart(ToInt32(x) - 16, ToInt32(y) - 23, column * kCellW, row * kCellH, kCellW, kCellH, sheet, kTrans,
                     0);
    if (!PlayPaused())
        StepAnimation(*this);
}

void Player::DrawOptions()
{
    static const OptionPoint kSpread[4] = {{-40, 0, 1}, {40, 0, -1}, {-20, -30, 1}, {20, -30, -1}};
    static const OptionPoint kFocused[4] = {{-30, -15, 1}, {30, -15, -1}, {-15, -30, 1}, {15, -30, -1}};
    static const OptionPoint kTovin[4] = {{-12, -30, 1}, {12, -30, -1}, {-36, -30, 1}, {36, -30, -1}};
    // Team 1 shows options only while focused, with a spinning image and a fixed one drawn on the
    // same four points.
    if (team == 0) {
        DrawOptionSet(*this, focused != 0 ? kFocused : kSpread, optionImage[focused != 0 ? 1 : 0], true);
    } else if (focused != 0) {
        DrawOptionSet(*this, kTovin, gImageRegistry.Get("TOVINOU"), true);
        DrawOptionSet(*this, kTovin, gImageRegistry.Get("TOVINOA"), false);
    }
    if (PlayPaused())
        return;
    // The options turn 3 degrees per unpaused draw.
    optionAngle = optionAngle + kOptionSpin;
    if (optionAngle > kOptionAngleWrap)
        optionAngle = 0.0;
}

void Player::DrawHitbox()
{
    if (vulnerable != 1)
        return;
    const double angle = hitboxAngle * kDegToRad;
    // The two hitbox images turn in opposite directions by the same angle.
    GfxDrawImageRotated(ToInt32(x), ToInt32(y), 1.0, -angle, hitboxImage[0], kTrans, 0);
    GfxDrawImageRotated(ToInt32(x), ToInt32(y), 1.0, angle, hitboxImage[1], kTrans, 0);
    if (!PlayPaused())
        WrapIncrement(hitboxAngle);
}

// Team 1: the box stretched over its corners. Team 0: the two cells on the
// bomb circle, turning a whole radian at a time.
void Player::DrawBomb()
{
    if (team != 0) {
        // Entries 0 and 1 are the top-left corner and 6 and 7 the bottom-right, as PlaceBox fills
        // them.
        GfxDrawImageStretched(ToInt32(bombBox[0]), ToInt32(bombBox[1]), ToInt32(bombBox[6]), ToInt32(bombBox[7]),
                              gImageRegistry.Get("TAMSUBOMB"), kTrans);
        return;
    }
    const int32_t t = bombTimer;
    const double spin = ToInt32(30 * t * kDegToRad);
    // These are the same angles RunTeam0Bomb fires from, 180 degrees apart.
    const int32_t degrees[2] = {5 * t + 180, 5 * t};
    for (int32_t cell = 0; cell < 2; ++cell) {
        double cx = 0.0;
        double cy = 0.0;
        BombCirclePoint(degrees[cell], cx, cy);
        GfxDrawImageRotated(ToInt32(cx), ToInt32(cy), 1.0, spin, comboImage[cell], kTrans, 0);
    }
}
