// The boss phases: the timer, the spell bonus with its decay and loss, the
// carried connect bonus and the end of a phase with its capture.
#include "play/boss.h"
#include "play/boss_fight.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "tests/play/object_helpers.h"

#include <cstdio>
#include <vector>

namespace {

// Spell cell index passed to EndPhase and read back from the spell save files.
constexpr int32_t kCell = 21;

// Each test starts with a boss begun by Start(3, 2, ...) and marked present, and with both spell
// save files present but empty, so an unwritten cell reads 0.
class BossTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        RegisterTestSounds();
        EmptySaveFiles();
        // The phase-end tests expect phasesLeft and spellsLeft to fall by one from these first two
        // values.
        gBoss.Start(3, 2, 0, "BOSS", "Test");
        gBoss.present = 1;
    }

    void EmptySaveFiles()
    {
        dir->MakeDir("SAVEDATA");
        dir->WriteFile("SAVEDATA/Spells.svd", "");
        dir->WriteFile("SAVEDATA/SpellsSP.svd", "");
    }

    // The hook's first frame of a spell: the tick, then the phase begins.
    static void BeginSpell(int32_t seconds, uint64_t bonus)
    {
        // The tick comes first because a tick before BeginPhase leaves time at -1, as the timer
        // test checks.
        gBoss.TickTimer();
        gBoss.BeginPhase(1, 500, seconds, 16.0, 32.0, 1, bonus);
    }
};

// With 3 seconds, the seconds fall on frames 60, 120 and 180, and the time-out frame is 3 * 60 +
// 58 = 238: the frame where time is at most 0 and timerFraction has come down to 1.0.
TEST_F(BossTest, TimerCountsSecondsFromTheSixtiethFrameAfterThePhaseBegins)
{
    gBoss.TickTimer();
    EXPECT_EQ(gBoss.time, -1);  // the tick before the phase begins
    gBoss.BeginPhase(0, 500, 3, 16.0, 32.0, 1, 0);
    std::vector<int32_t> decrements;
    int32_t timeOutTick = 0;
    // Stops at the time-out frame, or at frame 300 if none comes.
    for (int32_t tick = 1; tick <= 300 && timeOutTick == 0; ++tick) {
        const int32_t before = gBoss.time;
        gBoss.TickTimer();
        if (gBoss.time != before)
            decrements.push_back(tick);
        if (tick == 1)
            EXPECT_EQ(gBoss.timerFraction, 58.0);
        if (gBoss.time <= 0 && gBoss.timerFraction == 1.0)
            timeOutTick = tick;
    }
    EXPECT_EQ(decrements, (std::vector<int32_t>{60, 120, 180}));
    EXPECT_EQ(timeOutTick, 60 * 3 + 58);
}

// 11 seconds run for 660 ticks; the countdown sounds cover the last ten seconds, split five and
// five.
TEST_F(BossTest, TimerSoundsTheLastTenSecondsWhileTheBossHasHitPoints)
{
    BeginSpell(11, 0);
    for (int32_t tick = 0; tick < 60 * 11; ++tick)
        gBoss.TickTimer();
    EXPECT_EQ(gBoss.time, 0);
    EXPECT_EQ(Plays("TIMER1"), 5);  // 9..5
    EXPECT_EQ(Plays("TIMER2"), 5);  // 4..0
}

// Past frame 300 each DecayBonus takes 140 from the 1000 bonus: 301 frames give 860, 310 frames
// give 1000 - 10 * 140 = -400, so nothing floors it at 0. Frozen, 400 frames leave it whole.
TEST_F(BossTest, BonusDecaysAfter300FramesWithoutFloorUnlessFrozen)
{
    struct Case {
        uint8_t frozen;
        int32_t frames;
        int64_t expected;
    };
    for (const Case c : {Case{0, 300, 1000}, Case{0, 301, 860}, Case{0, 310, -400}, Case{1, 400, 1000}}) {
        // Restarted each case so the bonus and its frame count begin fresh.
        gBoss.Start(1, 1, 0, "BOSS", "Test");
        BeginSpell(60, 1000);
        gBoss.bonusFrozen = c.frozen;
        for (int32_t i = 0; i < c.frames; ++i)
            gBoss.DecayBonus();
        EXPECT_EQ(gBoss.GetBonus(), c.expected) << c.frames << " frames, frozen " << int(c.frozen);
    }
}

