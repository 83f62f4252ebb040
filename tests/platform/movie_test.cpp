/*
 * Tests movies that load as image handles. A small synthesized movie is written under the
 * fixture's directory and loaded with GfxLoadImage. MovPlay, MovPause and MovSeek drive it while
 * WinSleep moves the fake clock, and MovTell, MovieStateOf and MovieFrame report position, state
 * and picture. Other tests cover opening ahead with GfxPrefetchMovie and MoviePrefetchPending,
 * handles that name no movie, broken and cut files, and reading through a replaced stream table or
 * a packed archive. The stream-table test must put back the default table with
 * SetStreamFunctions(nullptr) so later tests read real files again.
 */
#include "archive/stream.h"
#include "platform/core/mov.h"
#include "platform/core/movie_prefetch.h"
#include "platform/kit.h"
#include "platform/winapi.h"
#include "tests/support/kit_fixture.h"
#include "tools/archive_pack/archive_writer.h"
#include "tools/movie_synth.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// A small movie: 64x48, 30 pictures a second, a keyframe every half second.
// Its last picture starts at 1967 ms, the length the file gives.
constexpr int32_t kLengthMs = 1967;

// A keyframe every 15 pictures at 30 a second is one every 500 ms, so seeks to 0 and 500 land on
// keyframes; 2000 ms asked gives 60 pictures, the last starting at 59/30 s, about 1967 ms.
MovieSynthSpec SmallMovie()
{
    MovieSynthSpec settings;
    settings.width = 64;
    settings.height = 48;
    settings.lengthMs = 2000;
    settings.keyframeFrames = 15;
    return settings;
}

class MovieTest : public KitTest {
protected:
    // The GameData/movie directory is made whatever name is passed, so stage02.wmv lands beside
    // stage01.wmv; the result is the image handle, positive on success and -1 when the load fails.
    int32_t LoadMovie(const char* name = "GameData/movie/stage01.wmv")
    {
        std::string error;
        dir->MakeDir("GameData/movie");
        EXPECT_TRUE(WriteSynthMovie(dir->Path() + "/" + name, SmallMovie(), error)) << error;
        return GfxLoadImage(name, 0);
    }

    // The RGBA picture the movie shows now, copied.
    static std::vector<uint8_t> Picture(int32_t movie)
    {
        // A copy lets a test keep pictures from different positions and compare them later; on a
        // null frame the empty vector makes the size checks fail without reading past anything.
        int32_t w = 0, h = 0;
        bool changed = false;
        const uint8_t* rgba = MovieFrame(movie, w, h, changed);
        EXPECT_NE(rgba, nullptr);
        return rgba ? std::vector<uint8_t>(rgba, rgba + size_t(w) * h * 4) : std::vector<uint8_t>{};
    }
};

TEST_F(MovieTest, LoadsAsAnImageOfTheVideosSizeStoppedAtZero)
{
    int32_t movie = LoadMovie();
    ASSERT_GT(movie, 0);
    const KitImage* image = KitFindImage(movie);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->movie);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 48);
    EXPECT_EQ(image->movieLengthMs, kLengthMs);
    EXPECT_EQ(MovieStateOf(movie), MovieState::Stopped);
    // Without MovPlay the movie stays stopped, so half a second of clock leaves its position at 0.
    WinSleep(500);
    EXPECT_EQ(MovTell(movie), 0);
    EXPECT_EQ(GfxDrawImage(0, 0, movie, 0), 0);
    // Paths are resolved like every other file's.
    EXPECT_GT(GfxLoadImage("GAMEDATA\\\\Movie\\STAGE01.WMV", 0), 0);
}

