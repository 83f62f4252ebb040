// The dialogue object: reading its files, the player's input on a line, and
// the dialogue window.
#include "platform/kit.h"
#include "play/talk.h"
#include "play/talk_file.h"
#include "services/registries.h"
#include "tests/play/talk_fixture.h"
#include "tools/archive_pack/archive_writer.h"

#include <filesystem>
#include <random>

namespace {

constexpr const char* kFile = "GAMEDATA\\texts\\Talks\\Talk1-1.csv";
constexpr const char* kDiskFile = "GameData/texts/Talks/Talk1-1.csv";

TEST(TalkFile, SplitsFourFieldsAndDropsTheirQuotes)
{
    struct Case {
        const char* name;
        std::string line;
        bool ok;
        const char *speaker, *text, *portrait, *side;
    };
    const Case cases[] = {
        {"plain", R"("Ann","Hello","a.png","LEFT")", true, "Ann", "Hello", "a.png", "LEFT"},
        {"blank text", R"("Ann","NOTHING","SAME","RIGHT")", true, "Ann", " ", "SAME", "RIGHT"},
        {"fields after the fourth", R"("Ann","Hi","SAME","LEFT","extra")", true, "Ann", "Hi", "SAME", "LEFT"},
        {"one-character field", R"(x,"Hi","SAME","LEFT")", true, "", "Hi", "SAME", "LEFT"},
        {"unquoted fields", "Ann,Hi,SAME,LEFT", true, "n", "", "AM", "EF"},
        {"three fields", R"("Ann","Hi","SAME")", false, "", "", "", ""},
        {"empty field", R"("Ann",,"SAME","LEFT")", false, "", "", "", ""},
        {"empty fourth field", R"("Ann","Hi","SAME",)", false, "", "", "", ""},
        {"empty line", "", false, "", "", "", ""},
        {"NUL ends the line", std::string("\"Ann\",\"Hi\",\0\"SAME\",\"LEFT\"", 26), false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        TalkLine line;
        ASSERT_EQ(ParseTalkLine(c.line, line), c.ok) << c.name;
        if (!c.ok)
            continue;
        EXPECT_EQ(line.speaker, c.speaker) << c.name;
        EXPECT_EQ(line.text, c.text) << c.name;
        EXPECT_EQ(line.portrait, c.portrait) << c.name;
        EXPECT_EQ(line.side, c.side) << c.name;
    }
}

// Windows line ends, lines longer than the original 255 bytes, one beyond
// the limit and a last line without its line end: every line keeps its
// number, and "LEFT" stays the left side.
TEST_F(TalkTest, FileLinesKeepTheirNumbersAndSidesWhateverTheirEnds)
{
    const std::string longText(600, 'x');
    dir->WriteFile(kDiskFile, "\"NAME\",\"TEXT\",\"PICTURE\",\"SIDE\"\r\n" +
                                  TalkCsvLine("A", "one", "SAME", "LEFT") + "\r\n" +
                                  TalkCsvLine("B", longText, "SAME", "LEFT") + "\n" +
                                  TalkCsvLine("C", std::string(kTalkLineLimit, 'y'), "SAME", "LEFT") + "\n" +
                                  TalkCsvLine("D", "four", "SAME", "LEFT"));
    TalkLine line;
    ASSERT_TRUE(ReadTalkLine(kFile, 1, line));
    EXPECT_EQ(line.speaker, "A");
    EXPECT_EQ(line.side, "LEFT");
    ASSERT_TRUE(ReadTalkLine(kFile, 2, line));
    EXPECT_EQ(line.text, longText);
    EXPECT_EQ(line.side, "LEFT");
    EXPECT_FALSE(ReadTalkLine(kFile, 3, line));  // cut at the limit: no side field left
    ASSERT_TRUE(ReadTalkLine(kFile, 4, line));
    EXPECT_EQ(line.text, "four");
    EXPECT_EQ(line.side, "LEFT");
    EXPECT_FALSE(ReadTalkLine(kFile, 5, line));
    EXPECT_FALSE(ReadTalkLine(kFile, -1, line));
    EXPECT_FALSE(ReadTalkLine("GAMEDATA\\texts\\Talks\\Talk9-9.csv", 1, line));
    EXPECT_STREQ(TalkFileOfStage(3), "GAMEDATA\\texts\\Talks\\Talk1-2.csv");
    EXPECT_STREQ(TalkFileOfStage(16), "GAMEDATA\\texts\\Talks\\Talk2-8.csv");
    EXPECT_EQ(TalkFileOfStage(17), nullptr);
    EXPECT_STREQ(TalkEndingFileOfStage(16), "GAMEDATA\\texts\\Talks\\Talk2-ED.csv");
    EXPECT_EQ(TalkEndingFileOfStage(14), nullptr);
}

TEST_F(TalkTest, PortraitsGoToTheSideTheLineNames)
{
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/img/a.png", 8, 8));
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/img/b.png", 8, 8));
    WriteTalkFile(kDiskFile, {
                                 TalkCsvLine("A", "1", "IMG\\a.png", "LEFT"),
                                 TalkCsvLine("B", "2", "img/b.png", "left"),
                                 TalkCsvLine("B", "NOTHING", "SAME", "RIGHT"),
                                 TalkCsvLine("A", "4", "img/b.png", "LEFT"),
                             });
    gTalk.Reset();
    gTalk.ReadLine(kFile, 1);
    const int32_t first = gTalk.leftPortrait;
    EXPECT_GT(first, 0);
    EXPECT_EQ(gTalk.rightPortrait, -1);
    EXPECT_EQ(gTalk.rightSpeaking, 0);

    gTalk.ReadLine(kFile, 2);  // only "LEFT" itself is the left side
    EXPECT_EQ(gTalk.rightSpeaking, 1);
    EXPECT_GT(gTalk.rightPortrait, 0);
    EXPECT_EQ(gTalk.leftPortrait, first);

    const int32_t right = gTalk.rightPortrait;
    gTalk.ReadLine(kFile, 3);
    EXPECT_EQ(gTalk.rightPortrait, right);
    EXPECT_EQ(gTalk.text, " ");

    // A new portrait releases the one it replaces; Reset releases the rest.
    gTalk.ReadLine(kFile, 4);
    EXPECT_NE(gTalk.leftPortrait, first);
    EXPECT_EQ(GfxDrawImage(0, 0, first, 1), -1);
    const int32_t second = gTalk.leftPortrait;
    gTalk.Reset();
    EXPECT_EQ(GfxDrawImage(0, 0, second, 1), -1);
    EXPECT_EQ(GfxDrawImage(0, 0, right, 1), -1);
    EXPECT_EQ(gTalk.leftPortrait, -1);
}

// A missing file, a missing line or a line that is not a dialogue line
// leaves the line on screen as it was.
TEST_F(TalkTest, AnUnreadableLineLeavesTheOldOne)
{
    WriteTalkFile(kDiskFile, {TalkCsvLine("A", "kept", "SAME", "RIGHT"), "\"broken\",\"line\""});
    gTalk.Reset();
    gTalk.ReadLine(kFile, 1);
    for (int32_t line : {2, 3, 50}) {
        gTalk.ReadLine(kFile, line);
        EXPECT_EQ(gTalk.speaker, "A") << line;
        EXPECT_EQ(gTalk.text, "kept") << line;
        EXPECT_EQ(gTalk.rightSpeaking, 1) << line;
    }
    gTalk.ReadLine("GAMEDATA\\texts\\Talks\\None.csv", 1);
    EXPECT_EQ(gTalk.text, "kept");
}

// Shot counts on the first frame of a press once the line has been up for
// more than 30 frames; Skip on hold counts 1, 4, 7, ... at any time.
TEST_F(TalkTest, AdvanceWaitsForAPressOrTheSkipRhythm)
{
    WriteTalkFile(kDiskFile, {TalkCsvLine("A", "1", "SAME", "LEFT"), TalkCsvLine("A", "2", "SAME", "LEFT")});
    struct Case {
        int32_t shot, skip, lineFrames;
        bool advances;
    };
    const Case cases[] = {
        {1, 0, 31, true}, {1, 0, 30, false}, {2, 0, 100, false}, {0, 1, 0, true},  {0, 2, 0, false},
        {0, 3, 0, false}, {0, 4, 0, true},   {0, 7, 0, true},    {0, 6, 0, false},
    };
    for (const Case& c : cases) {
        gTalk.Reset();
        gTalk.lineIndex = 5;
        gTalk.lineFrames = c.lineFrames;
        gInputState.padHold[static_cast<int32_t>(InputAction::Shot)] = c.shot;
        gInputState.padHold[static_cast<int32_t>(InputAction::Skip)] = c.skip;
        const int32_t selects = Plays("SELECT");
        gTalk.Advance(kFile, 2, 0);
        EXPECT_EQ(gTalk.lineIndex, c.advances ? 6 : 5) << c.shot << " " << c.skip << " " << c.lineFrames;
        EXPECT_EQ(gTalk.text, c.advances ? "2" : "");
        EXPECT_EQ(Plays("SELECT") - selects, c.advances ? 1 : 0);
        if (c.advances) {
            EXPECT_EQ(gTalk.lineFrames, 0);
        }
        gTalk.text.clear();
    }
    // A Skip bound outside the pad reads -1, which never advances; a forced
    // step and "NOTHING" read no line.
    gInputState.padHold[static_cast<int32_t>(InputAction::Shot)] = 0;
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Skip), 16);
    gTalk.Advance(kFile, 2, 0);
    EXPECT_EQ(gTalk.lineIndex, 5);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Skip), static_cast<int32_t>(InputAction::Skip));
    gInputState.padHold[static_cast<int32_t>(InputAction::Skip)] = 1;
    gTalk.Advance("NOTHING", 0, 999);
    EXPECT_EQ(gTalk.lineIndex, 999);
    EXPECT_EQ(gTalk.text, "");
}