// GetBonus is the sum 500000 + 1000000. Three checks while dying take only the carried part, and
// bonusFailed stays 0. Bombing later takes the spell bonus and sets bonusFailed.
TEST_F(BossTest, CarriedConnectBonusIsLostFirstThenTheSpellBonus)
{
    gBoss.connectBonus = 500000;
    BeginSpell(60, 1000000);
    EXPECT_EQ(gBoss.GetBonus(), 1500000);
    gPlayer.dying = 1;
    for (int i = 0; i < 3; ++i)
        gBoss.CheckBonusLoss();
    EXPECT_EQ(gBoss.GetBonus(), 1000000);
    EXPECT_EQ(gBoss.bonusFailed, 0);
    gPlayer.dying = 0;
    // A check with the player neither dying nor bombing comes between the two losses.
    gBoss.CheckBonusLoss();
    gPlayer.bombing = 1;
    gBoss.CheckBonusLoss();
    EXPECT_EQ(gBoss.GetBonus(), 0);
    EXPECT_EQ(gBoss.bonusFailed, 1);
}

// guardState 1 costs nothing; only state 2 takes the bonus and sets bonusFailed.
TEST_F(BossTest, UsedGuardCostsTheBonusOnce)
{
    BeginSpell(60, 1000000);
    gPlayer.guardState = 1;
    gBoss.CheckBonusLoss();
    EXPECT_EQ(gBoss.GetBonus(), 1000000);
    gPlayer.guardState = 2;
    gBoss.CheckBonusLoss();
    EXPECT_EQ(gBoss.GetBonus(), 0);
    EXPECT_EQ(gBoss.bonusFailed, 1);
}

// From 123456789, a 1000 connect bonus leaves 123458040. Then a 400 connect bonus paid at each of
// two phase ends brings a zero score to 1000. With bigBreak 0 and not the last phase, no
// BOSSBREAKB effect appears.
TEST_F(BossTest, ConnectBonusPaysRoundedAndAgainAtEveryPhaseEnd)
{
    gGameStatus.score = 123456789;
    gBoss.connectBonus = 1000;
    gBoss.PayConnectBonus();
    EXPECT_EQ(gGameStatus.score, 123458040);

    gGameStatus.score = 0;
    gBoss.connectBonus = 400;
    gBoss.BeginPhase(0, 100, 30, 16.0, 32.0, 1, 0);
    // Arguments are the last-phase flag, the spell cell and the big-break kind.
    gBoss.EndPhase(0, kCell, 0);
    gBoss.BeginPhase(0, 100, 30, 16.0, 32.0, 1, 0);
    gBoss.EndPhase(0, kCell, 0);
    EXPECT_EQ(gGameStatus.score, 1000);
    EXPECT_TRUE(EffectsOfKind("BOSSBREAKB").empty());
}

// Normal play writes the Spells file and practice writes the SpellsSP file. Playback writes
// neither, yet the 70000 bonus is still scored and SPELLGET still sounds in all three cases.
TEST_F(BossTest, CaptureWritesTheCellOutsidePlaybackOnly)
{
    struct Case {
        uint8_t practice;
        uint8_t replaying;
        const char* file;
        const char* other;
    };
    for (const Case c : {Case{0, 0, kSpellsFile, kSpellsPracticeFile},
                         Case{1, 0, kSpellsPracticeFile, kSpellsFile}, Case{0, 1, kSpellsFile, kSpellsPracticeFile}}) {
        EmptySaveFiles();
        gGameStatus.practice = c.practice;
        gGameStatus.replaying = c.replaying;
        gGameStatus.score = 0;
        gBoss.Start(2, 2, 0, "BOSS", "Test");
        BeginSpell(30, 70000);
        // The stored value is this count plus one: 4 is read back as 5.
        gBoss.captures = 4;
        gBoss.EndPhase(0, kCell, 0);
        EXPECT_EQ(gGameStatus.score, 70000);
        EXPECT_EQ(gSaveFile.ReadInt(c.file, kCell), c.replaying != 0 ? 0 : 5) << c.file;
        EXPECT_EQ(gSaveFile.ReadInt(c.other, kCell), 0);  // past the end: never written
    }
    EXPECT_EQ(Plays("SPELLGET"), 3);
}

// A zero-second spell ends as a time-out. FAILED and BBREAK sound, bonusFailed is set, nothing is
// scored or written, and SPELLGET does not sound.
TEST_F(BossTest, TimeOutFailsWithoutCaptureOrBonus)
{
    BeginSpell(0, 70000);
    gBoss.EndPhase(0, kCell, 0);
    EXPECT_EQ(Plays("FAILED"), 1);
    EXPECT_EQ(Plays("SPELLGET"), 0);
    EXPECT_EQ(Plays("BBREAK"), 1);
    EXPECT_EQ(gBoss.bonusFailed, 1);
    EXPECT_EQ(gGameStatus.score, 0);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, kCell), 0);
    EXPECT_EQ(EffectsOfKind("SPELLGET").size(), 1u);  // the result is still shown
}

