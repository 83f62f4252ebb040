// The midboss's fight: music notes bouncing between two lines that sweep
// the field, then (the card) notes kept inside or outside a box that grows
// from her and collapses.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage07/stage07.h"
#include "stages/common/stage_sound.h"

#include <cmath>

namespace Stage07 {

namespace {

constexpr AttackPhase kLinesPhase{750, 40, kPlainGaugeMode, 45.0, 25.0};
constexpr IntroStep kLinesIntro{false, 0.0, 0.0, 0, true, 60, true};
constexpr int32_t kLinesFrom = 120;
constexpr double kLinesTop = -184.0;
constexpr double kLinesBottom = 16.0;
constexpr double kNoteStep = 13.25;
constexpr int32_t kBoxFrom = 150;
constexpr int32_t kBoxOpens = 331;
constexpr int32_t kBoxTurns = 461;
constexpr int32_t kBoxFireFrom = 180;
constexpr int32_t kBoxFirePeriod = 10;
constexpr double kOpenBox = 9999.0;
constexpr int32_t kBoxLayer = 5;

// A note at the boss; the angle in degrees.
void FireNote(const Boss& boss, const char* kind, double speed, double angle, const char* image, int32_t colour)
{
    BulletSpawn note = Stage07Shot(image, colour, 5.0, 3.0, 4.5);
    note.speed = speed;
    note.angle = angle;
    note.behaviour = kind;
    SpawnShot(boss.x, boss.y, note);
}

// Two notes either side of `heading` at each of two speeds, the faster
// pair first.
void FireNoteFan(const Boss& boss, const char* kind, double heading, double spread, const double (&speeds)[2],
                 const char* const (&images)[2], const int32_t (&colours)[2])
{
    PlaySound("SHOT");
    for (int32_t i = 0; i < 2; ++i) {
        FireNote(boss, kind, speeds[i], heading + spread, images[i], colours[i]);
        FireNote(boss, kind, speeds[i], heading - spread, images[i], colours[i]);
    }
}

void SpawnBoxPicture(const Boss& boss, const char* kind, double param)
{
    gEffectManager.Spawn(boss.x, boss.y, kind, gImageRegistry.Get("TAMSUBOMB"), kBoxLayer, param, 0);
}

// ---- Phase 2: the lines ---------------------------------------------------------

void StartLines(Boss& boss)
{
    boss.chargeStarted = 0;
    boss.facing = 0;
    boss.vars[0] = kLinesTop;
    boss.vars[1] = kLinesBottom;
    boss.vars[2] = 0.0;
    boss.vars[3] = RngNextInt(360);
    boss.vars[4] = 0.0;
    boss.vars[5] = 0.0;
    boss.vars[6] = 0.0;
}

// The boss sways across the field on a sine; facing by the way she went.
void Sway(Boss& boss)
{
    boss.x = ToInt32(std::sin(boss.vars[2] * kDegToRad) * 128 + 224);
    boss.vars[2] += 1.0;
    boss.facing = boss.x < boss.vars[6] ? 2 : boss.x > boss.vars[6] ? 1 : 0;
    boss.vars[6] = boss.x;
}

// LAP 1: both lines move down a pixel a frame. LAP 2: the lower line
// moves down, the upper follows and returns, then the lower returns.
void MoveLines(Boss& boss, int32_t f, bool lapTwo)
{
    if (!lapTwo) {
        boss.vars[0] += 1.0;
        boss.vars[1] += 1.0;
    } else if (f < 429) {
        boss.vars[1] += 1.5;
    } else if (f <= 737) {
        boss.vars[0] += 1.8;
    } else if (f <= 1046) {
        boss.vars[0] -= 1.8;
    } else {
        boss.vars[1] -= 1.5;
    }
}

void LinesStep(Boss& boss, const LinesAttackValues& v)
{
    if (StartCharge(false))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f == kLinesFrom) {
        PlaySound("CONB");
        SpawnBoxPicture(boss, "TRANS", v.transFrames);
        boss.vars[5] = 0.0;
    }
    if (f > kLinesFrom) {
        if (f % v.period == 0) {
            static constexpr double kSpeeds[2][2] = {{2.0, 1.5}, {2.75, 2.0}};
            static constexpr const char* kImages[2][2] = {{"UROKODANB", "UROKODANB"}, {"UROKODANPU", "UROKODANPU"}};
            static constexpr int32_t kColours[2][2] = {{5, 5}, {7, 7}};
            FireNoteFan(boss, "MUSICM", boss.vars[3], boss.vars[4], kSpeeds[v.lapTwo], kImages[v.lapTwo],
                        kColours[v.lapTwo]);
            boss.vars[4] += kNoteStep;
        }
        Sway(boss);
        MoveLines(boss, f, v.lapTwo);
    }
    if (++boss.phaseFrame == v.cycleEnd) {
        boss.vars[0] = kLinesTop;
        boss.vars[1] = kLinesBottom;
        boss.phaseFrame = kLinesFrom;
        boss.vars[5] = 1.0;
    }
}

// ---- Phase 1: the box -------------------------------------------------------------

void StartBox(Boss& boss, bool lapTwo)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
    boss.vars[3] = 0.0;
    boss.vars[4] = 0.0;
    if (lapTwo)
        boss.vars[5] = 0.0;
}

