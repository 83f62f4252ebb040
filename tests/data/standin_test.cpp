// The stand-in data generator: the directory it builds and the files in it.
#include "platform/base/fs.h"
#include "platform/core/font_list.h"
#include "services/resource_catalogue.h"
#include "tests/data/generated_data.h"
#include "tests/support/temp_dir.h"
#include "tools/standin/manifest.h"
#include "tools/standin/standin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

TEST(Standin, BuildsSettingsOnceAndNeverTouchesSaves)
{
    // Runs BuildData twice over the same directory. The first run must write the three-line
    // default Config.cfg and make the SAVEDATA and Replay directories. The second run must leave
    // an edited config and any save or replay file exactly as it was.
    TempDir dir;
    BuildData(dir.Path());
    EXPECT_EQ(dir.ReadFile("Config.cfg"), "1.0\n1.0\n1\n");
    EXPECT_TRUE(fs::is_directory(dir.Path() + "/SAVEDATA"));
    EXPECT_TRUE(fs::is_directory(dir.Path() + "/Replay"));

    // A player's settings, saves and replays survive a second run.
    dir.WriteFile("Config.cfg", "2.0\n2.0\n0\n");
    dir.WriteFile("SAVEDATA/Score.svd", "12345678");
    dir.WriteFile("Replay/Replay1.rpy", "replay");
    // The files now differ from the defaults, so any rewrite by this second build would show in
    // the comparisons below.
    BuildData(dir.Path());
    EXPECT_EQ(dir.ReadFile("Config.cfg"), "2.0\n2.0\n0\n");
    EXPECT_EQ(dir.ReadFile("SAVEDATA/Score.svd"), "12345678");
    EXPECT_EQ(dir.ReadFile("Replay/Replay1.rpy"), "replay");
}

// The same directory can be spelled in different cases (GAMEDATA and GameData, System and system).
// The copied tree must still hold exactly three top-level directories, and FsResolveExisting must
// find each file however its path is cased.
TEST(Standin, EachDirectoryExistsOnceWhateverItsSpellings)
{
    TempDir dir;
    CopyStandinData(dir.Path());
    int32_t top = 0;
    // Only directory entries add to the count, so files at the top level do not change the total.
    for (const fs::directory_entry& e : fs::directory_iterator(dir.Path()))
        top += e.is_directory() ? 1 : 0;
    EXPECT_EQ(top, 3);  // GameData, SAVEDATA, Replay
    for (const char* path : {"GAMEDATA/img/system/item/item03.png", "GameData/img/System/item/item03.png",
                             "GameData/font/CP Font.ttf", "GAMEDATA/img/system/bullets/hotoroot.png"})
        EXPECT_FALSE(FsResolveExisting(path).empty()) << path;
}

// Loads every font file of the copied data into the font list. It then checks each face the
// resource catalogue asks for against all the names those fonts report.
TEST(Standin, FontsAnswerToEveryFaceTheGameAsksFor)
{
    TempDir dir;
    CopyStandinData(dir.Path());
    const char* files[] = {"ipagp.ttf", "ipamp.ttf", "entsans.ttf", "CP Font.ttf", "Pomtre-Luminescence.ttf"};
    std::vector<std::string> resolved;
    for (const char* f : files) {
        // The resolved path is kept so that FontListRemove later gets the same string that
        // FontListAdd was given.
        resolved.push_back(FsResolveExisting(std::string("GameData/font/") + f));
        ASSERT_GT(FontListAdd(resolved.back()), 0) << f;
    }
    // A face may answer to several names, and all of them go into one set, so a catalogue entry
    // matches any one of them.
    std::set<std::string> names;
    for (const PrivateFontFace& face : FontListFaces())
        names.insert(face.names.begin(), face.names.end());
    for (const FontEntry& f : CatalogueFonts())
        EXPECT_TRUE(names.count(f.face)) << f.key << " " << f.face;
    // Removes the added fonts from the process-wide font list again.
    for (const std::string& path : resolved)
        FontListRemove(path);
}