// The clock through every state change, on the fake clock.
TEST_F(MovieTest, PlaysPausesSeeksAndTellsOnTheClock)
{
    int32_t movie = LoadMovie();
    ASSERT_GT(movie, 0);
    struct Step {
        const char* what;
        void (*act)(int32_t movie);
        int32_t sleepMs;
        int32_t tell;
        MovieState state;
    };
    // Traced in order: 300 after play; a second play adds 100 to make 400 with no restart; pausing
    // holds 400 through 1016 ms of sleep; a paused seek to 100 stays at 100; play for 50 gives
    // 150; a seek to 1000 plus 16 gives 1016; 5000 ms more stops at 1967 and Ended; play there
    // keeps Ended; seek 0 plays again, giving 10; -50 clamps to 0; 99999 clamps to 1967 and Ended;
    // pause then turns Ended into Paused at 1967.
    const Step steps[] = {
        {"play", [](int32_t m) { MovPlay(m, 1, 0); }, 300, 300, MovieState::Playing},
        {"play again: no restart", [](int32_t m) { MovPlay(m, 1, 0); }, 100, 400, MovieState::Playing},
        {"pause keeps the position", [](int32_t m) { MovPause(m, 0); }, 1000, 400, MovieState::Paused},
        {"pause again", [](int32_t m) { MovPause(m, 0); }, 16, 400, MovieState::Paused},
        {"seek while paused", [](int32_t m) { MovSeek(m, 100); }, 500, 100, MovieState::Paused},
        {"play from there", [](int32_t m) { MovPlay(m, 1, 0); }, 50, 150, MovieState::Playing},
        {"seek while playing", [](int32_t m) { MovSeek(m, 1000); }, 16, 1016, MovieState::Playing},
        {"run to the end", [](int32_t) {}, 5000, kLengthMs, MovieState::Ended},
        {"play at the end", [](int32_t m) { MovPlay(m, 1, 0); }, 100, kLengthMs, MovieState::Ended},
        {"rewind", [](int32_t m) { MovSeek(m, 0); }, 10, 10, MovieState::Playing},
        {"seek before 0", [](int32_t m) { MovSeek(m, -50); }, 0, 0, MovieState::Playing},
        {"seek past the end", [](int32_t m) { MovSeek(m, 99999); }, 0, kLengthMs, MovieState::Ended},
        {"pause at the end", [](int32_t m) { MovPause(m, 0); }, 100, kLengthMs, MovieState::Paused},
    };
    // Each act comes before its sleep, so the checked position includes the sleep that follows the
    // act.
    for (const Step& s : steps) {
        s.act(movie);
        WinSleep(s.sleepMs);
        EXPECT_EQ(MovTell(movie), s.tell) << s.what;
        EXPECT_EQ(MovieStateOf(movie), s.state) << s.what;
    }
}

// A stage background: played every pass, paused while the game is paused,
// rewound once it reaches its limit.
TEST_F(MovieTest, LoopsOnItsFirstPartAndStandsStillWhilePaused)
{
    // Each pass plays, checks the limit and sleeps 16 ms. At pass 60 the position is 60 × 16 = 960
    // ≥ 950, so it rewinds. Passes 61 to 99 reach 624, and the pause at pass 100 reads 640. Play
    // resumes at pass 160 from 640 and reaches 640 + 20 × 16 = 960 at pass 180. The last 59 passes
    // only reach 944, so no third rewind.
    int32_t movie = LoadMovie();
    MovPlay(movie, 1, 0);
    MovSeek(movie, 0);
    constexpr int32_t kLimit = 950;
    std::vector<int> rewindFrames;
    int32_t pausedAt = -1;
    for (int frame = 0; frame < 240; ++frame) {
        // Passes 100 to 159 pause every time, and each MovTell must repeat the first paused
        // position.
        bool paused = frame >= 100 && frame < 160;
        if (paused) {
            MovPause(movie, 0);
            int32_t tell = MovTell(movie);
            if (pausedAt < 0)
                pausedAt = tell;
            EXPECT_EQ(tell, pausedAt) << frame;
        } else {
            MovPlay(movie, 1, 0);
            // The limit is checked after MovPlay, so the rewind happens on the pass that first
            // reaches 950 ms.
            if (MovTell(movie) >= kLimit) {
                MovSeek(movie, 0);
                rewindFrames.push_back(frame);
            }
        }
        WinSleep(16);
    }
    // 960 ms after the start; then paused at 640 ms for 60 passes, and 320 ms
    // of play after that.
    EXPECT_EQ(pausedAt, 640);
    EXPECT_EQ(rewindFrames, (std::vector<int>{60, 180}));
}

