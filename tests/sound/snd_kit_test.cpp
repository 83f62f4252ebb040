// The Snd operations on the headless kit: commands reach the mixer once per
// main-loop pass, and the test pulls the silent device by hand.
#include "platform/core/sound_decode.h"
#include "platform/core/vorbis_stream.h"
#include "platform/kit.h"
#include "platform/null/null_audio.h"
#include "platform/winapi.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_sound.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// Helpers for the tests below: each writes a synthetic file into the fixture's directory and loads
// it through SndLoad, decodes a file the way the mixer will hear it, or drives the headless kit by
// one main-loop pass or one pull of the null device.
class SndKitTest : public KitTest {
protected:
    int32_t LoadWav(const std::string& path, const SynthPcm& pcm, int32_t buffers = 3)
    {
        // A failed write is only recorded; the handle SndLoad gives back, possibly -1, is still
        // returned to the test.
        EXPECT_TRUE(WriteTestWav(path, pcm));
        // buffers becomes SndLoad's second argument; 3 unless a test asks for fewer.
        return SndLoad(path.c_str(), buffers, -1);
    }
    int32_t LoadOgg(const std::string& path, const SynthPcm& pcm)
    {
        EXPECT_TRUE(WriteTestOgg(path, pcm));
        return SndLoad(path.c_str(), 3, -1);
    }
    // The frames the mixer plays for a file, as stereo.
    static std::vector<float> Decoded(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        auto data = DecodeSound(std::move(bytes), error);
        // A file that does not decode gives an empty vector.
        if (!data)
            return {};
        if (data->format == SoundData::Format::Pcm)
            return data->pcm;
        // Vorbis data stays compressed after loading, so it is decoded here in reads of up to 4096
        // frames, into a buffer sized from the frame count the loader reported.
        VorbisStream stream;
        stream.Open(data->encoded.data(), data->encoded.size());
        std::vector<float> out(static_cast<size_t>(data->frames) * 2);
        int64_t at = 0;
        // Each Read writes n interleaved stereo frames at float offset 2 * at; the loop ends on
        // the first read that gives 0 or less.
        for (int32_t n; (n = stream.Read(out.data() + 2 * at, 4096)) > 0;)
            at += n;
        return out;
    }
    static std::vector<float> Frames(const std::vector<float>& stereo, int64_t from, int64_t count)
    {
        // Interleaved stereo, so frame f starts at float 2f: Frames(s, 5000, 5000) is floats 10000
        // to 19999; from + count must lie inside the vector.
        return {stereo.begin() + 2 * from, stereo.begin() + 2 * (from + count)};
    }
    // The null device moves the mixer only when pulled, so each call advances the sound by exactly
    // that many frames and returns 2 * frames floats.
    std::vector<float> Pull(int32_t frames) { return TheNullAudioDevice().Pull(frames); }
    // Inside a helper, a failed ASSERT returns only from Pass, so a nonzero result is reported but
    // the test runs on.
    void Pass() { ASSERT_EQ(SysProcessMessages(), 0); }
};

// The first frame whose sample on channel 0 (left) or 1 (right) is nonzero, or -1 if that channel
// is silent throughout.
int64_t FirstNonZero(const std::vector<float>& out, int channel)
{
    for (size_t f = 0; 2 * f < out.size(); ++f)
        if (out[2 * f + channel] != 0.0f)
            return static_cast<int64_t>(f);
    return -1;
}

TEST_F(SndKitTest, SoundsStartedInOneFrameStartOnTheSameSample)
{
    SynthPcm left = TestLevel(2000, 0.0f, 2), right = TestLevel(2000, 0.0f, 2);
    // Each file is heard on one side only, so FirstNonZero on each channel tells when each sound
    // began.
    for (size_t i = 0; i < left.samples.size(); i += 2) {
        left.samples[i] = 0.5f;
        right.samples[i + 1] = 0.5f;
    }
    int32_t a = LoadWav("bgm/a.wav", left);
    int32_t b = LoadWav("bgm/b.wav", right);
    Pass();
    Pull(333);  // the device is somewhere inside its stream

    SndSetLoopPosition(a, 0);
    SndPlay(a, KitPlayLoop, 0);
    SndSetVolume(b, 255);
    SndPlay(b, KitPlayLoop, 0);
    EXPECT_EQ(Pull(500), std::vector<float>(1000, 0.0f));  // nothing before the pass
    Pass();
    std::vector<float> out = Pull(1500);
    // Both sides read 0: the two plays issued before one pass start on the first frame pulled
    // after it, whatever offset the earlier 333-frame pull left.
    EXPECT_EQ(FirstNonZero(out, 0), 0);
    EXPECT_EQ(FirstNonZero(out, 1), 0);
}

