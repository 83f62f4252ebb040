// Screenshots of the title and the selection and result screens, drawn by
// the real backend from the stand-in data (the screen effects left out: the
// doors and the team pictures are theirs).
#include "platform/kit.h"
#include "play/player.h"
#include "services/front_end.h"
#include "tests/gl/data_screen_fixture.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

class FrontEndScreenTest : public DataScreenTest {
protected:
    void SetUp() override
    {
        DataScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Team 0 has cleared areas 0..2 and the final area.
        std::vector<int32_t> flags(36, 0);
        flags[0] = flags[2] = flags[4] = flags[14] = 1;
        std::ofstream(dir->Path() + "/SAVEDATA/Flags.svd", std::ios::binary)
            .write(reinterpret_cast<const char*>(flags.data()), flags.size() * 4);
        gPlayer.SetTeam(0);
    }

    static void Show(int32_t screen, int32_t cursor, int32_t frameCounter = 1)
    {
        gFrontEnd.screen = screen;
        gFrontEnd.cursor = cursor;
        gFrontEnd.frameCounter = frameCounter;
        GfxClearScreen();
        gFrontEnd.Draw();
    }

    static bool Whitish(const Rgb& c) { return c.r > 220 && c.g > 220 && c.b > 220; }
    static bool Reddish(const Rgb& c) { return c.r > 150 && c.g < 90 && c.b < 90; }
    static bool Greyish(const Rgb& c)
    {
        return c.r > 100 && c.r < 160 && std::abs(c.r - c.g) < 12 && std::abs(c.r - c.b) < 12;
    }
};

}  // namespace

// A white page with its one-line notice under the place of the circle logo.
TEST_F(FrontEndScreenTest, Logo)
{
    Show(FrontEndScreenLogo, 0);
    Shoot("logo");
    EXPECT_EQ(Count({0, 0, 640, 410}, Whitish), 640 * 410);
    auto ink = [](const Rgb& c) { return c.r < 160; };
    EXPECT_GT(Count({140, 415, 500, 450}, ink), 300);
    EXPECT_EQ(Count({0, 410, 140, 480}, ink) + Count({500, 410, 640, 480}, ink), 0);
}

// The grown logo over the background, the entries under it with the chosen
// one lit white on red.
TEST_F(FrontEndScreenTest, Title)
{
    Show(FrontEndScreenTitle, TitleMenuResult, 100);
    Shoot("title");
    // The logo covers (128, 40)..(512, 224) in its warm colours, nothing
    // else above the entries does.
    auto logo = [](const Rgb& c) { return c.r > c.b + 30; };
    EXPECT_GT(Count({128, 40, 512, 224}, logo), 384 * 184 * 9 / 10);
    for (const Box& outside : {Box{0, 0, 640, 40}, Box{0, 40, 128, 224}, Box{512, 40, 640, 224},
                               Box{0, 224, 360, 480}})
        EXPECT_EQ(Count(outside, logo), 0);
    const Box chosen{360, 300, 600, 325};
    EXPECT_GT(Count(chosen, Whitish), 80);
    EXPECT_GT(Count(chosen, Reddish), 40);
    const Box other{360, 325, 600, 350};
    EXPECT_EQ(Count(other, Whitish), 0);
    EXPECT_GT(Count(other, Greyish), 80);
}

// The heading and the panel with its two lines; the pictures come from the
// team-choice screen effect.
TEST_F(FrontEndScreenTest, PlayerSelect)
{
    Show(FrontEndScreenPlayerSelect, 0);
    Shoot("player_select");
    EXPECT_GT(Count({0, 0, 400, 50}, Greyish), 200);   // "PLAYER SELECT"
    EXPECT_GT(Count({10, 50, 200, 80}, Whitish), 50);  // "搭乗者選択"
    EXPECT_GT(Count({350, 340, 560, 400}, Whitish), 150);
    EXPECT_GT(Count({350, 340, 560, 400}, Reddish), 80);
}

// Four open areas of eight (the final area's clear opens no row), the
// cursor on the third.
TEST_F(FrontEndScreenTest, StageSelect)
{
    Show(FrontEndScreenStageSelect, 2);
    Shoot("stage_select");
    for (int32_t area = 0; area < 8; ++area) {
        const bool shown = area <= 3;
        const Box row{75, 120 + 30 * area, 400, 142 + 30 * area};
        EXPECT_EQ(Count(row, Whitish) > 50, shown) << area;
    }
}

TEST_F(FrontEndScreenTest, LapSelect)
{
    gFrontEnd.scores[2] = 123456789;
    gFrontEnd.subCursor = 1;
    Show(FrontEndScreenLapSelect, 1);
    Shoot("lap_select");
    gFrontEnd.subCursor = 0;
    EXPECT_GT(Count({420, 160, 540, 185}, [](const Rgb& c) { return c.g > 200 && c.r < 160 && c.b < 60; }), 30);
}

TEST_F(FrontEndScreenTest, Result)
{
    gFrontEnd.teamTotals[0] = 987654321;
    gFrontEnd.teamTotals[1] = 12345;
    gFrontEnd.bothTeamsTotal = 987666666;
    gFrontEnd.playCount = 42;
    gFrontEnd.playTimeFrames = 666479;
    gFrontEnd.subState = 0;
    Show(FrontEndScreenResult, 0);
    Shoot("result_totals");
    EXPECT_GT(Count({260, 140, 420, 165}, Whitish), 60);

    gFrontEnd.subState = 1;
    gFrontEnd.spellAttempts[0] = 4;
    gFrontEnd.spellCaptures[0] = 1;
    gFrontEnd.spellAttempts[1] = 2;
    Show(FrontEndScreenResult, 0);
    Shoot("result_cards");
    auto cyan = [](const Rgb& c) { return c.r < 170 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count({50, 150, 400, 168}, cyan), 40);
    EXPECT_GT(Count({50, 170, 400, 188}, Whitish), 40);
    EXPECT_GT(Count({50, 190, 400, 208}, Greyish), 40);
    gFrontEnd.subState = 0;
}
