// The mixer on its own: loops, volumes, ends and streams, pulled by hand.
#include "platform/core/mixer.h"
#include "platform/core/sound_decode.h"
#include "platform/core/vorbis_stream.h"
#include "tests/support/test_sound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Decode uses EXPECT rather than ASSERT, so a failed decode is reported with its error text and
// returns null.
std::shared_ptr<const SoundData> Decode(std::vector<uint8_t> bytes)
{
    std::string error;
    auto data = DecodeSound(std::move(bytes), error);
    EXPECT_NE(data, nullptr) << error;
    return data;
}

std::shared_ptr<const SoundData> WavData(const SynthPcm& pcm)
{
    return Decode(EncodeWav(pcm));
}

std::shared_ptr<const SoundData> OggData(const SynthPcm& pcm)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(EncodeVorbis(pcm, 0.4f, bytes));
    return Decode(std::move(bytes));
}

// The whole stream decoded front to back, as stereo.
std::vector<float> DecodeStraight(const SoundData& data)
{
    VorbisStream stream;
    EXPECT_TRUE(stream.Open(data.encoded.data(), data.encoded.size()));
    std::vector<float> out;
    float block[512 * 2];
    // Read returns a count of stereo frames, at most 512 per call. Decoding stops on the first
    // count of zero or less.
    for (int32_t n; (n = stream.Read(block, 512)) > 0;)
        out.insert(out.end(), block, block + 2 * n);
    return out;
}

// What a looped play of stereo frames sounds like: the whole sound once,
// then the part from the loop frame over and over.
std::vector<float> Looped(const std::vector<float>& sound, int64_t loopFrame, int64_t frames)
{
    int64_t length = static_cast<int64_t>(sound.size() / 2);
    std::vector<float> out;
    for (int64_t f = 0; f < frames; ++f) {
        // With length 10000 and loop frame 4895, output frame 10000 maps to 4895, frame 15104 to
        // 9999 and frame 15105 back to 4895. loopFrame must be below length, or the modulo divides
        // by zero.
        int64_t src = f < length ? f : loopFrame + (f - length) % (length - loopFrame);
        out.push_back(sound[2 * src]);
        out.push_back(sound[2 * src + 1]);
    }
    return out;
}

class MixerTest : public testing::Test {
protected:
    void Add(int32_t id, std::shared_ptr<const SoundData> data, int32_t voices = 3)
    {
        MixCommand c;
        c.op = MixCommand::Op::Add;
        c.sound = id;
        // For Add, the voice field carries the number of voices the sound gets, 3 by default.
        c.voice = voices;
        c.data = std::move(data);
        batch.push_back(c);
    }
    void Play(int32_t id, bool loop, int32_t voice = 0, bool fromStart = true)
    {
        MixCommand c;
        c.op = MixCommand::Op::Play;
        c.sound = id;
        c.voice = voice;
        c.loop = loop;
        c.fromStart = fromStart;
        // Each Play gets the next serial number, so `serial` always holds the latest Play's
        // serial, which is matched against reported ends.
        c.serial = ++serial;
        batch.push_back(c);
    }
    void Set(MixCommand::Op op, int32_t id, int32_t value = 0)
    {
        MixCommand c;
        c.op = op;
        c.sound = id;
        c.value = value;
        batch.push_back(c);
    }
    // Hands the batch over and mixes frames in chunks of the given size.
    std::vector<float> Mix(int64_t frames, int32_t chunk = 1024)
    {
        mixer.Submit(batch);
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        // The last chunk is cut short so that exactly `frames` frames are mixed.
        for (int64_t at = 0; at < frames; at += chunk)
            mixer.Mix(out.data() + 2 * at, static_cast<int32_t>(std::min<int64_t>(chunk, frames - at)));
        return out;
    }

    Mixer mixer;
    std::vector<MixCommand> batch;
    uint32_t serial = 0;
};

TEST_F(MixerTest, LoopedEffectJumpsToItsLoopFrameSampleExactly)
{
    auto data = WavData(TestRamp(10000));
    Add(1, data);
    Set(MixCommand::Op::SetLoop, 1, 111);  // floor(111 * 44100 / 1000) = 4895
    Play(1, true);
    // Odd chunk sizes put the loop end anywhere inside a chunk.
    std::vector<float> out = Mix(25000, 777);
    EXPECT_EQ(out, Looped(data->pcm, 4895, 25000));
}

