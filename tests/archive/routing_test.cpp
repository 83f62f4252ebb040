#include "archive/archive_boundary.h"
#include "archive/archive_format.h"
#include "archive/archive_report.h"
#include "archive/archive_routing.h"
#include "archive/full_path.h"
#include "archive/memory_stream.h"
#include "platform/kit.h"
#include "tests/archive/archive_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

namespace {

// Routing with the game's settings, in a fresh working directory; archives
// left open by earlier tests are closed.
class Routing : public testing::Test {
protected:
    void SetUp() override
    {
        SysSetUseArchives(1);
        SysSetArchiveExtension("dat");
        SetStreamFunctions(nullptr);
        InitArchiveRouting();
        ArchiveClearReport();
    }
    void TearDown() override
    {
        EXPECT_EQ(RoutedOpenFileCount(), 0u) << "a test left files open";
        EndArchiveRouting();
    }

    // Packs a tree into NAME.dat inside the working directory.
    void Pack(const std::string& name, const PackNode& tree, uint16_t version = 5)
    {
        PackOptions o;
        o.version = version;
        WriteBytes(dir.Path() + "/" + name, PackArchive(tree, o));
    }

    std::string Read(const char* path)
    {
        std::vector<uint8_t> bytes;
        if (!StreamReadAll(path, bytes))
            return "<none>";
        return std::string(bytes.begin(), bytes.end());
    }

    TempDir dir;
};

PackNode GameDataTree()
{
    return DirNode("", {
        DirNode("img", {DirNode("system", {DirNode("item", {FileNode("item03.png", "from the archive")})})}),
        FileNode("Music.ogg", TextLike(2000, 4)),
    });
}

}  // namespace

TEST_F(Routing, AnArchiveBesideItsDirectoryServesEveryFileBelowIt)
{
    dir.WriteFile("GameData/img/system/item/item03.png", "loose copy");
    dir.WriteFile("GameData/img/system/item/only_loose.png", "loose only");
    Pack("GameData.dat", GameDataTree());

    EXPECT_EQ(Read("GAMEDATA/img/system/item/item03.png"), "from the archive");
    EXPECT_EQ(Read("gamedata\\IMG\\System\\Item\\ITEM03.PNG"), "from the archive");
    EXPECT_EQ(Read("GameData/music.ogg"), Text(TextLike(2000, 4)));
    // A file that the archive lacks is not looked for among the loose files.
    EXPECT_EQ(Read("GameData/img/system/item/only_loose.png"), "<none>");
    // Files outside the archive's directory stay loose.
    dir.WriteFile("Config.cfg", "loose");
    EXPECT_EQ(Read("Config.cfg"), "loose");

    std::lock_guard<std::mutex> guard(gArchiveLock);
    int32_t slot = -1;
    std::string archivePath, inner;
    ASSERT_EQ(FindArchiveForPath("GAMEDATA/img/system/item/item03.png", slot, archivePath, inner), 0);
    EXPECT_EQ(inner, "IMG\\SYSTEM\\ITEM\\ITEM03.PNG");
    EXPECT_EQ(archivePath, AsciiUpper(dir.Path()) + "/GAMEDATA.DAT");
    EXPECT_EQ(ArchiveOfSlot(slot)->path, dir.Path() + "/GameData.dat");  // the real file
    ReleaseArchiveUse(slot);
}

// An archive that cannot be used at all leaves the game without what it
// holds: the first open through it names it and the reason in one line.
TEST_F(Routing, AnArchiveRefusedWholeIsNamedOnceWithItsReason)
{
    PackOptions o;
    o.version = 5;
    PackedArchive torn = LayOutArchive(GameDataTree(), o);
    StoreU32(torn.bytes.data() + torn.tablesOffset + LoadU32(torn.bytes.data() + kHeaderFileTable) + kEntryName,
             0xFFFFFF00u);
    ArchiveKey key;
    DeriveArchiveKey(nullptr, key);
    ScrambleArchive(torn, key);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"Garbled", Bytes(std::string(64, 'g')), "its header is not an archive's"},
        {"Short", Bytes("DX"), "it is too short for a header"},
        {"Torn", torn.bytes, "its tables are damaged"},
    };
    for (const auto& c : cases) {
        const std::string name = c.name;
        dir.WriteFile(name + "/img/title.png", "loose title");
        WriteBytes(dir.Path() + "/" + name + ".dat", c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read((name + "/img/title.png").c_str()), "loose title") << c.name;
        EXPECT_EQ(Read((name + "/IMG/TITLE.PNG").c_str()), "loose title") << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Velmoria cannot use the archive " + dir.Path() + "/" + name + ".dat: " + c.reason + "\n")
            << c.name;
    }
}

