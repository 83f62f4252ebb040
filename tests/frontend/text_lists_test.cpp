// Music.csv and Gallery.csv as the music room and the gallery read them,
// well-formed and malformed.
#include "platform/kit.h"
#include "services/front_end.h"
#include "services/sound_manager.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/hang_guard.h"

#include <filesystem>
#include <string>

namespace {

// Both lists are named relative to the data directory; the stderr messages spell the same place
// with backslashes, as "GAMEDATA\texts\Music.csv".
constexpr const char* kMusicCsv = "GAMEDATA/texts/Music.csv";
constexpr const char* kGalleryCsv = "GAMEDATA/texts/Gallery.csv";

// One well-formed row of nine fields: the id, six quoted texts (title first), the quoted music
// path and a bare loop point. MusicRow(2, "Two") gives
// 2,"Two","src","c1","c2","c3","c4","GameData/music/Two.ogg",1234 and a newline.
std::string MusicRow(int32_t id, const std::string& title)
{
    return std::to_string(id) + ",\"" + title + "\",\"src\",\"c1\",\"c2\",\"c3\",\"c4\",\"GameData/music/" +
           title + ".ogg\",1234\n";
}

// SetUp marks every music bit from 1 up to below kMusicUnlockBits as heard, so a row is dropped
// only for its form or its id unless a test resets the set. Bit 0 stays unset.
class TextListsTest : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        for (int32_t bit = 1; bit < kMusicUnlockBits; ++bit)
            gSoundManager.unlockedMusic.set(bit);
    }

    // musicLastRow is the index of the last kept row, so the loop runs to it inclusive; column 0
    // of musicText holds the titles.
    std::vector<std::string> KeptTitles() const
    {
        std::vector<std::string> titles;
        for (int32_t r = 0; r <= gFrontEnd.musicLastRow; ++r)
            titles.push_back(gFrontEnd.musicText[0][r]);
        return titles;
    }

    // Each traced GfxLoadImage call is one gallery page actually loaded, in load order.
    std::vector<std::string> LoadedPages() const
    {
        std::vector<std::string> paths;
        for (const TraceRecord& r : Calls(KitOp::GfxLoadImage))
            paths.push_back(r.text);
        return paths;
    }
};

// musicText is indexed [column][row]: column 0 is the title and columns 1 to 5 the following
// texts. So "Source" is column 1 and "d" column 5 of the first kept row.
TEST_F(TextListsTest, MusicRowsAreKeptForHeardTracksUntilTheEndRow)
{
    // Only tracks 1 and 3 are heard, so the row with id 2 between them is left out.
    gSoundManager.unlockedMusic.reset();
    gSoundManager.unlockedMusic.set(1).set(3);
    // CR LF line ends, an unheard track between, rows after the end row.
    dir->WriteFile(kMusicCsv, "header\r\n1,\"One\",\"Source\",\"a\",\"b\",\"c\",\"d\",\"GameData/music/title.ogg\",29432\r\n" +
                                  MusicRow(2, "Two") + MusicRow(3, "Three") + "9999,\"\",\"\",\"\",\"\",\"\",\"\",\"\",0\n" +
                                  MusicRow(1, "After"));
    // The CR before each LF must be stripped, or 29432 would not read as a number. Reading stops
    // at the 9999 row, so "After" is never kept.
    gFrontEnd.LoadMusicList();
    EXPECT_EQ(KeptTitles(), (std::vector<std::string>{"One", "Three"}));
    EXPECT_EQ(gFrontEnd.musicText[1][0], "Source");
    EXPECT_EQ(gFrontEnd.musicText[5][0], "d");
    EXPECT_EQ(gFrontEnd.musicPath[0], "GameData/music/title.ogg");
    EXPECT_EQ(gFrontEnd.musicLoopMs[0], 29432);
    // The place after the last kept row holds "LAST": with two rows kept, that is row 2.
    EXPECT_EQ(gFrontEnd.musicText[0][2], "LAST");
}

// Each bad row is skipped and reading goes on. Ids 0, 40 and -3 name no heard bit. The blank line
// is passed over, and the last line is read though no newline ends it.
TEST_F(TextListsTest, MalformedMusicRowsArePassedOver)
{
    dir->WriteFile(kMusicCsv, "header\n"
                              "3,\"short\",\"x\"\n"                                     // too few fields
                              "x4,\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"p\",1\n"        // id not a number
                              "5,\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"p\",loop\n"      // loop not a number
                              "6,a,\"b\",\"c\",\"d\",\"e\",\"f\",\"p\",1\n"             // title without quotes
                              "7,\",\"b\",\"c\",\"d\",\"e\",\"f\",\"p\",1\n"            // a one-character field
                              "0,\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"p\",1\n"         // bit 0 is never heard
                              "40,\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"p\",1\n"        // outside the set
                              "-3,\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"p\",1\n"
                              "\n" +
                                  MusicRow(8, "Kept") + "2,\"Last line without an end\",\"\",\"\",\"\",\"\",\"\",\"p\",7");
    gFrontEnd.LoadMusicList();
    EXPECT_EQ(KeptTitles(), (std::vector<std::string>{"Kept", "Last line without an end"}));
    // The unterminated last line is kept row 1, and its loop field still parses as 7.
    EXPECT_EQ(gFrontEnd.musicLoopMs[1], 7);
}

