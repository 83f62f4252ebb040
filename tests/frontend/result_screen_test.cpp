// The result screen: its card lists, pages and selectors, and the values it
// draws from the copies of the save cells.
#include "frontend/result_cards.h"
#include "platform/kit.h"
#include "play/fighter_names.h"
#include "services/front_end.h"
#include "tests/frontend/front_end_fixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class ResultTest : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        gFrontEnd.screen = FrontEndScreenResult;
    }

    // The texts drawn at one height, left to right.
    std::vector<std::string> Row(int32_t y) const
    {
        std::vector<std::pair<int32_t, std::string>> cells;
        for (const TraceRecord& r : KitTrace())
            if ((r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawFormat) && r.IntArg(1) == y)
                cells.push_back({r.IntArg(0), r.text});
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> out;
        for (const auto& c : cells)
            out.push_back(c.second);
        return out;
    }

    // The colour of the first text drawn at one height.
    uint32_t RowColour(int32_t y) const
    {
        for (const TraceRecord& r : KitTrace())
            if (r.op == KitOp::FntDrawFormat && r.IntArg(1) == y)
                return static_cast<uint32_t>(r.Arg(2));
        return 0;
    }

    static std::vector<int32_t> Numbers(const std::vector<ResultCard>& cards, size_t first, size_t count)
    {
        std::vector<int32_t> out;
        for (size_t i = first; i < first + count && i < cards.size(); ++i)
            out.push_back(cards[i].number);
        return out;
    }
};

}  // namespace

// Each list holds the regular cards of the team's stages on its lap in
// ascending k; the four lists together hold every regular card once.
TEST_F(ResultTest, CardListsCoverEveryRegularCardOnce)
{
    std::set<int32_t> seen;
    const struct {
        int32_t team, lap;
        size_t size;
    } lists[] = {{0, 0, 36}, {0, 1, 37}, {1, 0, 36}, {1, 1, 37}};
    for (const auto& l : lists) {
        const std::vector<ResultCard> cards = ResultCardList(l.team, l.lap);
        EXPECT_EQ(cards.size(), l.size);
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_TRUE(seen.insert(cards[i].index).second) << cards[i].index;
            if (i > 0) {
                EXPECT_GT(cards[i].index, cards[i - 1].index);
            }
        }
    }
    EXPECT_EQ(seen.size(), 146u);
    EXPECT_EQ(*seen.rbegin(), 145);

    EXPECT_EQ(Numbers(ResultCardList(0, 0), 0, 10), (std::vector<int32_t>{2, 4, 11, 13, 15, 23, 25, 27, 37, 39}));
    EXPECT_EQ(Numbers(ResultCardList(1, 1), 30, 10), (std::vector<int32_t>{134, 136, 138, 140, 142, 144, 146}));
    // Stage 1 and 2: the LAP 2 only cards are the first and the last slot.
    EXPECT_EQ(Numbers(ResultCardList(0, 1), 0, 3), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(Numbers(ResultCardList(1, 1), 0, 3), (std::vector<int32_t>{7, 9, 10}));
    EXPECT_EQ(ResultCardList(1, 1)[2].index, 9);
}

// A captured card is light cyan, an attempted one white, both with their
// name; a card never attempted (or read as -1) is grey with question marks.
TEST_F(ResultTest, CardRowsShowTheHistoryOfTheirCells)
{
    const std::vector<ResultCard> cards = ResultCardList(0, 0);
    gFrontEnd.subState = 1;
    gFrontEnd.spellCaptures[cards[0].index] = 2;
    gFrontEnd.spellAttempts[cards[0].index] = 5;
    gFrontEnd.spellAttempts[cards[1].index] = 3;
    gFrontEnd.spellCaptures[cards[3].index] = -1;
    gFrontEnd.spellAttempts[cards[3].index] = -1;
    DrawScene();
    const std::string unknown = "？？？？？？？？？？？？？？？？？？？？？";
    EXPECT_EQ(Row(150), (std::vector<std::string>{"No.2", cards[0].name, "2", "/", "5"}));
    EXPECT_EQ(RowColour(150), GfxColor(128, 255, 255));
    EXPECT_EQ(Row(170), (std::vector<std::string>{"No.4", cards[1].name, "0", "/", "3"}));
    EXPECT_EQ(RowColour(170), GfxColor(255, 255, 255));
    EXPECT_EQ(Row(190), (std::vector<std::string>{"No.11", unknown, "0", "/", "0"}));
    EXPECT_EQ(RowColour(190), GfxColor(128, 128, 128));
    EXPECT_EQ(Row(210), (std::vector<std::string>{"No.13", unknown, "-1", "/", "-1"}));
    EXPECT_EQ(RowColour(210), GfxColor(128, 128, 128));
    EXPECT_EQ(Row(100), (std::vector<std::string>{FighterGroupName(FighterGroup::TeamZeroPilots), "LAP　1"}));
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).size(), 4u);

    // Page 4 of team 1 on LAP 2 holds the list's last seven cards.
    gFrontEnd.subState = 4;
    gFrontEnd.cursor = 1;
    gFrontEnd.subCursor = 1;
    DrawScene();
    EXPECT_EQ(Row(270).front(), "No.146");
    EXPECT_TRUE(Row(290).empty());
    EXPECT_EQ(Row(100), (std::vector<std::string>{FighterGroupName(FighterGroup::TeamOnePilots), "LAP　2"}));
}