TEST_F(MovieTest, PicturesFollowThePositionAndHoldTheLastOneAtTheEnd)
{
    int32_t movie = LoadMovie();
    ASSERT_GT(movie, 0);
    std::vector<uint8_t> first = Picture(movie);
    ASSERT_EQ(first.size(), 64u * 48u * 4u);

    int32_t w = 0, h = 0;
    bool changed = false;
    // Asking again with no clock movement gives the same picture, so changed comes back false.
    MovieFrame(movie, w, h, changed);
    EXPECT_FALSE(changed);  // the same picture again

    MovPlay(movie, 1, 0);
    WinSleep(500);
    std::vector<uint8_t> half = Picture(movie);
    EXPECT_NE(half, first);
    WinSleep(16);
    MovieFrame(movie, w, h, changed);
    EXPECT_FALSE(changed);  // 516 ms: still the picture of 500 ms (30 a second)
    // At 30 pictures a second, picture 15 starts at 500 ms and picture 16 at about 533 ms; 516 ms
    // is still picture 15, and 536 ms is picture 16, so changed turns true.
    WinSleep(20);
    MovieFrame(movie, w, h, changed);
    EXPECT_TRUE(changed);

    // Back to the start, across a keyframe: the same pixels as decoded first.
    MovSeek(movie, 0);
    // Seeking back to 0 decodes again from the start and must give the pixels of the first decode.
    EXPECT_EQ(Picture(movie), first);
    MovSeek(movie, 500);
    // A seek to 500 must match the picture reached by playing to 500.
    EXPECT_EQ(Picture(movie), half);

    // Past the end: the last picture stays.
    WinSleep(10000);
    // The movie was playing from 500 ms, so 10 s of clock runs it past its end, and this is its
    // last picture.
    std::vector<uint8_t> end = Picture(movie);
    MovPause(movie, 0);
    // At 1966 ms picture 59, which starts at about 1966.7 ms, has not begun, so picture 58 shows
    // and differs; 1967 ms shows picture 59 again.
    MovSeek(movie, kLengthMs - 1);
    EXPECT_NE(Picture(movie), end);
    MovSeek(movie, kLengthMs);
    EXPECT_EQ(Picture(movie), end);

    // The headless backend keeps only the clock: nothing is decoded for drawing.
    EXPECT_EQ(MovieFrameForDraw(movie, w, h, changed), nullptr);
}

// A movie opened ahead loads as one opened on the spot: the same size,
// length and pictures, the load taking what the worker opened (whatever the
// path's spelling). Asking for another movie drops the first; a missing
// movie opened ahead fails to load as it would have.
TEST_F(MovieTest, AMovieOpenedAheadLoadsAsOneOpenedOnTheSpot)
{
    const int32_t onTheSpot = LoadMovie();
    ASSERT_GT(onTheSpot, 0);
    // The first movie was opened on the spot; this asks the worker to open the same file ahead,
    // leaving a path pending.
    GfxPrefetchMovie("GameData/movie/stage01.wmv");
    EXPECT_FALSE(MoviePrefetchPending().empty());
    // A different spelling of the same path still takes the prefetched movie, which empties the
    // pending path.
    const int32_t ahead = GfxLoadImage("GAMEDATA\\movie\\\\STAGE01.WMV", 0);
    ASSERT_GT(ahead, 0);
    EXPECT_EQ(MoviePrefetchPending(), "");
    const KitImage* a = KitFindImage(ahead);
    const KitImage* b = KitFindImage(onTheSpot);
    EXPECT_EQ(a->width, b->width);
    EXPECT_EQ(a->height, b->height);
    EXPECT_EQ(a->movieLengthMs, kLengthMs);
    // The list ends with 0 again, so a backward seek after 1500 ms must match too.
    for (int32_t ms : {0, 700, 1500, 0}) {
        MovSeek(ahead, ms);
        MovSeek(onTheSpot, ms);
        EXPECT_EQ(Picture(ahead), Picture(onTheSpot)) << ms << " ms";
    }

    GfxPrefetchMovie("GameData/movie/stage01.wmv");
    // The later request replaces the stage01 one; the png after it is ignored, so MISSING.WMV
    // stays pending, spelled in upper case.
    GfxPrefetchMovie("GameData/movie/missing.wmv");
    GfxPrefetchMovie("GameData/movie/picture.png");  // no movie: ignored
    EXPECT_NE(MoviePrefetchPending().find("MISSING.WMV"), std::string::npos);
    // Loading the missing movie fails as it would without the prefetch, and the pending path is
    // still emptied.
    EXPECT_EQ(GfxLoadImage("GameData/movie/missing.wmv", 0), -1);
    EXPECT_EQ(MoviePrefetchPending(), "");
}

