/*
 * Drives stage 1's boss fights frame by frame for tests, started directly rather than by the stage
 * script. ResetFight restores the play objects, records only sound plays, registers the fights'
 * sound keys, empties both Spells files and installs the stage-1 hooks. SetUp runs it once, and
 * ExpectFights runs it again before each table case. Step keeps the player unhittable before each
 * Frame, and the run helpers repeat it until a phase change, a step and frame, or a frame limit is
 * reached. Cards are recognised by attempt cells 2k and capture cells 2k+1 of the Spells files,
 * read through gSaveFile.
 */
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include "play/boss_fight.h"
#include "play/spell_cards.h"
#include "play/talk.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "tests/stages/stage01/stage01_test_hooks.h"

namespace {

// The sound keys the fights play, registered under consecutive handles starting at
// kFirstFightSound: SHOT gets 9300 and CONB gets 9305.
const char* const kFightSounds[] = {"SHOT", "LVUN", "BLASER", "BELL", "CONS", "CONB"};
constexpr int32_t kFirstFightSound = 9300;

}  // namespace

void Stage01FightTest::SetUp()
{
    PlayTest::SetUp();
    ResetFight();
}

void Stage01FightTest::ResetFight()
{
    ResetPlayObjects();
    // The fights read only which sounds played; a time-out runs thousands
    // of frames of draw calls.
    KitTraceOnly({KitOp::SndPlay});
    // Clearing after narrowing the trace drops any records left from an earlier case, so only this
    // fight's sound plays remain.
    KitTraceClear();
    RegisterTestSounds();
    int32_t handle = kFirstFightSound;
    // handle++ gives each key its own handle, in array order.
    for (const char* key : kFightSounds)
        gSoundManager.effects.Register(key, handle++);
    dir->MakeDir("SAVEDATA");
    // Both files start empty, so the attempt and capture cells read later reflect only what this
    // fight wrote.
    dir->WriteFile("SAVEDATA/Spells.svd", "");
    dir->WriteFile("SAVEDATA/SpellsSP.svd", "");
    gStageState.stage = 1;
    InstallStage01FightHooks();
    gPlayer.SetTeam(0);
    gPlayer.x = 224.0;
    gPlayer.y = 400.0;
    gGameStatus.lives = 3;
}

namespace {

constexpr int32_t kPracticeWaitClock = 61;

}  // namespace

void Stage01FightTest::WaitInPracticeScript()
{
    // Only spell practice moves the clock; outside it, the clock stays as the caller set it.
    if (gGameStatus.practice != 0)
        gStageState.stageClock = kPracticeWaitClock;
}

// The state argument is ignored; only the global dialogue is checked and reset.
void Stage01FightTest::EndDialogueAtOnce(StageState&)
{
    if (gTalk.active != 0)
        gTalk.Reset();
}

void Stage01FightTest::StartFight(bool lapTwo, const char* kind, int32_t phases, int32_t spells,
                                  const char* spriteKey, const char* displayName)
{
    gStageState.lapTwo = lapTwo ? 1 : 0;
    WaitInPracticeScript();
    StartBossFight(phases, spells, gImageRegistry.Get(spriteKey), kind, displayName);
}

void Stage01FightTest::Step()
{
    // These are cleared before every frame, not once, so a hit or state timer from the previous
    // frame cannot carry into this one.
    gPlayer.hit = 0;
    gPlayer.invincible = 1;
    gPlayer.stateTimer = 0;
    Frame();
}

void Stage01FightTest::Steps(int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        Step();
}

int32_t Stage01FightTest::RunUntilPhaseEnds(int32_t limit)
{
    // The phase count is taken before running, and the loop stops once it differs. For example, a
    // phase that ends during its third frame returns 3.
    const int32_t phase = gBoss.phasesLeft;
    int32_t frames = 0;
    while (frames < limit && gBoss.present != 0 && gBoss.phasesLeft == phase) {
        Step();
        ++frames;
    }
    return frames;
}

void Stage01FightTest::StartOverdrive(int32_t sprite, const char* name, const std::string& picturePath, int32_t hp)
{
    // The 8x8 cut-in picture is written before the fight starts; if writing fails, ASSERT stops
    // the helper before anything else runs.
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + picturePath, 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gPlayer.focusInverted = 1;
    gStageState.lapTwo = 1;
    WaitInPracticeScript();
    StartBossFight(kOverdrivePhase, 1, sprite, "BOSS", name);
    Step();
    EXPECT_EQ(gBoss.maxHp, hp);
    EXPECT_EQ(gBoss.time, 99);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    EXPECT_EQ(gBoss.gaugeLength2, 317.0);
    ASSERT_GT(gBoss.extraImages[0], 0);
    ASSERT_EQ(EffectsOfKind("CUTIN").size(), 1u);
    EXPECT_EQ(EffectsOfKind("CUTIN")[0]->image, gBoss.extraImages[0]);
}