// Which image calls and texts the window makes, by who speaks.
TEST_F(TalkTest, WindowPlacesTheBalloonByTheSpeaker)
{
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/p.png", 8, 8));
    const int32_t balloon = GfxLoadImage("p.png", 0);
    const int32_t portrait = GfxLoadImage("p.png", 0);
    struct Case {
        const char* name;
        uint8_t rightSpeaking;
        int32_t right;
        KitOp balloonOp;
        int32_t bx, by;
    };
    const Case cases[] = {
        {"left speaks", 0, portrait, KitOp::GfxDrawImage, 128, 288},
        {"right speaks, no right portrait", 1, -1, KitOp::GfxDrawImageMirrored, 118, 10},
        {"right speaks with a portrait", 1, portrait, KitOp::GfxDrawImageMirrored, 68, 288},
    };
    for (const Case& c : cases) {
        gTalk.Reset();
        gTalk.balloonImage = balloon;
        gTalk.leftPortrait = portrait;
        gTalk.rightPortrait = c.right;
        gTalk.rightSpeaking = c.rightSpeaking;
        gTalk.speaker = "Ann";
        gTalk.text = "%d%s";  // drawn as it stands
        gTalk.lineFrames = 1;
        KitTraceClear();
        gTalk.Draw();  // the line's first frame: portraits only
        EXPECT_EQ(CallsOn(c.balloonOp, balloon, 2), 0) << c.name;
        EXPECT_TRUE(Calls(KitOp::FntDrawFormat).empty()) << c.name;

        gTalk.lineFrames = 2;
        KitTraceClear();
        gTalk.Draw();
        ASSERT_EQ(CallsOn(c.balloonOp, balloon, 2), 1) << c.name;
        const TraceRecord drawn = Calls(c.balloonOp).back();
        EXPECT_EQ(drawn.IntArg(0), c.bx) << c.name;
        EXPECT_EQ(drawn.IntArg(1), c.by) << c.name;
        const std::vector<TraceRecord> texts = Calls(KitOp::FntDrawFormat);
        ASSERT_EQ(texts.size(), 2u) << c.name;
        EXPECT_EQ(texts[0].text, "Ann");
        EXPECT_EQ(texts[0].IntArg(0), c.bx + 30);
        EXPECT_EQ(texts[0].IntArg(1), c.by + 40);
        EXPECT_EQ(texts[1].text, "%d%s");
        EXPECT_EQ(texts[1].IntArg(1), c.by + 65);
        EXPECT_EQ(texts[1].IntArg(2), static_cast<int32_t>(GfxColor(0, 0, 0)));
    }
}

