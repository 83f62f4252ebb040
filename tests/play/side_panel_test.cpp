// The side panel's figures and icons, the connect bonus carried into a boss
// fight with its sparkles, and the connect display over the play field.
#include "tests/play/object_helpers.h"
#include "tests/play/screen_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

enum Handle : int32_t { kFrame = 9601, kLine, kLifeIcon, kBombIcon, kPointIcon, kLight };

using RowTexts = std::vector<std::pair<std::string, int32_t>>;  // text, x

class SidePanelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        SetPanelImages(kFrame);
        GameStatus& g = gGameStatus;
        g.lives = 3;
        g.bombs = 3;
        g.pointValue = 10000;
        gImageRegistry.Register("LIGHT", kLight);
    }

    // The texts drawn on one row (y), left to right as drawn.
    static RowTexts Row(int32_t y)
    {
        RowTexts texts;
        for (const TraceRecord& r : KitTrace())
            if ((r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawFormat) && r.IntArg(1) == y)
                texts.emplace_back(r.text, r.IntArg(0));
        return texts;
    }
};

// Each row's caption and right-aligned figures (units at the given x, 11
// pixels a digit); the point value alone is left-aligned. A high score of -1
// (no Score file) shows as the largest unsigned 64-bit number.
TEST_F(SidePanelTest, Figures)
{
    GameStatus& g = gGameStatus;
    g.hiScore = -1;
    g.score = 0;
    g.graze = 305;
    gBulletManager.bulletCount = 1200;
    KitTraceClear();
    g.DrawSidePanel();

    EXPECT_EQ(Row(15), (RowTexts{{"LAP :", 430}, {"1", 500}}));
    const RowTexts hi = Row(45);
    ASSERT_EQ(hi.size(), 21u);
    EXPECT_EQ(hi[0], (std::pair<std::string, int32_t>{"最高点", 430}));
    EXPECT_EQ(hi[1], (std::pair<std::string, int32_t>{"5", 625}));
    EXPECT_EQ(hi[20], (std::pair<std::string, int32_t>{"1", 625 - 19 * 11}));
    EXPECT_EQ(Row(75), (RowTexts{{"獲得点", 430}, {"0", 625}}));
    EXPECT_EQ(Row(165), (RowTexts{{"最大得点", 450}, {"10000", 540}}));
    EXPECT_EQ(Row(195), (RowTexts{{"グレイズ", 450}, {"5", 580}, {"0", 569}, {"3", 558}}));
    EXPECT_EQ(Row(225), (RowTexts{{"弾数", 450}, {"0", 580}, {"0", 569}, {"2", 558}, {"1", 547}}));
    // Outside a boss fight there is no carried bonus.
    EXPECT_TRUE(Row(285).empty());
    EXPECT_TRUE(Row(315).empty());

    // The frame, then layer 4, then the figures over both.
    EXPECT_EQ(KitTrace().front().op, KitOp::GfxDrawImage);
    EXPECT_EQ(KitTrace().front().IntArg(2), kFrame);
}

// The lap line: "1" or "2", or OVERDRIVE in red with a white edge.
TEST_F(SidePanelTest, LapLine)
{
    gStageState.lapTwo = 1;
    KitTraceClear();
    gGameStatus.DrawSidePanel();
    EXPECT_EQ(Row(15), (RowTexts{{"LAP :", 430}, {"2", 500}}));

    KitTraceClear();
    gStageState.overdrive = 1;
    gGameStatus.DrawSidePanel();
    EXPECT_EQ(Row(15), (RowTexts{{"OVERDRIVE", 475}}));
    const TraceRecord r = Calls(KitOp::FntDrawString)[0];
    EXPECT_EQ(static_cast<uint32_t>(r.Arg(2)), GfxColor(255, 0, 0));
    EXPECT_EQ(static_cast<uint32_t>(r.Arg(4)), GfxColor(255, 255, 255));
}

