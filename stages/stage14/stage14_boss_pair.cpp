// Stage 14's boss with her partner beside her: the partner joins (4), the
// sweeping heads card (3), the neck rings (2), the aura head card (1) and
// the OVERDRIVE card.
#include "stages/stage14/stage14_boss_phases.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/fighter_names.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage14/stage14_boss.h"
#include "stages/stage14/stage14_partner.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage14Fight {

namespace {

// Registry lookup shared by the fan builders below.
int32_t Image(const char* key)
{
    return gImageRegistry.Get(key);
}

// The scale fans of the pair's cards: 4 a frame slowing to 1, stopping,
// then off again.
BulletSpawn ScaleFan(const Boss& boss, const char* imageKey, int32_t colour, double from)
{
    // Under STOPANDGO these bullets lose 0.1 a frame from 4, so after about 40 frames the speed
    // drops below zero. It is then zeroed and held for 60 frames, and afterwards grows by 0.05 a
    // frame while it is at most the limit of 1.
    return {.x = static_cast<double>(boss.x), .y = static_cast<double>(boss.y), .speed = 4.0, .speedLimit = 1.0,
            .angle = from, .appearFrames = 10.0, .accel = -0.1, .image = Image(imageKey), .colour = colour,
            .hitRadius = 3.0, .grazeRadius = 4.5, .behaviour = "STOPANDGO"};
}

// ---- 4: the partner joins ------------------------------------------------------------

constexpr int32_t kJoinTalkAt = 89;

// The boss comes to the centre; at t 89 the dialogue brings her partner
// back, and on the frame after it the two fight under one name.
void JoinIntro(Boss& boss)
{
    // Set again on every frame of the walk, so the boss takes no damage before the pair phase
    // begins.
    boss.invulnerable = 1;
    ++boss.phaseFrame;
    // The move lasts kJoinTalkAt frames, so the boss arrives on the very frame the dialogue opens.
    boss.MoveTo(224, 240, kJoinTalkAt);
    if (boss.phaseFrame == kJoinTalkAt) {
        boss.facing = 0;
        // Once gTalk.active is 1, PartnerJoins returns before reaching this function. phaseFrame
        // therefore stays at 89 for the whole dialogue and only reaches 90 on the first frame
        // after it.
        gTalk.active = 1;
        gTalk.pictureMode = 0;
    }
    // Hands over to JoinAttack: phaseStep 3 routes PartnerJoins there from the next call, and the
    // zeroed phaseFrame makes JoinAttack's t 60 and t 120 count from this frame.
    if (boss.phaseFrame >= kJoinTalkAt + 1) {
        boss.ChangeName(FighterGroupName(FighterGroup::HulvetOstria));
        boss.moving = 0;
        boss.phaseStep = 3;
        boss.invulnerable = 0;
        boss.chargeStarted = 0;
        boss.phaseFrame = 0;
        boss.facing = 0;
    }
}

void JoinAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    if (t == 60) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeShort = 1;
    }
    // From t 120 a NECK3 guide comes every 10 frames (8 on lap two). vars[0] steps 22.5 degrees,
    // so 16 guides close a circle. vars[3] becomes each guide's param, so under LeadsByFive every
    // fifth guide leads its trail.
    if (t > 119 && EveryByLap(t, 10, 8)) {
        SpawnNeckGuideAround(boss, "NECK3", 30, 7);
        boss.vars[0] += 22.5;
        boss.vars[3] += 1;
    }
    ++boss.phaseFrame;
}

// ---- 3: the sweeping heads --------------------------------------------------------

void SweepingHeadsAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    // Three heads 120 degrees apart or four 90 apart: both spread over a whole turn.
    if (t == 60) {
        if (two)
            LaunchHeads(boss, "HEAD3", 4, 90.0);
        else
            LaunchHeads(boss, "HEAD3", 3, 120.0);
    }
    // Lifts the shield the card's intro raised; this card passes shieldedIntoAttack as true.
    if (t == 300)
        boss.invulnerable = 0;
    // MoveTo is called on each of frames 301 to 360, a 60-frame move to (224, 76).
    if (t > 300 && t <= 360)
        boss.MoveTo(224, 76, 60);
    // 12 bullets 30 degrees apart or 18 bullets 20 apart make a full ring either way. Starting
    // 22.5 degrees before the aim puts no bullet exactly on the player's line: lap one fires at
    // aim - 22.5, aim + 7.5, and so on.
    if (t > 420 && EveryByLap(t, 60, 30)) {
        gSoundManager.PlayEffect("BELL", 1.0);
        const BulletSpawn s = ScaleFan(boss, "UROKODANB", 5, AimAtPlayer(boss.x, boss.y) - 22.5);
        gBulletManager.SpawnFan(s, two ? 18 : 12, two ? 20 : 30);
    }
    ++boss.phaseFrame;
}

