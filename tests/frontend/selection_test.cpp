// Team, area and lap selection: the unlock rules over Flags.svd and
// Score.svd fixtures, and what the start of a play sets.
#include "platform/kit.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "services/front_end.h"
#include "services/game.h"
#include "tests/frontend/front_end_fixture.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// 36 Flags cells, all 0 but the given ones.
std::vector<int32_t> Flags(std::initializer_list<std::pair<int32_t, int32_t>> set)
{
    std::vector<int32_t> cells(36, 0);
    for (auto [cell, value] : set)
        cells[cell] = value;
    return cells;
}

class SelectionTest : public FrontEndTest {
protected:
    // The Flags file, or none.
    void SetFlags(const std::optional<std::vector<int32_t>>& flags)
    {
        std::remove((dir->Path() + "/SAVEDATA/Flags.svd").c_str());
        if (flags)
            WriteCells32("Flags.svd", *flags);
    }

    size_t ReadErrors() const
    {
        size_t n = 0;
        for (const TraceRecord& r : Calls(KitOp::SysDebugPrintf))
            n += r.text == "R3 file not found\n" ? 1 : 0;
        return n;
    }

    static void OpenStageSelect(int32_t team, int32_t area)
    {
        gPlayer.SetTeam(team);
        gFrontEnd.screen = FrontEndScreenStageSelect;
        gFrontEnd.cursor = area;
    }

    // The area rows the area select draws.
    std::vector<int32_t> DrawnAreaRows()
    {
        DrawScene();
        std::vector<int32_t> rows;
        for (const TraceRecord& r : Calls(KitOp::FntDrawString))
            if (r.IntArg(0) == 75)
                rows.push_back((r.IntArg(1) - 120) / 30);
        return rows;
    }

    static void OpenLapSelect(int32_t team, int32_t area)
    {
        OpenStageSelect(team, area);
        gFrontEnd.screen = FrontEndScreenLapSelect;
    }

    bool DrewText(const std::string& text) const
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

}  // namespace

// Area a >= 1 of team t opens when Flags cell 2(a - 1) + t is not 0; Up
// walks down from the area above to the highest open one, Down falls back
// to area 0 past the last open one. An unreadable file stops the Up walk at
// once (8 becomes 7) and lets Down move freely.
TEST_F(SelectionTest, AreaMovesFollowTheUnlockRules)
{
    const std::vector<int32_t> team1FourCleared = Flags({{1, 1}, {3, 1}, {5, 1}, {7, 1}});
    const std::vector<int32_t> team0AllCleared =
        Flags({{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {10, 1}, {12, 1}, {14, 1}});
    const struct {
        const char* what;
        std::optional<std::vector<int32_t>> flags;
        int32_t team, from;
        InputAction move;
        int32_t to;
    } cases[] = {
        {"fresh save, up", Flags({}), 0, 0, InputAction::Up, 0},
        {"fresh save, down", Flags({}), 1, 0, InputAction::Down, 0},
        {"empty file, up", std::vector<int32_t>{}, 0, 0, InputAction::Up, 0},
        {"team 1 areas 0..3 cleared, up", team1FourCleared, 1, 0, InputAction::Up, 4},
        {"team 1 areas 0..3 cleared, down past the last", team1FourCleared, 1, 4, InputAction::Down, 0},
        {"team 1 areas 0..3 cleared, down", team1FourCleared, 1, 2, InputAction::Down, 3},
        {"the other team's clears open nothing", team1FourCleared, 0, 0, InputAction::Up, 0},
        {"all cleared, up from 0", team0AllCleared, 0, 0, InputAction::Up, 7},
        {"all cleared, up", team0AllCleared, 0, 5, InputAction::Up, 4},
        {"all cleared, down from the final area", team0AllCleared, 0, 7, InputAction::Down, 0},
        {"a cell of 2 opens the area", Flags({{0, 2}}), 0, 0, InputAction::Down, 1},
        {"unreadable, up", std::nullopt, 0, 0, InputAction::Up, 7},
        {"unreadable, up from 3", std::nullopt, 1, 3, InputAction::Up, 2},
        {"unreadable, down", std::nullopt, 0, 3, InputAction::Down, 4},
    };
    for (const auto& c : cases) {
        SetFlags(c.flags);
        OpenStageSelect(c.team, c.from);
        KitTraceClear();
        Tap(c.move);
        EXPECT_EQ(gFrontEnd.cursor, c.to) << c.what;
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"SELECT"})) << c.what;
        Idle(2);
    }
}

