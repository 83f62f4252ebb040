// Spell practice: which game modes the history panel offers over Spells
// counts and SpellsSP.svd fixtures, and the decide that follows it.
#include "platform/kit.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/spell_cards.h"
#include "play/stage_state.h"
#include "services/front_end.h"
#include "services/game.h"
#include "tests/frontend/front_end_fixture.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

class SpellPracticeTest : public FrontEndTest {
protected:
    // Stage 1's card row 1 (k 0 on LAP 1, k 3 on LAP 2, k 146 OVERDRIVE) at
    // the mode level, entered as a practice play returns (SpellsSP is read).
    void ShowStageOneRowOne(int32_t mode)
    {
        FrontEnd& fe = gFrontEnd;
        fe.screen = FrontEndScreenSpellPractice;
        fe.cursor = 0;
        fe.subCursor = 0;
        fe.subState = 2;
        fe.practiceSpell = 1;
        fe.practiceMode = mode;
        fe.frameCounter = 0;
        Frame();
    }
};

// SpellsSP cells of stage 1's regular cards k 0..4: attempts 1, captures as given.
std::vector<int32_t> PracticeCaptures(std::initializer_list<int32_t> captures)
{
    std::vector<int32_t> cells;
    for (int32_t c : captures) {
        cells.push_back(1);
        cells.push_back(c);
    }
    return cells;
}

TEST_F(SpellPracticeTest, TheLapsFollowNormalPlayAndOverdriveEveryPracticeCapture)
{
    const struct {
        const char* what;
        std::optional<std::vector<int32_t>> spellsSP;
        int32_t lapOneAttempts, lapTwoAttempts;
        uint8_t offered[3];
    } cases[] = {
        {"nothing met", PracticeCaptures({1, 1, 1, 1, 1}), 0, 0, {0, 0, 1}},
        {"LAP 2 met", PracticeCaptures({0, 0, 0, 0, 0}), 0, 3, {0, 1, 0}},
        {"one card uncaptured", PracticeCaptures({1, 1, 1, 1, 0}), 1, 1, {1, 1, 0}},
        {"every card captured", PracticeCaptures({2, 1, 1, 1, 1}), 1, 0, {1, 0, 1}},
        // Unreadable counts read -1, which is not 0.
        {"no SpellsSP", std::nullopt, 1, 1, {1, 1, 1}},
        // A short file reads 0 past its end.
        {"short SpellsSP", PracticeCaptures({1, 1, 1, 1}), 1, 1, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        std::remove((dir->Path() + "/SAVEDATA/SpellsSP.svd").c_str());
        if (c.spellsSP)
            WriteCells32("SpellsSP.svd", *c.spellsSP);
        gFrontEnd.spellAttempts[0] = c.lapOneAttempts;
        gFrontEnd.spellAttempts[3] = c.lapTwoAttempts;
        ShowStageOneRowOne(0);
        for (int32_t mode = 0; mode < 3; ++mode)
            EXPECT_EQ(gFrontEnd.practiceModeAvailable[mode], c.offered[mode]) << c.what << " mode " << mode;
    }
}

TEST_F(SpellPracticeTest, AModeNotOfferedIsRefusedAndAnOfferedOneStartsThePlay)
{
    WriteCells32("SpellsSP.svd", PracticeCaptures({1, 1, 1, 1, 1}));
    WriteCells32("System.svd", {4});
    gFrontEnd.spellAttempts[0] = 0;
    gFrontEnd.spellAttempts[3] = 0;
    ShowStageOneRowOne(0);
    Idle(20);
    Tap(InputAction::Shot);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"CANCEL"}));
    EXPECT_NE(gGame.sceneState, SceneState::StartPlay);
    EXPECT_EQ(gFrontEnd.subState, 2);

    // Down twice: LAP 2, then OVERDRIVE on the OVERDRIVE row.
    Idle(5);
    Tap(InputAction::Down);
    Idle(5);
    Tap(InputAction::Down);
    EXPECT_EQ(gFrontEnd.practiceMode, 2);
    Idle(20);
    Tap(InputAction::Shot);
    EXPECT_EQ(gGame.sceneState, SceneState::StartPlay);
    EXPECT_EQ(gGameStatus.practice, 1);
    EXPECT_EQ(gStageState.stage, 1);
    EXPECT_EQ(gStageState.lapTwo, 1);
    EXPECT_EQ(gStageState.overdrive, 1);
    EXPECT_EQ(ReadCell32("System.svd", 0), 5);  // the play counted
}

