// Stage 12's fights as the hook runs them: the phase order of the robot and
// of the boss on both laps with the card each declares, the time-outs and
// the timer-fraction test, the robot's own end with its drops, the survival
// card's own end, the rhythm card's second clear, the Spells cells (nothing
// written in playback) and the OVERDRIVE card.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "stages/stage12/stage12.h"
#include "stages/stage12/stage12_boss.h"
#include "stages/stage12/stage12_boss_phases.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kBeat = 82, kThunder = 83, kRhythm = 84, kLast = 85;
constexpr int32_t kBeatTwo = 86, kDrumCircle = 87, kRhythmTwo = 88, kLastTwo = 89;
constexpr int32_t kOverdrive = 157;
constexpr int32_t kStage12Cards[] = {kBeat,     kThunder,    kRhythm,     kLast,     kBeatTwo,
                                     kDrumCircle, kRhythmTwo, kLastTwo,   kOverdrive};

class Stage12BossTest : public StageRowFightTest {
protected:
    Stage12BossTest() : StageRowFightTest(12) {}

    static void StartRobot(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 0, "MB2DOT", Stage12::kMidbossName);
    }

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 4, "GUSTENDOT", FighterName(Fighter::Gusten));
    }
};

// The intros: 120 frames (the robot's entry), 60 (the plain phases), 181
// (every card but the rhythm card's 121); a fighter without hit points
// falls in the attack's first frame. In playback no attempt is counted.
TEST_F(Stage12BossTest, EachFightGoesThroughItsPhasesCountingEachCardOnce)
{
    const FightCase robots[] = {
        {"robot LAP 1", false, "MIDDLE", 3, 0, {{3, kPlainPhase, 121}, {2, kPlainPhase, 61}, {1, kPlainPhase, 61}}},
        {"robot LAP 2", true, "MIDDLE", 3, 0, {{3, kPlainPhase, 121}, {2, kPlainPhase, 61}, {1, kPlainPhase, 61}}},
    };
    const FightCase bosses[] = {
        {"boss LAP 1", false, "BOSS", 8, 4,
         {{8, kPlainPhase, 61}, {7, kBeat, 182}, {6, kPlainPhase, 61}, {5, kThunder, 182}, {4, kPlainPhase, 61},
          {3, kRhythm, 122}, {2, kPlainPhase, 61}, {1, kLast, 182}}},
        // After the survival card (see below).
        {"boss LAP 2", true, "BOSS", 4, 2,
         {{4, kPlainPhase, 61}, {3, kRhythmTwo, 122}, {2, kPlainPhase, 61}, {1, kLastTwo, 182}}},
    };
    for (const bool playback : {false, true}) {
        ExpectFights(robots, kStage12Cards, playback, "MB2DOT", Stage12::kMidbossName);
        ExpectFights(bosses, kStage12Cards, playback, "GUSTENDOT", FighterName(Fighter::Gusten));
    }
}

// LAP 2's first half: its survival card lasts its 100 seconds (and the
// last one runs down) whatever the hit points, longer than a run through.
TEST_F(Stage12BossTest, LapTwoBossReachesTheSurvivalCard)
{
    StartBoss(true, 8);
    const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile, kStage12Cards);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (PhaseSeen{8, kPlainPhase, 61}));
    EXPECT_EQ(seen[1], (PhaseSeen{7, kBeatTwo, 182}));
    EXPECT_EQ(seen[2], (PhaseSeen{6, kPlainPhase, 61}));
    EXPECT_EQ(seen[3].phase, 5);
    EXPECT_EQ(seen[3].card, kDrumCircle);
    EXPECT_EQ(gBoss.phasesLeft, 5);
}