TEST_F(Routing, TheShortestPrefixWithAnArchiveWins)
{
    dir.WriteFile("GameData/img/title.png", "loose title");
    dir.WriteFile("GameData/se/hit.wav", "loose hit");
    Pack("GameData/img.dat", DirNode("", {FileNode("title.png", "packed title")}));
    // Folders and archive names on the way match in any case.
    EXPECT_EQ(Read("GAMEDATA/se/../IMG/Title.png"), "packed title");
    EXPECT_EQ(Read("GameData/img/title.png"), "packed title");
    EXPECT_EQ(Read("GameData/se/hit.wav"), "loose hit");

    // Once GameData.dat exists, a full search finds it first; the shortcut of
    // the last archive found still serves its own directory.
    Pack("GameData.dat", DirNode("", {DirNode("se", {FileNode("hit.wav", "packed hit")}),
                                      DirNode("img", {FileNode("title.png", "outer title")})}));
    EXPECT_EQ(Read("GameData/img/title.png"), "packed title");  // last archive: img.dat
    EXPECT_EQ(Read("GameData/se/hit.wav"), "packed hit");       // full search: GameData.dat
    EXPECT_EQ(Read("GameData/img/title.png"), "outer title");   // last archive now GameData.dat
}

TEST_F(Routing, ArchivesBesideTheWorkingDirectoryOrAboveItAreIgnored)
{
    // With the game in <tmp>/top/game, neither <tmp>/top/game.dat nor
    // <tmp>/top.dat may take over its files.
    dir.WriteFile("top/game/GameData/a.txt", "loose");
    Pack("top/game.dat", DirNode("", {DirNode("GameData", {FileNode("a.txt", "hijacked")})}));
    Pack("top.dat", DirNode("", {DirNode("game", {DirNode("GameData", {FileNode("a.txt", "hijacked")})})}));
    std::filesystem::current_path(dir.Path() + "/top/game");
    EXPECT_EQ(Read("GameData/a.txt"), "loose");
    EXPECT_EQ(Read("../game/GameData/a.txt"), "loose");
    std::filesystem::current_path(dir.Path());
    EXPECT_EQ(Read("top/game/GameData/a.txt"), "hijacked");  // from here, top.dat is inside
}

// Inside or outside is decided on the real directories: with the game in
// <tmp>/x/game, a sibling <tmp>/x/GAME differs only in letter case and is
// outside; links that lead out are outside, links that stay in are inside,
// and names inside the game's directory keep matching in any case.
TEST_F(Routing, OnlyArchivesReallyInsideTheWorkingDirectoryServeIt)
{
    namespace fs = std::filesystem;
    auto music = [](const std::string& content) {
        return DirNode("", {DirNode("music", {FileNode("a.ogg", content)})});
    };
    const std::string game = dir.Path() + "/x/game";
    Pack("x/game/GameData.dat", music("inside archive"));
    Pack("x/game/sub/GameData.dat", music("archive in a subdirectory"));
    Pack("x/GAME/GameData.dat", music("sibling archive"));
    dir.WriteFile("x/GAME/GameData/music/a.ogg", "sibling loose");
    Pack("outside/GameData.dat", music("outside archive"));
    dir.WriteFile("outside/GameData/music/a.ogg", "outside loose");
    dir.WriteFile("x/game/Linked/music/a.ogg", "loose beside a linked archive");
    dir.WriteFile("x/Up/music/a.ogg", "loose above");
    fs::create_directory_symlink(dir.Path() + "/outside", game + "/out");
    fs::create_symlink(dir.Path() + "/outside/GameData.dat", game + "/Linked.dat");
    fs::create_directory_symlink(game + "/sub", game + "/alias");
    fs::create_directory_symlink(game, dir.Path() + "/here");
    fs::create_symlink(game + "/GameData.dat", dir.Path() + "/x/Up.dat");
    fs::current_path(game);

    const struct {
        std::string path, content;
    } cases[] = {
        {"../GAME/GameData/music/a.ogg", "sibling loose"},
        {"GameData/music/a.ogg", "inside archive"},
        {"gamedata/MUSIC/A.OGG", "inside archive"},
        // The same upper-case prefix as the archive just used, in another directory.
        {"../GAME/GameData/music/a.ogg", "sibling loose"},
        {dir.Path() + "/x/GAME/GameData/music/a.ogg", "sibling loose"},
        {"out/GameData/music/a.ogg", "outside loose"},
        {"Linked/music/a.ogg", "loose beside a linked archive"},
        // A link above the working directory that leads into it.
        {"../Up/music/a.ogg", "loose above"},
        {"alias/GameData/music/a.ogg", "archive in a subdirectory"},
        {dir.Path() + "/here/GameData/music/a.ogg", "inside archive"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.path.c_str()), c.content) << c.path;
    fs::current_path(dir.Path());
}

