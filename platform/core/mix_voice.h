// One play of a sound inside the mixer: where it stands in the sound, whether
// it loops, and for music the decoder that streams it.
//
// A voice keeps its position when stopped, so a later play can resume at the
// exact frame. A looping voice that reaches the end of its sound continues at
// the sound's loop frame within the same call, so the loop has no gap.
#pragma once

#include "platform/core/sound_data.h"
#include "platform/core/vorbis_stream.h"

#include <cstdint>
#include <memory>

class MixVoice {
public:
    bool Active() const { return active_; }
    uint32_t Serial() const { return serial_; }

    // Starts the voice, from the beginning or from where it stopped. A voice
    // that is already playing keeps playing and takes the new loop flag.
    void Play(bool fromStart, bool loop, uint32_t serial);
    // Stops the voice; it keeps its position.
    void Stop() { active_ = false; }

    // Writes up to frames frames of stereo at kMixRate to out (overwriting).
    // Returns how many it wrote: fewer than asked when the sound ended (a
    // one-shot play, or a stream that cannot go on). A voice that has played
    // its last frame stops, and its next resume starts from the beginning.
    int32_t Render(const SoundData& sound, int64_t loopFrame, float* out, int32_t frames);

private:
    // Frames of the sound at its own rate, loops applied; fewer than asked only at the end.
    int32_t ReadSource(const SoundData& sound, int64_t loopFrame, float* out, int32_t frames);
    // Frames of the sound from the current position without looping; 0 at the end, -1 on failure.
    int32_t ReadPlain(const SoundData& sound, float* out, int32_t frames);
    bool JumpTo(const SoundData& sound, int64_t frame);
    bool AtEnd(const SoundData& sound);
    int32_t RenderResampled(const SoundData& sound, int64_t loopFrame, float* out, int32_t frames);
    bool NextSourceFrame(const SoundData& sound, int64_t loopFrame, float frame[2]);
    void Rewind();

    bool active_ = false;
    bool loop_ = false;
    bool finished_ = false;   // reached its end: a resume starts over
    uint32_t serial_ = 0;

    int64_t position_ = 0;    // Pcm: next frame to read
    std::unique_ptr<VorbisStream> stream_;
    bool streamFailed_ = false;
    bool rewindStream_ = false;

    // Linear resampling for streams whose rate is not kMixRate.
    static constexpr int32_t kSourceBlock = 256;
    float source_[kSourceBlock * 2] = {};
    int32_t sourceLength_ = 0;
    int32_t sourcePos_ = 0;
    float prev_[2] = {};
    float next_[2] = {};
    uint64_t phase_ = 0;      // 32.32 fixed point between prev_ and next_
    bool primed_ = false;
    bool sourceEnded_ = false;
};