// The end test on the hook alone: hit points end every phase but the
// survival card; a time-out ends one only in the frame the fraction is
// exactly 1.0; the robot's last phase ends with its own end either way.
TEST_F(Stage12BossTest, PhasesEndByHitPointsOrOnTheLastFrameOfTheirTime)
{
    struct Case {
        const char* name;
        bool lapTwo;
        const char* kind;
        int32_t phase;
        int32_t hp, time;
        double fraction;
        bool ends;
    };
    const Case cases[] = {
        {"robot, time out mid-second", false, "MIDDLE", 3, 100, 0, 0.5, false},
        {"robot, time out", false, "MIDDLE", 3, 100, 0, 1.0, true},
        {"robot's last, time out", true, "MIDDLE", 1, 100, 0, 1.0, true},
        {"robot's last, no hit points", false, "MIDDLE", 1, 0, 10, 30.0, true},
        {"notes, no hit points", false, "BOSS", 6, 0, 10, 30.0, true},
        {"beat card, time out mid-second", false, "BOSS", 7, 100, 0, 59.0, false},
        {"beat card, time out", true, "BOSS", 7, 100, 0, 1.0, true},
        {"survival card, no hit points", true, "BOSS", 5, 0, 10, 30.0, false},
        {"survival card, time out mid-second", true, "BOSS", 5, 100, 0, 2.0, false},
        {"survival card, time out", true, "BOSS", 5, 100, 0, 1.0, true},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartFight(c.lapTwo, c.kind, c.phase, 4, "GUSTENDOT", "");
        Steps(300);
        ASSERT_EQ(gBoss.phaseStep, 3) << c.name;
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Stage12UpdateBoss(gBoss);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.name;
    }
}

// Beaten (or out of time), the robot blows up: the field's bullets become
// items, 40 score items scatter over 164..284 x 180..300 (80 draws, y
// first), an extra life and a bomb drop, and the fight is over.
TEST_F(Stage12BossTest, RobotExplodesAndScattersItsDrops)
{
    for (const bool timeOut : {false, true}) {
        ResetFight();
        StartRobot(false, 1);
        Steps(61 + 130);
        SpawnShot(100.0, 100.0, BulletSpawn{});
        if (timeOut) {
            gBoss.time = 0;
            gBoss.timerFraction = 1.0;
        } else {
            gBoss.hp = 0;
        }
        const int32_t draws = RandomDrawsMadeBy([] { Stage12UpdateBoss(gBoss); });
        const std::string name = timeOut ? "time out" : "shot down";
        EXPECT_EQ(draws, 80) << name;
        EXPECT_EQ(gBoss.present, 0) << name;
        EXPECT_EQ(gBoss.defeated, 1) << name;
        EXPECT_EQ(gBoss.phasesLeft, 0) << name;
        EXPECT_EQ(Plays("BEXPLODE"), 1) << name;
        EXPECT_EQ(EffectsOfKind("BEXPLODE").size(), 1u) << name;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), 40) << name;
        EXPECT_EQ(ItemsOfKind(ItemKindShotScore), 1) << name;
        for (const Item& item : gItemManager.items) {
            if (item.kind == ItemKindScore) {
                EXPECT_GE(item.x, 164.0) << name;
                EXPECT_LE(item.x, 284.0) << name;
            }
            if (item.kind == ItemKindExtend)
                EXPECT_EQ(item.x, 320.0) << name;
            if (item.kind == ItemKindBomb)
                EXPECT_EQ(item.x, 128.0) << name;
        }
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), 1) << name;
        EXPECT_EQ(ItemsOfKind(ItemKindBomb), 1) << name;
    }
}

// The robot's last phase runs its timer from the start but takes no damage
// before attack frame 180.
TEST_F(Stage12BossTest, RobotsLastPhaseIsShieldedUntilFrame180)
{
    StartRobot(true, 1);
    Steps(60 + 180);  // the intro, then f = 0..179 of the attack
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_LT(gBoss.time, 40);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
}

