// The watching balls: the card of phase 5, two columns of balls down the
// field's sides that fire while the player holds the direction they
// watch, with aimed fans from the boss; and the OVERDRIVE card, whose
// balls circle a rectangle round the field and each watch their edge.
#include "stages/stage06/stage06_boss_phases.h"

#include "play/boss.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage06Fight {
namespace {

constexpr int32_t kBallFrame = 120;
constexpr int32_t kFansFrom = 240;
constexpr int32_t kLeftColumn = 64;
constexpr int32_t kRightColumn = 384;

BulletSpawn Ball(const Boss& boss, const char* image, int32_t colour, const char* behaviour)
{
    BulletSpawn ball = BossShot(boss, image, colour, 15.0, 22.5, 30.0);
    ball.uncancellable = 1;
    ball.additive = 1;
    ball.spinSprite = 1;
    ball.spinSpeed = 150;
    ball.behaviour = behaviour;
    return ball;
}

// Balls at both columns, row by row: the left watching Left (param 3),
// the right watching Right (param 4).
void SpawnBallColumns(const BulletSpawn& ball, int32_t top, int32_t bottom)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    BulletSpawn b = ball;
    for (int32_t y = top; y <= bottom; y += 32) {
        b.param = 3;
        SpawnShot(kLeftColumn, y, b);
        b.param = 4;
        SpawnShot(kRightColumn, y, b);
    }
}

void AimedFan(const Boss& boss, const char* image, double speed, int32_t count, int32_t step)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn fan = BossShot(boss, image, 7, 3.0, 4.5, 5.0);
    fan.speed = speed;
    fan.angle = AimAtPlayer(boss.x, boss.y);
    fan.spinSprite = 1;
    fan.spinSpeed = 3;
    gBulletManager.SpawnFan(fan, count, step);
}

// The charge of both cards: the long one, and the glows down the sides.
void ChargeWithGlows(Boss& boss)
{
    if (!StartCharge(true))
        return;
    boss.facing = 0;
    SpawnSideGlows();
}

void BallFrame(Boss& boss, const BallCardValues& v)
{
    ChargeWithGlows(boss);
    const int32_t f = boss.phaseFrame;
    if (f == kBallFrame)
        SpawnBallColumns(Ball(boss, "OODAMAG", 3, "TOROI"), 48, 432);
    if (f >= kFansFrom && f % v.fanPeriod == 0)
        AimedFan(boss, "KOMEDANPU", 2.0, v.fanCount, v.fanStep);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

constexpr int32_t kStage = 6;
constexpr int32_t kOverdriveHp = 1200;
constexpr const char* kOverdrivePicture = "GameData/img/enemy/boss/char/lusavi04.png";

// The intro leaves the boss shielded until the fans start.
void OverdriveIntroEnd(Boss& boss)
{
    boss.invulnerable = 1;
    boss.vars[0] = 0.0;
    boss.vars[1] = RngNextInt(20);
    boss.vars[2] = 0.0;
}

void OverdriveFrame(Boss& boss)
{
    ChargeWithGlows(boss);
    const int32_t f = boss.phaseFrame;
    if (f == kBallFrame)
        SpawnBallColumns(Ball(boss, "OODAMAY", 2, "TOROI2"), 64, 384);
    if (f >= kFansFrom && f % 15 == 0) {
        boss.invulnerable = 0;
        AimedFan(boss, "UROKODANPU", 1.5, 20, 18);
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void BallCard(Boss& boss, const BallCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(v.card, LusaviPortrait(), false);
        if (RunCardIntro(true)) {
            boss.vars[0] = 0.0;
            boss.vars[1] = RngNextInt(20);
            boss.vars[2] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        BallFrame(boss, v);
    }
    if (BossPhaseOver())
        EndSpell(0, v.card.index, 0);
}

void OverdriveBallCard(Boss& boss)
{
    RunOverdriveCard(boss, {kStage, kOverdriveHp, kOverdrivePicture, {true, 224.0, 136.0, 180, true, 180, false},
                            OverdriveIntroEnd, OverdriveFrame});
}

}  // namespace Stage06Fight
