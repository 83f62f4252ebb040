// The title: its music, its entry effects, the menu's cursor and the wait
// between GAME START and the team choice, and what its entries load.
#include "platform/kit.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/sound_manager.h"
#include "tests/frontend/front_end_fixture.h"

#include <bitset>
#include <filesystem>
#include <vector>

namespace {

using Effects = std::vector<SpawnedScreenEffect>;

class TitleTest : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        gFrontEnd.screen = FrontEndScreenTitle;
    }

    // A title that has been shown for a while (music running).
    static void Settle()
    {
        gFrontEnd.frameCounter = 100;
    }

    int32_t TitleMusicLoads() const
    {
        int32_t n = 0;
        for (const TraceRecord& r : Calls(KitOp::SndLoad))
            n += r.text == kTitleMusicPath ? 1 : 0;
        return n;
    }
};

}  // namespace

// Entered with the counter at 0: the fade and the doors in the first frame,
// the music in the second; Music cell 0 is marked heard unless it reads 1.
TEST_F(TitleTest, FirstFrameSpawnsTheEffectsSecondStartsTheMusic)
{
    WriteCells32("Music.svd", {5, 7});
    gSoundManager.bgmSlots[0] = 41;
    gSoundManager.bgmSlots[2] = 43;
    Frame();
    EXPECT_EQ(gFakePlay.screenEffects, (Effects{{"FADEOUT", 0, 0, 30}, {"DOOR", 0, 1, 0}}));
    EXPECT_EQ(TitleMusicLoads(), 0);
    EXPECT_EQ(ReadCell32("Music.svd", 0), 5);

    Frame();
    EXPECT_EQ(gFakePlay.screenEffects.size(), 2u);
    // The three slots' music released first (slot 0 gives its number once
    // more as the title music takes its place: a stale number, harmless).
    auto deleted = Calls(KitOp::GfxDeleteHandle);
    ASSERT_GE(deleted.size(), 3u);
    EXPECT_EQ(deleted[0].IntArg(0), 41);
    EXPECT_EQ(deleted[2].IntArg(0), 43);
    EXPECT_EQ(TitleMusicLoads(), 1);
    EXPECT_EQ(gSoundManager.bgmSlots[0], Calls(KitOp::SndLoad).back().result);
    auto loops = Calls(KitOp::SndSetLoopPosition);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].IntArg(1), kTitleMusicLoopMs);
    EXPECT_EQ(ReadCell32("Music.svd", 0), 1);
    EXPECT_EQ(ReadCell32("Music.svd", 1), 7);

    Idle(5);
    EXPECT_EQ(TitleMusicLoads(), 1);
}

// The counter wraps from 20,000,000 to 1, which restarts the music.
TEST_F(TitleTest, TheCounterWrapsToOneAndTheMusicStartsAgain)
{
    gFrontEnd.frameCounter = 19999999;
    Frame();
    EXPECT_EQ(gFrontEnd.frameCounter, 1);
    EXPECT_EQ(TitleMusicLoads(), 0);
    Frame();
    EXPECT_EQ(TitleMusicLoads(), 1);
    EXPECT_TRUE(gFakePlay.screenEffects.empty());
}

// The logo grows from its top-left corner to 384 x 184 over 60 frames.
TEST_F(TitleTest, TheLogoGrowsWithTheCounter)
{
    gFrontEnd.titleLogoImage = 12;
    const struct {
        int32_t counter, w, h;
    } cases[] = {{0, 0, 0}, {1, 6, 3}, {10, 64, 30}, {59, 377, 181}, {60, 384, 184}, {5000, 384, 184}};
    for (const auto& c : cases) {
        gFrontEnd.frameCounter = c.counter;
        DrawScene();
        auto part = Calls(KitOp::GfxDrawImagePart);
        ASSERT_EQ(part.size(), 1u);
        const int32_t expected[] = {128, 40, 0, 0, c.w, c.h, 12, 1, 0};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(part[0].IntArg(i), expected[i]) << c.counter << " arg " << i;
    }
}

TEST_F(TitleTest, TheEntryUnderTheCursorIsLit)
{
    gGame.fonts.Register("MENULOGO", 44);
    gFrontEnd.cursor = TitleMenuReplay;
    Settle();
    DrawScene();
    auto text = Calls(KitOp::FntDrawString);
    ASSERT_EQ(text.size(), 8u);
    const char* labels[] = {"GAME START", "SPELL PRACTICE", "RESULT", "REPLAY", "MUSIC ROOM", "GALLERY", "OPTION", "QUIT"};
    for (int i = 0; i < 8; ++i) {
        const bool lit = i == TitleMenuReplay;
        EXPECT_EQ(text[i].text, labels[i]);
        EXPECT_EQ(text[i].IntArg(0), 360);
        EXPECT_EQ(text[i].IntArg(1), 250 + 25 * i);
        EXPECT_EQ(text[i].Arg(2), lit ? GfxColor(255, 255, 255) : GfxColor(128, 128, 128));
        EXPECT_EQ(text[i].IntArg(3), 44);
        EXPECT_EQ(text[i].Arg(4), lit ? GfxColor(255, 0, 0) : GfxColor(128, 0, 0));
    }
}

