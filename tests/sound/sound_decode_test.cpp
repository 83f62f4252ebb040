// Loading sound files: WAV decoded at load, Ogg Vorbis kept compressed, and
// damaged files turned away without harm.
#include "platform/core/mix_voice.h"
#include "platform/core/sound_decode.h"
#include "tests/support/test_sound.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Returns null when DecodeSound refuses the bytes; when why is given, the error text is copied out
// whether or not decoding succeeded.
std::shared_ptr<const SoundData> Decode(std::vector<uint8_t> bytes, std::string* why = nullptr)
{
    std::string error;
    auto data = DecodeSound(std::move(bytes), error);
    if (why)
        *why = error;
    return data;
}

// A failed encode is recorded, and whatever bytes were produced are still returned.
std::vector<uint8_t> Ogg(const SynthPcm& pcm)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(EncodeVorbis(pcm, 0.4f, bytes));
    return bytes;
}

// Writes v little-endian at byte offset at, which needs at + 3 inside bytes: 0x7FFFFFFF becomes FF
// FF FF 7F.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The 16-bit counterpart, low byte first.
void Put16(std::vector<uint8_t>& bytes, size_t at, uint16_t v)
{
    bytes[at] = static_cast<uint8_t>(v);
    bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Plays a voice until it stops; the frames it gave.
int64_t PlayToEnd(const SoundData& data, bool loop, int64_t most)
{
    MixVoice voice;
    voice.Play(true, loop, 1);
    std::vector<float> out(2 * 4096);
    int64_t total = 0;
    while (total < most) {
        // Render gives fewer than 4096 frames only when the voice stops, which ends the loop.
        // Otherwise the total is checked only between blocks, so it can pass most by up to 4095:
        // with most = 1000000 a voice that never stops ends at 245 * 4096 = 1003520.
        int32_t n = voice.Render(data, 0, out.data(), 4096);
        total += n;
        if (n < 4096)
            break;
    }
    return total;
}

TEST(SoundDecodeTest, WavVariantsDecodeToStereoAtTheMixerRate)
{
    SynthPcm stereo;
    stereo.channels = 2;
    // Three interleaved stereo frames, left and right each.
    stereo.samples = {0.5f, -0.5f, 0.25f, -0.25f, 0.0f, 1.0f};
    auto s16 = Decode(EncodeWav(stereo, 16));
    ASSERT_NE(s16, nullptr);
    EXPECT_EQ(s16->format, SoundData::Format::Pcm);
    ASSERT_EQ(s16->frames, 3);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(s16->pcm[i], stereo.samples[i], 1.0 / 32768) << i;

    SynthPcm mono = TestLevel(100, 0.5f);
    auto m8 = Decode(EncodeWav(mono, 8));
    ASSERT_NE(m8, nullptr);
    ASSERT_EQ(m8->frames, 100);
    EXPECT_EQ(m8->pcm[0], m8->pcm[1]);  // mono on both sides
    // One step of an 8-bit sample is 1/128.
    EXPECT_NEAR(m8->pcm[0], 0.5f, 1.0 / 128);

    // Half the rate: twice the frames, the in-between ones interpolated.
    SynthPcm slow;
    // At half the mixer rate each source frame becomes two. Worked: 0, 0.5, 0.25 gives frame 1 =
    // (0 + 0.5) / 2 = 0.25, frame 2 = 0.5 and frame 3 = (0.5 + 0.25) / 2 = 0.375.
    slow.rate = 22050;
    slow.samples = {0.0f, 0.5f, 0.25f};
    auto half = Decode(EncodeWav(slow));
    ASSERT_NE(half, nullptr);
    ASSERT_EQ(half->frames, 6);
    EXPECT_NEAR(half->pcm[2 * 1], 0.25f, 1e-4);
    EXPECT_NEAR(half->pcm[2 * 2], 0.5f, 1e-4);
    EXPECT_NEAR(half->pcm[2 * 3], 0.375f, 1e-4);

    // Unknown chunks (odd-sized, with their pad byte) are skipped.
    std::vector<uint8_t> listed = EncodeWav(mono);
    // A 3-byte body padded to an even length: 8 header bytes plus 4 makes 12 inserted bytes.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk starts in the header layout the damaged cases below also
    // write into.
    listed.insert(listed.begin() + 36, std::begin(list), std::end(list));
    auto withList = Decode(listed);
    ASSERT_NE(withList, nullptr);
    EXPECT_EQ(withList->frames, 100);
}

TEST(SoundDecodeTest, OggIsKeptCompressedWithItsRateAndLength)
{
    // 500 ms at 48000 Hz is 24000 frames; the stored rate stays 48000 rather than being converted
    // to the mixer's.
    SynthPcm tone = SynthTone(660.0, 500, 48000, 2);
    std::vector<uint8_t> bytes = Ogg(tone);
    auto data = Decode(bytes);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->format, SoundData::Format::Vorbis);
    EXPECT_EQ(data->rate, 48000);
    EXPECT_EQ(data->frames, 24000);
    // The file's bytes are kept unchanged for decoding at play time.
    EXPECT_EQ(data->encoded, bytes);
    EXPECT_TRUE(data->pcm.empty());
}