// A GameData at the top of the data directory that is a link to a data
// build elsewhere supplies the archives in the build, and a GameData.dat
// that is a link to a packed build supplies GameData's files. A link in the
// build that leads out of it (to a sibling of the build, to a folder whose
// name differs only in letter case) supplies none and is named once, and so
// is any other top-level link that leads out; an archive above the data
// directory is not looked for. The data directories are <tmp>/linked
// (GameData -> <tmp>/build/GameData) and <tmp>/packed (GameData.dat ->
// <tmp>/packs/GameData.dat), beside <tmp>/linked.dat.
TEST_F(Routing, AGameDataLinkedToABuildSuppliesItsArchives)
{
    namespace fs = std::filesystem;
    auto holding = [](const std::string& content) { return DirNode("", {FileNode("a.txt", content)}); };
    const std::string linked = dir.Path() + "/linked", packed = dir.Path() + "/packed";
    const std::string build = dir.Path() + "/build/GameData";
    Pack("linked.dat", DirNode("", {DirNode("GameData", {DirNode("img", {FileNode("a.txt", "above")})})}));
    Pack("build/GameData/img.dat", holding("img in the build"));
    Pack("outside/se.dat", holding("se outside"));
    dir.WriteFile("build/GameData/se/a.txt", "se loose in the build");
    fs::create_symlink(dir.Path() + "/outside/se.dat", build + "/se.dat");
    Pack("build/Other/bgm.dat", holding("bgm beside the build"));
    dir.WriteFile("build/GameData/bgm/a.txt", "bgm loose in the build");
    fs::create_symlink("../Other/bgm.dat", build + "/bgm.dat");
    Pack("build/GAMEDATA/voice.dat", holding("voice in a folder differing in case"));
    dir.WriteFile("build/GAMEDATA/voice/a.txt", "voice loose");
    fs::create_directory_symlink(dir.Path() + "/build/GAMEDATA", build + "/Case");
    fs::create_directory(linked);
    fs::create_directory_symlink(build, linked + "/GameData");
    Pack("packs/GameData.dat", DirNode("", {DirNode("img", {FileNode("a.txt", "img in the packed build")})}));
    fs::create_directory(packed);
    fs::create_symlink(dir.Path() + "/packs/GameData.dat", packed + "/GameData.dat");
    fs::create_symlink(dir.Path() + "/packs/GameData.dat", packed + "/Extra.dat");

    const struct {
        const std::string& data;
        const char* path;
        const char* content;
        std::string named;  // the archive said to be unusable, "" for none
    } cases[] = {
        {linked, "GameData/img/a.txt", "img in the build", ""},
        {linked, "GAMEDATA/Img/A.TXT", "img in the build", ""},
        {linked, "GameData/se/a.txt", "se loose in the build", linked + "/GameData/se.dat"},
        {linked, "gamedata/SE/a.txt", "se loose in the build", ""},  // named once only
        {linked, "GameData/bgm/a.txt", "bgm loose in the build", linked + "/GameData/bgm.dat"},
        {linked, "GameData/case/voice/a.txt", "voice loose", linked + "/GameData/Case/voice.dat"},
        {packed, "GameData/img/a.txt", "img in the packed build", ""},
        {packed, "gamedata/IMG/a.txt", "img in the packed build", ""},
        {packed, "Extra/img/a.txt", "<none>", packed + "/Extra.dat"},
        {linked, "GameData/img/a.txt", "img in the build", ""},
    };
    for (const auto& c : cases) {
        fs::current_path(c.data);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read(c.path), c.content) << c.data << ": " << c.path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.named.empty() ? ""
                                  : "Velmoria cannot use the archive " + c.named +
                                        ": it lies outside the data directory\n")
            << c.data << ": " << c.path;
    }
    fs::current_path(dir.Path());
}

