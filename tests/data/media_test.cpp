// The stand-in music and movies: their lists, and generated files that the
// kit loads.
#include "platform/core/kit_state.h"
#include "platform/kit.h"
#include "tests/data/generated_data.h"
#include "tools/movie_manifest.h"
#include "tools/music_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

TEST(MovieList, ParsesRowsAndRejectsBadOnes)
{
    std::vector<MovieListEntry> movies;
    std::string error;
    // Blank lines, a leading # line and CRLF endings are all accepted, and 5.2 seconds becomes a
    // lengthMs of 5200.
    ASSERT_TRUE(ParseMovieManifest("# movies\r\npath,seconds,width,height\r\n\nGameData/movie/a.wmv,5.2,800,640\r\n",
                                   movies, error))
        << error;
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_EQ(movies[0].path, "GameData/movie/a.wmv");
    EXPECT_EQ(movies[0].settings.lengthMs, 5200);
    EXPECT_EQ(movies[0].settings.width, 800);
    EXPECT_EQ(movies[0].settings.height, 640);

    const char* header = "path,seconds,width,height\n";
    for (const char* row : {"a.wmv,0,64,48", "a.wmv,-1,64,48", "a.wmv,601,64,48", "a.wmv,1s,64,48",
                            "a.wmv,1,64", "a.wmv,1,64,4.8", "../a.wmv,1,64,48", "/tmp/a.wmv,1,64,48"}) {
        EXPECT_FALSE(ParseMovieManifest(std::string(header) + row + "\n", movies, error)) << row;
        EXPECT_NE(error.find("line 2"), std::string::npos) << row << " -> " << error;
    }
    EXPECT_FALSE(ParseMovieManifest("a.wmv,1,64,48\n", movies, error));  // no header
}

// Every file under the directory with its write time.
std::map<std::string, fs::file_time_type> WriteTimes(const std::string& dir)
{
    // Keys are path strings, so two maps compare equal only when the same files exist with the
    // same write times.
    std::map<std::string, fs::file_time_type> times;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            times[e.path().string()] = e.last_write_time();
    return times;
}

class GeneratedMedia : public KitTest {};

TEST_F(GeneratedMedia, EveryMusicFileAndMovieLoadsAndARebuildRewritesNothing)
{
    // Passing true also encodes music and movies, which CopyStandinData leaves out.
    BuildData(dir->Path(), true);
    std::vector<MusicTrack> tracks;
    std::vector<MovieListEntry> movies;
    std::string error;
    ASSERT_TRUE(ReadMusicManifest(VELMORIA_SOURCE_DIR "/assets/music.csv", tracks, error)) << error;
    ASSERT_TRUE(ReadMovieManifest(VELMORIA_SOURCE_DIR "/assets/movies.csv", movies, error)) << error;
    ASSERT_FALSE(tracks.empty());
    ASSERT_FALSE(movies.empty());

    for (const MusicTrack& t : tracks) {
        int32_t h = SndLoad(t.path.c_str(), 1, -1);
        ASSERT_GT(h, 0) << t.path;
        // Each listed track must load as music, not as a plain sound effect.
        EXPECT_TRUE(gKit.sounds.Find(h)->music) << t.path;
    }
    for (const MovieListEntry& m : movies) {
        int32_t h = GfxLoadImage(m.path.c_str(), 0);
        ASSERT_GT(h, 0) << m.path;
        const KitImage* image = KitFindImage(h);
        ASSERT_TRUE(image && image->movie) << m.path;
        EXPECT_EQ(image->width, m.settings.width) << m.path;
        EXPECT_EQ(image->height, m.settings.height) << m.path;
        // The length runs to the start of the last picture.
        EXPECT_LE(image->movieLengthMs, m.settings.lengthMs) << m.path;
        // This allows up to two frame intervals short of the listed length; with 30 fps and 5200
        // ms, 2*1000/30 is 66, so the length must exceed 5134.
        EXPECT_GT(image->movieLengthMs, m.settings.lengthMs - 2 * 1000 / m.settings.fps) << m.path;
        GfxDeleteHandle(h, 0);
    }

    // The same input gives the same bytes, so a second run leaves every file alone.
    std::map<std::string, fs::file_time_type> before = WriteTimes(dir->Path() + "/GameData");
    BuildData(dir->Path(), true);
    // Comparing the whole maps also fails if the rebuild added or removed a file.
    EXPECT_EQ(WriteTimes(dir->Path() + "/GameData"), before);
}

}  // namespace