// The card's end, then a second clear of the field into items, a second
// result and the carried connect bonus paid again.
void EndSweepingCard(int32_t card)
{
    EndSpell(0, card, 0);
    ClearAndShowResultAgain();
    PutHeadBack();
}

// ---- 2: the neck rings ----------------------------------------------------------------

constexpr IntroStep kToTheLeft{true, 128.0, 136.0, 60, true, 60, true};

void NeckRingsAttack(Boss& boss)
{
    ChargeAndCast(boss);
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    // From t 120 a ring comes every 60 frames (45 on lap two): 6 guides 60 apart or 10 guides 36
    // apart, each a whole turn, turned 22.5 degrees from the ring before.
    if (t > 119 && EveryByLap(t, 60, 45)) {
        const double a = boss.vars[0];
        gBulletManager.SpawnRing({.x = static_cast<double>(boss.x), .y = static_cast<double>(boss.y), .speed = 2.5,
                                  .angle = a, .uncancellable = 1, .image = -1, .colour = 7, .behaviour = "NECK4",
                                  .param = ToInt32(boss.vars[3]), .collidable = 0},
                                 two ? 10 : 6, two ? 36 : 60, a, 30.0);
        boss.vars[0] += 22.5;
        // Only lap one advances the param, so its rings alternate between leading and plain under
        // NECK4's LeadsByTwo, while all of lap two's rings share one param.
        if (!two)
            boss.vars[3] += 1;
    }
    ToggleWandering(boss);
    ++boss.phaseFrame;
    // vars[1] is the count ToggleWandering compares with 180 and 210; it is bumped only after that
    // call has read it.
    boss.vars[1] += 1;
}

// ---- 1: the aura head ------------------------------------------------------------------

void AuraHeadAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    if (t == 60)
        LaunchHeads(boss, "HEAD4", 1, 0.0);
    // The same guide stream as JoinAttack, but NECK5 in colour 1, every 12 frames (8 on lap two).
    if (t > 119 && EveryByLap(t, 12, 8)) {
        SpawnNeckGuideAround(boss, "NECK5", 30, 1);
        boss.vars[0] += 22.5;
        boss.vars[3] += 1;
    }
    ToggleWandering(boss);
    ++boss.phaseFrame;
    boss.vars[1] += 1;
}

void EndLastCard(int32_t card)
{
    // Differs from EndCard only in the first argument to EndSpell: 1 instead of 0.
    EndSpell(1, card, 0);
    PutHeadBack();
}

// ---- 99: the OVERDRIVE card --------------------------------------------------------------

constexpr int32_t kStage = 14;
constexpr int32_t kOverdriveHp = 1450;
// 483 is 1450 / 3 rounded down. While the overdrive flag is set, MoveRope in the bullets holds
// back its burst until the boss's hp falls below this same value.
constexpr int32_t kSecondPatternHp = 483;
constexpr const char* kBossPicture = "GameData/img/enemy/boss/char/hulvet03.png";
constexpr const char* kPartnerPicture = "GameData/img/enemy/boss/char/ostria03.png";
// A 180-frame move to (224, 330), the same length the head cards use.
constexpr IntroStep kOverdriveIntro{true, 224.0, 330.0, 180, true, 180, true};

// Two fans that, once stopped, fly straight away from points on the circle
// through the player round the boss (param in whole radians).
void FireAwayFans(const Boss& boss, double aim)
{
    gSoundManager.PlayEffect("BELL2", 1.0);
    BulletSpawn s = ScaleFan(boss, "UROKODANPI", 8, aim - 22.5);
    s.behaviour = "STOPANDGOOD";
    // param is the aim turned 210 degrees, converted to radians and cut to a whole number. For aim
    // 90 that is 300 degrees, 5.236 rad, param 5 (about 286.5 degrees). The second fan's -120
    // degrees gives -2 (about -114.6 degrees). MoveStopAndGoAway reads param as radians.
    s.param = ToInt32((aim + 210) * kDegToRad);
    gBulletManager.SpawnFan(s, 18, 20);
    // The second ring sits 11.25 degrees on from the first, halfway between its 20-degree steps.
    s.angle = aim - 11.25;
    s.param = ToInt32((aim - 210) * kDegToRad);
    gBulletManager.SpawnFan(s, 18, 20);
}

void OverdriveAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    // The same head launch, shield end and move over frames 301 to 360 as the lap-two sweeping
    // card, but the move ends at (224, 240).
    if (t == 60)
        LaunchHeads(boss, "HEAD3", 4, 90.0);
    if (t == 300)
        boss.invulnerable = 0;
    if (t > 300 && t <= 360)
        boss.MoveTo(224, 240, 60);
    // Fans fire every 45 frames on both laps. Once hp reaches 483, FireAwayFans adds its pair
    // every 60 frames, so at each t that is a multiple of 180 all four rings fire on one frame.
    if (t > 420 && t % 45 == 0) {
        gSoundManager.PlayEffect("BELL", 1.0);
        gBulletManager.SpawnFan(ScaleFan(boss, "UROKODANG", 3, AimAtPlayer(boss.x, boss.y) - 10), 18, 20);
    }
    if (boss.hp <= kSecondPatternHp && t % 60 == 0)
        FireAwayFans(boss, AimAtPlayer(boss.x, boss.y));
    ++boss.phaseFrame;
    // This card does not go through RunHeadCard, so the bonus check that function makes is done
    // here.
    boss.CheckBonusLoss();
}

}  // namespace

void PartnerJoins(Boss& boss)
{
    // While the dialogue runs, the phase does nothing else: the boss stays shielded and time is
    // rewritten to 40 on each frame.
    if (gTalk.active == 1) {
        boss.invulnerable = 1;
        boss.time = 40;
        return;
    }
    if (boss.phaseStarted == 0)
        StartBossAttack(1000, 50, true);
    // phaseStep 0 walks in and talks, and 3 attacks; JoinIntro makes the switch between them
    // itself.
    if (boss.phaseStep == 0)
        JoinIntro(boss);
    else if (boss.phaseStep == 3)
        JoinAttack(boss);
    if (BossPhaseOver())
        EndPlainPhase();
}

void SweepingHeadsCard(Boss& boss)
{
    RunHeadCard(boss, {kStage14SweepCard, kStage14SweepCardLapTwo, 800, 70, 13000000, 16000000, true, "OSTRIA3S",
                       224.0, 330.0, true, SweepingHeadsAttack, EndSweepingCard});
}

void BossNeckRings(Boss& boss)
{
    if (boss.phaseStarted == 0)
        StartBossAttack(1000, 40, true);
    if (boss.phaseStep == 0) {
        // chargeStarted is cleared on the frame RunIntro reports the move to (128, 136) finished.
        if (RunIntro(kToTheLeft))
            boss.chargeStarted = 0;
    } else if (boss.phaseStep == 3) {
        NeckRingsAttack(boss);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void AuraHeadCard(Boss& boss)
{
    RunHeadCard(boss, {kStage14AuraCard, kStage14AuraCardLapTwo, 1400, 90, 13500000, 16500000, true, "OSTRIA4S",
                       320.0, 136.0, false, AuraHeadAttack, EndLastCard});
}

void PairOverdriveCard(Boss& boss)
{
    // On the first frame only. Unlike RunHeadCard, the partner is spawned here whether or not this
    // is spell practice.
    if (boss.phaseStarted == 0) {
        Stage14::SpawnPartner(boss.x, boss.y, "OSTRIAOD");
        DeclarePairOverdrive(kStage, kOverdriveHp, kPartnerPicture, kBossPicture);
    }
    if (boss.phaseStep == 0) {
        // The shield raised after the intro is lifted by OverdriveAttack at t 300.
        if (RunIntro(kOverdriveIntro))
            boss.invulnerable = 1;
    } else if (boss.phaseStep == 3) {
        OverdriveAttack(boss);
    }
    if (BossPhaseOver())
        EndOverdrive(kStage);
}

}  // namespace Stage14Fight