TEST_F(Routing, EverySpellingOfAPathGivesTheSameFullPath)
{
    std::string want = AsciiUpper(dir.Path()) + "/GAMEDATA/SHADER/RIPPLE.PSO";
    for (const char* path : {"GAMEDATA//shader//Ripple.pso", "gamedata\\shader\\ripple.pso",
                             "./GameData/./Shader/RIPPLE.PSO", "GameData/img/../shader/Ripple.pso",
                             "GameData\\\\Shader\\Ripple.pso"})
        EXPECT_EQ(MakeUpperFullPath(path), want) << path;
    EXPECT_EQ(MakeFullPath("/a/../../b/./c", "/x"), "/b/c");
    EXPECT_EQ(MakeFullPath("", "/base/dir/"), "/base/dir");
    EXPECT_EQ(MakeFullPath("\\\\server\\share", "/x"), "/server/share");
}

TEST_F(Routing, ArchivesStayOpenWithoutUsersUntilReleased)
{
    Pack("GameData.dat", GameDataTree());
    uint32_t h = StreamOpen("GameData/Music.ogg", 0, 0, 0);
    ASSERT_NE(h, 0u);
    uint32_t h2 = StreamOpen("GameData/img/system/item/item03.png", 0, 0, 0);
    ASSERT_NE(h2, 0u);
    EXPECT_EQ(h, 0xF0000000u);  // the lowest slot, tagged
    EXPECT_EQ(h2, 0xF0000001u);
    EXPECT_EQ(OpenArchiveCount(), 1);
    EXPECT_EQ(ArchiveUseCount(0), 2);
    EXPECT_EQ(StreamClose(h), 0);
    EXPECT_EQ(StreamClose(h2), 0);
    EXPECT_EQ(StreamClose(h2), -1);
    EXPECT_EQ(ArchiveUseCount(0), 0);
    EXPECT_EQ(OpenArchiveCount(), 1);  // kept open
    // Replaced on disk: the open archive still serves.
    Pack("new.dat", DirNode("", {FileNode("Music.ogg", "new")}));
    std::filesystem::rename("new.dat", "GameData.dat");
    EXPECT_EQ(Read("GameData/img/system/item/item03.png"), "from the archive");
    {
        std::lock_guard<std::mutex> guard(gArchiveLock);
        ReleaseUnusedArchives();
    }
    EXPECT_EQ(OpenArchiveCount(), 0);
    EXPECT_EQ(Read("GameData/Music.ogg"), "new");
    // Handles that were never given out are refused.
    for (uint32_t bad : {0u, 5u, 0xF0000000u, 0xF0008000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(StreamClose(bad), -1);
        EXPECT_EQ(StreamTell(bad), -1);
        EXPECT_EQ(StreamRead(nullptr, 1, 1, bad), 0u);
    }
}

TEST_F(Routing, SeveralStreamsOfOneArchiveKeepTheirOwnPositions)
{
    std::vector<uint8_t> big = NoiseLike(200000, 9);
    std::vector<uint8_t> text = TextLike(50000, 10);
    Pack("GameData.dat", DirNode("", {FileNode("big.bin", big), FileNode("text.txt", text)}), 4);
    std::vector<uint32_t> handles;
    for (int i = 0; i < 4; ++i)
        handles.push_back(StreamOpen(i % 2 ? "GameData/text.txt" : "GameData/big.bin", 0, 0, 0));
    std::vector<std::vector<uint8_t>> got(4);
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&, i] {
            uint8_t chunk[777];
            size_t n;
            while ((n = StreamRead(chunk, 1, sizeof chunk, handles[i])) > 0)
                got[i].insert(got[i].end(), chunk, chunk + n);
        });
    }
    for (std::thread& t : readers)
        t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i], i % 2 ? text : big) << i;
        StreamClose(handles[i]);
    }
}