TEST(SoundDecodeTest, DamagedFilesAreTurnedAway)
{
    const std::vector<uint8_t> wav = EncodeWav(TestRamp(1000));
    const std::vector<uint8_t> ogg = Ogg(SynthTone(440.0, 300));
    // Copies the good WAV and applies one change to it, leaving wav itself intact.
    auto with = [&](auto change) {
        std::vector<uint8_t> bytes = wav;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The patched offsets follow the same header layout: 16 format chunk size, 20 sample format,
    // 22 channels, 24 rate, 34 bits per sample, 40 data size.
    const Case cases[] = {
        {"empty", {}},
        {"bare RIFF", {'R', 'I', 'F', 'F'}},
        {"neither format", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'a', 'v', 'e', '!', '!'}},
        {"cut inside the format chunk", std::vector<uint8_t>(wav.begin(), wav.begin() + 30)},
        {"cut inside the samples", std::vector<uint8_t>(wav.begin(), wav.begin() + 500)},
        {"no data chunk", std::vector<uint8_t>(wav.begin(), wav.begin() + 36)},
        {"absurd data size", with([](auto& b) { Put32(b, 40, 0xFFFFFFF0u); })},
        {"absurd format size", with([](auto& b) { Put32(b, 16, 0x7FFFFFFFu); })},
        {"float samples", with([](auto& b) { Put16(b, 20, 3); })},
        {"24-bit samples", with([](auto& b) { Put16(b, 34, 24); })},
        {"no channels", with([](auto& b) { Put16(b, 22, 0); })},
        {"six channels", with([](auto& b) { Put16(b, 22, 6); })},
        {"rate 0", with([](auto& b) { Put32(b, 24, 0); })},
        {"absurd rate", with([](auto& b) { Put32(b, 24, 0xFFFFFFFFu); })},
        {"Ogg cut inside its headers", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 100)},
        {"Ogg magic and noise", with([](auto& b) { std::memcpy(b.data(), "OggS", 4); })},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(Decode(c.bytes, &why), nullptr) << c.name;
        // Each refusal must also give a reason.
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(SoundDecodeTest, OggCutInsideItsAudioPlaysWhatIsThere)
{
    std::vector<uint8_t> whole = Ogg(SynthMusic(5, 1000, 10000));
    // Keeps the first 60% of a 10 s track, so some whole pages of sound survive.
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + whole.size() * 6 / 10);
    auto data = Decode(cut);
    ASSERT_NE(data, nullptr);
    int64_t once = PlayToEnd(*data, false, 1000000);
    // What survives must play for more than 1 s of frames and less than the full 10 s.
    EXPECT_GT(once, 44100);
    EXPECT_LT(once, 441000);
    // Looped, it keeps going from its start without stalling.
    EXPECT_GE(PlayToEnd(*data, true, 1000000), 1000000);

    // Cut before its first whole page of sound: it loads, plays nothing and
    // a looped play ends at once instead of spinning.
    std::vector<uint8_t> bare = Ogg(SynthTone(440.0, 2000));
    bare.resize(bare.size() * 9 / 10);
    auto empty = Decode(bare);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(PlayToEnd(*empty, true, 100000), 0);
}

}  // namespace
