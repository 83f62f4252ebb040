// The small-enemy manager.
#include "play/enemy.h"

#include "play/effect.h"
#include "shell/registries.h"

EnemyManager gEnemyManager;

namespace {

constexpr int32_t kBreakLayer = 8;
constexpr const char* kBreakImages[] = {"ZAKOBREAKR", "ZAKOBREAKB", "ZAKOBREAKG", "ZAKOBREAKY"};

}  // namespace

void LeaveBreakEffect(const Enemy& enemy)
{
    const char* kind = nullptr;
    int32_t image = 0;
    if (enemy.breakKind >= EnemyBreakRed && enemy.breakKind <= EnemyBreakYellow) {
        kind = "ZAKOBREAK";
        image = gImageRegistry.Get(kBreakImages[enemy.breakKind]);
    } else if (enemy.breakKind == EnemyBreakExplosion) {
        kind = "SEXPLODE";
        image = gImageRegistry.Get("EXPLODE");
    } else {
        return;
    }
    gEffectManager.Spawn(enemy.x, enemy.y, kind, image, kBreakLayer, 0.0, 0);
}

void EnemyManager::Update()
{
    const int32_t n = enemyCount;
    enemies.RunPass(
        n, [](Enemy& enemy) { enemy.UpdateForStage(); },
        [](Enemy& enemy) {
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
