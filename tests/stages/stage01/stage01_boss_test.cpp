// Stage 1's fights as the hook runs them: the phase order of each fighter on
// both laps with the card each declares, the dialogue hold, time-outs with
// their drops, the OVERDRIVE card started directly, and the swarm tries.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage01/stage01_boss_phases.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kPlain = kPlainPhase;

// An attack phase's intro lasts 90 frames and a card's 181, so a boss
// without hit points falls in the next frame; the exit always takes 180.
const FightCase kFights[] = {
    {"LAP 1 midboss", false, "MIDDLE", 2, 0, {{2, kPlain, 91}, {1, kPlain, 180}}},
    {"LAP 2 midboss", true, "MIDDLE", 3, 1,
     {{3, kPlain, 91}, {2, kStage01WiresCard, 182}, {1, kPlain, 180}}},
    {"LAP 1 boss", false, "BOSS", 4, 2,
     {{4, kPlain, 91}, {3, kStage01LightsCard, 182}, {2, kPlain, 91}, {1, kStage01SwarmCard, 182}}},
    {"LAP 2 boss", true, "BOSS", 4, 2,
     {{4, kPlain, 91}, {3, kStage01LightsCardLapTwo, 182}, {2, kPlain, 91}, {1, kStage01SwarmCardLapTwo, 182}}},
};

class Stage01BossTest : public Stage01FightTest {};

TEST_F(Stage01BossTest, EachFighterGoesThroughItsPhasesCountingEachCardOnce)
{
    ExpectFights(kFights, kStage01Cards, false, "FAYLINDOT", FighterName(Fighter::Faylin));
}

TEST_F(Stage01BossTest, PlaybackCountsNoAttempts)
{
    ExpectFights(kFights, kStage01Cards, true, "FAYLINDOT", FighterName(Fighter::Faylin));
}

TEST_F(Stage01BossTest, FirstBossPhaseOnlyHoldsTheBossWhileTheDialogueRuns)
{
    StartFight(false, "BOSS", 4, 2);
    gTalk.active = 1;
    Steps(30);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    gTalk.active = 0;
    Step();
    EXPECT_EQ(gBoss.phaseStarted, 1);
    EXPECT_EQ(gBoss.hp, 750);
    EXPECT_EQ(gBoss.invulnerable, 1);  // left by the hold until the attack begins
    Steps(90);
    EXPECT_EQ(gBoss.phaseStep, 3);
    EXPECT_EQ(gBoss.invulnerable, 0);
}

struct TimeOutCase {
    const char* name;
    bool lapTwo;
    const char* kind;
    int32_t phases;
    int32_t seconds;
    int32_t card;
    int32_t scoreItems;  // the drop: the midboss's 20, or the boss's ring of 16
    int32_t bombItems;
};

// A phase ends on the last frame of its last second: 60 x T + 58 frames
// after the one it began in. Only a card plays "FAILED"; the midboss drops
// its items also when time runs out.
TEST_F(Stage01BossTest, TimeOutsEndOnTheLastFrameAndCardsFail)
{
    const TimeOutCase cases[] = {
        {"LAP 1 midboss attack", false, "MIDDLE", 2, 40, kPlain, 20, 1},
        {"LAP 1 boss lights card", false, "BOSS", 3, 70, kStage01LightsCard, 16, 0},
        {"LAP 2 midboss wires card", true, "MIDDLE", 2, 70, kStage01WiresCard, 20, 1},
    };
    for (const TimeOutCase& c : cases) {
        ResetFight();
        StartFight(c.lapTwo, c.kind, c.phases, 1);
        EXPECT_EQ(RunUntilPhaseEnds(10000), 60 * c.seconds + 59) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, c.phases - 1) << c.name;
        EXPECT_EQ(Plays("FAILED"), c.card == kPlain ? 0 : 1) << c.name;
        EXPECT_EQ(Plays("SPELLGET"), 0) << c.name;
        EXPECT_EQ(Plays("BBREAK"), 1) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindBomb), c.bombItems) << c.name;
        if (c.card != kPlain) {
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.name;
            EXPECT_EQ(gBoss.bonusFailed, 1) << c.name;
        }
    }
}

// The midboss's 20 items lie at (209 + x, 165 + y), y drawn before x.
TEST_F(Stage01BossTest, MidbossDropDrawsEachItemsYBeforeItsX)
{
    RngSeed(77);
    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t dy = RngNextInt(60);
        const int32_t dx = RngNextInt(60);
        expected.emplace_back(209 + dx, 165 + dy);
    }
    expected.emplace_back(224, 180);
    RngSeed(77);
    DropMidbossItems();
    std::vector<std::pair<int32_t, int32_t>> dropped;
    for (const Item& item : gItemManager.items)
        dropped.emplace_back(static_cast<int32_t>(item.x), static_cast<int32_t>(item.y));
    EXPECT_EQ(dropped, expected);
}