// The silent side is drawn darker; brightness goes back to full after it.
TEST_F(TalkTest, SilentPortraitIsDimmed)
{
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/p.png", 8, 8));
    gTalk.Reset();
    gTalk.leftPortrait = GfxLoadImage("p.png", 0);
    gTalk.rightPortrait = GfxLoadImage("p.png", 0);
    gTalk.rightSpeaking = 1;
    KitTraceClear();
    gTalk.Draw();
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].IntArg(0), -150);
    EXPECT_EQ(draws[0].state.brightR, 128);
    EXPECT_EQ(draws[1].IntArg(0), 150);
    EXPECT_EQ(draws[1].state.brightR, 255);

    gTalk.portraitsVisible = 0;
    KitTraceClear();
    gTalk.Draw();
    EXPECT_TRUE(Calls(KitOp::GfxDrawImage).empty());
}

// The endings show a full-screen picture by stage and line, opaque, with
// the text under it.
TEST_F(TalkTest, PictureModeShowsTheEndingPictures)
{
    struct Case {
        int32_t stage, lineIndex;
        const char* key;
    };
    const Case cases[] = {{15, 6, "QUZ1-1"}, {15, 7, "QUZ1-2"}, {16, 7, "QUZ2-1"}, {16, 8, "QUZ2-2"}};
    int32_t handle = 500;
    for (const Case& c : cases)
        gImageRegistry.Register(c.key, handle++);
    for (const Case& c : cases) {
        gTalk.Reset();
        gTalk.pictureMode = 1;
        gTalk.lineIndex = c.lineIndex;
        gStageState.stage = c.stage;
        KitTraceClear();
        gTalk.Draw();
        const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].IntArg(2), gImageRegistry.Get(c.key)) << c.key;
        EXPECT_EQ(draws[0].IntArg(3), 0);
        const std::vector<TraceRecord> texts = Calls(KitOp::FntDrawFormat);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].IntArg(1), 400);
        EXPECT_EQ(texts[1].IntArg(1), 440);
    }
}

