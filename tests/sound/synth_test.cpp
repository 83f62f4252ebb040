// The stand-in music: its manifest, and files the game can load and loop.
#include "platform/kit.h"
#include "platform/null/null_audio.h"
#include "tests/support/kit_fixture.h"
#include "tools/audio_synth.h"
#include "tools/music_manifest.h"

#include <cmath>
#include <set>

namespace {

TEST(MusicManifestTest, ParsesRowsAndRejectsBadOnes)
{
    std::vector<MusicTrack> tracks;
    std::string error;
    // Shows the accepted layout: # comment lines, a header row, blank lines and CRLF endings.
    ASSERT_TRUE(ParseMusicManifest("# music\npath,loop_ms,length_ms\r\n\nGameData/music/a.ogg,100,2000\r\n",
                                   tracks, error))
        << error;
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].path, "GameData/music/a.ogg");
    EXPECT_EQ(tracks[0].loopMs, 100);
    EXPECT_EQ(tracks[0].lengthMs, 2000);

    // Rejected in turn: no header row, a loop not shorter than the length, a negative loop, a
    // number with trailing letters, a path that climbs with .., an absolute path, and a missing
    // column.
    for (const char* bad : {"a.ogg,1,2\n", "path,loop_ms,length_ms\na.ogg,2000,2000\n",
                            "path,loop_ms,length_ms\na.ogg,-1,2000\n",
                            "path,loop_ms,length_ms\na.ogg,1x,2000\n",
                            "path,loop_ms,length_ms\n../a.ogg,1,2000\n",
                            "path,loop_ms,length_ms\n/tmp/a.ogg,1,2000\n",
                            "path,loop_ms,length_ms\na.ogg,1\n"}) {
        EXPECT_FALSE(ParseMusicManifest(bad, tracks, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(MusicManifestTest, ListsTheGamesMusicLongerThanItsLoopPoints)
{
    std::vector<MusicTrack> tracks;
    std::string error;
    // Reads the manifest from the source tree, so this checks the real asset list.
    ASSERT_TRUE(ReadMusicManifest(VELMORIA_SOURCE_DIR "/assets/music.csv", tracks, error)) << error;
    std::set<std::string> paths;
    for (const MusicTrack& t : tracks)
        EXPECT_TRUE(paths.insert(t.path).second) << t.path << " listed twice";
    const struct {
        const char* path;
        int32_t loopMs;
    } used[] = {{"GameData/music/title.ogg", 29432},  {"GameData/music/Stage01.ogg", 20270},
                {"GameData/music/Stage08.ogg", 50526}, {"GameData/music/Boss05-2.ogg", 20571},
                {"GameData/music/Boss14-2.ogg", 21333}, {"GameData/music/ending.ogg", 14400},
                {"GameData/music/staffroll.ogg", 112000}};
    for (const auto& u : used) {
        auto it = std::find_if(tracks.begin(), tracks.end(),
                               [&](const MusicTrack& t) { return t.path == u.path; });
        ASSERT_NE(it, tracks.end()) << u.path;
        EXPECT_EQ(it->loopMs, u.loopMs) << u.path;
    }
    // The manifest must hold exactly 29 tracks.
    EXPECT_EQ(tracks.size(), 29u);
}

TEST(AudioSynthTest, TracksDifferAndTheSameSeedGivesTheSameBytes)
{
    // Each track's seed comes from its path, so the two differ only by name.
    SynthPcm a = SynthMusic(SynthSeed("GameData/music/Stage01.ogg"), 1000, 3000);
    SynthPcm b = SynthMusic(SynthSeed("GameData/music/Stage02.ogg"), 1000, 3000);
    // A 3000 ms length gives 3 * 44100 frames.
    ASSERT_EQ(a.Frames(), 3 * 44100);
    double difference = 0.0;
    for (size_t i = 0; i < a.samples.size(); ++i)
        difference += std::fabs(a.samples[i] - b.samples[i]);
    // The mean absolute difference per sample must exceed 0.05, so the tracks are not near copies.
    EXPECT_GT(difference / a.samples.size(), 0.05);
    std::vector<uint8_t> first, second;
    ASSERT_TRUE(EncodeVorbis(a, 0.0f, first));
    ASSERT_TRUE(EncodeVorbis(a, 0.0f, second));
    // Encoding the same audio twice must give identical bytes.
    EXPECT_EQ(first, second);
}

class StandInMusicTest : public KitTest {};

TEST_F(StandInMusicTest, WrittenMusicLoadsAndPlaysAsMusic)
{
    // Each row is path, loop point and length in ms; the second loops from its start.
    std::vector<MusicTrack> tracks{{"GameData/music/one.ogg", 300, 1300},
                                   {"GameData/music/two.ogg", 0, 800}};
    std::string error;
    ASSERT_TRUE(WriteStandInMusic(tracks, "data", error)) << error;
    for (const MusicTrack& t : tracks) {
        int32_t h = SndLoad(("data/" + t.path).c_str(), 3, -1);
        ASSERT_GT(h, 0) << t.path;
        EXPECT_TRUE(gKit.sounds.Find(h)->music);
        SndSetLoopPosition(h, t.loopMs);
        SndPlay(h, KitPlayLoop, 0);
        ASSERT_EQ(SysProcessMessages(), 0);
        // 3 s is more than twice either track's length, so each must have looped.
        std::vector<float> out = TheNullAudioDevice().Pull(3 * 44100);
        float loudest = 0.0f;
        for (float s : out)
            loudest = std::max(loudest, std::fabs(s));
        EXPECT_GT(loudest, 0.3f) << t.path;
        EXPECT_EQ(SndIsPlaying(h), 1);  // still looping after twice its length
    }
    // A directory that cannot be created makes the write fail with an error.
    EXPECT_FALSE(WriteStandInMusic(tracks, "/proc/no/such/place", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
