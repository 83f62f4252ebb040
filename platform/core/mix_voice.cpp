/*
 * Produces a voice's stereo float frames for the mixer, from either in-memory PCM or a Vorbis
 * stream opened lazily from the encoded bytes. Render takes a direct path when the sound's rate
 * equals kMixRate and a linear resampler otherwise. Both paths pull frames through ReadSource,
 * which applies the loop jump, and ReadPlain, which owns the PCM position and the stream. Play,
 * Rewind and finished_ decide whether the next play resumes or starts over; Rewind only marks the
 * stream for a seek to 0, which ReadPlain performs on its next read.
 */
#include "platform/core/mix_voice.h"

#include <algorithm>
#include <cstring>

namespace {
// One whole source frame in the 32.32 phase.
constexpr uint64_t kPhaseOne = uint64_t{1} << 32;
}  // namespace

void MixVoice::Play(bool fromStart, bool loop, uint32_t serial)
{
    // Starts over when asked, or after the voice played to its end and stopped; a voice stopped
    // mid-sound resumes in place.
    if (fromStart || (finished_ && !active_))
        Rewind();
    active_ = true;
    loop_ = loop;
    serial_ = serial;
}

void MixVoice::Rewind()
{
    finished_ = false;
    position_ = 0;
    // The seek is deferred to the next read, and only an open stream needs it; a new stream opens
    // at the start anyway.
    rewindStream_ = stream_ != nullptr;
    sourceLength_ = 0;
    sourcePos_ = 0;
    phase_ = 0;
    primed_ = false;
    sourceEnded_ = false;
}

int32_t MixVoice::Render(const SoundData& sound, int64_t loopFrame, float* out, int32_t frames)
{
    if (!active_ || frames <= 0)
        return 0;
    int32_t got = sound.rate == kMixRate ? ReadSource(sound, loopFrame, out, frames)
                                         : RenderResampled(sound, loopFrame, out, frames);
    // A short render, or a one-shot at its last frame, stops the voice and marks it finished so
    // the next Play rewinds.
    if (got < frames || (!loop_ && AtEnd(sound))) {
        active_ = false;
        finished_ = true;
    }
    return got;
}

// Whether a one-shot play has given its last frame. A stream at another rate
// ends when its resampler runs dry.
bool MixVoice::AtEnd(const SoundData& sound)
{
    // Resampled voices report their end by returning fewer frames instead.
    if (sound.rate != kMixRate)
        return false;
    if (sound.format == SoundData::Format::Pcm)
        return position_ >= sound.frames;
    // A negative length is treated as no known end, leaving only a short read to end the voice.
    return stream_ && sound.frames >= 0 && stream_->Tell() >= sound.frames;
}

int32_t MixVoice::ReadSource(const SoundData& sound, int64_t loopFrame, float* out, int32_t frames)
{
    int32_t got = 0;
    bool jumped = false;  // a jump that yields nothing ends the voice instead of spinning
    while (got < frames) {
        int32_t n = ReadPlain(sound, out + 2 * got, frames - got);
        if (n > 0) {
            got += n;
            jumped = false;
            continue;
        }
        // Stops on a read failure, at the end of a one-shot, on a failed jump, or when a jump is
        // followed by another empty read.
        if (n < 0 || !loop_ || jumped || !JumpTo(sound, loopFrame))
            break;
        jumped = true;
    }
    return got;
}

int32_t MixVoice::ReadPlain(const SoundData& sound, float* out, int32_t frames)
{
    if (sound.format == SoundData::Format::Pcm) {
        // Clamps to the frames left; PCM holds two interleaved floats per frame.
        int64_t n = std::min<int64_t>(frames, sound.frames - position_);
        if (n <= 0)
            return 0;
        std::memcpy(out, sound.pcm.data() + 2 * position_, static_cast<size_t>(n) * 2 * sizeof(float));
        position_ += n;
        return static_cast<int32_t>(n);
    }
    if (!stream_) {
        // A failed open is not retried; every later read returns -1.
        if (streamFailed_)
            return -1;
        stream_ = std::make_unique<VorbisStream>();
        rewindStream_ = false;
        if (!stream_->Open(sound.encoded.data(), sound.encoded.size())) {
            stream_.reset();
            streamFailed_ = true;
            return -1;
        }
    }
    if (rewindStream_) {
        rewindStream_ = false;
        if (!stream_->Seek(0))
            return -1;
    }
    return stream_->Read(out, frames);
}

// The loop frame lies inside the sound; one past its end loops to the start.
bool MixVoice::JumpTo(const SoundData& sound, int64_t frame)
{
    // Out-of-range loop frames fall back to the start: with 1000 frames, a loop frame of 1000 or
    // -5 gives 0.
    int64_t target = (frame >= 0 && (sound.frames < 0 || frame < sound.frames)) ? frame : 0;
    if (sound.format == SoundData::Format::Pcm) {
        position_ = target;
        return true;
    }
    return stream_ && stream_->Seek(target);
}

bool MixVoice::NextSourceFrame(const SoundData& sound, int64_t loopFrame, float frame[2])
{
    // Refills a block of up to kSourceBlock frames once the previous block is used up.
    if (sourcePos_ == sourceLength_) {
        sourcePos_ = 0;
        sourceLength_ = ReadSource(sound, loopFrame, source_, kSourceBlock);
        if (sourceLength_ <= 0) {
            sourceLength_ = 0;
            return false;
        }
    }
    frame[0] = source_[2 * sourcePos_];
    frame[1] = source_[2 * sourcePos_ + 1];
    ++sourcePos_;
    return true;
}

int32_t MixVoice::RenderResampled(const SoundData& sound, int64_t loopFrame, float* out, int32_t frames)
{
    if (sourceEnded_)
        return 0;
    if (!primed_) {
        // Interpolation needs two frames, so a sound shorter than two frames yields nothing.
        if (!NextSourceFrame(sound, loopFrame, prev_) || !NextSourceFrame(sound, loopFrame, next_)) {
            sourceEnded_ = true;
            return 0;
        }
        primed_ = true;
        phase_ = 0;
    }
    // Source frames per output frame in 32.32. A source at half of kMixRate gives 0x80000000,
    // advancing one source frame every two outputs.
    const uint64_t step = (static_cast<uint64_t>(sound.rate) << 32) / kMixRate;
    for (int32_t i = 0; i < frames; ++i) {
        // The top 24 bits of the fraction scaled to 0..1: a phase of 0x80000000 gives t = 0.5.
        float t = static_cast<float>(phase_ >> 8) * (1.0f / 16777216.0f);
        out[2 * i] = prev_[0] + (next_[0] - prev_[0]) * t;
        out[2 * i + 1] = prev_[1] + (next_[1] - prev_[1]) * t;
        phase_ += step;
        // Loops because a step above one source frame skips several source frames per output.
        while (phase_ >= kPhaseOne) {
            phase_ -= kPhaseOne;
            prev_[0] = next_[0];
            prev_[1] = next_[1];
            if (!NextSourceFrame(sound, loopFrame, next_)) {
                sourceEnded_ = true;
                // The count includes the frame just written, so Render sees a short result and
                // stops the voice.
                return i + 1;
            }
        }
    }
    return frames;
}