// The rows of the robot's last phase move on 4 pixels a row while it has
// more than 800 hit points, 8 above 400, 16 below, and wrap at 48.
TEST_F(Stage12BossTest, RobotRowsShiftFasterAsItWeakens)
{
    struct Case {
        int32_t hp;
        double before, after;
    };
    const Case cases[] = {{1200, 0, 4}, {801, 8, 12}, {800, 0, 8}, {401, 0, 8},
                          {400, 0, 16}, {1200, 44, 0}, {300, 32, 0}};
    for (const Case& c : cases) {
        ResetFight();
        StartRobot(false, 1);
        Steps(60 + 135);  // the intro, then f = 0..134 of the attack
        gBoss.hp = c.hp;
        gBoss.vars[1] = c.before;
        const int32_t first = gBulletManager.bulletCount;
        Stage12UpdateBoss(gBoss);  // f = 135: a row rises
        const std::string name = std::to_string(c.hp) + " " + std::to_string(c.before);
        ASSERT_EQ(gBulletManager.bulletCount, first + 9) << name;
        EXPECT_EQ(Bullets()[first]->x, 32 + c.before) << name;
        EXPECT_EQ(Bullets()[first]->y, 474.0) << name;
        EXPECT_EQ(gBoss.vars[1], c.after) << name;
    }
}

// LAP 1's first robot phase: the fifth burst counts on in vars[3] from the
// fourth's seven volleys, so its first fan of eight flies at 5.5.
TEST_F(Stage12BossTest, RobotsFifthBurstRunsOnFromTheFourth)
{
    StartRobot(false, 3);
    Steps(120 + 363);  // the entry, then f = 0..362 of the attack
    EXPECT_EQ(gBoss.vars[3], 7.0);
    const int32_t first = gBulletManager.bulletCount;
    Stage12UpdateBoss(gBoss);  // f = 363, the first of the fifth window
    const std::vector<Bullet*> all = Bullets();
    ASSERT_EQ(static_cast<int32_t>(all.size()), first + 8);
    EXPECT_EQ(all[first]->speed, 5.5);
    EXPECT_EQ(gBoss.vars[3], 8.0);
}

// Phases 8 and 6 neither draw nor fire while f <= 60; their counters start
// after it.
TEST_F(Stage12BossTest, PlainPhasesWaitSixtyFrames)
{
    for (const int32_t phase : {8, 6}) {
        ResetFight();
        StartBoss(false, phase);
        Steps(60 + 61);  // the intro, then f = 0..60 of the attack
        const std::string name = std::to_string(phase);
        EXPECT_EQ(gBulletManager.bulletCount, 0) << name;
        EXPECT_EQ(gBoss.vars[6], 0.0) << name;
        EXPECT_EQ(RandomDrawsMadeBy([] { Steps(1); }), 0) << name;
        EXPECT_EQ(gBoss.vars[6], 1.0) << name;
    }
}

// Each loop of the rhythm card (back to f 119) sends new snakes, their
// turns mirrored from one volley to the next.
TEST_F(Stage12BossTest, RhythmCardSendsMirroredSnakesEachLoop)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartBoss(lapTwo, 3);
        Steps(121 + 119);  // the intro, then f = 1..119 of the attack
        std::vector<int32_t> params;
        for (int32_t loop = 0; loop < 2; ++loop) {
            const int32_t before = gBulletManager.laserCount;
            Step();  // f = 120
            ASSERT_EQ(gBulletManager.laserCount, before + 10) << lapTwo;
            params.push_back(gBulletManager.lasers[before].param);
            params.push_back(gBulletManager.lasers[before + 9].param);
            for (int32_t i = 0; i < 400 && gBoss.phaseFrame != 120; ++i)
                Step();
        }
        const std::vector<int32_t> want = lapTwo ? std::vector<int32_t>{1, 0, 0, 1} : std::vector<int32_t>{0, 0, 1, 1};
        EXPECT_EQ(params, want) << lapTwo;
    }
}

// The beat card: the boss is shielded until attack frame 181, and its two
// drums stand where they were set.
TEST_F(Stage12BossTest, BeatCardShieldsTheBossAndItsDrumsStand)
{
    StartBoss(false, 7);
    Steps(181 + 180);  // the intro, then f = 1..180 of the attack
    EXPECT_EQ(gBoss.invulnerable, 1);
    std::vector<const Bullet*> drums;
    for (const Bullet* b : Bullets())
        if (b->image == gImageRegistry.Get("DRUM"))
            drums.push_back(b);
    ASSERT_EQ(drums.size(), 2u);
    const double leftX = drums[0]->x;
    EXPECT_EQ(drums[1]->x - leftX, 192.0);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    Steps(300);
    int32_t standing = 0;
    for (const Bullet* b : Bullets())
        standing += b->image == gImageRegistry.Get("DRUM") && (b->x == leftX || b->x == leftX + 192) ? 1 : 0;
    EXPECT_EQ(standing, 2);
}

