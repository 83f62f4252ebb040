// The small-enemy manager.
#include "play/enemy.h"

#include "play/effect.h"
#include "services/registries.h"

EnemyManager gEnemyManager;

namespace {

constexpr int32_t kBreakLayer = 8;
// Indexed by breakKind, so the order must follow EnemyBreakRed through EnemyBreakYellow (0 to 3).
constexpr const char* kBreakImages[] = {"ZAKOBREAKR", "ZAKOBREAKB", "ZAKOBREAKG", "ZAKOBREAKY"};

}  // namespace

void LeaveBreakEffect(const Enemy& enemy)
{
    const char* kind = nullptr;
    int32_t image = 0;
    // The range test keeps the table index in bounds; any breakKind outside 0 to 4 returns without
    // spawning anything.
    if (enemy.breakKind >= EnemyBreakRed && enemy.breakKind <= EnemyBreakYellow) {
        kind = "ZAKOBREAK";
        image = gImageRegistry.Get(kBreakImages[enemy.breakKind]);
    } else if (enemy.breakKind == EnemyBreakExplosion) {
        kind = "SEXPLODE";
        image = gImageRegistry.Get("EXPLODE");
    } else {
        return;
    }
    // The effect takes the enemy's whole-pixel position at the moment of removal and sits on layer
    // 8.
    gEffectManager.Spawn(enemy.x, enemy.y, kind, image, kBreakLayer, 0.0, 0);
}

Enemy* EnemyManager::Spawn(int32_t x, int32_t y, std::string_view pattern, int32_t image, int32_t drawStyle,
                           int32_t breakKind, int32_t param1, int32_t param2, int32_t param3)
{
    // When the list is full no record comes back, and Spawn returns nullptr with nothing set, so
    // callers must check it.
    Enemy* enemy = enemies.Add();
    if (!enemy)
        return nullptr;
    enemy->x = x;
    enemy->y = y;
    enemy->pattern = pattern;
    enemy->image = image;
    enemy->drawStyle = drawStyle;
    enemy->breakKind = breakKind;
    enemy->param[0] = param1;
    enemy->param[1] = param2;
    enemy->param[2] = param3;
    return enemy;
}

void Enemy::SetHitPoints(int32_t newHp, double newPlayerRadius, double newShotRadius)
{
    hp = newHp;
    maxHp = newHp;
    playerRadius = newPlayerRadius;
    shotRadius = newShotRadius;
    // hp and maxHp start equal, so a fresh enemy reads as full health; initialised marks the
    // behaviour's setup as done.
    initialised = 1;
}

void EnemyManager::Update()
{
    const int32_t n = enemyCount;
    enemies.RunPass(
        n, [](Enemy& enemy) { enemy.UpdateForStage(); },
        [](Enemy& enemy) {
            // Returning true removes the enemy. One flagged dead with hp below 1 leaves its break
            // effect first; one flagged dead with hp left goes without any.
            if (enemy.dead == 0)
                return false;
            if (enemy.hp < 1)
                LeaveBreakEffect(enemy);
            return true;
        });
}

void EnemyManager::Clear()
{
    enemies.Clear();
}