// A practice play counts itself like any other: at the limit the count goes
// on to INT32_MIN, the play time beside it stays.
TEST_F(SpellPracticeTest, PlayCountWrapsAtItsLimit)
{
    WriteCells32("SpellsSP.svd", PracticeCaptures({1, 1, 1, 1, 1}));
    WriteCells32("System.svd", {INT32_MAX, 5});
    gFrontEnd.spellAttempts[0] = 1;
    ShowStageOneRowOne(0);
    Idle(20);
    Tap(InputAction::Shot);
    ASSERT_EQ(gGame.sceneState, SceneState::StartPlay);
    EXPECT_EQ(ReadCell32("System.svd", 0), INT32_MIN);
    EXPECT_EQ(ReadCell32("System.svd", 1), 5);
}

// The text drawn at (x, y) in the last drawing pass; "" when none.
std::string TextAt(int32_t x, int32_t y)
{
    for (const TraceRecord& r : KitTrace())
        if ((r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawFormat) && r.IntArg(0) == x && r.IntArg(1) == y)
            return r.text;
    return "";
}

// The panel labels each card "No." and its number: three spaces before one
// digit, two before two, none before three. The pilots shown are the team's.
TEST_F(SpellPracticeTest, ThePanelNumbersTheCardsAndTheTeamIsNamed)
{
    const struct {
        int32_t area, team, row;
        const char* lapOne;
        const char* lapTwo;
        const char* overdrive;
    } cases[] = {
        {0, 0, 2, "No.   4", "No.   5", ""},
        {0, 0, 1, "No.   2", "No.   3", "No.147"},
        {0, 0, 0, "Nothing ...", "No.   1", ""},
        {1, 0, 2, "No.  15", "No.  16", "No.149"},
        {1, 1, 0, "No.  17", "No.  18", "No.150"},
        {7, 1, 8, "No.145", "No.146", "No.162"},
    };
    for (const auto& c : cases) {
        FrontEnd& fe = gFrontEnd;
        fe.screen = FrontEndScreenSpellPractice;
        fe.cursor = c.area;
        fe.subCursor = c.team;
        fe.subState = 1;
        fe.practiceSpell = c.row;
        fe.frameCounter = 1;
        KitTraceClear();
        gFrontEnd.Draw();
        EXPECT_EQ(TextAt(240, 170), c.lapOne) << c.area << "/" << c.team << " row " << c.row;
        EXPECT_EQ(TextAt(240, 215), c.lapTwo) << c.area << "/" << c.team << " row " << c.row;
        EXPECT_EQ(TextAt(240, 260), c.overdrive) << c.area << "/" << c.team << " row " << c.row;
        EXPECT_EQ(TextAt(430, 380), FighterGroupName(TeamPilots(c.team)));
    }
}

// Every card met, in each stage's rows, shows the name the table of spell
// cards gives it, the OVERDRIVE card's too once it was practised.
TEST_F(SpellPracticeTest, ThePanelShowsEachCardsNameFromTheTable)
{
    constexpr int32_t kPanelY[3] = {170, 215, 260};
    FrontEnd& fe = gFrontEnd;
    std::fill(std::begin(fe.spellAttempts), std::end(fe.spellAttempts), 1);
    std::fill(std::begin(fe.practiceAttempts), std::end(fe.practiceAttempts), 1);
    std::fill(std::begin(fe.practiceCaptures), std::end(fe.practiceCaptures), 1);
    for (int32_t stage = 1; stage <= 16; ++stage) {
        for (int32_t row = 0; row < SpellCardRowCount(stage); ++row) {
            fe.screen = FrontEndScreenSpellPractice;
            fe.cursor = (stage - 1) / 2;
            fe.subCursor = (stage - 1) % 2;
            fe.subState = 1;
            fe.practiceSpell = row;
            fe.frameCounter = 1;
            KitTraceClear();
            fe.Draw();
            for (int32_t mode = 0; mode < 3; ++mode) {
                const int32_t k = SpellCardIndexAtRow(stage, row, mode);
                if (k >= 0) {
                    EXPECT_EQ(TextAt(310, kPanelY[mode]), SpellCardAt(k)->name) << "card " << k;
                }
            }
        }
    }
}

}  // namespace