// The last-phase flag or practice ends the fight. bigBreak 1 sounds BFBREAK and spawns one
// BOSSBREAKB effect; bigBreak 2 sounds BFBREAK with no effect. In every case phasesLeft and
// spellsLeft each drop by one.
TEST_F(BossTest, PhaseEndGoesOnOrEndsTheFight)
{
    struct Case {
        uint8_t practice;
        int32_t lastPhase;
        int32_t bigBreak;
        bool ends;
        const char* sound;
        size_t breakEffects;
    };
    for (const Case c : {Case{0, 0, 0, false, "BBREAK", 0}, Case{0, 0, 1, false, "BFBREAK", 1},
                         Case{0, 0, 2, false, "BFBREAK", 0}, Case{0, 1, 0, true, "BFBREAK", 1},
                         Case{1, 0, 0, true, "BFBREAK", 1}}) {
        // Everything is reset per case so Plays and EffectsOfKind count this case alone.
        ResetPlayObjects();
        RegisterTestSounds();
        KitTraceClear();
        gGameStatus.practice = c.practice;
        gBoss.Start(3, 2, 0, "BOSS", "Test");
        gBoss.present = 1;
        BeginSpell(30, 1000);
        // Var 0 is set so the reset at a phase end that goes on can be told from the case that
        // ends the fight.
        gBoss.SetVar(0, 5.0);
        gBoss.EndPhase(c.lastPhase, kCell, c.bigBreak);
        EXPECT_EQ(gBoss.present, c.ends ? 0 : 1);
        EXPECT_EQ(gBoss.defeated, c.ends ? 1 : 0);
        EXPECT_EQ(gBoss.phasesLeft, 2);
        EXPECT_EQ(gBoss.spellsLeft, 1);
        EXPECT_EQ(gBoss.GetVar(0), c.ends ? 5.0 : 0.0);  // no reset at the end of the fight
        EXPECT_EQ(Plays(c.sound), 1);
        EXPECT_EQ(EffectsOfKind("BOSSBREAKB").size(), c.breakEffects);
        EXPECT_EQ(gBoss.GetBonus(), 1000);  // kept for the spell result
    }
}

// One spell clock tick makes spellSeconds nonzero before ClearBonus, so its reset to 0 is seen.
TEST_F(BossTest, ClearBonusEndsTheSpellResult)
{
    BeginSpell(30, 1000);
    gBoss.TickSpellClock();
    gBoss.ClearBonus();
    EXPECT_EQ(gBoss.spellActive, 0);
    EXPECT_EQ(gBoss.GetBonus(), 0);
    EXPECT_EQ(gBoss.spellSeconds, 0);
}

// Index 7 stores a value. Writes to 8 and -1 are ignored, and reading either gives -1.0.
TEST_F(BossTest, VarsOutsideTheTableAreIgnored)
{
    gBoss.SetVar(7, 2.5);
    gBoss.SetVar(8, 9.0);
    gBoss.SetVar(-1, 9.0);
    EXPECT_EQ(gBoss.GetVar(7), 2.5);
    EXPECT_EQ(gBoss.GetVar(8), -1.0);
    EXPECT_EQ(gBoss.GetVar(-1), -1.0);
}

// A second counts as soon as its first frame comes: frame 1 begins second 1 and frame 61 begins
// second 2, one frame into it.
TEST_F(BossTest, SpellClockCountsSecondsBegun)
{
    for (int i = 0; i < 61; ++i)
        gBoss.TickSpellClock();
    EXPECT_EQ(gBoss.spellSeconds, 2);
    EXPECT_EQ(gBoss.spellFrameInSecond, 1);
    EXPECT_EQ(gBoss.spellClockFrames, 61);
}