TEST_F(Routing, ElementReadsAndSeekOriginsOfEachKindOfStream)
{
    dir.WriteFile("Loose/ten.bin", "0123456789");
    Pack("Packed.dat", DirNode("", {FileNode("ten.bin", "0123456789")}));
    uint32_t loose = StreamOpen("Loose/ten.bin", 0, 0, 0);
    uint32_t packed = StreamOpen("Packed/ten.bin", 0, 0, 0);
    ASSERT_NE(loose, 0u);
    ASSERT_NE(packed, 0u);
    char buf[12];
    // 3 elements of 4: both return 2, but the archived file consumes all 10 bytes.
    EXPECT_EQ(StreamRead(buf, 4, 3, loose), 2u);
    EXPECT_EQ(StreamTell(loose), 8);
    EXPECT_EQ(StreamRead(buf, 4, 3, packed), 2u);
    EXPECT_EQ(StreamTell(packed), 10);
    EXPECT_EQ(StreamRead(buf, 4, 1, loose), 0u);
    EXPECT_EQ(StreamEof(loose), -1);
    EXPECT_EQ(StreamRead(buf, 4, 1, packed), 0u);
    EXPECT_EQ(StreamEof(packed), -1);
    EXPECT_EQ(StreamIdle(loose), 1);
    EXPECT_EQ(StreamIdle(packed), 1);
    // A size x count that overflows reads what there is.
    StreamSeek(packed, 6, 0);
    EXPECT_EQ(StreamRead(buf, 2, SIZE_MAX, packed), 2u);

    // Unknown origins: an archived file takes the offset as it is, a loose
    // file and a memory stream go to 0. Past the end: archived clamps.
    MemoryStream* memory = MemoryStream::Open("0123456789", 10);
    const StreamDataFunctions* m = GetMemoryStreamDataFunctions();
    auto mh = reinterpret_cast<intptr_t>(memory);
    const struct {
        int64_t offset;
        int32_t origin;
        int64_t loose, packed, memory;
    } cases[] = {
        {3, 0, 3, 3, 3}, {4, 7, 0, 4, 0}, {-2, 2, 8, 8, 8}, {20, 0, 20, 10, 10}, {-5, 0, 20, 0, 0},
    };
    for (const auto& c : cases) {
        StreamSeek(loose, c.offset, c.origin);
        StreamSeek(packed, c.offset, c.origin);
        m->seek(mh, c.offset, c.origin);
        EXPECT_EQ(StreamTell(loose), c.loose) << c.offset << " " << c.origin;
        EXPECT_EQ(StreamTell(packed), c.packed) << c.offset << " " << c.origin;
        EXPECT_EQ(m->tell(mh), c.memory) << c.offset << " " << c.origin;
    }
    EXPECT_EQ(m->close(mh), 0);
    StreamClose(loose);
    StreamClose(packed);
}

TEST_F(Routing, TheOpenFileTableHasRoomFor32768Files)
{
    // Archived files share their archive's descriptor: no descriptor limit applies.
    Pack("GameData.dat", DirNode("", {FileNode("a.txt", "x")}));
    std::vector<uint32_t> handles;
    for (uint32_t i = 0; i < kMaxRoutedFiles; ++i) {
        uint32_t h = StreamOpen("GameData/a.txt", 0, 0, 0);
        ASSERT_EQ(h, i | 0xF0000000u);
        handles.push_back(h);
    }
    EXPECT_EQ(StreamOpen("GameData/a.txt", 0, 0, 0), 0u);
    EXPECT_EQ(ArchiveLastReport(), "同時に開けるファイルの数が限界を超えました\n");
    StreamClose(handles[100]);
    EXPECT_EQ(StreamOpen("GameData/a.txt", 0, 0, 0), 100u | 0xF0000000u);  // the lowest free slot
    for (uint32_t h : handles)
        StreamClose(h);
    EXPECT_EQ(ArchiveUseCount(0), 0);
}