// The thunder card throws four balls, one per diagonal, and no more.
TEST_F(Stage12BossTest, ThunderCardThrowsOneBallPerDiagonal)
{
    StartBoss(false, 5);
    Steps(181 + 180 + 72);
    EXPECT_EQ(BulletsWithBehaviour("BALL"), 3);
    Step();
    EXPECT_EQ(BulletsWithBehaviour("BALL"), 4);
    for (const uint8_t used : Stage12Fight::gStage12CornerUsed)
        EXPECT_EQ(used, 1);
    Steps(600);
    EXPECT_EQ(BulletsWithBehaviour("BALL"), 4);
}

// Every shot of the last card starts outside the square of half side 96
// round its centre and flies at least 15 degrees off the line to it; like
// the fight's other shots it takes 5 frames to appear.
TEST_F(Stage12BossTest, LastCardShotsAvoidTheSafeSquare)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartBoss(lapTwo, 1);
        Steps(181 + 134);  // the intro, then f = 1..134 of the attack
        const int32_t first = gBulletManager.bulletCount;
        Stage12UpdateBoss(gBoss);  // f = 135: the first volley
        const std::vector<Bullet*> all = Bullets();
        ASSERT_EQ(static_cast<int32_t>(all.size()), first + (lapTwo ? 80 : 40)) << lapTwo;
        const double cx = gBoss.vars[1];
        const double cy = gBoss.vars[2];
        for (size_t i = first; i < all.size(); ++i) {
            const Bullet& b = *all[i];
            const bool inside = std::fabs(b.x - cx) < 96 && std::fabs(b.y - cy) < 96;
            EXPECT_FALSE(inside) << b.x << "," << b.y;
            const double toCentre = std::atan2(cy - b.y, cx - b.x);
            const double off = std::fabs(std::remainder(b.angle - toCentre, 2 * 3.14159265358979));
            EXPECT_GE(off, Radians(15) - 1e-6) << b.x << "," << b.y;
            EXPECT_EQ(b.appearFrames, 5.0);
        }
    }
}

// Run to its time-out (100 seconds from the declaration, and the last one
// run down to its last frame): the survival card pays its whole bonus (no decay),
// counts a capture unless the bonus was lost or in playback, drops its ring
// round the field's centre and lets the fight go on.
TEST_F(Stage12BossTest, DrumCircleEndsOnlyByTimeWithItsOwnEnd)
{
    struct Case {
        const char* name;
        bool loseBonus;
        bool playback;
        int32_t captures;
    };
    const Case cases[] = {
        {"kept", false, false, 1},
        {"bonus lost", true, false, 0},
        {"playback", false, true, 0},
    };
    for (const Case& c : cases) {
        ResetFight();
        gGameStatus.replaying = c.playback ? 1 : 0;
        StartBoss(true, 5);
        Step();
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kDrumCircle), c.playback ? 0 : 1) << c.name;
        EXPECT_EQ(gBoss.bonusFrozen, 1) << c.name;
        const int64_t bonus = gBoss.bonus;
        Steps(1000);
        EXPECT_EQ(gBoss.bonus, bonus) << c.name;
        if (c.loseBonus)
            gBoss.bonusFailed = 1;
        const int64_t score = gGameStatus.score;
        EXPECT_EQ(RunUntilPhaseEnds(6000), 6059 - 1001) << c.name;
        EXPECT_EQ(gGameStatus.score - score, c.loseBonus ? 0 : bonus) << c.name;
        EXPECT_EQ(Plays("SPELLGET"), c.loseBonus ? 0 : 1) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kDrumCircle + 1), c.captures) << c.name;
        EXPECT_EQ(gBoss.present, 1) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, 4) << c.name;
        EXPECT_EQ(gBoss.spellsLeft, 3) << c.name;
        EXPECT_EQ(gBoss.spellActive, 0) << c.name;
        ASSERT_EQ(ItemsOfKind(ItemKindScore), 16) << c.name;
        for (const Item& item : gItemManager.items)
            if (item.kind == ItemKindScore)
                EXPECT_NEAR(item.x, 224.0, 51.0) << c.name;
    }
}

