// Kesu's charm card, whose carriers lay trails of charms that all set off
// at her signal, and her survival card: three (LAP 2: five) great stones
// that fire ever harder under a poison veil until the time runs out.
#include "stages/stage08/stage08_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage08/stage08.h"

namespace Stage08Boss {

namespace {

constexpr IntroStep kCardIntro{true, 224.0, 240.0, 180, true, 180, false};

// ---- The charm card: var 0 the release signal, 1 the volley's base angle,
// 2 its turn.
constexpr int32_t kRelease = 0, kCharmBase = 1, kCharmTurn = 2;
// A volley fires at 120 and the release signal rises at 270. At 330 the frame is put back to 119,
// so the next call runs frame 119 and the following one fires again. Volleys are therefore 211
// calls apart, and the signal stays up for frames 270–329.
constexpr int32_t kVolleyFrame = 120;
constexpr int32_t kReleaseFrame = 270;
constexpr int32_t kCycleEnd = 330;

// Fires four carriers 90 degrees apart at base + turn, then adds turnStep to the turn, so each
// volley is rotated by that amount (+27.5 on LAP 1, −27.5 on LAP 2). The lap's param and accel are
// handed to the "MANJILP" behaviour.
void FireCarriers(Boss& boss, const CharmCardValues& v)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    BulletSpawn s = Stage08Shot(boss.x, boss.y, v.image, v.colour, 10.0, 3.0, 4.5);
    s.speed = 1.5;
    s.speedLimit = 1.5;
    s.accel = v.accel;
    s.maxTurn = 90.0;
    s.turnRate = 1.0;
    s.angle = boss.vars[kCharmBase] + boss.vars[kCharmTurn];
    s.additive = 1;
    s.behaviour = "MANJILP";
    s.param = v.param;
    gBulletManager.SpawnFan(s, 4, 90);
    boss.vars[kCharmTurn] += v.turnStep;
}

void CharmAttack(Boss& boss, const CharmCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == kVolleyFrame)
        FireCarriers(boss, v);
    if (f == kReleaseFrame)
        boss.vars[kRelease] = 1.0;
    ++boss.phaseFrame;
    if (boss.phaseFrame == kCycleEnd) {
        boss.phaseFrame = kVolleyFrame - 1;
        boss.vars[kRelease] = 0.0;
    }
    // Checked every attack frame, including the frame on which the cycle is reset.
    boss.CheckBonusLoss();
}

// ---- The survival card: var 0 the stones' level.
constexpr int32_t kLevel = 0;
constexpr int32_t kStoneCardHp = 9999;
constexpr int32_t kStoneCardSeconds = 65;
constexpr int32_t kWaitFrames = 120;
constexpr int32_t kPracticeWaitFrames = 30;
constexpr int32_t kDeclareStep = 1;
constexpr int32_t kStoneFrame = 120;
constexpr int32_t kLevelFrom = 240;
constexpr int32_t kAway = -9999;

// The clock stands at 65 seconds until the card is declared.
void WaitBeforeDeclaring(Boss& boss, const StoneCardValues& v)
{
    // Pinned on every waiting frame, so the 65-second clock only starts once the card moves past
    // its wait.
    boss.time = kStoneCardSeconds;
    boss.timerFraction = 0.0;
    if (boss.phaseStarted == 0)
        boss.BeginPhase(1, kStoneCardHp, kStoneCardSeconds, kBossBodyRadius, kBossShotRadius, 2, v.bonus);
    boss.invulnerable = 1;
    const int32_t wait = gGameStatus.practice != 0 ? kPracticeWaitFrames : kWaitFrames;
    // The frame is set to 0 before the increment below, so it reads 1 when DeclareAndCome first
    // runs. StoneCard tests step 1 right after this call, so the declaration happens on this same
    // frame.
    if (boss.phaseFrame >= wait) {
        boss.moving = 0;
        boss.phaseStep = kDeclareStep;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

// Declared on its first frame; the bonus stands still through the card.
void DeclareAndCome(Boss& boss, const StoneCardValues& v)
{
    if (boss.phaseFrame == 1) {
        DeclareSpell(SpellCardAt(v.index)->name, v.index, gImageRegistry.Get("KESUPIC"));
        boss.bonusFrozen = 1;
    }
    boss.MoveTo(224.0, 240.0, 180);
    boss.invulnerable = 1;
    // After 180 frames of approach she becomes hittable, and the stones' level starts again from
    // 0.
    if (boss.phaseFrame >= 180) {
        boss.moving = 0;
        boss.phaseStep = 3;
        boss.invulnerable = 0;
        boss.phaseFrame = 0;
        boss.vars[kLevel] = 0.0;
    }
    ++boss.phaseFrame;
}

// Spawns one stone at 270 with param 1, then a fan with param 0. On LAP 1 the fan of 2 at 390 +
// k·120 (30 and 150) joins 270 at even 120-degree spacing. On LAP 2, 4 at 342 + k·72 gives 342,
// 54, 126 and 198, which with 270 makes five stones 72 apart.
void SetStones(Boss& boss, const StoneCardValues& v)
{
    gSoundManager.PlayEffect("DON", 1.0);
    BulletSpawn s = Stage08Shot(boss.x, boss.y, "OODAMAW", 9, 30.0, 15.0, 22.5);
    s.red = s.green = s.blue = 128;
    s.speed = 4.0;
    s.accel = -0.075;
    s.uncancellable = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.behaviour = "STONE";
    s.angle = 270.0;
    s.param = 1;
    gBulletManager.Spawn(s);
    s.angle = v.fanStart;
    s.param = 0;
    gBulletManager.SpawnFan(s, v.fanCount, v.fanStep);
    gEffectManager.Spawn(0.0, 0.0, "POISONS", 0, 8, 0.0, 0);
    // Moves her far above the field once the stones are out.
    boss.y = kAway;
}

void StoneAttack(Boss& boss, const StoneCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == kStoneFrame)
        SetStones(boss, v);
    if (f == kLevelFrom)
        gSoundManager.PlayEffect("BVUN", 1.0);
    // Counts frames after 240: it is 1 at frame 241 and 60 at frame 300.
    if (f > kLevelFrom)
        boss.vars[kLevel] += 1.0;
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void CharmCard(Boss& boss, const CharmCardValues& v)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(v.card, gImageRegistry.Get("KESUPIC"), false);
    // The base angle is drawn once, when the intro ends, and the turn then grows from it volley by
    // volley.
    if (boss.phaseStep == 0) {
        if (RunIntro(kCardIntro)) {
            boss.vars[kRelease] = 0.0;
            boss.vars[kCharmBase] = RngNextInt(360);
            boss.vars[kCharmTurn] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        CharmAttack(boss, v);
    }
    if (BossPhaseOver())
        EndSpell(0, v.card.index, 0);
}

// Hit points do not end it: only the time does.
void StoneCard(Boss& boss, const StoneCardValues& v)
{
    if (boss.phaseStep == 0)
        WaitBeforeDeclaring(boss, v);
    if (boss.phaseStep == kDeclareStep)
        DeclareAndCome(boss, v);
    else if (boss.phaseStep == 3)
        StoneAttack(boss, v);
    // The end test needs both the spent time and the timer fraction at 1.0, so hit points play no
    // part in ending the card.
    if (boss.time <= 0 && boss.timerFraction == 1.0)
        EndSurvivalCard(v.index, 224, 240);
}

}  // namespace Stage08Boss