TEST_F(MovieTest, BadHandlesDoNothing)
{
    int32_t movie = LoadMovie();
    ASSERT_TRUE(WriteTestPng("img/still.png", 4, 4));
    int32_t still = GfxLoadImage("img/still.png", 0);
    // This movie is played and then deleted, so its handle is stale while playing.
    int32_t deleted = LoadMovie("GameData/movie/stage02.wmv");
    ASSERT_GT(deleted, 0);
    MovPlay(deleted, 1, 0);
    GfxDeleteHandle(deleted, 0);
    // Deleting removes its entry; only the first movie remains.
    EXPECT_EQ(gKit.movies.size(), 1u);

    // The handles are zero, negative, deleted, a still image and one never handed out; each must
    // be refused.
    for (int32_t bad : {0, -1, deleted, still, movie + 1000}) {
        EXPECT_EQ(MovPlay(bad, 1, 0), -1) << bad;
        EXPECT_EQ(MovPause(bad, 0), -1) << bad;
        EXPECT_EQ(MovSeek(bad, 500), -1) << bad;
        WinSleep(100);
        EXPECT_EQ(MovTell(bad), 0) << bad;
        int32_t w = 0, h = 0;
        // Starting changed at true shows that MovieFrame clears it for a bad handle.
        bool changed = true;
        EXPECT_EQ(MovieFrame(bad, w, h, changed), nullptr) << bad;
        EXPECT_FALSE(changed);
    }
    EXPECT_EQ(MovTell(movie), 0);  // untouched by all of it
    EXPECT_EQ(MovieStateOf(movie), MovieState::Stopped);
}

TEST_F(MovieTest, BrokenFilesFailToLoad)
{
    std::string error;
    dir->MakeDir("GameData/movie");
    ASSERT_TRUE(WriteSynthMovie(dir->Path() + "/good.wmv", SmallMovie(), error)) << error;
    const std::string good = dir->ReadFile("good.wmv");
    // The bytes come from a fixed formula, so every run writes the same noise.
    std::string noise(20000, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    // The size of the header object, the file's first.
    uint64_t headerSize = 0;
    std::memcpy(&headerSize, good.data() + 16, sizeof headerSize);
    // The header size must lie inside the file, or the cuts below would be meaningless.
    ASSERT_LT(headerSize, good.size());

    // The cases are an empty file, a header 40 bytes short, noise alone, and a whole header
    // followed by noise.
    const struct {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"empty.wmv", ""},
        {"header_cut.wmv", good.substr(0, headerSize - 40)},
        {"noise.wmv", noise},
        {"header_then_noise.wmv", good.substr(0, headerSize) + noise},
    };
    for (const auto& b : broken) {
        dir->WriteFile(std::string("GameData/movie/") + b.name, b.bytes);
        EXPECT_EQ(GfxLoadImage((std::string("GameData/movie/") + b.name).c_str(), 0), -1) << b.name;
    }
    EXPECT_EQ(GfxLoadImage("GameData/movie/missing.wmv", 0), -1);
    // Failed loads leave no movie and no texture behind.
    EXPECT_TRUE(gKit.movies.empty());
    EXPECT_TRUE(gKit.textures.empty());
}

// A file cut in its data still plays what it holds and keeps its last picture.
TEST_F(MovieTest, ATruncatedMoviePlaysWhatItHolds)
{
    std::string error;
    ASSERT_TRUE(WriteSynthMovie(dir->Path() + "/good.wmv", SmallMovie(), error)) << error;
    const std::string good = dir->ReadFile("good.wmv");
    // Keeping the first half cuts the file inside its data while the header stays whole.
    dir->WriteFile("cut.wmv", good.substr(0, good.size() / 2));
    int32_t movie = GfxLoadImage("cut.wmv", 0);
    ASSERT_GT(movie, 0);
    MovPlay(movie, 1, 0);
    // Forty steps of 100 ms cover 4000 ms, past the 1967 ms length, and each still yields a full
    // 64×48 picture.
    for (int step = 0; step < 40; ++step) {
        EXPECT_EQ(Picture(movie).size(), 64u * 48u * 4u);
        WinSleep(100);
    }
    MovSeek(movie, 0);
    EXPECT_EQ(Picture(movie).size(), 64u * 48u * 4u);
}

// A stream table serving one movie from memory: the movie reaches the
// decoder only through the stream layer, as it does out of an archive.
struct MemoryStream {
    // Static members let the functions go into the table as plain function pointers, which carry
    // no object, so the state lives here.
    static inline std::string bytes;
    static inline int64_t pos = 0;
    static inline int opens = 0;
    static inline int reads = 0;

