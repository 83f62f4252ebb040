// Stage 13's fights as the hook runs them: the midboss's phase order, the
// time-outs, the closing rings, the Extend and Bomb after the rain and the
// exit; the boss's phases and cards on both laps (nothing counted in
// playback), the mirror signal, the inverted focus put right, the swap's
// pinned ship and steered boss, the field's turns by hit points, and the
// OVERDRIVE card.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/input_state.h"
#include "services/registries.h"
#include "stages/stage13/stage13_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

class Stage13BossTest : public StageRowFightTest {
protected:
    Stage13BossTest() : StageRowFightTest(13) {}

    static void StartMidboss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 0, "QUELMDOT", " ");
    }

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 4, "QUELMDOT", FighterName(Fighter::Quelm));
    }
};

// Four attack phases with 60-frame intros, each falling in its attack's
// first frame without hit points, then the 90-frame exit, which hit
// points do not end.
TEST_F(Stage13BossTest, MidbossGoesThroughItsPhasesAndLeaves)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartMidboss(lapTwo, 5);
        const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile, std::span<const int32_t>());
        const std::vector<PhaseSeen> want = {{5, kPlainPhase, 61}, {4, kPlainPhase, 61}, {3, kPlainPhase, 61},
                                             {2, kPlainPhase, 61}, {1, kPlainPhase, 90}};
        EXPECT_EQ(seen, want) << lapTwo;
        EXPECT_EQ(gBoss.defeated, 1);
        EXPECT_EQ(gBoss.present, 0);
    }
}

// The end test: hit points end an attack phase, a time-out only in the
// frame the fraction is exactly 1.0.
TEST_F(Stage13BossTest, PhasesEndByHitPointsOrOnTheLastFrameOfTheirTime)
{
    struct Case {
        int32_t phase, hp, time;
        double fraction;
        bool ends;
    };
    const Case cases[] = {
        {5, 0, 10, 30.0, true},   {5, 100, 0, 0.5, false}, {5, 100, 0, 1.0, true},
        {3, 100, 0, 1.0, true},   {2, 100, 0, 2.0, false}, {2, 0, 10, 30.0, true},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartMidboss(false, c.phase);
        Steps(61);
        ASSERT_EQ(gBoss.phaseStep, 3) << c.phase;
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Hook(1);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.phase << " " << c.fraction;
    }
}

// Shot down before t 60 the rings phase has fired nothing; the break
// still sounds.
TEST_F(Stage13BossTest, RingsShotDownEarlyFireNothing)
{
    StartMidboss(false, 5);
    Steps(60);
    const int32_t breaks = Plays("BBREAK");
    gBoss.hp = 0;
    Hook(1);
    EXPECT_EQ(gBoss.phasesLeft, 4);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(Plays("BBREAK"), breaks + 1);
}

// Eleven volleys from t 60 to 90 on a circle of 64 pixels closing by 6.4
// a volley: the last starts at the boss itself.
TEST_F(Stage13BossTest, RingsCloseInToTheBoss)
{
    struct Case {
        bool lapTwo;
        int32_t perVolley;
    };
    for (const Case c : {Case{false, 24 + 5}, Case{true, 40 + 5}}) {
        ResetFight();
        StartMidboss(c.lapTwo, 5);
        Steps(60);
        ASSERT_EQ(gBoss.phaseStep, 3);
        gBoss.hp = 100000;
        Hook(91);
        ASSERT_EQ(gBulletManager.bulletCount, 11 * c.perVolley) << c.lapTwo;
        const std::vector<Bullet*> all = Bullets();
        // The first ring's opposite bullets are its diameter apart; the last
        // volley's bullets all start at one point.
        const Bullet* a = all[0];
        const Bullet* b = all[c.lapTwo ? 20 : 12];
        EXPECT_NEAR(std::hypot(a->x - b->x, a->y - b->y), 128.0, 1e-3) << c.lapTwo;
        const Bullet* last = all.back();
        const Bullet* lastFirst = all[all.size() - c.perVolley];
        EXPECT_NEAR(std::hypot(last->x - lastFirst->x, last->y - lastFirst->y), 0.0, 1e-9) << c.lapTwo;
        EXPECT_EQ(last->behaviour, "REVERSE");
    }
}

