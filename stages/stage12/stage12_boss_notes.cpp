// The boss's first half: rings of grains and notes while she drifts, the
// beat card of two drums and notes under her speed cap, and (LAP 1) the
// thunder card of four bouncing balls inside the field's edge lines.
#include "stages/stage12/stage12_boss_phases.h"

#include "play/boss.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage12/stage12.h"

#include <cmath>

namespace Stage12Fight {

namespace {

// The facing shown while a card's charge starts, reset to 0 after frame 42.
constexpr int32_t kPoseCast = 5;

// One grain volley of phases 8 and 6: a ring, then pairs of slower rings
// turned either way.
struct GrainRings {
    const char* image;
    int32_t colour, count, step;
    double speed;
    double turns[2];
    double speeds[2];
    int32_t pairs;
};

// One ring at the base speed, then each pair mirrored by turns[i] at speeds[i]. Phase 8 fires 8
// shots 45 degrees apart at 2.0, ±2 degrees at 1.85 and ±4 at 1.70, 40 shots in all. Phase 6 fires
// 10 at 2.0 and ±1 at 1.95, 30 in all.
void GrainVolley(Boss& boss, const GrainRings& g, double base)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = ShotFrom(boss, g.image, g.colour, g.speed, 3.0, 4.5);
    Ring(s, base, g.count, g.step);
    for (int32_t i = 0; i < g.pairs; ++i) {
        s.speed = g.speeds[i];
        Ring(s, base - g.turns[i], g.count, g.step);
        Ring(s, base + g.turns[i], g.count, g.step);
    }
}

bool GrainBeat(const Boss& boss)
{
    // vars[6] counts attack frames. Three volleys fall at counts 5, 10 and 15 of each cycle, which
    // is 24 frames in LAP 2 and 48 in LAP 1, so twice as often in LAP 2.
    const int32_t m = ToInt32(boss.vars[6]) % (LapTwo() ? 24 : 48);
    return m == 5 || m == 10 || m == 15;
}

constexpr GrainRings kPhase8Grains{"KOMEDANPI", 8, 8, 45, 2.0, {2.0, 4.0}, {1.85, 1.70}, 2};
constexpr GrainRings kPhase6Grains{"KOMEDANPU", 7, 10, 36, 2.0, {1.0, 0.0}, {1.95, 0.0}, 1};

void Phase8Attack(Boss& boss)
{
    StartCharge(false);
    if (boss.phaseFrame > 60) {
        // The count equals 48 only once, so the heading is drawn a single time; after that vars[2]
        // turns each volley by 10 degrees.
        if (boss.vars[6] == 48)
            boss.vars[1] = RngNextInt(360);
        if (GrainBeat(boss)) {
            GrainVolley(boss, kPhase8Grains, boss.vars[1] + boss.vars[2]);
            boss.vars[2] += 10.0;
        }
        WanderCycle(boss, 120, 150, 1.75, 30, false);
        boss.vars[6] += 1.0;
    }
    ++boss.phaseFrame;
}

void NoteRing(Boss& boss)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const bool two = LapTwo();
    // The 40 notes, 9 degrees apart, make a full ring led by the aim; LAP 2 uses yellow notes at
    // twice the size.
    BulletSpawn s = ShotFrom(boss, two ? "ONPY" : "ONPR", two ? 2 : 0, 3.0, 3.5, 5.25);
    s.offPivot = 1;
    s.animated = 1;
    if (two) {
        s.scaled = 1;
        s.scale = 2.0;
    }
    Ring(s, AimFrom(boss), 40, 9);
}

void Phase6Attack(Boss& boss)
{
    StartCharge(false);
    if (boss.phaseFrame > 60) {
        if (GrainBeat(boss)) {
            GrainVolley(boss, kPhase6Grains, boss.vars[2]);
            boss.vars[2] += 10.0;
        }
        // Once every 48 counts, at 30, well after the grain beats at 5 to 15.
        if (ToInt32(boss.vars[6]) % 48 == 30)
            NoteRing(boss);
        WanderCycle(boss, 120, 150, 1.75, 30, false);
        boss.vars[6] += 1.0;
    }
    ++boss.phaseFrame;
}

// ---- The beat card -------------------------------------------------------------
// vars: 0 the drums' period, 1 which drum beats next, 2 the notes' speed,
// 3 their cap (the BEAT shots read it), 4 the notes' period, 5 and 6 their
// heading and its turn.

constexpr int32_t kDrumsAt = 120;
constexpr int32_t kBeatFrom = 180;
constexpr double kDrumSide = 96.0;
constexpr double kDrumRise = 60.0;

