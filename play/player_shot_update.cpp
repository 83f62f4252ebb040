// One frame of a player shot: steering, motion, hits on the boss and the
// small enemies with their sounds, sparks and score, and its lifetime.
#include "play/boss.h"
#include "play/effect.h"
#include "play/enemy.h"
#include "play/game_status.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr double kBounceInset = 16.0;
constexpr int32_t kHomingPeriod = 15;
constexpr double kBossBox = 32.0;
constexpr double kEnemyBox = 64.0;
constexpr double kLowHpShare = 0.2;
constexpr double kBossBreakConnect = 1.1;
constexpr double kEnemyBreakConnect = 1.02;
constexpr int64_t kHitScore = 10;
constexpr int32_t kSparkLayer = 0;
constexpr int32_t kLightSparks = 20;
constexpr int32_t kBounceLifetime = 180;
constexpr int32_t kAgeWrap = 200000;

bool IsLight(const PlayerShot& shot)
{
    return shot.kind == "LIGHT" || shot.kind == "LIGHTH";
}

void AimAt(PlayerShot& shot, double x, double y)
{
    shot.angle = std::atan2(y - shot.y, x - shot.x);
}

// At the boss every frame; otherwise at the first small enemy on every
// 15th frame of the shot's life.
void Home(PlayerShot& shot)
{
    if (gBoss.present != 0) {
        AimAt(shot, gBoss.x, gBoss.y);
        return;
    }
    if (gEnemyManager.enemyCount != 0 && shot.age % kHomingPeriod == 0) {
        const Enemy& first = gEnemyManager.enemies[0];
        AimAt(shot, first.x, first.y);
    }
}

// A bomb shot is reflected off the walls of the bomb box, 16 pixels in.
void Bounce(PlayerShot& shot)
{
    const double* box = gPlayer.bombBox;
    const double left = box[0] + kBounceInset;
    const double right = box[2] - kBounceInset;
    const double top = box[1] + kBounceInset;
    const double bottom = box[7] - kBounceInset;
    if (shot.x < left) {
        shot.x = 2.0 * left - shot.x;
        shot.angle = kHalfTurn - shot.angle;
    } else if (shot.x > right) {
        shot.x = 2.0 * right - shot.x;
        shot.angle = kHalfTurn - shot.angle;
    }
    if (shot.y < top) {
        shot.y = 2.0 * top - shot.y;
        shot.angle = kFullTurn - shot.angle;
    } else if (shot.y > bottom) {
        shot.y = 2.0 * bottom - shot.y;
        shot.angle = kFullTurn - shot.angle;
    }
}

void Steer(PlayerShot& shot)
{
    if (shot.kind == "HOMING")
        Home(shot);
    else if (shot.kind == "LIGHTH" && gPlayer.bombing != 0)
        Bounce(shot);
}

bool Touches(const PlayerShot& shot, double x, double y, double box, double radius)
{
    if (!(y - box < shot.y && shot.y < y + box && x - box < shot.x && shot.x < x + box))
        return false;
    const double dx = shot.x - x;
    const double dy = shot.y - y;
    const double reach = shot.hitRadius + radius;
    return dx * dx + dy * dy <= reach * reach;
}

void PlayDamageSound(int32_t hp, int32_t maxHp)
{
    gSoundManager.PlayEffect(maxHp * kLowHpShare > hp ? "DAMAGEA" : "DAMAGEB", 1.0);
}

void GrowConnectOnBreak(double factor)
{
    if (gGameStatus.connectActive != 0)
        gGameStatus.GrowConnectBonus(factor);
}

// Score, sparks and the end of the shot, the same for every target.
void FinishHit(PlayerShot& shot)
{
    gGameStatus.score += kHitScore;
    const double x = ToInt32(shot.x);
    const double y = ToInt32(shot.y);
    if (IsLight(shot)) {
        const int32_t image = gImageRegistry.Get("LEFFECT");
        for (int32_t i = 0; i < kLightSparks; ++i)
            gEffectManager.Spawn(x, y, "SHOTLIGHT", image, kSparkLayer, 0.0, 0);
    } else {
        gEffectManager.Spawn(x, y, "SHOTEFFECT", gImageRegistry.Get("SHOTEFFECT"), kSparkLayer, 0.0, 0);
    }
    shot.dead = 1;
}

// A hidden boss is hit too; only presence, defeat and intangibility count.
void HitBoss(PlayerShot& shot)
{
    Boss& boss = gBoss;
    if (boss.present != 1 || boss.defeated != 0 || boss.intangible != 0)
        return;
    if (!Touches(shot, boss.x, boss.y, kBossBox, boss.shotRadius))
        return;
    PlayDamageSound(boss.hp, boss.maxHp);
    if (boss.invulnerable == 0)
        boss.hp -= shot.damage;
    if (boss.hp < 1) {
        gSoundManager.PlayEffect(boss.phasesLeft != 0 ? "BBREAK" : "BFBREAK", 1.0);
        GrowConnectOnBreak(kBossBreakConnect);
    }
    FinishHit(shot);
}

// One shot hits every enemy it overlaps, an enemy already broken this frame
// included (until the enemy pass removes it).
void HitEnemies(PlayerShot& shot)
{
    RecordList<Enemy>& enemies = gEnemyManager.enemies;
    const int32_t n = gEnemyManager.enemyCount < enemies.Size() ? gEnemyManager.enemyCount : enemies.Size();
    for (int32_t i = 0; i < n; ++i) {
        Enemy& enemy = enemies[i];
        if (enemy.intangible != 0 || enemy.shotRadius == 0.0)
            continue;
        if (!Touches(shot, enemy.x, enemy.y, kEnemyBox, enemy.shotRadius))
            continue;
        PlayDamageSound(enemy.hp, enemy.maxHp);
        enemy.hp -= shot.damage;
        if (enemy.hp < 1) {
            GrowConnectOnBreak(kEnemyBreakConnect);
            gSoundManager.PlayEffect(enemy.breakKind == EnemyBreakExplosion ? "SEXPLODE" : "ZBREAK", 1.0);
        }
        FinishHit(shot);
    }
}

// A bomb shot lives 181 frames wherever it is; the rest die off the field.
bool Expired(const PlayerShot& shot)
{
    if (shot.kind == "LIGHTH")
        return shot.age > kBounceLifetime;
    return shot.y < -16.0 || shot.y > 496.0 || shot.x < 0.0 || shot.x > 448.0;
}

}  // namespace

void PlayerShot::Update()
{
    Steer(*this);
    x = x + std::cos(angle) * speed;
    y = y + std::sin(angle) * speed;
    HitBoss(*this);
    HitEnemies(*this);
    if (Expired(*this))
        dead = 1;
    age = age + 1 > kAgeWrap ? 0 : age + 1;
}