// The rows are drawn only where the cell reads exactly 1; without the file
// only area 0 shows, with the read error on the screen.
TEST_F(SelectionTest, AreaRowsShowWhereTheCellReadsOne)
{
    const struct {
        const char* what;
        std::optional<std::vector<int32_t>> flags;
        int32_t team;
        std::vector<int32_t> rows;
    } cases[] = {
        {"fresh save", Flags({}), 0, {0}},
        {"team 1 areas 0..3 cleared", Flags({{1, 1}, {3, 1}, {5, 1}, {7, 1}}), 1, {0, 1, 2, 3, 4}},
        {"a cell of 2 is not drawn", Flags({{0, 2}, {2, 1}}), 0, {0, 2}},
        {"the final area", Flags({{12, 1}}), 0, {0, 7}},
        {"unreadable", std::nullopt, 0, {0}},
    };
    for (const auto& c : cases) {
        SetFlags(c.flags);
        OpenStageSelect(c.team, 0);
        EXPECT_EQ(DrawnAreaRows(), c.rows) << c.what;
        EXPECT_EQ(ReadErrors(), c.flags ? 0u : 7u) << c.what;
    }
}

// LAP 2 is offered when Flags cell 14 + team reads 1: otherwise a move
// leaves LAP 1 chosen (the sound plays anyway) and the row is not drawn.
TEST_F(SelectionTest, LapTwoRowNeedsTheFinalAreaCleared)
{
    const struct {
        const char* what;
        std::optional<std::vector<int32_t>> flags;
        int32_t team;
        int32_t lapAfterMove;
    } cases[] = {
        {"cleared", Flags({{14, 1}}), 0, 1},
        {"cleared by team 1", Flags({{15, 1}}), 1, 1},
        {"the other team cleared", Flags({{15, 1}}), 0, 0},
        {"a cell of 2", Flags({{14, 2}}), 0, 0},
        {"unreadable", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SetFlags(c.flags);
        OpenLapSelect(c.team, 0);
        gFrontEnd.subCursor = 0;
        KitTraceClear();
        Tap(InputAction::Down);
        EXPECT_EQ(gFrontEnd.subCursor, c.lapAfterMove) << c.what;
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"SELECT"})) << c.what;
        EXPECT_EQ(DrewText("LAP 2"), c.lapAfterMove == 1) << c.what;
        Idle(2);
    }
}

// The quota of the area against the team's total, both unsigned: exactly
// the quota passes, one point less is refused with "CANCEL" and no lock; a
// total summed from an unreadable Score.svd passes every quota.
TEST_F(SelectionTest, LapTwoStartNeedsTheQuota)
{
    WriteCells32("Flags.svd", Flags({{14, 1}}));
    const struct {
        const char* what;
        int32_t area;
        int64_t total;
        bool starts;
    } cases[] = {
        {"area 2 at its quota", 2, 200000000000, true},
        {"area 2 one point short", 2, 199999999999, false},
        {"area 0 short", 0, 49999999999, false},
        {"area 7 at its quota", 7, 1500000000000, true},
        {"area 7 short", 7, 1499999999999, false},
        {"unreadable scores", 7, -25, true},
    };
    for (const auto& c : cases) {
        OpenLapSelect(0, c.area);
        gFrontEnd.subCursor = 1;
        gFrontEnd.decideLock = 0;
        gFrontEnd.teamTotals[0] = c.total;
        gGame.sceneState = SceneState::FrontEnd;
        KitTraceClear();
        Tap(InputAction::Shot);
        EXPECT_EQ(gGame.sceneState == SceneState::StartPlay, c.starts) << c.what;
        EXPECT_EQ(Sounds(), (std::vector<std::string>{c.starts ? "DECIDE" : "CANCEL"})) << c.what;
        EXPECT_EQ(gFrontEnd.decideLock, c.starts ? 1 : 0) << c.what;
    }
}