    static uint32_t Open(const char* path, int32_t, int32_t, int32_t)
    {
        // Only one open of the packed path is accepted; 0 means failure and 7 is the handle handed
        // out.
        if (opens != 0 || !path || std::strcmp(path, "GameData/movie/packed.wmv") != 0)
            return 0;
        ++opens;
        pos = 0;
        return 7;
    }
    // Close succeeds only for handle 7 while one open is outstanding; the decrement happens even
    // when it fails.
    static int32_t Close(uint32_t h) { return h == 7 && opens-- == 1 ? 0 : -1; }
    static int64_t Tell(uint32_t) { return pos; }
    static int32_t Seek(uint32_t, int64_t offset, int32_t origin)
    {
        int64_t base = origin == StreamSeekCur ? pos : origin == StreamSeekEnd ? int64_t(bytes.size()) : 0;
        // Positions before the start are refused; past the end is allowed, and Read then finds
        // nothing left.
        if (base + offset < 0)
            return -1;
        pos = base + offset;
        return 0;
    }
    static size_t Read(void* buffer, size_t size, size_t count, uint32_t)
    {
        ++reads;
        int64_t left = std::max<int64_t>(0, int64_t(bytes.size()) - pos);
        // Only whole elements that fit are read: with 10 bytes left, size 4 and count 5, n is 2
        // and 8 bytes are copied; size 0 reads nothing.
        size_t n = std::min<size_t>(count, size ? size_t(left) / size : 0);
        std::memcpy(buffer, bytes.data() + pos, n * size);
        pos += int64_t(n * size);
        return n;
    }
    // The end is reported as -1 once the position reaches or passes the byte count.
    static int32_t Eof(uint32_t) { return pos >= int64_t(bytes.size()) ? -1 : 0; }
    static int32_t Idle(uint32_t) { return 1; }

    static StreamFunctions Table()
    {
        // Starting from the current table keeps every entry not replaced here.
        StreamFunctions t = *GetStreamFunctions();
        t.open = Open;
        t.close = Close;
        t.tell = Tell;
        t.seek = Seek;
        t.read = Read;
        t.eof = Eof;
        t.idle = Idle;
        return t;
    }
};

TEST_F(MovieTest, ReadsThroughTheStreamLayer)
{
    std::string error;
    ASSERT_TRUE(WriteSynthMovie(dir->Path() + "/source.wmv", SmallMovie(), error)) << error;
    MemoryStream::bytes = dir->ReadFile("source.wmv");
    const StreamFunctions table = MemoryStream::Table();
    SetStreamFunctions(&table);

    int32_t movie = GfxLoadImage("GameData/movie/packed.wmv", 0);
    ASSERT_GT(movie, 0);
    // Reads and the single open show the movie came through this table, not from disk.
    EXPECT_GT(MemoryStream::reads, 0);
    EXPECT_EQ(MemoryStream::opens, 1);
    std::vector<uint8_t> first = Picture(movie);
    MovPlay(movie, 1, 0);
    WinSleep(1500);
    EXPECT_EQ(MovTell(movie), 1500);
    EXPECT_NE(Picture(movie), first);
    MovSeek(movie, 0);
    EXPECT_EQ(Picture(movie), first);

    GfxDeleteHandle(movie, 0);
    EXPECT_EQ(MemoryStream::opens, 0);  // the stream is closed with the movie
    // The default table is put back so later tests read real files again.
    SetStreamFunctions(nullptr);
}

}  // namespace

TEST_F(MovieTest, PlaysOutOfAnArchive)
{
    std::string error;
    dir->MakeDir("GameData/movie");
    ASSERT_TRUE(WriteSynthMovie(dir->Path() + "/GameData/movie/stage01.wmv", SmallMovie(), error))
        << error;
    // The GameData tree is packed, then removed, so the movie can only come from GameData.dat.
    std::vector<uint8_t> packed = PackArchive(ReadDirectoryTree("GameData"), PackOptions{});
    std::filesystem::remove_all(dir->Path() + "/GameData");
    dir->MakeDir("GameData");  // the archive lies beside its directory
    dir->WriteFile("GameData.dat", std::string(packed.begin(), packed.end()));
    // With the extension set, GameData.dat is found for the directory of the same name.
    SysSetArchiveExtension("dat");

    // Doubled separators, backslashes and mixed case must still find the packed file.
    int32_t movie = GfxLoadImage("GAMEDATA//movie\\Stage01.WMV", 0);
    ASSERT_GT(movie, 0);
    MovPlay(movie, 1, 0);
    WinSleep(500);
    EXPECT_EQ(MovTell(movie), 500);
    MovSeek(movie, 1500);
    EXPECT_FALSE(Picture(movie).empty());
    MovPause(movie, 0);
    WinSleep(100);
    // The seek put it at 1500 while playing; paused right after, 100 ms of clock adds nothing.
    EXPECT_EQ(MovTell(movie), 1500);
    GfxDeleteHandle(movie, 0);
}