// The rain's end, shot down or timed out: the Extend and the Bomb come
// after the field's bullets have become items.
TEST_F(Stage13BossTest, RainEndsWithExtendAndBombAfterTheClear)
{
    struct Case {
        int32_t hp, time;
        double fraction;
    };
    for (const Case c : {Case{0, 10, 30.0}, Case{500, 0, 1.0}}) {
        ResetFight();
        StartMidboss(false, 2);
        Steps(61);
        SpawnShot(100.0, 100.0, BulletSpawn{});
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Hook(1);
        ASSERT_EQ(gBoss.phasesLeft, 1);
        const std::vector<Item*> items = Items();
        ASSERT_GE(items.size(), 3u);
        const Item* extend = items[items.size() - 2];
        const Item* bomb = items.back();
        EXPECT_EQ(extend->kind, ItemKindExtend);
        EXPECT_EQ(extend->x, 128.0);
        EXPECT_EQ(bomb->kind, ItemKindBomb);
        EXPECT_EQ(bomb->x, 320.0);
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), 1);
    }
}

// The exit: hidden and shielded, the midboss waits 61 frames, flies up and
// is gone after 90, whatever its hit points.
TEST_F(Stage13BossTest, ExitIsHiddenShieldedAndEndsTheFight)
{
    StartMidboss(false, 1);
    Hook(1);
    EXPECT_EQ(gBoss.hidden, 1);
    EXPECT_EQ(gBoss.invulnerable, 1);
    const int32_t hp = gBoss.hp;
    EXPECT_EQ(hp, 625);
    gBoss.y = 100;
    Hook(60);
    const int32_t y = gBoss.y;
    EXPECT_EQ(y, 100);
    Hook(2);
    EXPECT_LT(gBoss.y, y);
    gBoss.hp = 0;
    Hook(26);
    EXPECT_EQ(gBoss.defeated, 0);
    Hook(1);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(gBoss.present, 0);
}

constexpr int32_t kStage13Cards[] = {kStage13MirrorCard,       kStage13FocusCard,       kStage13SwapCard,
                                     kStage13TurnCard,         kStage13MirrorCardLapTwo, kStage13FocusCardLapTwo,
                                     kStage13SwapCardLapTwo,   kStage13TurnCardLapTwo,   kStage13OverdriveCard};

// Intros of 60 frames (phase 8), 90 (the other attacks) and 181 (every
// card); each phase falls in its attack's first frame without hit points,
// each card counted once, nothing in playback.
TEST_F(Stage13BossTest, BossGoesThroughItsPhasesCountingEachCardOnce)
{
    const FightCase bosses[] = {
        {"boss LAP 1", false, "BOSS", 8, 4,
         {{8, kPlainPhase, 61}, {7, kStage13MirrorCard, 182}, {6, kPlainPhase, 91}, {5, kStage13FocusCard, 182},
          {4, kPlainPhase, 91}, {3, kStage13SwapCard, 182}, {2, kPlainPhase, 91}, {1, kStage13TurnCard, 182}}},
        {"boss LAP 2", true, "BOSS", 8, 4,
         {{8, kPlainPhase, 61}, {7, kStage13MirrorCardLapTwo, 182}, {6, kPlainPhase, 91},
          {5, kStage13FocusCardLapTwo, 182}, {4, kPlainPhase, 91}, {3, kStage13SwapCardLapTwo, 182},
          {2, kPlainPhase, 91}, {1, kStage13TurnCardLapTwo, 182}}},
    };
    for (const bool playback : {false, true})
        ExpectFights(bosses, kStage13Cards, playback, "QUELMDOT", FighterName(Fighter::Quelm));
}

// The mirror card turns the signal on at t 300 for exactly 90 frames (LAP
// 2 again at 480); the fans pause meanwhile.
TEST_F(Stage13BossTest, MirrorSignalLastsNinetyFrames)
{
    struct Case {
        bool lapTwo;
        int32_t t;
        double signal;
    };
    const Case cases[] = {{false, 299, 0.0}, {false, 300, 1.0}, {false, 389, 1.0}, {false, 390, 0.0},
                          {false, 480, 0.0}, {true, 480, 1.0},  {true, 570, 0.0}};
    for (const Case& c : cases) {
        ResetFight();
        StartBoss(c.lapTwo, 7);
        Steps(181);
        ASSERT_EQ(gBoss.phaseStep, 3);
        gBoss.hp = 100000;
        Hook(c.t);  // attack frames t 1..c.t
        EXPECT_EQ(gBoss.vars[0], c.signal) << c.lapTwo << " t " << c.t;
        if (c.signal == 1.0) {
            const int32_t bullets = gBulletManager.bulletCount;
            Hook(10);
            EXPECT_EQ(gBulletManager.bulletCount, bullets) << c.t;
        }
    }
}