void SetDrums(const Boss& boss)
{
    gSoundManager.PlayEffect("DON", 1.0);
    // Two drums, still, with hit radius 20 and uncancellable, above and to each side of the boss.
    BulletSpawn s = ShotFrom(boss, "DRUM", 1, 0.0, 20.0, 30.0);
    s.angle = 270.0;
    s.appearFrames = 30.0;
    s.uncancellable = 1;
    SpawnShot(boss.x - kDrumSide, boss.y - kDrumRise, s);
    SpawnShot(boss.x + kDrumSide, boss.y - kDrumRise, s);
}

void Tempo(Boss& boss, double period, double cap, double notes)
{
    boss.vars[0] = period;
    // vars[3] is the cap the BEAT shots read each frame, not only when they are fired.
    boss.vars[3] = cap;
    boss.vars[4] = notes;
}

void RaiseNoteSpeed(Boss& boss)
{
    // The speed rises only while it is at or under the cap, so it can pass the cap by one step.
    // With cap 2.0 and speed 2.0 it ends at 2.0125.
    if (!(boss.vars[3] < boss.vars[2]))
        boss.vars[2] += 0.0125;
}

void LowerNoteSpeed(Boss& boss)
{
    // The speed falls while it is at or over the cap, so it settles one step under.
    if (boss.vars[3] <= boss.vars[2])
        boss.vars[2] -= 0.0125;
}

// LAP 1 by the hit points left; LAP 2 by a 720-frame cycle that speeds up
// and slows down again.
void SetTempo(Boss& boss, int32_t f)
{
    if (!LapTwo()) {
        // Above 800 hit points only the periods are set, so the cap keeps the 1.0 the card began
        // with. At 600 hit points, the drums and notes both fire every 24 frames under cap 2.0.
        if (boss.hp > 800) {
            boss.vars[0] = 48;
            boss.vars[4] = 12;
        } else if (boss.hp > 400) {
            Tempo(boss, 24, 2.0, 24);
        } else {
            Tempo(boss, 12, 3.0, 48);
        }
        return;
    }
    // f starts at 181, so the first quarter is cut short. The quarters set drum periods of 24, 12,
    // 6 and 12 frames, and cap and note speed follow: lowered in the first and last, raised in the
    // middle two.
    const int32_t m = f % 720;
    if (m < 180) {
        Tempo(boss, 24, 1.0, 6);
        LowerNoteSpeed(boss);
    } else if (m < 360) {
        Tempo(boss, 12, 2.0, 12);
        RaiseNoteSpeed(boss);
    } else if (m < 540) {
        Tempo(boss, 6, 3.0, 24);
        RaiseNoteSpeed(boss);
    } else {
        Tempo(boss, 12, 2.0, 12);
        LowerNoteSpeed(boss);
    }
}

void DrumBeat(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool left = boss.vars[1] == 0.0;
    const double x = left ? boss.x - kDrumSide : boss.x + kDrumSide;
    const double y = boss.y - kDrumRise;
    // The heading runs from the player to the drum's fixed spot beside the boss, so the ring's
    // first shot points away from the player.
    const double away = std::atan2(y - gPlayer.y, x - gPlayer.x) * kRadToDeg;
    BulletSpawn s = ShotFrom(boss, left ? "KYUR" : "KYUB", left ? 0 : 5, 3.0, 3.0, 4.5);
    s.x = x;
    s.y = y;
    s.appearFrames = 10.0;
    const bool two = LapTwo();
    // Both laps make a full ring (20 × 18 or 24 × 15); the right drum's ring is turned 6 degrees.
    Ring(s, left ? away : away - 6, two ? 24 : 20, two ? 15 : 18);
    boss.vars[1] = left ? 1.0 : 0.0;
}

void BeatNotes(Boss& boss)
{
    gSoundManager.PlayEffect("BELL2", 1.0);
    const bool two = LapTwo();
    BulletSpawn s = ShotFrom(boss, two ? "ONPR" : "ONPB", two ? 0 : 5, boss.vars[2], 3.5, 5.25);
    // The notes start at vars[2] and speed up by 0.0125 a frame under the cap; BEAT keeps reading
    // that cap, so later tempo changes reach them.
    s.speedLimit = boss.vars[3];
    s.accel = 0.0125;
    s.behaviour = "BEAT";
    s.offPivot = 1;
    s.animated = 1;
    Ring(s, boss.vars[5] + boss.vars[6], two ? 15 : 12, two ? 24 : 30);
    // Each ring turns 17.5 degrees back from the last, about vars[5] drawn in the intro.
    boss.vars[6] -= 17.5;
}

