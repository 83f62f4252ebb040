/*
 * Tests process start-up by running WinMain on the headless backend, with the message boxes
 * answered through KIT_MSGBOX_ANSWER, stderr captured into `said` and the kit trace recording
 * every call. The first group checks the whole entry: a held instance lock, Cancel, a missing
 * config, missing fonts and a kit that fails to start. It reads the exit code, the texts printed
 * and whether screen-mode or drawing calls were ever traced. StartupConfigTest then calls
 * ReadStartupConfig on its own and copies the resulting window fields and ripple flag into a
 * ConfigResult, one config text at a time.
 */
#include "platform/core/kit_state.h"
#include "platform/core/trace.h"
#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "platform/winapi.h"
#include "services/startup_config.h"
#include "shell/startup.h"
#include "tests/shell/fake_play.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Expected stderr texts: the screen-mode question printed when the box is shown, then the per-font
// add and remove failure lines.
constexpr const char* kQuestion = "[スクリーン設定] フルスクリーンモードで起動しますか？\n";
constexpr const char* kFontAddFailed = "[] フォント読込失敗\n";
constexpr const char* kFontRemoveFailed = "[] フォント削除失敗\n";

// Start-up runs in a fresh working directory on the headless backend, with
// the kit not yet started, the message boxes answered by KIT_MSGBOX_ANSWER
// and their texts caught on stderr.
class StartupTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fresh directory per test. The lock directory lives inside it, so KIT_LOCK_DIR points
        // the instance lock away from any other run.
        dir = std::make_unique<TempDir>();
        dir->MakeDir("lock");
        dir->MakeDir("SAVEDATA");
        setenv("KIT_LOCK_DIR", (dir->Path() + "/lock").c_str(), 1);
        // Cleared because the kit-failure test sets KIT_NULL_INPUT, and a leftover value would
        // make the kit fail to start.
        unsetenv("KIT_NULL_INPUT");
        unsetenv("KIT_NULL_FRAMES");
        KitSetBackend(&TheNullBackend());
        // The main loop stops after three frames; MissingFontsAreToldAndTheGameRuns counts exactly
        // three Present calls.
        TheNullBackend().SetFrameLimit(3);
        ResetGameObjects();
        KitTraceClear();
        // The trace is enabled only after clearing, so it holds only this test's calls.
        KitTraceEnable(true);
    }

    void TearDown() override
    {
        KitTraceEnable(false);
        KitTraceClear();
        // Shuts the kit down and releases the instance lock so that the next test's WinMain can
        // take it again.
        SysShutdown();
        KitResetState();
        WinReleaseInstanceLock();
        unsetenv("KIT_MSGBOX_ANSWER");
        unsetenv("KIT_NULL_INPUT");
        unsetenv("KIT_LOCK_DIR");
        dir.reset();
    }

    // Runs the process entry with the given answer; returns its exit code
    // and leaves what the boxes and the config reader said in `said`.
    int32_t Run(const char* answer)
    {
        setenv("KIT_MSGBOX_ANSWER", answer, 1);
        // stderr is caught for the whole of WinMain, so `said` holds every box text and error line
        // in order.
        testing::internal::CaptureStderr();
        int32_t code = WinMain();
        said = testing::internal::GetCapturedStderr();
        return code;
    }

    static std::string Repeat(const char* text, int n)
    {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += text;
        return out;
    }

    static bool Traced(KitOp op)
    {
        for (const TraceRecord& r : KitTrace())
            if (r.op == op)
                return true;
        return false;
    }

    void WriteConfig(const std::string& text) { dir->WriteFile("Config.cfg", text); }

    std::unique_ptr<TempDir> dir;
    std::string said;
};

}  // namespace