// The cursor wraps both ways; a held move repeats on hold frames 1, 9, 17.
TEST_F(TitleTest, TheCursorWrapsAndRepeatsEveryEighthHoldFrame)
{
    Settle();
    Tap(InputAction::Up);
    EXPECT_EQ(gFrontEnd.cursor, TitleMenuQuit);
    Idle(3);
    Tap(InputAction::Down);
    EXPECT_EQ(gFrontEnd.cursor, TitleMenuGameStart);
    Idle(3);

    KitTraceClear();
    std::vector<int32_t> movedOn;
    for (int32_t hold = 1; hold <= 20; ++hold) {
        const int32_t before = gFrontEnd.cursor;
        Hold(InputAction::Down, hold);
        Frame();
        if (gFrontEnd.cursor != before)
            movedOn.push_back(hold);
    }
    EXPECT_EQ(movedOn, (std::vector<int32_t>{1, 9, 17}));
    EXPECT_EQ(gFrontEnd.cursor, 3);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SELECT", "SELECT", "SELECT"}));
}

// GAME START: the copies are read, the wait runs 64 counting frames without
// input and ends on its 65th frame in the team choice; its decide lock runs
// on there for a while.
TEST_F(TitleTest, GameStartWaitsThenOpensTheTeamChoice)
{
    WriteCells64("Score.svd", {100, 20, 3});
    Settle();
    Tap(InputAction::Shot);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"DECIDE"}));
    EXPECT_EQ(gFrontEnd.gameStartPending, 1);
    EXPECT_EQ(gFrontEnd.returnPending, 0);
    EXPECT_EQ(gFrontEnd.decideLock, 0);
    EXPECT_EQ(gFrontEnd.teamTotals[0], 103);
    EXPECT_EQ(gFrontEnd.teamTotals[1], 20);
    EXPECT_EQ(gFrontEnd.scores[3], 0);

    // A second press and moves fall into the wait.
    KitTraceClear();
    Tap(InputAction::Shot);
    Tap(InputAction::Down);
    EXPECT_EQ(gFrontEnd.titleTransitionTimer, 2);
    for (int frame = 3; frame <= 64; ++frame)
        Frame();
    EXPECT_EQ(gFrontEnd.titleTransitionTimer, 64);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_TRUE(gFakePlay.screenEffects.empty());
    Frame();
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenPlayerSelect);
    EXPECT_EQ(gFakePlay.screenEffects, (Effects{{"CharP", 0, 1, 0}}));
    EXPECT_EQ(gFrontEnd.cursor, 0);
    EXPECT_EQ(gFrontEnd.frameCounter, 0);
    EXPECT_EQ(gFrontEnd.titleTransitionTimer, 0);
    EXPECT_EQ(gFrontEnd.gameStartPending, 0);
    EXPECT_TRUE(Sounds().empty());

    // The wait sets the decide lock on every frame without restarting its
    // timer, so the lock runs out every 15 frames and is set again: set anew
    // on the wait's 61st frame, it holds for 10 frames of the team choice.
    for (int frame = 1; frame <= 10; ++frame) {
        Hold(InputAction::Bomb, 1);
        Frame();
    }
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenPlayerSelect);
    Tap(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
}

// The cancel of the team choice returns through the same wait, ending on
// the title with the cursor on GAME START, without effects or music.
TEST_F(TitleTest, TheReturningWaitEndsOnTheTitle)
{
    gFrontEnd.screen = FrontEndScreenPlayerSelect;
    gFrontEnd.cursor = 1;
    Tap(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gFrontEnd.returnPending, 1);
    Idle(65);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gFrontEnd.gameStartPending, 0);
    EXPECT_EQ(gFrontEnd.returnPending, 1);
    EXPECT_EQ(gFrontEnd.cursor, TitleMenuGameStart);
    EXPECT_TRUE(gFakePlay.screenEffects.empty());
    EXPECT_EQ(TitleMusicLoads(), 0);
}