void Stage01FightTest::ExpectHeldCard(int32_t holdFrames, int32_t card)
{
    Steps(holdFrames);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(gBoss.time, 70);
    EXPECT_EQ(gBoss.hp, 750);
    EXPECT_EQ(gBoss.gaugeLength2, 317.0);
    Step();
    EXPECT_EQ(gBoss.phaseStarted, 1);
    EXPECT_EQ(gBoss.maxHp, 1000);
    // The declaration raises the attempt cell 2k, not the capture cell.
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * card), 1);
    Steps(118);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_LT(gBoss.time, 70);
    Step();
    EXPECT_EQ(gBoss.phaseStep, 3);
    EXPECT_EQ(gBoss.invulnerable, 0);
}

void Stage01FightTest::ExpectTimeOut(const PhaseTimeOut& c)
{
    // The 10000-frame limit only guards the loop; the count must equal the case's frames exactly.
    EXPECT_EQ(RunUntilPhaseEnds(10000), c.frames) << c.name;
    // A plain phase plays no FAILED, and a card plays it exactly once.
    EXPECT_EQ(Plays("FAILED"), c.card == kPlainPhase ? 0 : 1) << c.name;
    EXPECT_EQ(gBoss.present, c.endsTheFight ? 0 : 1) << c.name;
    if (c.card != kPlainPhase) {
        // A time-out counts the attempt (cell 2k = 1) but leaves the capture cell 2k+1 at 0.
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card), 1) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.name;
    }
}

void Stage01FightTest::ExpectHeldThroughTheDialogue(const std::string& name)
{
    // Setting the flag directly, without a real dialogue, is enough to hold the phase.
    gTalk.active = 1;
    Steps(30);
    EXPECT_EQ(gBoss.phaseStarted, 0) << name;
    EXPECT_EQ(gBoss.invulnerable, 1) << name;
    gTalk.active = 0;
    Step();
    EXPECT_EQ(gBoss.phaseStarted, 1) << name;
    EXPECT_EQ(gBoss.invulnerable, 1) << name;
}

void Stage01FightTest::ExpectShotDownDrop(const PhaseDrop& c, int32_t f)
{
    RunToAttackFrame(f);
    // Items are cleared before the hit points drop, so ItemsOfKind counts only what this frame
    // drops.
    gItemManager.Clear();
    gBoss.hp = 0;
    Step();
    EXPECT_EQ(ItemsOfKind(ItemKindScore), c.score) << c.name;
    EXPECT_EQ(ItemsOfKind(ItemKindExtend), c.extend) << c.name;
    EXPECT_EQ(ItemsOfKind(ItemKindConnect), c.connect) << c.name;
    EXPECT_EQ(ItemsOfKind(ItemKindBomb), c.bomb) << c.name;
    if (c.card != kPlainPhase)
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 1) << c.name;
}

void Stage01FightTest::ExpectTimeOutOnlyOnTheLastFrameOfTheSecond(int32_t phases)
{
    // With time at 0 and one frame left in the timer, the fraction alone decides the outcome: 31
    // keeps the phase, while 2 ends it in the same frame.
    gBoss.time = 0;
    gBoss.timerFrames = 1;
    gBoss.timerFraction = 31.0;
    Step();
    EXPECT_EQ(gBoss.phasesLeft, phases);
    gBoss.time = 0;
    gBoss.timerFrames = 1;
    gBoss.timerFraction = 2.0;
    Step();
    EXPECT_EQ(gBoss.phasesLeft, phases - 1);
}

void Stage01FightTest::RunToPhaseFrame(int32_t step, int32_t frame)
{
    // Stops as soon as both the step and the frame match, or after 5000 frames; the asserts then
    // report a miss.
    for (int32_t i = 0; i < 5000 && !(gBoss.phaseStep == step && gBoss.phaseFrame == frame); ++i)
        Step();
    ASSERT_EQ(gBoss.phaseStep, step);
    ASSERT_EQ(gBoss.phaseFrame, frame);
}

int32_t Stage01FightTest::BulletsWithBehaviour(std::string_view behaviour)
{
    int32_t n = 0;
    for (const Bullet& b : gBulletManager.bullets)
        n += b.behaviour == behaviour ? 1 : 0;
    return n;
}

int32_t Stage01FightTest::LasersWithBehaviour(std::string_view behaviour)
{
    int32_t n = 0;
    for (const Laser& l : gBulletManager.lasers)
        n += l.behaviour == behaviour ? 1 : 0;
    return n;
}

void Stage01FightTest::RunToAttackFrame(int32_t f, int32_t limit)
{
    for (int32_t i = 0; i < limit && !(gBoss.phaseStep == 3 && gBoss.phaseFrame == f); ++i)
        Step();
    ASSERT_EQ(gBoss.phaseStep, 3);
    ASSERT_EQ(gBoss.phaseFrame, f);
}

