// The sisters' last card (phase 1): Holvina comes to stand above Ternia in
// the black of a fade; sight lines spread from a point above the boss and
// become beams, and orbs that burst fly at the player.
#include "stages/stage03/stage03_boss.h"
#include "stages/stage03/stage03_boss_phases.h"

#include "play/effect.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

// The timer is held at 70 seconds. The fade out starts at frame 31 and lasts 120 frames, so the
// screen is black at 151, where the fade in starts and Holvina is placed. The declaration takes
// over once the frame reaches 300.
constexpr PairIntroValues kSightsIntro{70, 31, 151, 120, 300};
constexpr int32_t kDeclarationFrames = 120;
constexpr int32_t kFadeLayer = 8;
constexpr double kSightHeight = 80.0;
constexpr int32_t kLinesFrom = 60;
constexpr int32_t kLinePeriod = 240;
constexpr int32_t kOrbsFrom = 120;
constexpr int32_t kOrbPeriod = 180;
constexpr double kOrbSpread = 60.0;

// Runs once, in the intro's fadeInAt frame, while the screen is black. The effect at (224, 116) is
// 80 pixels above the boss at (224, 196), the same height the sight lines start from.
void BringHolvinaAbove(Boss& boss)
{
    gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, kFadeLayer, kSightsIntro.fadeFrames, 0);
    PlaceForSwap(boss, 224.0, 196.0);
    gPlayer.forceFocus = 0;
    gEffectManager.Spawn(224.0, 116.0, "BRUN2", gImageRegistry.Get("HOLVINADOT"), 3, 0.0, 0);
    gPlayerShotManager.Clear();
    boss.ChangeName(FighterGroupName(FighterGroup::Sisters));
}

// Each round draws a line over the upper half, then one over the lower
// half, for each turn sense in order.
void SightLines(const Boss& boss, const SightsCardValues& v)
{
    // Spawns lineRounds × lineTurns × 2 lasers. For example, 2 rounds of 2 turns give 8 lasers,
    // with param 0 and then 1 in each round.
    for (int32_t round = 0; round < v.lineRounds; ++round) {
        for (int32_t turn = 0; turn < v.lineTurns; ++turn) {
            SpawnSightLine(boss, v.lineKind, RngNextInt(180), turn, "SLASERY", 2);
            SpawnSightLine(boss, v.lineKind, 180 + RngNextInt(360), turn, "SLASERY", 2);
        }
    }
}

void Orbs(const Boss& boss, const SightsCardValues& v)
{
    gSoundManager.PlayEffect("BBREAK", 1.0);
    // The aim is taken once, from the boss, so the three-way spread is centred on the player.
    const double aimed = AimAtPlayer(boss.x, boss.y);
    // Any orbs value other than 1 falls through to the three-way spread.
    if (v.orbs == 1) {
        SpawnBurstOrb(boss, aimed, "OODAMAR", 0, kOrbHitRadius);
        return;
    }
    for (const double offset : {-kOrbSpread, 0.0, kOrbSpread})
        SpawnBurstOrb(boss, aimed + offset, "OODAMAR", 0, kOrbHitRadius);
}

// No charge cue in this card.
void SightVolleys(Boss& boss, const SightsCardValues& v)
{
    const int32_t f = boss.phaseFrame;
    // Lines fire at f = 240, 480 and so on, and orbs at 180, 360 and so on, so both fire together
    // at f = 720.
    if (f > kLinesFrom && f % kLinePeriod == 0)
        SightLines(boss, v);
    if (f >= kOrbsFrom) {
        // At f = 1050, a multiple of both 150 and 210, the test below runs later and leaves facing
        // at 0.
        if (f % 150 == 0)
            boss.facing = 3;
        if (f % 210 == 0)
            boss.facing = 0;
        if (f % kOrbPeriod == 0)
            Orbs(boss, v);
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

void Declaration(Boss& boss, const SightsCardValues& v)
{
    // In the frame the intro ends, RunPairIntro has already left phaseFrame at 1, so the card is
    // declared in that same frame.
    if (boss.phaseFrame == 1)
        DeclarePairCard(v.card, gImageRegistry.Get("HOLVINAPIC"), gImageRegistry.Get("TERNIAPIC"));
    if (boss.phaseFrame == kDeclarationFrames) {
        boss.phaseStep = 3;
        boss.phaseFrame = 0;
        // The boss can be hurt only from here on. The attack sees f = 1 in the next frame, because
        // of the increment below.
        boss.invulnerable = 0;
    }
    ++boss.phaseFrame;
}

}  // namespace

void RunPairIntro(Boss& boss, const PairIntroValues& v)
{
    // The timer is set again every frame, so it never counts down during the intro. The gauge, the
    // 750 hp and the shield are set only while phaseStarted is 0.
    boss.timerFraction = 0.0;
    boss.time = v.seconds;
    if (boss.phaseStarted == 0) {
        SetBossGauge(kSingleGauge);
        boss.hp = boss.maxHp = 750;
        boss.invulnerable = 1;
    }
    if (boss.phaseFrame == v.fadeOutAt)
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, kFadeLayer, v.fadeFrames, 0);
    if (boss.phaseFrame == v.fadeInAt)
        BringHolvinaAbove(boss);
    if (boss.phaseFrame >= v.length) {
        boss.moving = 0;
        boss.phaseStep = 1;
        // Reset to 0, then incremented to 1 below, which is the value Declaration waits for.
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

void SpawnSightLine(const Boss& boss, const char* kind, double heading, int32_t param, const char* image,
                    int32_t colour)
{
    const double x = boss.x;
    const double y = boss.y - kSightHeight;
    gBulletManager.SpawnLaser({.x = x, .y = y, .angle = heading, .uncancellable = 1,
                               .image = gImageRegistry.Get(image), .colour = colour, .additive = 1,
                               .halfWidth = 2.0, .behaviour = kind, .param = param, .nodeCount = 64,
                               .imageWidth = 26, .imageHeight = 256});
}

void SpawnBurstOrb(const Boss& boss, double heading, const char* image, int32_t colour, double hitRadius)
{
    // The graze radius is 1.5 times the hit radius, so 15 gives 22.5. Stage03UpdateBullet sends
    // "BRAST" to MoveBlast, which swells and shrinks the orb and leaves grains behind it.
    SpawnShot(boss.x, boss.y,
              {.speedLimit = 6.0, .angle = heading, .accel = 0.075, .uncancellable = 1,
               .image = gImageRegistry.Get(image), .colour = colour, .additive = 1, .hitRadius = hitRadius,
               .grazeRadius = hitRadius * 1.5, .spinSprite = 1, .spinSpeed = kSpinSpeed, .scaled = 1, .scale = 1.0,
               .behaviour = "BRAST"});
}

// The steps run in the order intro, then declaration or attack, so the
// declaration begins in the frame the intro ends.
void SistersSightsCard(Boss& boss, const SightsCardValues& values)
{
    // The next test is not an else, so the declaration step runs in the same frame that step 0
    // switches to it.
    if (boss.phaseStep == 0)
        RunPairIntro(boss, kSightsIntro);
    if (boss.phaseStep == 1)
        Declaration(boss, values);
    else if (boss.phaseStep == 3)
        SightVolleys(boss, values);
    // EndSpell receives the card's index from the lap's values.
    if (BossPhaseOver())
        EndSpell(1, values.card.index, 0);
}