TEST_F(ResultTest, PageZeroShowsTheTotalsUnsigned)
{
    gFrontEnd.teamTotals[0] = 1230;
    gFrontEnd.teamTotals[1] = -25;
    gFrontEnd.bothTeamsTotal = 1205;
    DrawScene();
    auto number = [&](int32_t y) {
        std::string digits;
        for (const std::string& d : Row(y))
            digits += d;
        return digits;
    };
    EXPECT_EQ(number(140), "1230");
    EXPECT_EQ(number(230), "18446744073709551591");
    EXPECT_EQ(number(310), "1205");
    EXPECT_EQ(Row(270), (std::vector<std::string>{"両チームのトータルスコア"}));
    EXPECT_TRUE(Calls(KitOp::GfxDrawImageRotated).empty());
}

// Play time in hours, minutes and seconds without leading zeros.
TEST_F(ResultTest, FooterShowsPlayCountAndTime)
{
    const struct {
        int32_t frames;
        const char* text;
    } cases[] = {
        {216000, "プレイ時間　1:0:0"},
        {3599, "プレイ時間　0:0:59"},
        {(3 * 3600 + 5 * 60 + 7) * 60 + 59, "プレイ時間　3:5:7"},
        {-1, "プレイ時間　0:0:0"},
        {INT32_MIN, "プレイ時間　-9942:-3:-14"},  // a play time wrapped past its limit
    };
    gFrontEnd.playCount = 17;
    for (const auto& c : cases) {
        gFrontEnd.playTimeFrames = c.frames;
        for (int32_t page : {0, 2}) {
            gFrontEnd.subState = page;
            DrawScene();
            EXPECT_EQ(Row(400), (std::vector<std::string>{c.text}));
            EXPECT_EQ(Row(380), (std::vector<std::string>{"総プレイ回数　17"}));
        }
    }
}

// Page 0 takes no move and ends the frame on one; decide turns the pages
// (refused only by the repeat lock, so also right after the title's
// decide); the selectors keep their values; cancel returns to RESULT.
TEST_F(ResultTest, PagesSelectorsAndReturn)
{
    gFrontEnd.decideLock = 1;  // as the title's entry left it
    Hold(InputAction::Up, 1);
    Hold(InputAction::Shot, 1);
    Frame();
    Hold(InputAction::Up, 0);
    Hold(InputAction::Shot, 0);
    EXPECT_EQ(gFrontEnd.subState, 0);
    EXPECT_EQ(gFrontEnd.cursor, 0);
    EXPECT_TRUE(Sounds().empty());

    Tap(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.subState, 1);
    Tap(InputAction::Down);
    EXPECT_EQ(gFrontEnd.cursor, 1);
    Tap(InputAction::Shot);  // the move's repeat lock
    EXPECT_EQ(gFrontEnd.subState, 1);
    Idle(1);
    Tap(InputAction::Left);
    EXPECT_EQ(gFrontEnd.subCursor, 1);
    Idle(2);
    for (int32_t page : {2, 3, 4, 0, 1}) {
        Tap(InputAction::Shot);
        EXPECT_EQ(gFrontEnd.subState, page);
    }
    EXPECT_EQ(gFrontEnd.cursor, 1);
    EXPECT_EQ(gFrontEnd.subCursor, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"DECIDE", "SELECT", "SELECT", "DECIDE", "DECIDE", "DECIDE",
                                                  "DECIDE", "DECIDE"}));

    Idle(15);
    Tap(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gFrontEnd.cursor, TitleMenuResult);
    EXPECT_EQ(gFrontEnd.subCursor, 0);
    EXPECT_EQ(gFrontEnd.subState, 0);
    EXPECT_EQ(gFrontEnd.decideLock, 1);
    // The title's drawing has moved the counter on from 1: no music, no effects.
    EXPECT_EQ(gFrontEnd.frameCounter, 2);
    EXPECT_TRUE(gFakePlay.screenEffects.empty());
}