// The declaration counts the attempt in the boss (the history line shows
// it) and in the file; a playback counts none, and a missing Spells file
// reads -1, so the attempt makes 0 and nothing is written.
TEST_F(BossTest, SpellCardCountsItsAttemptAndCaptureOutsidePlayback)
{
    // Cells 2k and 2k + 1, here 14 and 15, hold a spell's attempts and captures. In play the
    // stored 3 and 1 become 4 attempts at the declaration and 2 captures at the end. Playback
    // shows the stored counts and leaves the file as it was.
    constexpr int32_t k = 7;
    const struct {
        const char* name;
        uint8_t replaying;
        bool fileThere;
        int32_t attempts, captures;                    // in the boss after the declaration
        int32_t storedAttempts, storedCaptures;        // in the file after the capture
    } cases[] = {
        {"play", 0, true, 4, 1, 4, 2},
        {"playback", 1, true, 3, 1, 3, 1},
        {"no Spells file", 0, false, 0, -1, -1, -1},
    };
    for (const auto& c : cases) {
        EmptySaveFiles();
        gSaveFile.WriteInt(kSpellsFile, 2 * k, 3);
        gSaveFile.WriteInt(kSpellsFile, 2 * k + 1, 1);
        if (!c.fileThere)
            std::remove((dir->Path() + "/SAVEDATA/Spells.svd").c_str());
        gGameStatus.replaying = c.replaying;
        StartBossFight(2, 1, 0, "BOSS", "Test");
        BeginSpell(30, 1000);
        // The declaration loads the counts into the boss; EndSpell(1, ...) then captures the card
        // as the last phase and ends the fight.
        DeclareSpell("Card", k, 0);
        EXPECT_EQ(gBoss.attempts, c.attempts) << c.name;
        EXPECT_EQ(gBoss.captures, c.captures) << c.name;
        EXPECT_STREQ(gBoss.spellName, "Card");
        EndSpell(1, k, 0);
        EXPECT_EQ(gBoss.defeated, 1) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k), c.storedAttempts) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k + 1), c.storedCaptures) << c.name;
    }
    // SPELLATTACK sounds at each declaration, in playback and without a Spells file too.
    EXPECT_EQ(Plays("SPELLATTACK"), 3);
}