void BeatAttack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = kPoseCast;
    const int32_t f = boss.phaseFrame;
    if (f == 42)
        boss.facing = 0;
    if (f == kDrumsAt)
        SetDrums(boss);
    if (f > kBeatFrom) {
        boss.invulnerable = 0;
        // SetTempo runs before the modulo tests, so vars[0] and vars[4] hold periods of 6 or more
        // here.
        SetTempo(boss, f);
        if (f % ToInt32(boss.vars[0]) == 0)
            DrumBeat(boss);
        if (f % ToInt32(boss.vars[4]) == 0)
            BeatNotes(boss);
        // LAP 1 raises the speed every frame, up to the cap set by the hit points.
        if (!LapTwo())
            RaiseNoteSpeed(boss);
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// ---- The thunder card (LAP 1) ---------------------------------------------------------
// vars: 0 the corner drawn, 1 its heading, 3 the frames since the balls began.

constexpr BallThrow kThunderBall{gStage12CornerUsed, 3, 45.0, 90.0, "OODAMAO", 1, "BALL"};

void ThunderAttack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = kPoseCast;
    const int32_t f = boss.phaseFrame;
    if (f > 42)
        boss.facing = 0;
    if (f == 120)
        SpawnEdgeLines();
    if (f > 180) {
        const double n = boss.vars[3];
        // Four balls, 24 counts apart. The ball table allows four directions, 45 + 90 × n, one
        // diagonal each.
        if (n == 0 || n == 24 || n == 48 || n == 72)
            ThrowBall(boss, kThunderBall);
        boss.vars[3] += 1.0;
    }
    WanderCycle(boss, 180, 210, 1.75, 30, false);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

constexpr AttackPhase kPhase8LapOne{800, 50, 1};
constexpr AttackPhase kPhase8LapTwo{900, 50, 1};
constexpr IntroStep kStanding{false, 0.0, 0.0, 0, true, 60, true};
constexpr IntroStep kToBeat{true, 224.0, 180.0, 180, true, 180, false};
constexpr IntroStep kPhase6Intro{true, 224.0, 166.0, 90, true, 60, true};
constexpr IntroStep kToThunder{true, 224.0, 136.0, 180, true, 180, false};

}  // namespace

void NotesPhase8(Boss& boss)
{
    if (HoldForDialogue())
        return;
    // The gauge is picked by lap on the first frame; NotesPhase8 does nothing while dialogue holds
    // it.
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, LapTwo() ? kPhase8LapTwo : kPhase8LapOne, 0);
    if (boss.phaseStep == 0) {
        if (RunIntro(kStanding))
            ReadyToAttack(boss, 5, false);
    } else {
        Phase8Attack(boss);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void BeatCard(Boss& boss)
{
    const int32_t k = Cards().beat;
    if (boss.phaseStarted == 0)
        DeclareSpellCard({k, 1200, 70, LapTwo() ? 10000000u : 8000000u}, Portrait(), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kToBeat)) {
            // Slots 0 to 7 are cleared, then the notes start at speed 1.0 under cap 1.0, about a
            // random heading. The shield lasts until BeatAttack passes frame 180.
            ClearVars(boss, 7);
            boss.vars[2] = 1.0;
            boss.vars[3] = 1.0;
            boss.vars[5] = RngNextInt(360);
            boss.invulnerable = 1;
        }
    } else {
        BeatAttack(boss);
    }
    if (BossPhaseOver())
        EndSpell(0, k, 0);
}

void NotesPhase6(Boss& boss)
{
    // The phase carries boss.bonus into StartAttack.
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {800, 40, 1}, static_cast<uint64_t>(boss.bonus));
    if (boss.phaseStep == 0) {
        if (RunIntro(kPhase6Intro))
            ReadyToAttack(boss, 6, true);
    } else {
        Phase6Attack(boss);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void ThunderCard(Boss& boss)
{
    const int32_t k = Cards().thunder;
    if (boss.phaseStarted == 0) {
        DeclareSpellCard({k, 1200, 70, 8400000u}, Portrait(), false);
        // Each thunder card starts with all four corners free, so its four balls take the four
        // corners.
        for (uint8_t& used : gStage12CornerUsed)
            used = 0;
    }
    if (boss.phaseStep == 0) {
        // This clears vars[3], so the ball count starts from 0 at frame 181.
        if (RunIntro(kToThunder))
            ClearVars(boss, 5);
    } else {
        ThunderAttack(boss);
    }
    if (BossPhaseOver())
        EndSpell(0, k, 0);
}

}  // namespace Stage12Fight
