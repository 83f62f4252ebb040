// The last card: the boss revives below her usual place, declares the card
// after a 180-frame intro, and rings a great bell outlined in still shots,
// from whose mouth sparks leap up and fall back while small shots rain
// from the top.
#include "stages/stage09/stage09_boss_phases.h"
#include "stages/common/stage_card_hold.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Stage09Fight {
namespace {

constexpr int32_t kRevivalHp = 750;
constexpr int32_t kCardSeconds = 70;
constexpr int32_t kEffectsFrame = 60;
constexpr int32_t kPlacedFrom = 181;
constexpr int32_t kRevivalEnd = 241;
constexpr int32_t kIntroEnd = 180;
constexpr int32_t kBellFrame = 120;
constexpr int32_t kLeapsFrom = 240;
constexpr int32_t kRainFrom = 360;
constexpr int32_t kBossX = 224;
constexpr int32_t kBossY = 180;
constexpr int32_t kDeclareStep = 1;

// The clock stands at 70 seconds and the gauge shows 750 hit points until
// the card is declared; the count is tested before it goes up.
void Revival(Boss& boss)
{
    boss.time = kCardSeconds;
    boss.timerFraction = 0.0;
    if (boss.phaseStarted == 0) {
        SetBossGauge(kSingleGauge);
        boss.maxHp = kRevivalHp;
        boss.hp = kRevivalHp;
    }
    boss.invulnerable = 1;
    const int32_t f = boss.phaseFrame;
    if (f == kEffectsFrame)
        SpawnRevivalEffects(160.0, kBossX, kBossY);
    if (f >= kPlacedFrom) {
        boss.x = kBossX;
        boss.y = kBossY;
    }
    if (f == kRevivalEnd) {
        boss.moving = 0;
        boss.phaseStep = kDeclareStep;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

void Intro(Boss& boss, const CardPhase& card)
{
    boss.invulnerable = 1;
    if (DeclareBeforeAttack(boss, card, FeratPortrait(), kIntroEnd))
        boss.moving = 0;
}

BulletSpawn BellShot(const Boss& boss, const char* image, int32_t colour)
{
    BulletSpawn s = BossShot(boss, image, colour, 3.5, 5.25, 30.0);
    s.uncancellable = 1;
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    return s;
}

// The rim: a flat crown over the middle, flaring out to the sides; the
// clapper: a wavy line across the middle.
void Bell(const Boss& boss)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    BulletSpawn rim = BellShot(boss, "SYOUDANB", 5);
    rim.red = 128;
    rim.green = 128;
    const BulletSpawn clapper = BellShot(boss, "SYOUDANW", 9);
    for (int32_t x = 32; x <= 414; x += 2) {
        const double u = (x - 224) / 40.0;
        const double a = std::fabs(u);
        const double u2 = u * u;
        const double y = a <= 1.0 ? 104.0 - 50.0 * (u2 * u2 - u2) : 404.0 - 600.0 / (a + 1.0);
        SpawnShot(x, y, rim);
        if (a <= 1.5)
            SpawnShot(x, 199.0 - 25.0 * std::cos(4.0 * u), clapper);
    }
}

// Two sparks leap from the bell's mouth: heading, speed and x drawn in
// that order for each.
void Leap(const Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = BossShot(boss, "KOUDANR", 0, 3.5, 5.25, 30.0);
    s.additive = 1;
    s.animated = 1;
    s.behaviour = "GRAVITY";
    for (int32_t i = 0; i < 2; ++i) {
        s.angle = 225 + RngNextInt(90);
        s.speed = 2 + RngNextInt(3);
        const double x = 194 + RngNextInt(60);
        SpawnShot(x, 105.0, s);
    }
}

// One small shot from the top: heading drawn before x.
void Drop(const Boss& boss)
{
    BulletSpawn s = BossShot(boss, "TSUBUDANW", 9, 3.0, 4.5, 0.0);
    s.speed = 1.5;
    s.angle = 80 + RngNextInt(20);
    const double x = RngNextInt(416);
    SpawnShot(x, 8.0, s);
}

void BellAttack(Boss& boss)
{
    const bool two = LapTwo();
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == kBellFrame)
        Bell(boss);
    const bool hurt = boss.hp <= 500;
    const int32_t leapPeriod = two ? (hurt ? 3 : 5) : (hurt ? 5 : 10);
    if (f > kLeapsFrom && f % leapPeriod == 0)
        Leap(boss);
    if (two ? f % 2 == 0 : f > kRainFrom && f % 3 == 0)
        Drop(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void BellCard(Boss& boss, const CardPhase& card)
{
    if (boss.phaseStep == 0)
        Revival(boss);
    if (boss.phaseStep == kDeclareStep)
        Intro(boss, card);
    else if (boss.phaseStep == 3)
        BellAttack(boss);
    if (BossPhaseOver())
        EndSpell(1, card.index, 0);
}

}  // namespace Stage09Fight