// The focus card flips the focus button (and flashes the screen) at t 390
// on LAP 1, 375 on LAP 2; shot down while inverted, its end puts it right.
TEST_F(Stage13BossTest, FocusCardInvertsTheFocusAndPutsItRight)
{
    struct Case {
        bool lapTwo;
        int32_t flipAt;
    };
    for (const Case c : {Case{false, 450}, Case{true, 375}}) {
        ResetFight();
        StartBoss(c.lapTwo, 5);
        Steps(181);
        gBoss.hp = 100000;
        gBoss.phaseFrame = c.flipAt;
        Hook(1);
        EXPECT_EQ(gPlayer.focusInverted, 1) << c.lapTwo;
        EXPECT_EQ(EffectsOfKind("HANTEN").size(), 1u) << c.lapTwo;
        gBoss.hp = 0;
        Hook(1);
        EXPECT_EQ(gBoss.phasesLeft, 4);
        EXPECT_EQ(gPlayer.focusInverted, 0);
    }
}

// In the swap the direction keys move the boss inside 64..384 x 48..432
// and the ship stays at the centre; Left and Right together leave x and
// face right. Its end clears the field twice with two SPELLGET effects.
TEST_F(Stage13BossTest, SwapSteersTheBossAndPinsTheShip)
{
    struct Case {
        std::vector<InputAction> held;
        int32_t x, y, frames;
        int32_t wantX, wantY, facing;
    };
    const Case cases[] = {
        {{InputAction::Left}, 200, 200, 10, 180, 200, 2},
        {{InputAction::Left, InputAction::Right}, 200, 200, 10, 200, 200, 1},
        {{InputAction::Right, InputAction::Down}, 380, 430, 10, 384, 432, 1},
        {{InputAction::Up}, 100, 50, 10, 100, 48, 0},
        {{}, 100, 100, 10, 100, 100, 0},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartBoss(false, 3);
        Steps(181);
        gBoss.hp = 100000;
        Hook(121);
        gBoss.x = c.x;
        gBoss.y = c.y;
        for (int32_t a = 0; a < kInputActionCount; ++a)
            gInputState.SetActionButton(a, a);  // each action on a button of its own
        for (int32_t i = 0; i < c.frames; ++i) {
            for (const InputAction a : c.held)
                gInputState.padHold[static_cast<int32_t>(a)] = i + 1;
            Hook(1);
        }
        for (int32_t& held : gInputState.padHold)
            held = 0;
        EXPECT_EQ(gBoss.x, c.wantX);
        EXPECT_EQ(gBoss.y, c.wantY);
        EXPECT_EQ(gBoss.facing, c.facing);
        EXPECT_EQ(gPlayer.x, 224.0);
        EXPECT_EQ(gPlayer.y, 240.0);
    }
    const size_t before = EffectsOfKind("SPELLGET").size();
    gBoss.hp = 0;
    Hook(1);
    EXPECT_EQ(gBoss.phasesLeft, 2);
    EXPECT_EQ(EffectsOfKind("SPELLGET").size(), before + 2);
}

// The last card turns the field left-right at the first t 120 after a t 60
// with hit points below 1400, and up-down at the earliest a cycle later
// below 700.
TEST_F(Stage13BossTest, FieldTurnsByHitPoints)
{
    StartBoss(false, 1);
    Steps(181);
    ASSERT_EQ(EffectsOfKind("TURN").size(), 1u);
    gBoss.hp = 600;  // below both marks at once
    Hook(120);       // t 1..120
    EXPECT_EQ(gBoss.vars[0], 1.0);
    EXPECT_EQ(gBoss.vars[1], 0.0);
    Hook(181);       // the next cycle's t 120
    EXPECT_EQ(gBoss.vars[1], 1.0);
    EXPECT_EQ(gBoss.vars[3], 4.0);
}

// Spell practice's OVERDRIVE mode: the card of phase 99 with its own cut-in;
// its end ends the fight without a drop and puts the focus right. In
// normal play LAP 1 has no phase 99.
TEST_F(Stage13BossTest, OverdriveEndsTheFight)
{
    StartOverdrive(gImageRegistry.Get("QUELMDOT"), FighterName(Fighter::Quelm),
                   "GameData/img/enemy/boss/char/quelm02.png", 1000);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage13OverdriveCard), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage13OverdriveCard), 0);
    Steps(181 + 330);
    EXPECT_EQ(gPlayer.focusInverted, 0);  // flipped at t 330 from the 1 it started with
    ExpectOverdriveEndsTheFight(kStage13OverdriveCard);

    ResetFight();
    StartBoss(false, kOverdrivePhase);
    Steps(5);
    EXPECT_EQ(gBoss.phaseStarted, 0);
}

}  // namespace