// Mutated dialogue files never crash the reader or the window; a line that
// reads leaves four fields' worth of text, one that does not changes nothing.
TEST_F(TalkTest, MutatedFilesAreReadWithoutHarm)
{
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/p.png", 8, 8));
    std::string seed = "\"NAME\",\"TEXT\",\"PICTURE\",\"SIDE\"\r\n";
    for (int i = 0; i < 6; ++i)
        seed += TalkCsvLine("Speaker" + std::to_string(i), "Line, or not " + std::to_string(i),
                            i % 2 ? "p.png" : "SAME", i % 3 ? "LEFT" : "RIGHT") +
                (i % 2 ? "\r\n" : "\n");
    const char specials[] = {',', '"', '\r', '\n', '\0', '\xE3', '\xFF', 'L'};
    std::mt19937 rng(20240314);
    for (int round = 0; round < 1500; ++round) {
        std::string bytes = seed;
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = rng() % bytes.size();
            switch (rng() % 4) {
            case 0: bytes[at] = specials[rng() % sizeof specials]; break;
            case 1: bytes.erase(at, 1 + rng() % 40); break;
            case 2: bytes.insert(at, std::string(1 + rng() % 300, specials[rng() % sizeof specials])); break;
            default: bytes.resize(at); break;
            }
        }
        dir->WriteFile(kDiskFile, bytes);
        gTalk.Reset();
        gTalk.lineFrames = 5;
        for (int32_t line = 0; line < 9; ++line) {
            const std::string before = gTalk.text;
            TalkLine read;
            const bool ok = ReadTalkLine(kFile, line, read);
            gTalk.ReadLine(kFile, line);
            ASSERT_EQ(gTalk.text, ok ? read.text : before);
            gTalk.Draw();
        }
    }
}