// Spell practice's OVERDRIVE mode starts the boss at phase 99: the card is
// counted in SpellsSP, its picture loaded for the cut-in, the boss cannot be
// hurt until f = 300 of the attack, and its end ends the fight without a
// drop and puts the inverted focus right.
TEST_F(Stage01BossTest, OverdriveStartedDirectlyEndsTheFight)
{
    StartOverdrive(gImageRegistry.Get("FAYLINDOT"), FighterName(Fighter::Faylin), "GameData/img/enemy/boss/char/faylin02.png", 750);
    EXPECT_EQ(AttemptCells(kSpellsPracticeFile).back(), 1);
    EXPECT_EQ(AttemptCells(kSpellsFile).back(), 0);

    Steps(181 + 299 - 1);  // the intro, then f = 1..299 of the attack
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(gBoss.phaseFrame, 301);
    EXPECT_EQ(EffectsOfKind("LIGHT3").size(), 2u);

    ExpectOverdriveEndsTheFight(kStage01OverdriveCard);
}

struct SwarmCase {
    const char* name;
    bool lapTwo;
    int32_t frame;                // a swarm frame of the cycle
    double gap;                   // the player's distance from the first try's point
    std::vector<int32_t> ranges;  // the draws up to the first bullet's heading
    size_t xDraw, yDraw, headingDraw;
};

// A try within 64 pixels of the player (64 included) is refused and draws
// no heading; the next try goes on. On LAP 2 a passing try places its
// bullet at a second point, drawn heading, y, x.
TEST_F(Stage01BossTest, SwarmTriesKeepClearOfThePlayer)
{
    const SwarmCase cases[] = {
        {"LAP 1, 64 px", false, 240, 64.0, {384, 448, 384, 448, 360}, 2, 3, 4},
        {"LAP 1, 65 px", false, 240, 65.0, {384, 448, 360}, 0, 1, 2},
        {"LAP 2, 65 px", true, 270, 65.0, {384, 448, 360, 448, 384}, 4, 3, 2},
    };
    constexpr int32_t kSeed = 4242;
    for (const SwarmCase& c : cases) {
        ResetFight();
        StartFight(c.lapTwo, "BOSS", 1, 1);
        while (!(gBoss.phaseStep == 3 && gBoss.phaseFrame == c.frame))
            Step();
        RngSeed(kSeed);
        std::vector<int32_t> d;
        for (const int32_t n : c.ranges)
            d.push_back(RngNextInt(n));
        gPlayer.x = 32 + d[0];
        gPlayer.y = 16 + d[1] - c.gap;
        const int32_t before = gBulletManager.bullets.Size();
        RngSeed(kSeed);
        Stage01UpdateBoss(gBoss);
        ASSERT_GT(gBulletManager.bullets.Size(), before) << c.name;
        const Bullet& bug = gBulletManager.bullets[before];
        EXPECT_EQ(bug.behaviour, "BUGS") << c.name;
        EXPECT_EQ(bug.x, 32 + d[c.xDraw]) << c.name;
        EXPECT_EQ(bug.y, 16 + d[c.yDraw]) << c.name;
        EXPECT_EQ(bug.angle, d[c.headingDraw] * kDegToRad) << c.name;
    }
}

// A quirk kept: the swarm tries write their points into vars[0] and
// vars[1], which also hold the steering flag and the mark's x. A swarm in
// the mark's window (f = 360 of the cycle) ends the steering there.
TEST_F(Stage01BossTest, SwarmInsideTheMarkWindowEndsTheSteering)
{
    StartFight(false, "BOSS", 1, 1);
    while (!(gBoss.phaseStep == 3 && gBoss.phaseFrame == 301))
        Step();
    EXPECT_EQ(gBoss.vars[0], 1.0);
    EXPECT_EQ(gBoss.vars[1], gBoss.vars[4]);
    Steps(59);
    EXPECT_EQ(gBoss.vars[0], 1.0);
    Step();  // f = 360
    EXPECT_GE(gBoss.vars[0], 32.0);
}

// Phase 99 exists only in the LAP 2 boss; anywhere else the hook does nothing.
TEST_F(Stage01BossTest, PhaseWithoutACaseDoesNothing)
{
    struct Case {
        bool lapTwo;
        const char* kind;
        int32_t phases;
    };
    for (const Case c : {Case{false, "BOSS", 99}, Case{true, "MIDDLE", 99}, Case{true, "MIDDLE1", 2},
                         Case{true, "BOSS", 0}}) {
        ResetFight();
        StartFight(c.lapTwo, c.kind, c.phases, 1);
        Steps(5);
        EXPECT_EQ(gBoss.phaseStarted, 0) << c.kind << " " << c.phases;
        EXPECT_EQ(gBoss.present, 1) << c.kind << " " << c.phases;
    }
}

}  // namespace