// Each entry opens its screen with the cursor at 0 and the decide lock set;
// the screens return with the cursor on their entry and the counter at 1.
TEST_F(TitleTest, EntriesOpenTheirScreens)
{
    const struct {
        int32_t entry;
        int32_t screen;
        int32_t counterAfter;
    } cases[] = {
        {TitleMenuSpellPractice, FrontEndScreenSpellPractice, 100},
        {TitleMenuResult, FrontEndScreenResult, 0},
        {TitleMenuReplay, FrontEndScreenReplaySelect, 0},
        {TitleMenuMusicRoom, FrontEndScreenMusicRoom, 0},
        {TitleMenuGallery, FrontEndScreenGallery, 0},
        {TitleMenuOption, FrontEndScreenOption, 0},
    };
    for (const auto& c : cases) {
        gFrontEnd.screen = FrontEndScreenTitle;
        gFrontEnd.decideLock = 0;
        gFrontEnd.cursor = c.entry;
        Settle();
        Hold(InputAction::Shot, 1);
        gFrontEnd.Update();
        Hold(InputAction::Shot, 0);
        EXPECT_EQ(gFrontEnd.screen, c.screen) << c.entry;
        EXPECT_EQ(gFrontEnd.cursor, 0) << c.entry;
        EXPECT_EQ(gFrontEnd.decideLock, 1) << c.entry;
        // The practice screen keeps the title's counter (no entry effects).
        EXPECT_EQ(gFrontEnd.frameCounter, c.counterAfter) << c.entry;
        EXPECT_EQ(gGame.quitRequested, 0);
    }
    gFrontEnd.screen = FrontEndScreenTitle;
    gFrontEnd.decideLock = 0;
    gFrontEnd.cursor = TitleMenuQuit;
    Tap(InputAction::Shot);
    EXPECT_EQ(gGame.quitRequested, 1);
}

// RESULT copies the scores, both totals, the Spells cells and the play
// count and time; missing files leave -1 in the copies.
TEST_F(TitleTest, ResultReadsItsCopies)
{
    WriteCells64("Score.svd", {1000, 200, 30, 4});
    WriteCells32("System.svd", {12, 216000});
    std::vector<int32_t> spells(2 * 162);
    for (int32_t i = 0; i < 2 * 162; ++i)
        spells[i] = i;
    WriteCells32("Spells.svd", spells);
    gFrontEnd.cursor = TitleMenuResult;
    Settle();
    Tap(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.teamTotals[0], 1030);
    EXPECT_EQ(gFrontEnd.teamTotals[1], 204);
    EXPECT_EQ(gFrontEnd.bothTeamsTotal, 1234);
    EXPECT_EQ(gFrontEnd.playCount, 12);
    EXPECT_EQ(gFrontEnd.playTimeFrames, 216000);
    EXPECT_EQ(gFrontEnd.spellAttempts[161], 322);
    EXPECT_EQ(gFrontEnd.spellCaptures[161], 323);
    EXPECT_EQ(gFrontEnd.practiceAttempts[0], 0);  // SpellsSP is not read

    // Without the files every copy reads -1 and the totals sum the -1s.
    std::filesystem::remove_all(dir->Path() + "/SAVEDATA");
    dir->MakeDir("SAVEDATA");
    gFrontEnd.screen = FrontEndScreenTitle;
    gFrontEnd.decideLock = 0;
    gFrontEnd.cursor = TitleMenuResult;
    Tap(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.teamTotals[0], -25);
    EXPECT_EQ(gFrontEnd.bothTeamsTotal, -50);
    EXPECT_EQ(gFrontEnd.playCount, -1);
    EXPECT_EQ(gFrontEnd.spellCaptures[3], -1);
}

// Score cells at the 64-bit limit: each team total wraps, and so does their
// sum for RESULT (two INT64_MINs make 0); the copies keep the cells.
TEST_F(TitleTest, ResultTotalsWrapAtTheLimits)
{
    WriteCells64("Score.svd", {INT64_MAX, INT64_MAX, 1, 1});
    gFrontEnd.cursor = TitleMenuResult;
    Settle();
    Tap(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.teamTotals[0], INT64_MIN);
    EXPECT_EQ(gFrontEnd.teamTotals[1], INT64_MIN);
    EXPECT_EQ(gFrontEnd.bothTeamsTotal, 0);
    EXPECT_EQ(gFrontEnd.scores[1], INT64_MAX);
}

// MUSIC ROOM: a Music cell T above 0 unlocks bit T + 1; cell 39 has no bit.
// GALLERY counts the OVERDRIVE cards captured in practice.
TEST_F(TitleTest, MusicRoomAndGalleryBuildTheirUnlockSets)
{
    std::vector<int32_t> music(40, 0);
    music[0] = 1;
    music[25] = 3;
    music[26] = -1;
    music[39] = 1;
    WriteCells32("Music.svd", music);
    gFrontEnd.cursor = TitleMenuMusicRoom;
    Settle();
    Tap(InputAction::Shot);
    std::bitset<kMusicUnlockBits> expected;
    expected.set(1).set(26);
    EXPECT_EQ(gSoundManager.unlockedMusic, expected);

    std::vector<int32_t> practice(2 * 162, 0);
    for (int32_t k : {100, 146, 150, 161})
        practice[2 * k + 1] = 2;
    practice[2 * 147] = 5;  // attempted, not captured
    WriteCells32("SpellsSP.svd", practice);
    gFrontEnd.screen = FrontEndScreenTitle;
    gFrontEnd.decideLock = 0;
    gFrontEnd.cursor = TitleMenuGallery;
    Tap(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.overdriveCaptureCount, 3);
    EXPECT_EQ(gFrontEnd.practiceAttempts[147], 5);
    EXPECT_EQ(gFrontEnd.practiceCaptures[100], 2);
}