// In spell practice the survival card's end ends the fight, its capture
// in the practice file.
TEST_F(Stage12BossTest, DrumCircleInPracticeEndsTheFight)
{
    gGameStatus.practice = 1;
    StartBoss(true, 5);
    EXPECT_EQ(RunUntilPhaseEnds(7000), 6059);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(EffectsOfKind("BOSSBREAKB").size(), 1u);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kDrumCircle + 1), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kDrumCircle + 1), 0);
}

// The survival card's first drums throw only grains and children between
// 120 and 1079; the attack then jumps to 2040, where four more drums stand
// between the first.
TEST_F(Stage12BossTest, DrumCircleSkipsItsMiddleFrames)
{
    StartBoss(true, 5);
    Steps(181 + 1080);  // the intro, then f = 1..1080 of the attack
    EXPECT_EQ(gBoss.phaseFrame, 2041);
    int32_t drums = 0;
    for (const Bullet& b : gBulletManager.bullets)
        drums += b.behaviour == "DRUM" ? 1 : 0;
    EXPECT_EQ(drums, 8);
}

// The drum circle's rings of grains (f 120) and of children (f 600) take
// the fight's usual 5 frames to appear; the drums themselves 15.
TEST_F(Stage12BossTest, DrumRingsAppearLikeTheFightsOtherShots)
{
    StartBoss(true, 5);
    Steps(181 + 119);  // the intro, then f = 1..119 of the attack
    struct Ring {
        int32_t frame;
        const char* behaviour;
        int32_t count;
    };
    for (const Ring r : {Ring{120, "NORMAL", 45}, Ring{600, "CHILD", 120}}) {
        gBulletManager.bullets.RemoveIf([](const Bullet& b) { return b.behaviour != "DRUM"; });
        gBoss.phaseFrame = r.frame;
        Stage12UpdateBoss(gBoss);
        int32_t count = 0;
        for (const Bullet& b : gBulletManager.bullets) {
            if (b.behaviour == "DRUM") {
                EXPECT_EQ(b.appearFrames, 15.0);
                continue;
            }
            ++count;
            EXPECT_EQ(b.behaviour, r.behaviour) << r.frame;
            EXPECT_EQ(b.appearFrames, 5.0) << r.frame;
        }
        EXPECT_EQ(count, r.count) << r.frame;
    }
}

// The rhythm card's end: the card's result and ring, then a second clear
// and result in the same frame; the fight goes on.
TEST_F(Stage12BossTest, RhythmCardClearsTwice)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartBoss(lapTwo, 3);
        Steps(121 + 200);
        EXPECT_GT(gBulletManager.laserCount, 0);
        gBoss.hp = 0;
        Step();
        EXPECT_EQ(gBoss.phasesLeft, 2);
        EXPECT_EQ(gBoss.present, 1);
        EXPECT_EQ(EffectsOfKind("SPELLGET").size(), 2u);
        EXPECT_EQ(gBulletManager.laserCount, 0);
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * (lapTwo ? kRhythmTwo : kRhythm) + 1), 1);
    }
}

// The OVERDRIVE card: shielded until f 181, eight warning balls, and its end ends the fight with nothing dropped.
TEST_F(Stage12BossTest, OverdriveThrowsEightWarningBalls)
{
    StartOverdrive(gImageRegistry.Get("GUSTENDOT"), FighterName(Fighter::Gusten),
                   "GameData/img/enemy/boss/char/gusten05.png", 1000);
    Steps(180 + 180);
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    Steps(100);
    int32_t balls = 0;
    for (const Bullet& b : gBulletManager.bullets)
        balls += b.behaviour == "BALLO" ? 1 : 0;
    EXPECT_EQ(balls, 8);
    EXPECT_GE(gBulletManager.laserCount, 4);  // the edge lines stay
    ExpectOverdriveEndsTheFight(kOverdrive);
}

}  // namespace