// The side panel hides everything beyond the play field, which shows through
// its hole; the logo screen draws a 256x256 square of each logo, so nothing of
// them may lie outside it.
TEST(Standin, PanelIsOpaqueAroundTheFieldAndLogosFitTheirSquare)
{
    TempDir dir;
    CopyStandinData(dir.Path());
    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(ReadPngFile(FsResolveExisting("GameData/img/System/stgframe/frameimg.png"), w, h, rgba));
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    // The hole is the half-open rectangle from x 32 to 415 and y 16 to 463, which is 384 by 448
    // pixels.
    const int32_t fieldLeft = 32, fieldTop = 16, fieldRight = 416, fieldBottom = 464;
    int32_t seeThrough = 0, coveredField = 0;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            bool field = x >= fieldLeft && x < fieldRight && y >= fieldTop && y < fieldBottom;
            // Pixels are 4 RGBA bytes in rows w pixels wide, so pixel (x, y) starts at byte (y*w +
            // x)*4 and its alpha is the byte at offset 3.
            uint8_t alpha = rgba[(size_t(y) * w + x) * 4 + 3];
            // Partial alpha fails on both sides: outside the field a pixel must be 255, and inside
            // it must be 0.
            seeThrough += !field && alpha != 255;
            coveredField += field && alpha != 0;
        }
    EXPECT_EQ(seeThrough, 0);
    EXPECT_EQ(coveredField, 0);

    for (const char* logo : {"GAMEDATA/img/system/title/clogoa.png", "GAMEDATA/img/system/title/clogob.png"}) {
        ASSERT_TRUE(ReadPngFile(FsResolveExisting(logo), w, h, rgba)) << logo;
        EXPECT_EQ(w, 256) << logo;
        EXPECT_EQ(h, 256) << logo;
    }
}

// A decoded RGBA image stored top row first at 4 bytes a pixel. It can count the pixels of a
// rectangle that fail a predicate.
struct Picture {
    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;

    // Returns a pointer to the pixel's red byte. Callers must keep x below w and y below h.
    const uint8_t* At(int32_t x, int32_t y) const { return &rgba[(size_t(y) * w + x) * 4]; }
    // The pixels of columns x0..x1 and rows y0..y1 (inclusive) that fail test.
    template <typename Test>
    int32_t Failing(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Test test) const
    {
        int32_t n = 0;
        // Both bounds are inclusive, so (560, 40, 637, 95) covers 78 by 56 pixels.
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x)
                n += test(At(x, y)) ? 0 : 1;
        return n;
    }
};

Picture LoadPicture(const char* path)
{
    Picture p;
    // A failed read is a non-fatal failure, and the picture is still returned; the callers' size
    // ASSERTs are what stop the test.
    EXPECT_TRUE(ReadPngFile(FsResolveExisting(path), p.w, p.h, p.rgba)) << path;
    return p;
}

// Dark and Light both require full opacity, so a see-through pixel passes neither of them. Clear
// looks at alpha alone.
bool Dark(const uint8_t* p) { return p[0] < 48 && p[1] < 48 && p[2] < 48 && p[3] == 255; }
bool Light(const uint8_t* p) { return p[0] >= 160 && p[1] >= 160 && p[2] >= 160 && p[3] == 255; }
bool Clear(const uint8_t* p) { return p[3] == 0; }
// The labels are white; no figure colour is.
bool NoLabel(const uint8_t* p) { return !(p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255); }