TEST_F(StartupTest, ASecondInstanceIsToldAndEnds)
{
    WriteConfig("1\n1\n1\n");
    // The test itself holds an exclusive non-blocking lock on the file WinMain locks, standing in
    // for a running instance.
    int fd = open((dir->Path() + "/lock/QUZM.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    // A refused second instance still exits with 0, but it never sets a screen mode.
    EXPECT_EQ(Run("yes"), 0);
    close(fd);
    EXPECT_EQ(said, "[エラー] Velmoriaの多重起動はできません\n");
    EXPECT_FALSE(Traced(KitOp::GfxSetScreenMode));
}

TEST_F(StartupTest, CancelEndsBeforeConfigIsOpened)
{
    for (bool withConfig : {true, false}) {
        SCOPED_TRACE(withConfig);
        if (withConfig)
            WriteConfig("1\n1\n1\n");
        EXPECT_EQ(Run("cancel"), 0);
        EXPECT_EQ(said, kQuestion);
        EXPECT_FALSE(Traced(KitOp::GfxSetScreenMode));
        // TearDown runs once per test, so the lock taken by the first run is released before the
        // second run.
        WinReleaseInstanceLock();
    }
}

TEST_F(StartupTest, AMissingConfigIsToldAndEnds)
{
    EXPECT_EQ(Run("yes"), 0);
    EXPECT_EQ(said, std::string(kQuestion) + "[エラー] コンフィグファイルが存在しません\n");
    EXPECT_FALSE(Traced(KitOp::GfxSetScreenMode));
}

// Without the font files every one is reported at start and again at the
// end, and the game runs in between.
TEST_F(StartupTest, MissingFontsAreToldAndTheGameRuns)
{
    WriteConfig("1\n1\n1\n");
    EXPECT_EQ(Run("no"), 0);
    // Five font additions fail at start and five removals fail at the end; the question comes
    // first because the answer is "no".
    EXPECT_EQ(said, kQuestion + Repeat(kFontAddFailed, 5) + Repeat(kFontRemoveFailed, 5));
    std::vector<std::string> log = TraceLog();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "GfxSetScreenMode");
    EXPECT_EQ(log[1], "GfxSetDrawScreen");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Present"), 3);
    // The first traced call is GfxSetScreenMode, and its third argument is 32 because config line
    // three reads 1.
    EXPECT_EQ(KitTrace()[0].IntArg(2), 32);
    // The lock was released at the end.
    int fd = open((dir->Path() + "/lock/QUZM.lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    close(fd);
}

TEST_F(StartupTest, OnlyTheMissingFontIsTold)
{
    std::ifstream font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    if (!font)
        GTEST_SKIP() << "no stand-in font file";
    std::stringstream bytes;
    bytes << font.rdbuf();
    // Four of the five font files get real font bytes, so only the one left absent fails to add
    // and fails to remove.
    for (const char* name : {"ipagp.ttf", "ipamp.ttf", "entsans.ttf", "Pomtre-Luminescence.ttf"})
        dir->WriteFile(std::string("GAMEDATA/font/") + name, bytes.str());
    WriteConfig("1\n1\n1\n");
    EXPECT_EQ(Run("yes"), 0);
    EXPECT_EQ(said, std::string(kQuestion) + kFontAddFailed + kFontRemoveFailed);
}

// A kit that cannot start ends the process with -1 and tears nothing down.
TEST_F(StartupTest, AKitThatCannotStartEndsWithMinusOne)
{
    WriteConfig("1\n1\n1\n");
    // KIT_NULL_INPUT names a file that does not exist, which makes the kit fail to start.
    setenv("KIT_NULL_INPUT", (dir->Path() + "/no-such-script").c_str(), 1);
    EXPECT_EQ(Run("yes"), -1);
    // No removal failures are printed, so font teardown never ran.
    EXPECT_EQ(said.find(kFontRemoveFailed), std::string::npos);
    EXPECT_FALSE(Traced(KitOp::GfxSetDrawScreen));
    EXPECT_FALSE(Traced(KitOp::GfxClearScreen));
}

namespace {

// Snapshot of what one ReadStartupConfig call left behind: its result, the window fields, the
// ripple flag and the captured stderr.
struct ConfigResult {
    bool goOn = false;
    int32_t bits = 0;
    double scaleX = 0.0;
    double scaleY = 0.0;
    uint8_t ripple = 0;
    bool windowed = false;
    std::string title;
    std::string said;
};

class StartupConfigTest : public StartupTest {
protected:
    ConfigResult Read(const std::string& config, const char* answer = "yes")
    {
        // The kit state and the ripple flag are reset before each Read, because tests call it
        // several times and each read must start from defaults.
        KitResetState();
        gRippleEnabled = 0;
        WriteConfig(config);
        setenv("KIT_MSGBOX_ANSWER", answer, 1);
        testing::internal::CaptureStderr();
        ConfigResult r;
        // Only the config reader runs here, without the instance lock or the kit start.
        r.goOn = ReadStartupConfig();
        r.said = testing::internal::GetCapturedStderr();
        r.bits = gKit.window.bits;
        r.scaleX = gKit.window.scaleX;
        r.scaleY = gKit.window.scaleY;
        r.ripple = gRippleEnabled;
        r.windowed = gKit.window.windowed;
        r.title = gKit.window.title;
        return r;
    }
};

}  // namespace

TEST_F(StartupConfigTest, LineThreeSetsTheColourDepthAndTheRipple)
{
    const struct {
        const char* line;
        int32_t bits;
        uint8_t ripple;
    } cases[] = {
        {"0", 16, 0}, {"1", 32, 1}, {"2", 32, 0}, {"-1", 32, 0}, {"1.9", 32, 1},
        {" 1 and a remark", 32, 1}, {"", 16, 0}, {"on", 16, 0}, {"4294967297", 32, 0},
    };
    for (const auto& c : cases) {
        ConfigResult r = Read(std::string("1\n1\n") + c.line + "\n");
        EXPECT_TRUE(r.goOn) << c.line;
        EXPECT_EQ(r.bits, c.bits) << c.line;
        EXPECT_EQ(r.ripple, c.ripple) << c.line;
    }
    EXPECT_EQ(Read("1\n1\n").bits, 16);  // a missing third line reads 0
}

// The scale lines are outside input: what is not a finite positive number
// falls back to 1.0, and the game says so.
TEST_F(StartupConfigTest, WindowScalesFallBackToOneWhenNotUsable)
{
    const struct {
        const char* line;
        double scale;
    } cases[] = {
        {"1.5", 1.5}, {"2", 2.0}, {"1.5 wide", 1.5}, {"0x1p1", 2.0}, {"0", 1.0},  {"-2", 1.0},
        {"inf", 1.0}, {"nan", 1.0}, {"1e400", 1.0}, {"", 1.0},       {"wide", 1.0},
    };
    for (const auto& c : cases) {
        // Line one sets scaleX and line two scaleY. The second line ends in CRLF, so a trailing
        // carriage return must not spoil the number.
        ConfigResult r = Read(std::string(c.line) + "\n" + c.line + "\r\n1\n");
        EXPECT_EQ(r.scaleX, c.scale) << c.line;
        EXPECT_EQ(r.scaleY, c.scale) << c.line;
        // Every fallback is reported with a message naming Config.cfg. No case here is literally
        // 1, so scale 1.0 always means a fallback.
        const bool toldAboutIt = r.said.find("Config.cfg") != std::string::npos;
        EXPECT_EQ(toldAboutIt, c.scale == 1.0) << c.line;
    }
}

// A line longer than 511 characters goes on in the next line read, as the
// game's line reader always did.
TEST_F(StartupConfigTest, AnOverlongLineSpillsIntoTheNext)
{
    // "2" plus 510 spaces fills the 511-character read. The other 90 spaces become line two, which
    // falls back to 1.0, and "1.5" becomes line three.
    ConfigResult r = Read("2" + std::string(600, ' ') + "\n1.5\n1\n");
    EXPECT_EQ(r.scaleX, 2.0);
    EXPECT_EQ(r.scaleY, 1.0);  // the rest of line 1
    EXPECT_EQ(r.bits, 32);     // "1.5" read as an integer
    EXPECT_EQ(r.ripple, 1);
}

TEST_F(StartupConfigTest, TheAnswerChoosesWindowModeAndTheTitleIsSet)
{
    // Answering yes means full screen and no means windowed; the title is the same either way.
    ConfigResult yes = Read("1\n1\n1\n", "yes");
    EXPECT_FALSE(yes.windowed);
    EXPECT_EQ(yes.title, "Velmoria\u3000\uFF5EHarrowmere.");
    ConfigResult no = Read("1\n1\n1\n", "no");
    EXPECT_TRUE(no.windowed);
    EXPECT_EQ(no.title, "Velmoria\u3000\uFF5EHarrowmere.");
}