// A music file named outside the data directory keeps its row, which plays
// as a missing file does; stderr names the list and the name.
TEST_F(TextListsTest, MusicNamedOutsideTheDataDirectoryIsNotKept)
{
    // Builds a row titled "T" and its id, with the given path and a loop of 0.
    auto row = [](int32_t id, const std::string& path) {
        return std::to_string(id) + ",\"T" + std::to_string(id) + "\",\"s\",\"a\",\"b\",\"c\",\"d\",\"" + path +
               "\",0\n";
    };
    // Three paths: one absolute, one whose ".." steps climb out of the directory, and one whose
    // ".." comes back into music.
    dir->WriteFile(kMusicCsv, "header\n" + row(1, "/etc/passwd") + row(2, "GameData/music/../../../x.ogg") +
                                  row(3, "GameData/music/../music/Boss.ogg"));
    testing::internal::CaptureStderr();
    gFrontEnd.LoadMusicList();
    const std::string err = testing::internal::GetCapturedStderr();
    // Refused names keep their rows; only musicPath is left empty. The third path is kept exactly
    // as written, ".." and all.
    EXPECT_EQ(KeptTitles(), (std::vector<std::string>{"T1", "T2", "T3"}));
    EXPECT_EQ(gFrontEnd.musicPath[0], "");
    EXPECT_EQ(gFrontEnd.musicPath[1], "");
    EXPECT_EQ(gFrontEnd.musicPath[2], "GameData/music/../music/Boss.ogg");
    EXPECT_EQ(err, "GAMEDATA\\texts\\Music.csv: \"/etc/passwd\" is not a file inside the data directory; not loaded\n"
                   "GAMEDATA\\texts\\Music.csv: \"GameData/music/../../../x.ogg\" is not a file inside the data "
                   "directory; not loaded\n");
}

// Lists that are not files (a FIFO, which an open would wait on for ever)
// are taken as missing: the music room keeps the rows it had.
TEST_F(TextListsTest, ListsThatAreNotFilesAreTakenAsMissing)
{
    HangGuard guard;
    dir->WriteFile(kMusicCsv, "header\n" + MusicRow(1, "One"));
    gFrontEnd.LoadMusicList();
    // The regular file is replaced by a FIFO of the same name. The second load must treat it as
    // missing and not open it.
    std::filesystem::remove(dir->Path() + "/" + kMusicCsv);
    dir->MakeFifo(kMusicCsv);
    dir->MakeFifo(kGalleryCsv);
    gFrontEnd.LoadMusicList();
    EXPECT_EQ(KeptTitles(), (std::vector<std::string>{"One"}));
    // With the Gallery list a FIFO as well, no page is loaded.
    gFrontEnd.LoadGalleryPages(1);
    EXPECT_TRUE(gFrontEnd.galleryPages.empty());
}

TEST_F(TextListsTest, TheMusicListHoldsAtMost39RowsAndItsLastPlace)
{
    std::string csv = "header\n";
    // The ids repeat after 39 rows, so every row is heard and there are more rows than places.
    for (int32_t i = 0; i < 60; ++i)
        csv += MusicRow(1 + i % 39, "T" + std::to_string(i));
    dir->WriteFile(kMusicCsv, csv);
    gFrontEnd.LoadMusicList();
    // The list fills kMusicRoomRows - 1 rows and leaves the final place for "LAST".
    EXPECT_EQ(gFrontEnd.musicLastRow, kMusicRoomRows - 2);
    EXPECT_EQ(gFrontEnd.musicText[0][kMusicRoomRows - 1], "LAST");
}

TEST_F(TextListsTest, AMissingMusicListKeepsTheRowsItHad)
{
    dir->WriteFile(kMusicCsv, "header\n" + MusicRow(1, "One"));
    gFrontEnd.LoadMusicList();
    std::filesystem::remove(dir->Path() + "/" + kMusicCsv);
    gFrontEnd.LoadMusicList();
    EXPECT_EQ(KeptTitles(), (std::vector<std::string>{"One"}));
}

// Only the first run of consecutive id-2 rows is taken: the id 3 row ends it, and the later id-2
// row is never reached. CR LF endings and a last line without a newline read as in Music.csv.
TEST_F(TextListsTest, GalleryPagesAreTheFirstBlockOfTheId)
{
    dir->WriteFile(kGalleryCsv, "id,path\r\n"
                                "1,\"a/one.png\"\r\n"
                                "2,\"b/first.png\"\r\n"
                                "2,\"b/second.png\"\r\n"
                                "3,\"c/other.png\"\r\n"
                                "2,\"b/later.png\"");
    gFrontEnd.LoadGalleryPages(2);
    EXPECT_EQ(LoadedPages(), (std::vector<std::string>{"b/first.png", "b/second.png"}));
    EXPECT_EQ(gFrontEnd.galleryPages.size(), 2u);
}