std::vector<Bullet> Stage01FightTest::NextVolley()
{
    // Bullets whose id is at or past the counter read before the frame were spawned during it;
    // they are kept in bullet-list order.
    const int32_t firstId = gBulletManager.nextId;
    Step();
    std::vector<Bullet> out;
    for (const Bullet& b : gBulletManager.bullets)
        if (b.id >= firstId)
            out.push_back(b);
    return out;
}

int32_t Stage01FightTest::ItemsOfKind(int32_t kind)
{
    int32_t n = 0;
    for (const Item& item : gItemManager.items)
        n += item.kind == kind ? 1 : 0;
    return n;
}

std::vector<int32_t> Stage01FightTest::AttemptCells(const char* file)
{
    return AttemptCells(file, kStage01Cards);
}

std::vector<int32_t> Stage01FightTest::AttemptCells(const char* file, std::span<const int32_t> cards)
{
    std::vector<int32_t> cells;
    for (const int32_t k : cards)
        cells.push_back(gSaveFile.ReadInt(file, 2 * k));
    return cells;
}

std::vector<PhaseSeen> Stage01FightTest::FightThrough(const char* file, std::span<const int32_t> cards)
{
    // INT32_MIN means no stop count; the run then ends when the boss leaves or after 5000 frames.
    return FightThrough(file, cards, INT32_MIN);
}

std::vector<PhaseSeen> Stage01FightTest::FightThrough(const char* file, std::span<const int32_t> cards,
                                                      int32_t stopAt)
{
    std::vector<PhaseSeen> seen;
    std::vector<int32_t> cells = AttemptCells(file, cards);
    for (int32_t frame = 0; frame < 5000 && gBoss.present != 0 && gBoss.phasesLeft != stopAt; ++frame) {
        const int32_t phase = gBoss.phasesLeft;
        // Hit points are taken from the attack step onward and for as long as the boss is hidden,
        // so each phase ends as early as the hooks allow.
        if (gBoss.phaseStep == 3 || gBoss.hidden != 0)
            gBoss.hp = 0;
        Step();
        // A new entry starts whenever the phase count read before the frame differs from the last
        // entry's. For example, counts 4, 4, 3 give {4, card, 2} then {3, card, 1}.
        if (seen.empty() || seen.back().phase != phase)
            seen.push_back({phase, kPlainPhase, 0});
        const std::vector<int32_t> now = AttemptCells(file, cards);
        // If several attempt cells rise in one frame, the last of them in `cards` becomes the
        // phase's card.
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != cells[i])
                seen.back().card = cards[i];
        cells = now;
        ++seen.back().frames;
    }
    return seen;
}

void Stage01FightTest::ExpectFights(std::span<const FightCase> fights, std::span<const int32_t> cards,
                                    bool playback, const char* spriteKey, const char* displayName)
{
    for (const FightCase& c : fights) {
        ResetFight();
        // Must be set before StartFight so the whole fight runs as playback.
        gGameStatus.replaying = playback ? 1 : 0;
        StartFight(c.lapTwo, c.kind, c.phases, c.spells, spriteKey, displayName);
        const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile, cards);
        EXPECT_EQ(gBoss.defeated, 1) << c.name;
        if (playback) {
            // In playback only the number of phases is compared: no attempt cell may change, so
            // every card stays kPlainPhase and every cell stays 0.
            ASSERT_EQ(seen.size(), c.expected.size()) << c.name;
            for (const PhaseSeen& p : seen)
                EXPECT_EQ(p.card, kPlainPhase) << c.name;
            EXPECT_EQ(AttemptCells(kSpellsFile, cards), std::vector<int32_t>(cards.size(), 0)) << c.name;
            continue;
        }
        EXPECT_EQ(seen, c.expected) << c.name;
        for (const PhaseSeen& p : c.expected) {
            if (p.card != kPlainPhase) {
                EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * p.card), 1) << c.name << " k " << p.card;
            }
        }
    }
}

std::ostream& operator<<(std::ostream& out, const PhaseSeen& p)
{
    // Prints as {phase, card, frames}, so a failed EXPECT_EQ on PhaseSeen vectors shows readable
    // values.
    return out << "{" << p.phase << ", " << p.card << ", " << p.frames << "}";
}

void Stage01FightTest::ExpectOverdriveEndsTheFight(int32_t card)
{
    // The OVERDRIVE capture is written to cell 2k+1 of the practice file, not the Spells file.
    gBoss.hp = 0;
    Step();
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(gPlayer.focusInverted, 0);
    EXPECT_EQ(ItemsOfKind(ItemKindScore), 0);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * card + 1), 1);
}