TEST_F(Routing, FindsListArchivesAndLooseDirectories)
{
    Pack("GameData.dat", GameDataTree());
    dir.WriteFile("Replay/Replay1.rpy", "a");
    FileInfo info;
    intptr_t find = StreamFindFirst("GameData\\img\\system\\item\\*.png", &info);
    ASSERT_NE(find, -1);
    EXPECT_STREQ(info.name, "item03.png");
    EXPECT_EQ(StreamFindNext(find, &info), -1);
    EXPECT_EQ(StreamFindClose(find), 0);
    EXPECT_EQ(StreamFindClose(find), -1);
    EXPECT_EQ(StreamFindFirst("GameData\\*.none", &info), -1);
    find = StreamFindFirst("replay/*.RPY", &info);
    ASSERT_NE(find, -1);
    EXPECT_STREQ(info.name, "Replay1.rpy");
    StreamFindClose(find);
    std::lock_guard<std::mutex> guard(gArchiveLock);
    EXPECT_EQ(ArchiveUseCount(0), 0);  // failed and closed finds keep no archive in use
}

TEST_F(Routing, TheSwitchesChooseTheDefaultSet)
{
    Pack("GameData.dat", DirNode("", {FileNode("a.txt", "packed")}));
    dir.WriteFile("GameData/a.txt", "loose");
    EXPECT_EQ(IsDefaultStreamFunctions(), 1);
    EXPECT_EQ(Read("GameData/a.txt"), "packed");
    SysSetUseArchives(0);
    EXPECT_EQ(IsDefaultStreamFunctions(), 1);
    EXPECT_EQ(Read("GameData/a.txt"), "loose");
    SysSetUseArchives(1);
    EXPECT_EQ(Read("GameData/a.txt"), "packed");
    // Another extension names other archives; an empty one means "ARC".
    Pack("GameData.ARC", DirNode("", {FileNode("a.txt", "arc")}));
    SysSetArchiveExtension("");
    EXPECT_EQ(Read("GameData/a.txt"), "packed");  // the last archive's shortcut
    {
        std::lock_guard<std::mutex> guard(gArchiveLock);
        ReleaseUnusedArchives();
    }
    EndArchiveRouting();
    SysSetArchiveExtension(std::string(64, 'x').c_str());  // too long: cleared
    EXPECT_EQ(ArchiveExtension(), "ARC");
    SysSetArchiveExtension("dat");
    // A caller's table stays when the switch changes.
    StreamFunctions mine = *GetNativeStreamFunctions();
    mine.findClose = [](intptr_t) { return int32_t(7); };
    SetStreamFunctions(&mine);
    EXPECT_EQ(IsDefaultStreamFunctions(), 0);
    SysSetUseArchives(0);
    SysSetUseArchives(1);
    EXPECT_EQ(StreamFindClose(1), 7);
    SetStreamFunctions(nullptr);
    EXPECT_EQ(IsDefaultStreamFunctions(), 1);
}

TEST(MemoryStreams, PartialElementsCountAsOne)
{
    MemoryStream* s = MemoryStream::Open("0123456789", 10);
    ASSERT_TRUE(s);
    char buf[20] = {};
    EXPECT_EQ(s->Read(buf, 4, 5), 2u);
    EXPECT_EQ(std::string(buf, 8), "01234567");
    EXPECT_EQ(s->Read(buf, 4, 5), 1u);  // the last 2 bytes
    EXPECT_EQ(std::string(buf, 2), "89");
    EXPECT_EQ(s->Eof(), 0);
    EXPECT_EQ(s->Read(buf, 4, 5), 0u);
    EXPECT_EQ(s->Eof(), 1);
    EXPECT_EQ(s->Seek(0, 0), 0);
    EXPECT_EQ(s->Eof(), 0);
    EXPECT_EQ(s->Read(buf, 0, 5), 0u);
    EXPECT_EQ(s->Read(buf, 1, SIZE_MAX), 10u);
    EXPECT_EQ(s->Idle(), 1);
    EXPECT_EQ(MemoryStream::Close(s), 0);
    EXPECT_FALSE(MemoryStream::Open(nullptr, 4));
}

