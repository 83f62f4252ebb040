// Pemba's OVERDRIVE card, the dive: the water rises, a curtain of harmless
// bubbles rises from below and turns into shells at the surface, and she
// sinks far below the field. Moving below the middle line then scrolls the
// whole field up (the player and every bullet), down to a depth where she
// is in view again; moving above it scrolls back.
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_boss_phases.h"

#include "play/effect.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"

namespace Stage05Fight {

namespace {

constexpr int32_t kStage = 5;
constexpr int32_t kOverdriveHp = 825;
constexpr const char* kOverdrivePicture = "GameData/img/enemy/boss/char/pemba05.png";
constexpr IntroStep kDiveIntro{true, 224.0, 300.0, 180, true, 180, false};
constexpr int32_t kCastingPose = 4;
constexpr int32_t kFloodLayer = 8;
constexpr double kMiddleLine = 240.0;
constexpr double kDeepest = 1060.0;
constexpr double kSunkY = 1360.0;
constexpr int32_t kDiveFrom = 300;

double& Depth(Boss& boss)
{
    return boss.vars[kStage05DiveDepthVar];
}

BulletSpawn DiveShell(const char* image, int32_t colour)
{
    BulletSpawn shell = Stage05Shot(image, colour, 0.0, 3.5, 5.25);
    shell.behaviour = "KIHOUDANOD";
    shell.additive = 1;
    shell.animated = 1;
    shell.killOffscreen = 0;
    return shell;
}

// 50 columns by 6 rows of bubbles under the field; they harm nothing until
// they turn into shells at the surface.
void BubbleCurtain()
{
    BulletSpawn bubble = DiveShell("KOUDANB", 5);
    bubble.speed = 1.5;
    bubble.angle = 270.0;
    bubble.collidable = 0;
    for (int32_t x = 32; x <= 424; x += 8)
        for (int32_t y = 480; y <= 520; y += 8)
            SpawnShot(x, y, bubble);
}

// Heading, speed and x drawn in that order.
void DeepShell()
{
    BulletSpawn shell = DiveShell("KOUDANDB", 6);
    shell.angle = 225 + RngNextInt(90);
    shell.speed = 1.5 + RngNextInt(15) / 10.0;
    const int32_t x = 40 + RngNextInt(368);
    SpawnShot(x, 1521.0, shell);
}

void ScrollBullets(double dy)
{
    for (Bullet& b : gBulletManager.bullets)
        b.y = b.y + dy;
}

void Dive(Boss& boss)
{
    double& d = Depth(boss);
    if (d < kDeepest && gPlayer.y > kMiddleLine) {
        const double s = gPlayer.y - kMiddleLine;
        d = d + s;
        ScrollBullets(-s);
        gPlayer.y = kMiddleLine;
        if (d > kDeepest)
            d = kDeepest;
    }
    if (d > 0.0 && gPlayer.y < kMiddleLine) {
        const double s = kMiddleLine - gPlayer.y;
        d = d - s;
        ScrollBullets(s);
        gPlayer.y = kMiddleLine;
        if (d < 0.0)
            d = 0.0;
    }
    boss.y = ToInt32(kSunkY - d);
}

void EndDiveIntro(Boss& boss)
{
    boss.invulnerable = 1;
    boss.vars[2] = 0.0;
    Depth(boss) = 0.0;
}

void DiveAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (StartCharge(true))
        boss.facing = kCastingPose;
    if (f == 120) {
        boss.invulnerable = 0;
        gEffectManager.Spawn(0.0, 0.0, "FLOODSP2OD", gImageRegistry.Get("WATER"), kFloodLayer, 0.0, 0);
    }
    if (f >= 120)
        ShieldWhilePlayerAbove(boss);
    if (f == 150)
        BubbleCurtain();
    if (f >= 151 && f <= 300)
        boss.MoveTo(224.0, kSunkY, 150);
    if (f >= kDiveFrom) {
        Dive(boss);
        if (f % 7 == 0) {
            DeepShell();
            DeepShell();
        }
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void DiveCard(Boss& boss)
{
    RunOverdriveCard(boss, {kStage, kOverdriveHp, kOverdrivePicture, kDiveIntro, EndDiveIntro, DiveAttack});
}

}  // namespace Stage05Fight