TEST_F(TextListsTest, UnsafeOrMalformedGalleryPathsAreNotLoaded)
{
    // The "x" row comes before the id-4 block, so it is skipped without ending anything. Inside
    // the block, refused paths are passed over and the block goes on, until "4 ," fails to scan
    // and ends it, so "after.png" is not loaded.
    dir->WriteFile(kGalleryCsv, "id,path\n"
                                "x,\"skipped before the block.png\"\n"
                                "4,\"/etc/passwd\"\n"
                                "4,\"GAMEDATA/../../outside.png\"\n"
                                "4,\"C:\\\\pictures\\\\a.png\"\n"
                                "4,\"leak.png\"\n"
                                "4,no-quotes.png\n"
                                "4,\"\n"
                                "4,\"kept.png\"\n"
                                "4 ,\"the block ends at a line that does not scan.png\"\n"
                                "4,\"after.png\"\n");
    // Inside the directory by name, but it resolves outside, so it is refused like the absolute
    // path.
    std::filesystem::create_symlink("/etc/passwd", dir->Path() + "/leak.png");  // leads out
    gFrontEnd.LoadGalleryPages(4);
    EXPECT_EQ(LoadedPages(), (std::vector<std::string>{"kept.png"}));
}

// A data directory whose GameData is a link to a data build elsewhere: the
// music files and pictures the lists name in the build are kept, in any
// letter case; a link in the build that leads out of it (here to a folder
// beside the build's GameData) is refused as any name outside is.
TEST_F(TextListsTest, NamesInALinkedGameDataAreKept)
{
    namespace fs = std::filesystem;
    // The build's GameData is reached from run/GameData through a link. Names are checked against
    // where they resolve inside the build, not against the link's path.
    const std::string build = dir->Path() + "/build/GameData";
    dir->WriteFile("build/GameData/music/Boss.ogg", "ogg");
    dir->WriteFile("build/GameData/img/a.png", "png");
    dir->WriteFile("build/Other/away.ogg", "ogg");
    dir->WriteFile("build/Other/b.png", "png");
    // "other" sits inside the build's GameData but leads to build/Other beside it. Names through
    // it are refused.
    fs::create_directory_symlink(dir->Path() + "/build/Other", build + "/other");
    dir->WriteFile("build/GameData/texts/Music.csv",
                   "header\n" + MusicRow(1, "Boss") +
                       "2,\"Away\",\"s\",\"a\",\"b\",\"c\",\"d\",\"GameData/other/away.ogg\",0\n");
    dir->WriteFile("build/GameData/texts/Gallery.csv", "id,path\n"
                                                       "1,\"GameData/img/a.png\"\n"
                                                       "1,\"GameData/other/b.png\"\n"
                                                       "1,\"gamedata\\IMG\\A.png\"\n");
    dir->MakeDir("run");
    fs::create_directory_symlink(build, dir->Path() + "/run/GameData");
    // The lists are found from the current directory, so the run directory is entered for the two
    // loads only.
    fs::current_path(dir->Path() + "/run");
    testing::internal::CaptureStderr();
    gFrontEnd.LoadMusicList();
    gFrontEnd.LoadGalleryPages(1);
    const std::string err = testing::internal::GetCapturedStderr();
    // The old directory is restored before the checks, so the rest of the fixture runs where it
    // began.
    fs::current_path(dir->Path());
    EXPECT_EQ(KeptTitles(), (std::vector<std::string>{"Boss", "Away"}));
    EXPECT_EQ(gFrontEnd.musicPath[0], "GameData/music/Boss.ogg");
    // "Away" keeps its row, as any refused music name does, but gets no path.
    EXPECT_EQ(gFrontEnd.musicPath[1], "");
    EXPECT_EQ(LoadedPages(), (std::vector<std::string>{"GameData/img/a.png", "gamedata\\IMG\\A.png"}));
    EXPECT_EQ(err, "GAMEDATA\\texts\\Music.csv: \"GameData/other/away.ogg\" is not a file inside the data "
                   "directory; not loaded\n"
                   "GAMEDATA\\texts\\Gallery.csv: \"GameData/other/b.png\" is not a file inside the data "
                   "directory; not loaded\n");
}

TEST_F(TextListsTest, NoGalleryPagesWithoutTheFileOrTheId)
{
    // With no Gallery list at all, nothing is loaded.
    gFrontEnd.LoadGalleryPages(1);
    dir->WriteFile(kGalleryCsv, "id,path\n1,\"a.png\"\n");
    // The list exists, but no row has id 9, so again no page is loaded.
    gFrontEnd.LoadGalleryPages(9);
    EXPECT_TRUE(gFrontEnd.galleryPages.empty());
    EXPECT_TRUE(LoadedPages().empty());
}

}  // namespace