// Counts read at the int32 limits go on as the processor adds, INT32_MAX to
// INT32_MIN, in the boss (the history line draws them) and in the file they
// came from, in normal play and in practice alike.
TEST_F(BossTest, AttemptAndCaptureCountsWrapAtTheirLimits)
{
    // INT32_MAX wraps to INT32_MIN, INT32_MAX - 1 reaches INT32_MAX, and INT32_MIN goes to
    // INT32_MIN + 1. After the capture both cells hold the counted value.
    constexpr int32_t k = 7;
    const struct {
        uint8_t practice;
        const char* file;
        int32_t stored, counted;
    } cases[] = {
        {0, kSpellsFile, INT32_MAX, INT32_MIN},
        {1, kSpellsPracticeFile, INT32_MAX, INT32_MIN},
        {0, kSpellsFile, INT32_MAX - 1, INT32_MAX},
        {1, kSpellsPracticeFile, INT32_MIN, INT32_MIN + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EmptySaveFiles();
        gGameStatus.practice = c.practice;
        gSaveFile.WriteInt(c.file, 2 * k, c.stored);
        gSaveFile.WriteInt(c.file, 2 * k + 1, c.stored);
        StartBossFight(2, 1, 0, "BOSS", "Test");
        BeginSpell(30, 1000);
        DeclareSpell("Card", k, 0);
        EXPECT_EQ(gBoss.attempts, c.counted);
        EXPECT_EQ(gBoss.captures, c.stored);
        // A spell result effect is spawned and the play screen drawn before the capture, so
        // drawing runs with the counts at their limits.
        gEffectManager.Spawn(0.0, 0.0, "SPELLBONUS", 0, 8, 0.0, 0);
        DrawPlayScreen();
        EndSpell(1, k, 0);
        EXPECT_EQ(gSaveFile.ReadInt(c.file, 2 * k), c.counted);
        EXPECT_EQ(gSaveFile.ReadInt(c.file, 2 * k + 1), c.counted);
    }
}

// The millisecond tick is a 32-bit count that wraps; a card declared just
// before the wrap and ended after it took the time between.
TEST_F(BossTest, ClearTimeIsRightAcrossTheTickWrap)
{
    // 3500 ms between declaration and end give 3 seconds and 30 sixtieths; 2250 ms give 2 seconds
    // and 15 sixtieths. After EndSpell, startTick holds the whole seconds and elapsedFraction the
    // sixtieths.
    const struct {
        int64_t declaredMs, endedMs;
        int32_t seconds, sixtieths;
    } cases[] = {
        {(int64_t{1} << 31) - 1000, (int64_t{1} << 31) + 2500, 3, 30},
        {5000, 7250, 2, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaredMs);
        // The clock is set once before the declaration and again before the end, so the difference
        // is the only time that passes.
        null().SetClock(c.declaredMs);
        StartBossFight(2, 1, 0, "BOSS", "Test");
        BeginSpell(30, 1000);
        DeclareSpell("Card", 7, 0);
        null().SetClock(c.endedMs);
        EndSpell(1, 7, 0);
        EXPECT_EQ(gBoss.startTick, c.seconds);
        EXPECT_EQ(gBoss.elapsedFraction, c.sixtieths);
    }
}

// An 800 connect bonus pays 1000 here. Only phasesLeft falls, phaseStarted is cleared, BBREAK
// sounds and no SPELLGET result is shown.
TEST_F(BossTest, PlainPhaseEndPaysTheConnectBonusWithoutASpellResult)
{
    gBoss.connectBonus = 800;
    gBoss.BeginPhase(0, 100, 40, 18.5, 25.0, 1, 0);
    EndPlainPhase();
    EXPECT_EQ(gGameStatus.score, 1000);
    EXPECT_EQ(gBoss.phasesLeft, 2);
    EXPECT_EQ(gBoss.spellsLeft, 2);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(Plays("BBREAK"), 1);
    EXPECT_TRUE(EffectsOfKind("SPELLGET").empty());
}

// Worked out under single precision: the angle 22.5 i degrees in radians,
// 50 cos and 50 sin of it, added to the boss's place, cut toward zero. The
// item at 180 degrees lands at y 99: pi in single precision lies past pi, so
// its sine is a hair below 0.
TEST_F(BossTest, SpellEndDropsAScoreRingExceptOnTheOverdriveCard)
{
    // The ring starts at i = 1, so item 0 sits at 22.5 degrees: 224 + 46.19 cut to 270 and 100 +
    // 19.13 cut to 119. Item 15, at 360 degrees, sits at (274, 100).
    constexpr int32_t kScoreItemImage = 77;
    gImageRegistry.Register("SCOREITEM", kScoreItemImage);
    gBoss.x = 224;
    gBoss.y = 100;
    BeginSpell(30, 1000);
    EndSpell(0, 5, 0);
    const int32_t expected[16][2] = {{270, 119}, {259, 135}, {243, 146}, {224, 150}, {204, 146}, {188, 135},
                                     {177, 119}, {174, 99},  {177, 80},  {188, 64},  {204, 53},  {224, 50},
                                     {243, 53},  {259, 64},  {270, 80},  {274, 100}};
    // Asserted so the loop below never reads past the items that exist.
    ASSERT_EQ(gItemManager.itemCount, 16);
    for (int32_t i = 0; i < 16; ++i) {
        const Item& item = gItemManager.items[i];
        EXPECT_EQ(item.x, expected[i][0]) << "item " << i;
        EXPECT_EQ(item.y, expected[i][1]) << "item " << i;
        EXPECT_EQ(item.kind, ItemKindScore);
        EXPECT_EQ(item.image, kScoreItemImage);
        EXPECT_EQ(item.speed, -3.0);
        EXPECT_EQ(item.angle, 90.0);
        EXPECT_EQ(item.accel, 0.05);
        EXPECT_EQ(item.pickupRadius, 10.0);
    }

    // The OVERDRIVE card, only ever met in spell practice: the fight ends,
    // the focus is the player's own again, nothing drops.
    gItemManager.Clear();
    gGameStatus.practice = 1;
    gPlayer.focusInverted = 1;
    gBoss.Start(99, 1, 0, "BOSS", "Test");
    gBoss.present = 1;
    BeginSpell(99, 9999999999);
    // The capture still lands in the practice file, in the captures cell of spell 146 (2 * 146 +
    // 1).
    EndOverdrive(1);
    EXPECT_EQ(gItemManager.itemCount, 0);
    EXPECT_EQ(gPlayer.focusInverted, 0);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * 146 + 1), 1);
}

// With no hit points the phase is over at any time. With hit points it is over only when time is
// at most 0 and timerFraction is exactly 1.0: a fraction of 2.0 or a time of 1 keeps it going.
TEST_F(BossTest, PhaseEndsWithoutHitPointsOrOnTheLastFrameOfTheLastSecond)
{
    struct Case {
        int32_t hp, time;
        double fraction;
        bool over;
    };
    for (const Case c : {Case{0, 10, 30.0, true}, Case{1, 0, 1.0, true}, Case{1, 0, 2.0, false},
                         Case{1, 1, 1.0, false}, Case{1, -1, 1.0, true}}) {
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        EXPECT_EQ(BossPhaseOver(), c.over) << c.hp << " " << c.time << " " << c.fraction;
    }
}

}  // namespace