// LAP 1: the box grows, then opens for good at 331.
void GrowBox(Boss& boss, int32_t f)
{
    if (f >= kBoxFrom && f < kBoxOpens) {
        boss.vars[0] += 1.34;
        boss.vars[1] += 1.17;
    } else if (f >= kBoxOpens) {
        boss.vars[0] = kOpenBox;
        boss.vars[1] = kOpenBox;
        boss.facing = 0;
    }
}

// LAP 2: the box swells, shrinks and pulses, var 5 counting the frames of
// each part.
void PulseBox(Boss& boss, int32_t f)
{
    const double c = boss.vars[5];
    if (f >= kBoxFrom && f < kBoxOpens) {
        const double s = std::sin(0.5 * c * kDegToRad);
        boss.vars[0] = 254 * s;
        boss.vars[1] = 222 * s;
    } else if (f >= kBoxOpens && f < kBoxTurns) {
        const double s = std::sin(0.75 * c * kDegToRad);
        boss.vars[0] = 254 - 190.5 * s;
        boss.vars[1] = 222 - 166.5 * s;
    } else if (f >= kBoxTurns) {
        const double s = std::sin(c * kDegToRad);
        boss.vars[0] = 254 * s + 63.5;
        boss.vars[1] = 222 * s + 55.5;
    }
}

void FireBoxNotes(Boss& boss, int32_t f, const BoxCardValues& v)
{
    if (f < kBoxFireFrom || f >= v.fireEnd)
        return;
    if (f == kBoxFireFrom)
        boss.vars[2] = AimAtPlayer(boss.x, boss.y);
    if (f % kBoxFirePeriod != 0)
        return;
    static constexpr double kSpeeds[2] = {1.0, 2.0};
    static constexpr const char* kImages[2] = {"UROKODANB", "UROKODANR"};
    static constexpr int32_t kColours[2] = {5, 0};
    FireNoteFan(boss, "MUSIC", boss.vars[2], boss.vars[3], kSpeeds, kImages, kColours);
    boss.vars[3] += kNoteStep;
}

// The frame count moves on; var 5 restarts with each part of the LAP 2
// pulse; at the cycle's end the box collapses and every note takes its
// side again.
void CountBoxFrame(Boss& boss, const BoxCardValues& v)
{
    const int32_t f = ++boss.phaseFrame;
    if (v.lapTwo) {
        boss.vars[5] += 1.0;
        if (f == kBoxFrom || f == kBoxOpens || f == kBoxTurns)
            boss.vars[5] = 0.0;
    }
    if (f == kBoxFrom)
        boss.vars[4] = 0.0;
    if (f == v.cycleEnd) {
        boss.vars[4] = 1.0;
        boss.phaseFrame = kBoxFrom - 1;
        boss.vars[0] = 0.0;
        boss.vars[1] = 0.0;
        boss.vars[3] = 0.0;
    }
}

void BoxStep(Boss& boss, const BoxCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == kBoxFrom) {
        PlaySound("CONB");
        SpawnBoxPicture(boss, v.lapTwo ? "SCALE2" : "SCALE1", 0.0);
        boss.facing = 4;
    }
    if (v.lapTwo)
        PulseBox(boss, f);
    else
        GrowBox(boss, f);
    FireBoxNotes(boss, f, v);
    CountBoxFrame(boss, v);
    boss.CheckBonusLoss();
}

// The card's drop after the score ring: an extra life and a connect item.
void DropExtendAndConnect()
{
    DropBossItem(224, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    DropBossItem(224, 150, ItemKindConnect, gImageRegistry.Get("CONECTITEM"));
}

}  // namespace

// The dialogue has brought her to (224, 240): the intro only waits.
void LinesAttack(Boss& boss, const LinesAttackValues& v)
{
    if (HoldForDialogue())
        return;
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            StartAttack(&kPairGauge, kLinesPhase, 0);
        if (RunIntro(kLinesIntro))
            StartLines(boss);
    } else if (boss.phaseStep == kAttackStep) {
        LinesStep(boss, v);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void BoxCard(Boss& boss, const BoxCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(v.card, gImageRegistry.Get("TAMSUPIC"), false);
        if (RunIntro(SpellIntro(224.0, 240.0, 180)))
            StartBox(boss, v.lapTwo);
    } else if (boss.phaseStep == kAttackStep) {
        BoxStep(boss, v);
    }
    if (BossPhaseOver()) {
        EndSpell(1, v.card.index, 0);
        DropExtendAndConnect();
    }
}

}  // namespace Stage07