TEST_F(SndKitTest, StopAndPlayInOneFrameLeaveNoGap)
{
    int32_t h = LoadWav("bgm/ramp.wav", TestRamp(20000));
    std::vector<float> sound = Decoded("bgm/ramp.wav");
    SndPlay(h, KitPlayLoop, 0);
    Pass();
    std::vector<float> out = Pull(735);
    // What a ramp-in restart does every frame: stop all, play on.
    for (int frame = 0; frame < 12; ++frame) {
        SndStop(h);
        SndSetVolume(h, 255);
        SndPlay(h, KitPlayLoop, 0);
        Pass();
        std::vector<float> chunk = Pull(735);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    // The first pull plus twelve more make 13 pulls of 735 frames, 1/60 s at 44100 Hz each. The
    // whole must equal the file's opening frames exactly, so a stop and play in one pass neither
    // rewinds the sound nor inserts silence.
    EXPECT_EQ(out, Frames(sound, 0, 13 * 735));
    EXPECT_EQ(SndIsPlaying(h), 1);
}

TEST_F(SndKitTest, StoppedMusicResumesAtTheSameSample)
{
    // A 1500 ms track is 66150 frames, so the 10000 frames pulled here never reach its end, and
    // the loop point plays no part.
    int32_t h = LoadOgg("bgm/song.ogg", SynthMusic(3, 500, 1500));
    std::vector<float> sound = Decoded("bgm/song.ogg");
    SndSetLoopPosition(h, 500);
    SndPlay(h, KitPlayLoop, 0);
    Pass();
    std::vector<float> before = Pull(5000);
    SndStop(h);
    // The handle reports stopped at once, before any pass has told the mixer.
    EXPECT_EQ(SndIsPlaying(h), 0);
    Pass();
    EXPECT_EQ(Pull(3000), std::vector<float>(6000, 0.0f));
    SndPlay(h, KitPlayLoop, 0);
    // Likewise SndPlay is visible to SndIsPlaying before the pass.
    EXPECT_EQ(SndIsPlaying(h), 1);
    Pass();
    EXPECT_EQ(before, Frames(sound, 0, 5000));
    // Playback resumes at frame 5000: the stop kept the position, and the 3000 silent frames
    // pulled meanwhile did not move it.
    EXPECT_EQ(Pull(5000), Frames(sound, 5000, 5000));
}

TEST_F(SndKitTest, VolumeZeroIsSilentAndOutOfRangeVolumesClamp)
{
    int32_t h = LoadWav("se/level.wav", TestLevel(44100, 0.5f));
    // 0 and both negative volumes must give silence, yet the sound still counts as playing.
    for (int32_t volume : {0, -1, -500}) {
        SndSetVolume(h, volume);
        SndPlay(h, KitPlayLoop, 1);
        Pass();
        EXPECT_EQ(Pull(2000), std::vector<float>(4000, 0.0f)) << volume;
        EXPECT_EQ(SndIsPlaying(h), 1);
        SndStop(h);
        Pass();
    }
    // 300 is above the range and must act as full volume.
    SndSetVolume(h, 300);
    SndPlay(h, KitPlayLoop, 1);
    Pass();
    std::vector<float> out = Pull(300);  // past the glide up from 0
    EXPECT_EQ(out[2 * 299], Decoded("se/level.wav")[0]);  // full volume
}

TEST_F(SndKitTest, ThreePlaysOverlapAndAFourthRestartsTheOldest)
{
    // Every frame is 0.1 and overlapping voices add, so the level at a frame tells how many voices
    // sound there.
    int32_t h = LoadWav("se/shot.wav", TestLevel(1000, 0.1f));
    std::vector<float> out;
    for (int play = 0; play < 4; ++play) {
        SndPlay(h, KitPlayOnce, 1);
        Pass();
        std::vector<float> chunk = Pull(100);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    std::vector<float> rest = Pull(1100);
    out.insert(out.end(), rest.begin(), rest.end());
    // Plays start at frames 0, 100 and 200; the fourth, at 300, restarts the
    // first instead of adding a fourth voice.
    const struct {
        int64_t frame;
        float level;
    } expected[] = {{50, 0.1f}, {150, 0.2f}, {250, 0.3f}, {350, 0.3f}, {1050, 0.3f},
                    {1150, 0.2f}, {1250, 0.1f}, {1350, 0.0f}};
    for (const auto& e : expected)
        EXPECT_NEAR(out[2 * e.frame], e.level, 1e-3) << "frame " << e.frame;
    // The last voice ended inside the pulled frames, but only the next pass reports it.
    EXPECT_EQ(SndIsPlaying(h), 1);
    Pass();
    EXPECT_EQ(SndIsPlaying(h), 0);
}

TEST_F(SndKitTest, OneShotPlaysUntilThePassAfterItsEnd)
{
    int32_t h = LoadWav("se/beep.wav", TestLevel(1000, 0.2f), 1);
    EXPECT_EQ(SndIsPlaying(h), 0);
    SndPlay(h, KitPlayOnce, 1);
    EXPECT_EQ(SndIsPlaying(h), 1);
    Pass();
    // 999 of the 1000 frames leave one unplayed, so after the pass the sound is still playing.
    Pull(999);
    Pass();
    EXPECT_EQ(SndIsPlaying(h), 1);
    Pull(1);
    EXPECT_EQ(SndIsPlaying(h), 1);  // the game sees the end at the next pass
    Pass();
    EXPECT_EQ(SndIsPlaying(h), 0);
    // A restart just before the report of the earlier end keeps playing
    // (one voice: the restart reuses the voice that has just ended).
    SndPlay(h, KitPlayOnce, 1);
    Pass();
    Pull(1000);
    // The 1000 frames just pulled finish this play exactly; this SndPlay comes before any pass has
    // reported that end.
    SndPlay(h, KitPlayOnce, 1);
    Pass();
    EXPECT_EQ(SndIsPlaying(h), 1);
}

TEST_F(SndKitTest, HeadlessClockRunsTheSilentDevice)
{
    int32_t h = LoadWav("se/long.wav", TestLevel(4410, 0.2f));  // 100 ms
    SndPlay(h, KitPlayOnce, 1);
    Pass();
    // Nothing is pulled here: the headless kit advances the silent device by elapsed time at each
    // pass, so after about 60 ms the 100 ms sound is still going and after about 120 ms it is
    // over.
    WinSleep(60);
    Pass();
    EXPECT_EQ(SndIsPlaying(h), 1);
    WinSleep(60);
    Pass();
    EXPECT_EQ(SndIsPlaying(h), 0);
}

TEST_F(SndKitTest, DeletingASoundStopsIt)
{
    int32_t h = LoadWav("bgm/level.wav", TestLevel(1000, 0.5f));
    SndPlay(h, KitPlayLoop, 0);
    Pass();
    EXPECT_NE(FirstNonZero(Pull(100), 0), -1);
    // The same delete call used for graphics handles removes a sound.
    GfxDeleteHandle(h, 0);
    Pass();
    EXPECT_EQ(FirstNonZero(Pull(2000), 0), -1);
    EXPECT_EQ(SndIsPlaying(h), 0);
    // A deleted handle is refused with -1, and the registry is empty.
    EXPECT_EQ(SndPlay(h, KitPlayLoop, 0), -1);
    EXPECT_EQ(gKit.sounds.Size(), 0u);
}

TEST_F(SndKitTest, LoadTellsTheFormatByContentAndFailsWithMinusOne)
{
    // Each file's name claims the other format; only the bytes can tell them apart.
    ASSERT_TRUE(WriteTestOgg("bgm/named.wav", SynthTone(440.0, 200)));
    ASSERT_TRUE(WriteTestWav("se/named.ogg", SynthTone(440.0, 200)));
    // The path is written upper case with a backslash and must still find bgm/named.wav.
    int32_t ogg = SndLoad("BGM\\NAMED.WAV", 3, -1);
    int32_t wav = SndLoad("se/named.ogg", 3, -1);
    ASSERT_GT(ogg, 0);
    ASSERT_GT(wav, 0);
    // Vorbis content loads as music, PCM WAV content does not.
    EXPECT_TRUE(gKit.sounds.Find(ogg)->music);
    EXPECT_FALSE(gKit.sounds.Find(wav)->music);

    const char bad[] = "RIFF\x10\0\0\0WAVEdata\xff\xff\xff\x7f";  // a chunk past the end
    dir->WriteFile("se/bad.wav", std::string(bad, sizeof bad - 1));
    EXPECT_EQ(SndLoad("se/bad.wav", 3, -1), -1);
    EXPECT_EQ(SndLoad("se/missing.wav", 3, -1), -1);
    EXPECT_EQ(SndLoad(nullptr, 3, -1), -1);
    // Failed loads are traced as well; the third of the five records the bad file's path with
    // result -1.
    auto loads = Calls(KitOp::SndLoad);
    ASSERT_EQ(loads.size(), 5u);
    EXPECT_EQ(loads[2].result, -1);
    EXPECT_EQ(loads[2].text, "se/bad.wav");
    // An invalid handle is refused by SndPlay and reports not playing.
    EXPECT_EQ(SndPlay(-1, KitPlayOnce, 1), -1);
    EXPECT_EQ(SndIsPlaying(-1), 0);
}

}  // namespace