// Where the screens write on these pictures or put them partly off the
// screen, the stand-ins leave room: the panel's score digits (right-aligned
// at x 625, so up to x 636) stand on its dark plate; the endings' black lines
// (x 50, y 400 and 440) on light; the staff roll shows THE END only in its
// last view, below its closing lines (screen y 120 to 335); team B's back
// pilot, drawn at three quarters centred at x 80, keeps its left 22 columns
// clear; and the front pilots of spell practice (centred at (500, 290)) keep
// their label away from the pair's name and the hint (screen y 380 and 416).
TEST(Standin, PicturesLeaveRoomForWhatTheScreensPutOnThem)
{
    TempDir dir;
    BuildData(dir.Path());

    Picture panel = LoadPicture("GameData/img/System/stgframe/frameimg.png");
    ASSERT_EQ(panel.w, 640);
    // Columns 560 to 637 and rows 40 to 95 enclose the score digits, which end by x 636. Every
    // pixel there must be dark plate.
    EXPECT_EQ(panel.Failing(560, 40, 637, 95, Dark), 0);

    for (const char* ending : {"GameData/img/System/others/quz1-1.png", "GameData/img/System/others/quz1-2.png",
                               "GameData/img/System/others/quz2-1.png", "GameData/img/System/others/quz2-2.png"}) {
        Picture p = LoadPicture(ending);
        ASSERT_EQ(p.h, 480) << ending;
        // Rows 396 to 462 take in both ending lines, at y 400 and 440, with some margin. The
        // columns start before the lines' x 50.
        EXPECT_EQ(p.Failing(40, 396, 620, 462, Light), 0) << ending;
    }

    Picture roll = LoadPicture("GameData/img/System/others/edback.png");
    ASSERT_EQ(roll.h, 1200);
    // The roll is 1200 rows and the screen is 480, so the last view starts at row 720. The closing
    // lines end by screen y 335, so the label check starts at 720 + 340 = 1060.
    const int32_t lastView = 1200 - 480, belowClosingLines = lastView + 340;
    EXPECT_EQ(roll.Failing(0, 0, 639, belowClosingLines - 1, NoLabel), 0);
    // THE END must be present, so the check above it cannot pass just because the picture has no
    // white at all.
    EXPECT_GT(roll.Failing(0, belowClosingLines, 639, 1199, NoLabel), 0);  // THE END is there

    Picture back = LoadPicture("GAMEDATA/img/player/char/tamsu01.png");
    ASSERT_EQ(back.h, 384);
    // The left 22 columns, 0 to 21, must be fully transparent on every row.
    EXPECT_EQ(back.Failing(0, 0, 21, 383, Clear), 0);
    for (const char* front : {"GAMEDATA/img/player/char/kesu01.png", "GAMEDATA/img/player/char/tovin01.png"}) {
        Picture p = LoadPicture(front);
        ASSERT_EQ(p.h, 384) << front;
        // At three quarters, the 384-row picture is 288 screen rows tall, centred at y 290, so its
        // top is at 290 - 144 = 146. Screen y 380 is 234 rows below that, which is 234*4/3 = 312
        // rows into the picture.
        const int32_t nameRow = (380 - (290 - 384 * 3 / 8)) * 4 / 3;
        EXPECT_EQ(p.Failing(0, nameRow, 255, 383, NoLabel), 0) << front;
        // There must be a label above that row; otherwise the check below it would pass for any
        // picture.
        EXPECT_GT(p.Failing(0, 0, 255, nameRow - 1, NoLabel), 0) << front << ": no label";
    }
}

// What ReadWav gets from a file. All fields stay at their defaults when the header is not
// recognised.
struct WavInfo {
    bool pcm16Mono = false;
    int32_t ms = 0;
    int32_t peak = 0;
};