// Names that data files give stay inside the data directory: relative, no
// ".." above their start, and the loose file they name now inside once
// links are followed. Names no loose file answers to are left to the
// routing (an archive may hold them). The same names are tried in a data
// directory whose GameData is a folder and in one whose GameData is a link
// to a data build elsewhere: what lies in the build is inside, a link in the
// build that leads out of it (to a sibling of the build too) is not.
TEST(DataNames, StayInsideTheDataDirectory)
{
    namespace fs = std::filesystem;
    TempDir dir;
    dir.WriteFile("outside/secret.png", "outside");
    dir.WriteFile("build/Other/b.png", "beside the build's GameData");
    for (const char* gameData : {"game/GameData", "build/GameData"}) {
        const std::string img = dir.Path() + "/" + gameData + "/img";
        dir.WriteFile(std::string(gameData) + "/img/a.png", "inside");
        fs::create_symlink(dir.Path() + "/outside/secret.png", img + "/leak.png");
        fs::create_symlink("a.png", img + "/alias.png");
        fs::create_symlink(dir.Path() + "/outside/none.png", img + "/dangling.png");
        fs::create_directory_symlink(dir.Path() + "/outside", img + "/evil");
        fs::create_directory_symlink(dir.Path() + "/build/Other", img + "/other");
    }
    fs::create_directory(dir.Path() + "/linked");
    fs::create_directory_symlink(dir.Path() + "/build/GameData", dir.Path() + "/linked/GameData");
    for (const char* data : {"game", "linked"})
        fs::create_directory_symlink(dir.Path() + "/outside", dir.Path() + "/" + data + "/out");
    const struct {
        const char* name;
        bool inFolder;  // GameData a folder of the data directory
        bool inLinked;  // GameData a link to build/GameData
    } cases[] = {
        {"GameData/img/a.png", true, true},
        {"GAMEDATA\\IMG\\A.PNG", true, true},
        {"GameData/img/missing.png", true, true},
        {"GameData/texts/../img/a.png", true, true},
        {"./GameData/img/alias.png", true, true},
        {"GameData/../GameData/img/a.png", true, true},
        {"/etc/passwd", false, false},
        {"\\etc\\passwd", false, false},
        {"GameData/texts/../../../../../../etc/passwd", false, false},
        {"GameData/../../game/GameData/img/a.png", false, false},
        {"..", false, false},
        {"C:\\GameData\\img\\a.png", false, false},
        {"", false, false},
        {".", false, false},
        {"out/secret.png", false, false},
        {"OUT/Secret.png", false, false},
        {"out/../outside/secret.png", false, false},
        {"GameData/img/leak.png", false, false},
        {"GameData/img/dangling.png", false, false},
        {"GameData/img/evil/secret.png", false, false},
        {"GameData/img/other/b.png", false, false},
        // ".." after a link climbs from where the link leads: out of the
        // build when GameData is one; in the folder, a name no file answers to.
        {"GameData/../Other/b.png", true, false},
        {"GameData/img/../../Other/b.png", true, false},
    };
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "GameData linked" : "GameData a folder");
        fs::current_path(dir.Path() + (linked ? "/linked" : "/game"));
        for (const auto& c : cases)
            EXPECT_EQ(DataNameInside(c.name), linked ? c.inLinked : c.inFolder) << c.name;
    }

    testing::internal::CaptureStderr();
    EXPECT_FALSE(AcceptDataName("GAMEDATA\\texts\\Talks\\Talk1-1.csv", "/etc/passwd"));
    EXPECT_TRUE(AcceptDataName("GAMEDATA\\texts\\Talks\\Talk1-1.csv", "GameData/img/a.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "GAMEDATA\\texts\\Talks\\Talk1-1.csv: \"/etc/passwd\" is not a file inside the data directory; "
              "not loaded\n");
    fs::current_path(dir.Path());
}