// The play a lap decide starts: the stage of area and team, the mode value
// of the replay header, the lap bytes; each start counts one play.
TEST_F(SelectionTest, TheLapDecideSetsUpThePlay)
{
    WriteCells32("Flags.svd", Flags({{14, 1}, {15, 1}}));
    WriteCells32("System.svd", {41, 9});
    const struct {
        int32_t team, area, lap;
        int32_t stage, mode;
    } cases[] = {
        {0, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {0, 1, 0, 3, 0}, {0, 2, 0, 5, 1},
        {1, 5, 0, 12, 1}, {1, 5, 1, 12, 5}, {0, 0, 1, 1, 5}, {1, 7, 1, 16, 5},
    };
    int32_t plays = 41;
    for (const auto& c : cases) {
        OpenLapSelect(c.team, c.area);
        gFrontEnd.subCursor = c.lap;
        gFrontEnd.decideLock = 0;
        gFrontEnd.teamTotals[c.team] = -1;
        gFrontEnd.frameCounter = 7;
        gStageState.lapTwo = 0;
        gStageState.overdrive = 1;
        gGame.sceneState = SceneState::FrontEnd;
        Tap(InputAction::Shot);
        EXPECT_EQ(gGame.sceneState, SceneState::StartPlay);
        EXPECT_EQ(gStageState.stage, c.stage);
        EXPECT_EQ(gStageState.mode, c.mode);
        EXPECT_EQ(gStageState.lapTwo, c.lap);
        EXPECT_EQ(gStageState.overdrive, 0);
        EXPECT_EQ(ReadCell32("System.svd", 0), ++plays);
        EXPECT_EQ(ReadCell32("System.svd", 1), 9);
        EXPECT_EQ(gFrontEnd.cursor, 0);
        EXPECT_EQ(gFrontEnd.subCursor, 0);
        EXPECT_EQ(gFrontEnd.frameCounter, 0);
        EXPECT_EQ(gFrontEnd.decideLock, 1);
    }
}

// A play count read at INT32_MAX goes on to INT32_MIN and up from there, as
// the processor adds; the play time beside it stays.
TEST_F(SelectionTest, PlayCountWrapsAtItsLimit)
{
    WriteCells32("System.svd", {INT32_MAX, 9});
    for (const int32_t counted : {INT32_MIN, INT32_MIN + 1}) {
        OpenLapSelect(0, 0);
        gFrontEnd.subCursor = 0;
        gFrontEnd.decideLock = 0;
        gGame.sceneState = SceneState::FrontEnd;
        Tap(InputAction::Shot);
        ASSERT_EQ(gGame.sceneState, SceneState::StartPlay);
        EXPECT_EQ(ReadCell32("System.svd", 0), counted);
        EXPECT_EQ(ReadCell32("System.svd", 1), 9);
    }
}

// Forward through team, area and lap and back one screen at a time: the
// lap select keeps the area, the area select puts the cursor on the team
// chosen before and brings its pictures back.
TEST_F(SelectionTest, DecideGoesForwardAndCancelGoesBackOneScreen)
{
    WriteCells32("Flags.svd", Flags({{1, 1}, {3, 1}}));
    gFrontEnd.screen = FrontEndScreenPlayerSelect;
    Hold(InputAction::Right, 1);
    for (int32_t hold = 2; hold <= 20; ++hold) {
        Frame();
        Hold(InputAction::Right, hold);
    }
    Hold(InputAction::Right, 0);
    EXPECT_EQ(gFrontEnd.cursor, 1);  // one move per press
    Tap(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
    EXPECT_EQ(gPlayer.team, 1);
    EXPECT_EQ(gPlayer.hitRadius, 0.75);
    EXPECT_EQ(gPlayer.grazeRadius, 75.0);
    EXPECT_EQ(gPlayer.collectRadius, 120.0);
    const double speeds[8] = {-5, 5, -5, 5, -2, 2, -2, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(gPlayer.speed[i], speeds[i]);
    EXPECT_EQ(gFrontEnd.cursor, 0);

    Idle(15);
    Tap(InputAction::Up);
    EXPECT_EQ(gFrontEnd.cursor, 2);
    gStageState.lapTwo = 1;
    Tap(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenLapSelect);
    EXPECT_EQ(gStageState.lapTwo, 0);

    Idle(15);
    Tap(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
    EXPECT_EQ(gFrontEnd.cursor, 2);
    Idle(15);
    Tap(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenPlayerSelect);
    EXPECT_EQ(gFrontEnd.cursor, 1);
    EXPECT_EQ(gFakePlay.screenEffects, (std::vector<SpawnedScreenEffect>{{"CharP", 0, 1, 0}}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SELECT", "DECIDE", "SELECT", "DECIDE", "CANCEL", "CANCEL"}));
}

// A decide in frame F locks decide and cancel for frames F+1 .. F+14.
TEST_F(SelectionTest, ADecideLocksTheNextFourteenFrames)
{
    OpenStageSelect(0, 0);
    Tap(InputAction::Shot);
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenLapSelect);
    for (int32_t frame = 1; frame <= 14; ++frame) {
        Hold(InputAction::Bomb, 1);
        Frame();
        ASSERT_EQ(gFrontEnd.screen, FrontEndScreenLapSelect) << frame;
    }
    Tap(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
}

// The lap select shows each lap's best and cleared mark, the LAP 2 mark
// also while the LAP 2 row is hidden, and the quota on the LAP 2 row.
TEST_F(SelectionTest, LapSelectShowsBestsMarksAndQuota)
{
    WriteCells32("Flags.svd", Flags({{5, 1}, {23, 1}}));
    gFrontEnd.clearMarkImage = 17;
    OpenLapSelect(1, 2);
    gFrontEnd.scores[5] = 1234;
    gFrontEnd.scores[23] = 9;
    DrawScene();
    std::vector<std::pair<int32_t, int32_t>> marks;
    for (const TraceRecord& r : Calls(KitOp::GfxDrawImage))
        if (r.IntArg(2) == 17)
            marks.push_back({r.IntArg(0), r.IntArg(1)});
    EXPECT_EQ(marks, (std::vector<std::pair<int32_t, int32_t>>{{175, 155}, {175, 185}}));
    // The LAP 1 best, right-aligned at 520 in steps of 14.
    std::vector<std::pair<int32_t, std::string>> digits;
    for (const TraceRecord& r : Calls(KitOp::FntDrawFormat))
        if (r.IntArg(1) == 160)
            digits.push_back({r.IntArg(0), r.text});
    EXPECT_EQ(digits, (std::vector<std::pair<int32_t, std::string>>{{520, "4"}, {506, "3"}, {492, "2"}, {478, "1"}}));
    EXPECT_FALSE(DrewText("LAP 2"));
    EXPECT_TRUE(DrewText("1周目ではノルマとなるスコアはありません。"));

    gFrontEnd.subCursor = 1;
    DrawScene();
    EXPECT_TRUE(DrewText("このステージに挑戦するには以下のスコア、"));
    std::string quota;
    for (const TraceRecord& r : Calls(KitOp::FntDrawFormat))
        if (r.IntArg(1) == 295)
            quota = r.text + quota;
    EXPECT_EQ(quota, "200000000000");
}