TEST_F(MixerTest, LoopedMusicJumpsToItsLoopFrameSampleExactly)
{
    auto data = OggData(SynthMusic(7, 300, 1000));
    ASSERT_EQ(data->format, SoundData::Format::Vorbis);
    // The reference is the plain decode of the same stream, so looped music must match it sample
    // for sample.
    std::vector<float> straight = DecodeStraight(*data);
    ASSERT_EQ(static_cast<int64_t>(straight.size() / 2), 44100);
    Add(1, data);
    Set(MixCommand::Op::SetLoop, 1, 300);  // frame 13230
    Play(1, true);
    std::vector<float> out = Mix(110000);
    EXPECT_EQ(out, Looped(straight, 13230, 110000));
}

TEST_F(MixerTest, VolumeCurveIsSquaredAndClamped)
{
    // Zero and negative volumes are silent, 255 and above are full gain, and the curve in between
    // rises strictly at every step.
    EXPECT_EQ(MixVolumeGain(0), 0.0f);
    EXPECT_EQ(MixVolumeGain(-1), 0.0f);
    EXPECT_EQ(MixVolumeGain(255), 1.0f);
    EXPECT_EQ(MixVolumeGain(1000), 1.0f);
    EXPECT_NEAR(MixVolumeGain(128), (128.0 / 255) * (128.0 / 255), 1e-6);
    for (int v = 1; v < 256; ++v)
        EXPECT_LT(MixVolumeGain(v - 1), MixVolumeGain(v)) << v;
}

TEST_F(MixerTest, VolumeChangeGlidesThenHoldsExactly)
{
    Add(1, WavData(TestLevel(44100, 0.5f)));
    Play(1, true);
    Mix(100);
    Set(MixCommand::Op::SetVolume, 1, 0);
    std::vector<float> out = Mix(2000);
    // A glide, falling all the way, then exact silence while it still plays.
    EXPECT_GT(out[0], 0.49f);
    for (int32_t i = 1; i < kMixRampFrames - 1; ++i)
        EXPECT_LT(out[2 * i], out[2 * (i - 1)]) << i;
    for (size_t i = 2 * kMixRampFrames; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0.0f) << i;
    Set(MixCommand::Op::SetVolume, 1, 255);
    out = Mix(1000);
    // Raising the volume back to 255 glides up, and after 1000 frames it holds the source level
    // exactly.
    EXPECT_FLOAT_EQ(out.back(), 0.5f);
}

TEST_F(MixerTest, OneShotEndsAndIsReportedOnce)
{
    Add(4, WavData(TestLevel(1000, 0.25f)));
    Play(4, false, 1);
    // 300-frame chunks put the end at frame 1000 in the middle of a chunk; the rest of the output
    // must be silent.
    std::vector<float> out = Mix(1500, 300);
    EXPECT_FLOAT_EQ(out[2 * 999], 0.25f);
    EXPECT_EQ(out[2 * 1000], 0.0f);
    std::vector<VoiceEnd> ended;
    mixer.TakeEnded(ended);
    // Each end is reported once as sound, voice and the serial of the Play that started it.
    EXPECT_EQ(ended, (std::vector<VoiceEnd>{{4, 1, serial}}));
    // A stop is no end; a removed sound plays no more.
    Play(4, true, 0);
    Mix(100);
    Set(MixCommand::Op::Stop, 4);
    Mix(100);
    // Play and Remove in one batch: the removed sound gives silence and no end report.
    Play(4, true, 0, false);
    Set(MixCommand::Op::Remove, 4);
    out = Mix(100);
    ended.clear();
    mixer.TakeEnded(ended);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(out, std::vector<float>(200, 0.0f));
}

TEST_F(MixerTest, StreamAtAnotherRatePlaysAtItsOwnPitchAndLength)
{
    // One second of 441 Hz at 22050 frames a second.
    Add(1, OggData(SynthTone(441.0, 1000, 22050, 1, 0.8)));
    Play(1, false);
    std::vector<float> out = Mix(50000);
    int crossings = 0;
    for (int64_t f = 4410; f < 4410 + 22050; ++f)
        crossings += out[2 * f] < 0.0f && out[2 * (f + 1)] >= 0.0f;
    EXPECT_NEAR(crossings, 220, 2);  // half a second of 441 Hz
    int64_t last = 0;
    for (int64_t f = 0; f < 50000; ++f)
        if (std::fabs(out[2 * f]) > 0.01f)
            last = f;
    // The last audible frame lies about 44100 frames in, so one second of the source lasts one
    // second of output.
    EXPECT_NEAR(last, 44100, 300);
    std::vector<VoiceEnd> ended;
    mixer.TakeEnded(ended);
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