// Lives show one icon fewer than they count, bombs one each: every icon is
// a redraw of the strip one cell longer. The lines under the rows take the
// rows' colours.
TEST_F(SidePanelTest, IconsAndLines)
{
    struct Case {
        int32_t lives, bombs;
        std::vector<int32_t> lifeWidths, bombWidths;
    };
    const Case cases[] = {
        {1, 0, {}, {}},
        {3, 2, {15, 30}, {16, 32}},
    };
    for (const Case& c : cases) {
        gGameStatus.lives = c.lives;
        gGameStatus.bombs = c.bombs;
        KitTraceClear();
        gGameStatus.DrawSidePanel();
        std::vector<int32_t> lifeWidths, bombWidths;
        for (const TraceRecord& r : DrawsOf(kLifeIcon)) {
            EXPECT_EQ((std::vector<int32_t>{r.IntArg(0), r.IntArg(1), r.IntArg(2)}), (std::vector<int32_t>{480, 105, 0}));
            lifeWidths.push_back(r.IntArg(4));
        }
        for (const TraceRecord& r : DrawsOf(kBombIcon)) {
            EXPECT_EQ((std::vector<int32_t>{r.IntArg(0), r.IntArg(1), r.IntArg(2)}), (std::vector<int32_t>{480, 135, 1}));
            bombWidths.push_back(r.IntArg(4));
        }
        EXPECT_EQ(lifeWidths, c.lifeWidths) << c.lives;
        EXPECT_EQ(bombWidths, c.bombWidths) << c.bombs;
    }

    std::vector<std::vector<int32_t>> lines;  // y, r, g, b
    for (const TraceRecord& r : DrawsOf(kLine))
        lines.push_back({r.IntArg(1), r.state.brightR, r.state.brightG, r.state.brightB});
    const std::vector<std::vector<int32_t>> expected = {
        {30, 255, 255, 0},   {60, 128, 128, 128}, {90, 255, 255, 255},  {120, 255, 0, 255},
        {150, 0, 255, 0},    {180, 0, 0, 255},    {210, 128, 128, 128}, {240, 192, 192, 255},
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Calls(KitOp::GfxSetBright).back().IntArg(0), 255);
}

// The carried bonus shows while a boss is present and not defeated; its
// sparkles (four random draws) come on even panel frames while the bonus is
// not 0 and the game runs, and the panel frame counts only then.
TEST_F(SidePanelTest, CarriedBonusAndSparkles)
{
    struct Case {
        const char* name;
        uint8_t present, defeated, paused;
        uint64_t bonus;
        int32_t panelFrame;
        bool shown;
        int32_t sparkles, panelFrameAfter;
    };
    const Case cases[] = {
        {"no boss", 0, 0, 0, 500, 0, false, 0, 0},
        {"defeated", 1, 1, 0, 500, 0, false, 0, 0},
        {"no bonus", 1, 0, 0, 0, 0, true, 0, 1},
        {"even frame", 1, 0, 0, 500, 4, true, 4, 5},
        {"odd frame", 1, 0, 0, 500, 3, true, 0, 4},
        {"paused", 1, 0, 1, 500, 4, true, 0, 4},
        {"wrap", 1, 0, 0, 500, 200000000, true, 4, 0},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.present = c.present;
        gBoss.defeated = c.defeated;
        gBoss.connectBonus = c.bonus;
        gPauseMenu.paused = c.paused;
        gGameStatus.panelFrame = c.panelFrame;
        KitTraceClear();
        EXPECT_EQ(DrawsMadeBy([] { gGameStatus.DrawSidePanel(); }), c.sparkles) << c.name;
        EXPECT_EQ(gGameStatus.panelFrame, c.panelFrameAfter) << c.name;
        const std::vector<const Effect*> sparkles = EffectsOfKind("CLIGHTF");
        ASSERT_EQ(int32_t(sparkles.size()), c.sparkles) << c.name;
        for (const Effect* e : sparkles) {
            EXPECT_TRUE(e->x >= 440 && e->x <= 625) << c.name;
            EXPECT_EQ(e->y, 330);
            EXPECT_EQ(e->layer, 4);
            EXPECT_EQ(e->image, kLight);
            EXPECT_EQ(e->frame, 0) << "spawned after layer 4 ran";
        }
        const RowTexts caption = Row(285);
        EXPECT_EQ(caption.size(), c.shown ? 1u : 0u) << c.name;
        const RowTexts figure = Row(315);
        const RowTexts expected = !c.shown ? RowTexts{} : c.bonus == 0 ? RowTexts{{"0", 585}}
                                                                 : RowTexts{{"0", 585}, {"0", 574}, {"5", 563}};
        EXPECT_EQ(figure, expected) << c.name;
    }
}

// The time left in whole seconds and the bonus in wide figures 19 pixels
// apart ending at x 320, all glowing (additive at 112).
TEST_F(SidePanelTest, ConnectDisplay)
{
    gGameStatus.connectTimer = 1259;
    gGameStatus.connectBonus = 4096;
    KitTraceClear();
    gGameStatus.DrawConnectScore();
    EXPECT_EQ(Row(90), (RowTexts{{"TIMELIMIT : 20", 99}}));
    EXPECT_EQ(Row(140), (RowTexts{{"CONNECTSCORE", 114}}));
    EXPECT_EQ(Row(170), (RowTexts{{"6", 320}, {"9", 301}, {"0", 282}, {"4", 263}}));
    for (const TraceRecord& r : Calls(KitOp::FntDrawFormat)) {
        EXPECT_EQ(r.state.blend, KitBlendAdd);
        EXPECT_EQ(r.state.blendParam, 112);
    }
    EXPECT_EQ(Calls(KitOp::GfxSetBlendMode).back().IntArg(0), KitBlendNone);
}

}  // namespace