// A picture that a dialogue file names outside the data directory is never
// opened, whether the pictures lie loose, in GameData.dat or in a data build
// elsewhere that GameData is a link to: the line shows with no picture on
// its side, and stderr names the file and the picture once per line. The
// data directory is <tmp>/game, the linked build <tmp>/build/GameData, and
// <tmp>/outside.png a picture that would load.
TEST_F(TalkTest, PicturesNamedOutsideTheDataDirectoryAreNotOpened)
{
    namespace fs = std::filesystem;
    const std::string game = dir->Path() + "/game";
    const std::string outside = dir->Path() + "/outside.png";
    ASSERT_TRUE(WriteTestPng(outside, 8, 8));
    const struct {
        const char* picture;
        bool shown;
    } lines[] = {
        {"GameData/img/a.png", true},
        {"/etc/passwd", false},
        {"GameData/texts/../../../../../../etc/passwd", false},
        {"GameData/texts/../../../outside.png", false},
        {"GameData/img/b.png", true},
        {"", false},  // filled in below: the picture's absolute name
        {"leak.png", false},  // a link to outside.png
    };
    std::vector<std::string> pictures;
    for (const auto& line : lines)
        pictures.push_back(*line.picture ? line.picture : outside);
    SysSetArchiveExtension("dat");
    const struct {
        const char* name;
        bool packed;  // the pictures in GameData.dat
        bool linked;  // GameData a link to <tmp>/build/GameData
    } setups[] = {{"loose", false, false}, {"packed", true, false}, {"linked", false, true}};
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.name);
        fs::remove_all(game);
        const std::string gameData = setup.linked ? dir->Path() + "/build/GameData" : game + "/GameData";
        ASSERT_TRUE(WriteTestPng(gameData + "/img/a.png", 8, 8));
        ASSERT_TRUE(WriteTestPng(gameData + "/img/b.png", 8, 8));
        if (setup.linked) {
            fs::create_directory(game);
            fs::create_directory_symlink(gameData, game + "/GameData");
        }
        if (setup.packed) {
            const std::vector<uint8_t> archive = PackArchive(ReadDirectoryTree(game + "/GameData"), PackOptions{});
            dir->WriteFile("game/GameData.dat", std::string(archive.begin(), archive.end()));
            fs::remove_all(game + "/GameData");
        }
        fs::create_symlink(outside, game + "/leak.png");
        std::vector<std::string> talk;
        for (size_t i = 0; i < std::size(lines); ++i)
            talk.push_back(TalkCsvLine("S" + std::to_string(i), "line " + std::to_string(i), pictures[i], "LEFT"));
        WriteTalkFile("game/GameData/texts/Talks/Talk1-1.csv", talk);
        fs::current_path(game);
        gTalk.Reset();
        KitTraceClear();
        testing::internal::CaptureStderr();
        std::string expectedErr;
        for (size_t i = 0; i < std::size(lines); ++i) {
            gTalk.ReadLine(kFile, static_cast<int32_t>(i + 1));
            EXPECT_EQ(gTalk.text, "line " + std::to_string(i)) << pictures[i];
            EXPECT_EQ(gTalk.leftPortrait > 0, lines[i].shown) << pictures[i];
            if (!lines[i].shown)
                expectedErr += std::string(kFile) + ": \"" + pictures[i] +
                               "\" is not a file inside the data directory; not loaded\n";
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expectedErr);
        std::vector<std::string> opened;
        for (const TraceRecord& r : Calls(KitOp::GfxLoadImage))
            opened.push_back(r.text);
        EXPECT_EQ(opened, (std::vector<std::string>{"GameData/img/a.png", "GameData/img/b.png"}));
        gTalk.Reset();
        fs::current_path(dir->Path());
    }
}

}  // namespace
