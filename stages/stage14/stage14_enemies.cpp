// Stage 14's small enemies: the carrier that lets a patrolling orb loose
// and bursts into big orbs.
#include "stages/stage14/stage14.h"
#include "stages/stage14/stage14_partner.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "play/effect.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <iterator>

namespace {

constexpr int32_t kCarrierHp = 50;
constexpr int32_t kOrbLayer = 2;

double& OrbsOut(Enemy& e)
{
    return e.work[0];
}

// Down to y 80 over 60 frames, unbeatable.
void ComeIn(Enemy& e)
{
    e.hp = kCarrierHp;
    e.maxHp = kCarrierHp;
    SetUpZako(e, kCarrierHp, 16.0, 48.0);
    e.MoveTo(e.x, 80, 60);
    ++e.stateTimer;
    if (e.stateTimer > 60)
        EnterZakoMainState(e, true);
}

// A full ring of big orbs with one at the player.
void Burst(const Enemy& e)
{
    gSoundManager.PlayEffect("BAN", 1.0);
    const bool two = LapTwo();
    SpawnShotFan(e.x, e.y,
                 {.speed = two ? 8.0 : 6.0, .angle = AimAtPlayer(e.x, e.y), .appearFrames = 5.0,
                  .image = gImageRegistry.Get("OODAMAR"), .colour = 0, .additive = 1, .hitRadius = 15.0,
                  .grazeRadius = 22.5, .spinSprite = 1, .spinSpeed = 150},
                 two ? 30 : 20, two ? 12 : 18);
}

// Cannot be shot down until its orb is out.
void RunOrbCarrier(Enemy& e)
{
    if (e.state == 0) {
        ComeIn(e);
        return;
    }
    if (OrbsOut(e) == 0.0)
        e.hp = kCarrierHp;
    if (e.stateTimer == 30) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        gEffectManager.Spawn(e.x, e.y, "ITEMSHOT2", gImageRegistry.Get("ENERGY"), kOrbLayer, e.param[0], 0);
        OrbsOut(e) += 1.0;
    }
    ++e.stateTimer;
    if (e.stateTimer > 500) {
        Burst(e);
        e.dead = 1;
    }
}

constexpr ZakoPattern kPatterns[] = {
    {"ITEMSHOT", RunOrbCarrier, DropConnectItem},
};

}  // namespace

void Stage14UpdateZako(Enemy& e)
{
    if (Stage14::RunPartner(e))
        return;
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