// Accepts only the plain 44-byte header layout: RIFF at 0, WAVE at 8 and the data chunk at 36.
// Anything shorter, or laid out differently, returns the default WavInfo.
WavInfo ReadWav(const std::string& bytes)
{
    WavInfo info;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE") ||
        bytes.compare(36, 4, "data"))
        return info;
    // Little-endian readers that assemble 16- and 32-bit values from single bytes.
    auto u16 = [&](size_t at) { return uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | (uint32_t(u16(at + 2)) << 16); };
    // Checks format tag 1 (PCM) at byte 20, one channel at byte 22 and 16 bits per sample at byte
    // 34.
    info.pcm16Mono = u16(20) == 1 && u16(22) == 1 && u16(34) == 16;
    // The data size at byte 40 is divided by 2 bytes per sample. For example, 4410 bytes at 22050
    // Hz gives 2205 samples, and 2205*1000/22050 = 100 ms.
    uint32_t rate = u32(24), samples = u32(40) / 2;
    // A rate of 0 leaves ms at 0 rather than dividing by it.
    info.ms = rate ? int32_t(samples * 1000 / rate) : 0;
    // The peak is the largest absolute signed sample from byte 44 onward. An odd trailing byte is
    // skipped.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        info.peak = std::max(info.peak, std::abs(int32_t(int16_t(u16(i)))));
    return info;
}

// Every catalogue sound effect must be 16-bit mono PCM lasting 100 to 300 ms, with a peak above
// 4000. No two files may have the same bytes.
TEST(Standin, SoundEffectsAreShortAudibleDistinctTones)
{
    TempDir dir;
    CopyStandinData(dir.Path());
    std::set<std::string> distinct;
    for (const SoundEffectEntry& e : CatalogueSoundEffects()) {
        std::ifstream in(FsResolveExisting(e.path), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        WavInfo info = ReadWav(bytes);
        EXPECT_TRUE(info.pcm16Mono) << e.path;
        EXPECT_GE(info.ms, 100) << e.path;
        EXPECT_LE(info.ms, 300) << e.path;
        EXPECT_GT(info.peak, 4000) << e.path;
        distinct.insert(bytes);
    }
    // Identical files collapse into one entry in the set, so its size matches the catalogue's
    // count only when every file differs.
    EXPECT_EQ(distinct.size(), CatalogueSoundEffects().size());
}

// Each case writes a manifest, with list.csv beside it, and runs BuildStandinData. The build must
// fail with an error that contains the case's message.
TEST(Standin, ManifestFaultsAreReportedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* message;
        const char* list = "";  // list.csv beside the manifest
    } cases[] = {
        {"dir,SAVEDATA\nnonsense\n", "manifest line 2"},
        {"image,a.png,size=12\n", "bad size"},
        {"image,a.png,figure=blob\n", "unknown figure"},
        {"image,a.png,size=8x8;size=9x9\n", "given twice"},
        {"# comment\n\ntext,GameData/texts/a.csv\n", "manifest line 3: unknown kind \"text\""},
        {"shader,GameData/shader/a.pso,program=blur\n", "unknown program=blur"},
        {"image,GAMEDATA/img/system/bullets/shot05.png,size=64x64\n", "smaller than the cuts need (750x75)"},
        {"font,GameData/font/x.ttf,from=/nonexistent.ttf\n", "cannot read the font"},
        {"music,GameData/music\n", "no list=FILE"},
        {"texts,GameData/texts\n", "no from=DIR"},
        {"texts,GameData/texts,from=missing\n", "no files in"},
        {"music,GameData/music,list=missing.csv\n", "cannot read"},
        {"music,GameData/music,list=list.csv\n", "GameData/bgm/a.ogg is not in GameData/music",
         "path,loop_ms,length_ms\nGameData/bgm/a.ogg,100,2000\n"},
        {"movie,GameData/movie,list=list.csv\n", "list.csv: line 2: seconds",
         "path,seconds,width,height\nGameData/movie/a.wmv,0,64,48\n"},
        {"movie,GameData/movie,list=list.csv\n", "listed twice",
         "path,seconds,width,height\nGameData/movie/a.wmv,1,64,48\nGAMEDATA/movie/A.wmv,1,64,48\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.WriteFile("manifest.csv", c.text);
        // list.csv is written for every case and is empty unless the case supplies text for it.
        dir.WriteFile("list.csv", c.list);
        StandinSummary summary;
        std::string error;
        // The data is built into a data directory inside the temporary one.
        EXPECT_FALSE(BuildStandinData(dir.Path() + "/data", dir.Path() + "/manifest.csv", summary, error))
            << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
