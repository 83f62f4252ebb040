// The music room's and the gallery's screens: moving, playing, unlocking,
// viewing, and the empty lists.
#include "platform/kit.h"
#include "services/front_end.h"
#include "services/sound_manager.h"
#include "tests/frontend/front_end_fixture.h"

namespace {

// Adds helpers that press an action and wait out the input locks, fill music-room rows, and list
// the volumes passed to the kit.
class MusicGalleryTest : public FrontEndTest {
protected:
    static void Press(InputAction action)
    {
        Tap(action);
        // Fifteen idle frames after the one-frame tap outlast the decide lock, so the next Press
        // is not blocked.
        Idle(15);
    }
    // Fills one music-room row: English title, file path and a 1000 ms loop point.
    static void Row(int32_t row, const char* title, const char* path)
    {
        gFrontEnd.musicText[0][row] = title;
        gFrontEnd.musicPath[row] = path;
        gFrontEnd.musicLoopMs[row] = 1000;
    }
    std::vector<int32_t> SlotVolumes() const
    {
        std::vector<int32_t> volumes;
        // Collects the second argument of each SndSetVolume call, in call order.
        for (const TraceRecord& r : Calls(KitOp::SndSetVolume))
            volumes.push_back(r.IntArg(1));
        return volumes;
    }
};

TEST_F(MusicGalleryTest, AnEmptyMusicListTakesNoMoveOrChoice)
{
    gFrontEnd.screen = FrontEndScreenMusicRoom;
    // A last row of -1 leaves the room with no rows at all.
    gFrontEnd.musicLastRow = -1;
    Press(InputAction::Up);
    Press(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.cursor, 0);
    EXPECT_TRUE(Calls(KitOp::SndLoad).empty());
    Press(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gFrontEnd.cursor, TitleMenuMusicRoom);
}

TEST_F(MusicGalleryTest, SkipSwapsTheAudibleVariantOfATwoVariantTrack)
{
    gSoundManager.bgmVolume = 200.0;
    gFrontEnd.screen = FrontEndScreenMusicRoom;
    Row(0, "Acrylonitrile", "GameData/music/Boss05.ogg");
    Row(1, "Plain", "GameData/music/Stage01.ogg");
    gFrontEnd.musicLastRow = 1;
    // Boss05 is loaded as its -2 variant. Skip then sets one slot to 0 and another to the bgm
    // volume of 200, with no menu sound. Stage01 has no variant, so after it Skip sets no volume.
    Press(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.subState, 1);
    EXPECT_EQ(Calls(KitOp::SndLoad).back().text, "GameData/music/Boss05-2.ogg");
    KitTraceClear();
    Tap(InputAction::Skip);
    EXPECT_EQ(SlotVolumes(), (std::vector<int32_t>{0, 200}));
    EXPECT_TRUE(Sounds().empty());
    Idle(15);
    Press(InputAction::Down);
    Press(InputAction::Shot);  // another track: Skip does nothing
    KitTraceClear();
    Tap(InputAction::Skip);
    EXPECT_TRUE(SlotVolumes().empty());
}

TEST_F(MusicGalleryTest, GalleryUnlocksByOverdriveCaptures)
{
    const struct {
        std::vector<int32_t> stages;
        uint32_t unlocked;
    } cases[] = {
        {{}, 0},
        {{1}, (1u << 0) | (1u << 7)},
        {{16}, (1u << 9) | (1u << 20)},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 0x2005FFu | (1u << 11)},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh FrontEnd, so flags and masks from earlier cases cannot
        // carry over.
        gFrontEnd = FrontEnd();
        for (int32_t s : c.stages)
            gFrontEnd.practiceCaptures[145 + s] = 1;
        gFrontEnd.overdriveCaptureCount = static_cast<int32_t>(c.stages.size());
        gFrontEnd.UnlockGalleryEntries();
        EXPECT_EQ(gFrontEnd.galleryUnlocked, c.unlocked) << c.stages.size();
    }
}

TEST_F(MusicGalleryTest, ALockedEntryRefusesAndTheListWrapsAndScrolls)
{
    gFrontEnd.screen = FrontEndScreenGallery;
    // Nothing is unlocked, so Shot on entry 0 plays CANCEL and stays on the gallery. Up then wraps
    // the cursor to 22, and listTop moves one row a frame until it reaches 8.
    Press(InputAction::Shot);
    EXPECT_EQ(Sounds().back(), "CANCEL");
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenGallery);
    Tap(InputAction::Up);
    EXPECT_EQ(gFrontEnd.cursor, 22);
    EXPECT_EQ(gFrontEnd.listTop, 1);  // one row a frame
    Idle(10);
    EXPECT_EQ(gFrontEnd.listTop, 8);
    EXPECT_NE(Texts().back().find("OVERDRIVEを全て取得する。"), std::string::npos);
}

TEST_F(MusicGalleryTest, TheViewerWrapsItsPagesAndFreesThemOnLeaving)
{
    gFrontEnd.galleryUnlocked = 1u;
    // Bit 0 unlocks entry 0, and the csv gives that entry three pages. Only p1.png exists on disk.
    dir->WriteFile("GAMEDATA/texts/Gallery.csv", "id,path\n1,\"p1.png\"\n1,\"p2.png\"\n1,\"p3.png\"\n");
    WriteTestPng(dir->Path() + "/p1.png", 4, 4);
    gFrontEnd.screen = FrontEndScreenGallery;
    Press(InputAction::Shot);
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenGalleryViewer);
    ASSERT_EQ(gFrontEnd.galleryPages.size(), 3u);
    Press(InputAction::Left);
    EXPECT_EQ(gFrontEnd.subCursor, 2);
    Press(InputAction::Right);
    EXPECT_EQ(gFrontEnd.subCursor, 0);
    Press(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenGallery);
    EXPECT_TRUE(gFrontEnd.galleryPages.empty());
    // Leaving the viewer deletes one handle for each of the three pages.
    EXPECT_EQ(Calls(KitOp::GfxDeleteHandle).size(), 3u);
}

TEST_F(MusicGalleryTest, AViewerWithNoPageStaysPutAndCanBeLeft)
{
    // Entry 21 is unlocked but has no csv line, so its viewer has no page. Left and Right keep
    // subCursor at 0, nothing is drawn, and Bomb still leaves.
    gFrontEnd.galleryUnlocked = 1u << 21;
    gFrontEnd.cursor = 21;
    gFrontEnd.screen = FrontEndScreenGallery;
    Press(InputAction::Shot);
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenGalleryViewer);
    Press(InputAction::Left);
    Press(InputAction::Right);
    EXPECT_EQ(gFrontEnd.subCursor, 0);
    EXPECT_TRUE(Calls(KitOp::GfxDrawImageStretched).empty());
    Press(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenGallery);
}

}  // namespace
