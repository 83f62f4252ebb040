// The poison veil of the stage-8 boss (POISONS): a purple veil over the
// field that thickens while the boss holds her variable 0 above 0, and a
// ring round the player that counts the bullets inside it; a full count is
// a hit. scratch[0] the ring's radius, scratch[1] the veil's alpha,
// scratch[2] the count of this run, scratch[3] the count that hits.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/graze.h"
#include "play/play_field.h"
#include "play/player.h"
#include "play/player_contact.h"
#include "play/stage_state.h"
#include "stages/stage_effect_groups.h"

namespace {

constexpr double kRingRadius = 64.0;
constexpr double kThickening = 0.036;
constexpr int32_t kGaugeHalf = 32;
constexpr int32_t kGaugeTop = 32;
constexpr int32_t kGaugeBottom = 27;

void StartVeil(Effect& e)
{
    e.scratch[0] = kRingRadius;
    e.scratch[1] = 0.0;
    e.scratch[2] = 0.0;
    e.scratch[3] = gStageState.lapTwo == 1 ? 22.0 : 12.0;
}

// The bullets inside the ring, up to the count that hits.
void CountBullets(Effect& e)
{
    const double r2 = e.scratch[0] * e.scratch[0];
    const int32_t count = gBulletManager.bulletCount;
    for (int32_t i = 0; i < count; ++i) {
        const Bullet& b = gBulletManager.bullets[i];
        const double dx = b.x - gPlayer.x;
        const double dy = b.y - gPlayer.y;
        if (dx * dx + dy * dy < r2 && e.scratch[3] > e.scratch[2])
            e.scratch[2] += 1.0;
    }
}

void DrawVeil(const Effect& e)
{
    BlendAlpha(Trunc(e.scratch[1]));
    GfxDrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, GfxColor(255, 0, 255), 1);
    BlendOff();
    GfxDrawCircle(Trunc(gPlayer.x), Trunc(gPlayer.y), Trunc(e.scratch[0]), GfxColor(255, 0, 0), 0);
}

// The count as a red bar over the player.
void DrawGauge(const Effect& e)
{
    const double px = gPlayer.x;
    const double py = gPlayer.y;
    const int32_t left = Trunc(px - kGaugeHalf);
    const int32_t top = Trunc(py - kGaugeTop);
    const int32_t right = Trunc(px + kGaugeHalf);
    const int32_t bottom = Trunc(py - kGaugeBottom);
    GfxDrawBox(left, top, right, bottom, GfxColor(0, 0, 0), 1);
    const int32_t filled = Trunc(64 / e.scratch[3] * e.scratch[2] + px - kGaugeHalf);
    GfxDrawBox(left, top, filled, bottom, GfxColor(255, 0, 0), 1);
    GfxDrawBox(left, top, right, bottom, GfxColor(255, 255, 255), 0);
}

// The count and the hit are taken in every run, paused ones too: the play
// is put back when the pause menu closes.
void RunPoisonVeil(Effect& e)
{
    if (e.frame == 0)
        StartVeil(e);
    CountBullets(e);
    DrawVeil(e);
    if (gBoss.spellActive != 0)
        DrawGauge(e);
    if (e.scratch[3] <= e.scratch[2] && PlayerTouchable())
        HitPlayer();
    e.scratch[2] = 0.0;
    if (e.AdvanceFrame() && gBoss.GetVar(0) > 0)
        e.scratch[1] += kThickening;
    if (gBoss.spellActive == 0)
        e.dead = true;
}

}  // namespace

void RegisterStage08Effects(EffectKindTable& table)
{
    table.Register("POISONS", RunPoisonVeil);
}
