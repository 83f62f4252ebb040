// The kit's loaders read the same bytes from archives as from loose files.
#include "archive/archive_routing.h"
#include "archive/stream.h"
#include "platform/kit.h"
#include "platform/winapi.h"
#include "tests/archive/archive_fixture.h"
#include "tests/support/hang_guard.h"
#include "tests/support/kit_fixture.h"

#include <filesystem>

namespace {

class KitLoads : public KitTest {
protected:
    void SetUp() override
    {
        SysSetArchiveExtension("dat");  // as the game's start-up does
        KitTest::SetUp();
    }

    // Loads every image and sound of the data set; the trace of the loads.
    std::vector<TraceRecord> LoadAll()
    {
        KitTraceClear();
        for (const char* path : {"GameData\\img\\title.png", "GAMEDATA/IMG/SYSTEM/item03.png", "GameData/img/missing.png"})
            GfxLoadImage(path, 0);
        for (const char* path : {"GameData\\se\\hit.wav", "GameData/bgm/Stage1.ogg"})
            SndLoad(path, 1, 0);
        GfxLoadPixelShader("GameData\\shader\\Ripple.pso");
        return KitTrace();
    }

    void MakeData()
    {
        ASSERT_TRUE(WriteTestPng("GameData/img/title.png", 64, 48, 0x336699FFu));
        ASSERT_TRUE(WriteTestPng("GameData/img/system/Item03.png", 16, 16, 0xFF0000FFu));
        dir->WriteFile("GameData/se/hit.wav", Text(TextLike(4000, 5)));
        dir->WriteFile("GameData/bgm/Stage1.ogg", Text(NoiseLike(9000, 6)));
        dir->WriteFile("GameData/shader/Ripple.pso", "void main() {}\n");
    }

    void PackAndRemove(const std::string& directory)
    {
        WriteBytes(directory + ".dat", PackArchive(ReadDirectoryTree(directory), PackOptions{}));
        std::filesystem::remove_all(directory);
    }
};

bool SameTrace(const std::vector<TraceRecord>& a, const std::vector<TraceRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].op != b[i].op || a[i].result != b[i].result || a[i].text != b[i].text ||
            a[i].argCount != b[i].argCount)
            return false;
        for (int k = 0; k < a[i].argCount; ++k)
            if (a[i].args[k] != b[i].args[k])
                return false;
    }
    return true;
}

}  // namespace

TEST_F(KitLoads, PackedDataLoadsLikeLooseData)
{
    MakeData();
    std::vector<TraceRecord> loose = LoadAll();
    ASSERT_FALSE(loose.empty());
    SysShutdown();

    // All of GameData packed.
    PackAndRemove("GameData");
    ASSERT_EQ(SysInit(), 0);

    KitTraceEnable(true);
    EXPECT_TRUE(SameTrace(LoadAll(), loose));
    SysShutdown();

    // Only one subdirectory packed, the rest loose.
    std::filesystem::remove("GameData.dat");
    MakeData();
    PackAndRemove("GameData/img");
    ASSERT_EQ(SysInit(), 0);
    KitTraceEnable(true);
    EXPECT_TRUE(SameTrace(LoadAll(), loose));
}

// A FIFO, a directory or a device where a loader expects a file loads as a
// missing file does, at once; a FIFO named like an archive serves nothing,
// and the loose files beside it load. (The kit starts anew before each set
// of loads: it keeps the pictures it holds.)
TEST_F(KitLoads, EntriesThatAreNotRegularFilesLoadAsMissingFiles)
{
    HangGuard guard;
    namespace fs = std::filesystem;
    const char* const replaced[] = {"GameData/img/title.png", "GameData/se/hit.wav", "GameData/bgm/Stage1.ogg",
                                    "GameData/shader/Ripple.pso"};
    auto restart = [] {
        SysShutdown();
        ASSERT_EQ(SysInit(), 0);
        KitTraceEnable(true);
    };
    MakeData();
    const std::vector<TraceRecord> loose = LoadAll();
    for (const char* file : replaced)
        fs::remove(file);
    restart();
    const std::vector<TraceRecord> missing = LoadAll();
    ASSERT_FALSE(SameTrace(loose, missing));

    dir->MakeFifo("GameData/img/title.png");
    dir->MakeDir("GameData/se/hit.wav");
    fs::create_symlink("/dev/zero", "GameData/bgm/Stage1.ogg");
    fs::create_symlink(dir->Path() + "/GameData/img/title.png", "GameData/shader/Ripple.pso");
    dir->MakeFifo("GameData/font/face.ttf");
    restart();
    EXPECT_TRUE(SameTrace(LoadAll(), missing));
    EXPECT_EQ(WinAddFontPrivate("GameData\\font\\face.ttf"), 0);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(StreamReadAll("GameData/img/title.png", bytes));

    for (const char* entry : replaced)
        fs::remove(entry);
    MakeData();
    dir->MakeFifo("GameData.dat");
    restart();
    EXPECT_TRUE(SameTrace(LoadAll(), loose));
}
