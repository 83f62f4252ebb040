// The kit's own mixer: sounds, their voices, volumes and loop points, mixed
// to interleaved stereo float at kMixRate.
//
// The game thread hands over the sound commands of one frame as one batch;
// the thread that pulls the output (the audio device's, or a test's) applies
// every batch that has arrived at the start of the next chunk, in order. So
// a stop and a play of one frame join without a gap, and two sounds started
// in one frame start on the same sample. Voices that end by themselves are
// reported back to the game thread.
#pragma once

#include "platform/core/mix_voice.h"
#include "platform/core/sound_data.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct MixCommand {
    enum class Op : uint8_t { Add, Remove, Play, Stop, SetVolume, SetLoop };

    Op op = Op::Stop;
    int32_t sound = 0;
    int32_t voice = 0;        // Add: number of voices; Play: which voice
    int32_t value = 0;        // SetVolume: 0..255; SetLoop: ms from the start
    uint32_t serial = 0;      // Play: tells this play's end from an earlier one's
    bool loop = false;        // Play
    bool fromStart = false;   // Play
    std::shared_ptr<const SoundData> data;  // Add
};

// A voice that stopped by reaching its end.
struct VoiceEnd {
    int32_t sound = 0;
    int32_t voice = 0;
    uint32_t serial = 0;

    bool operator==(const VoiceEnd&) const = default;
};

// The gain of a volume 0..255 (values outside clamp): (v / 255)^2, so 0 is
// silent and 255 is unchanged.
float MixVolumeGain(int32_t volume);

// Frames over which a volume change glides to its new gain.
inline constexpr int32_t kMixRampFrames = 256;

class Mixer {
public:
    // Game thread: one frame's commands; the vector is left empty.
    void Submit(std::vector<MixCommand>& batch);
    // Game thread: appends the voices that ended since the last call.
    void TakeEnded(std::vector<VoiceEnd>& out);

    // The pulling thread: applies the batches handed over so far, then mixes
    // the next frames frames into out (2 floats a frame, clipped to -1..1).
    void Mix(float* out, int32_t frames);

    // Frames mixed since the last reset (any thread).
    int64_t FramesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

    // Drops every sound, batch and report. Only while nothing pulls.
    void Reset();

private:
    struct Sound {
        std::shared_ptr<const SoundData> data;
        std::vector<MixVoice> voices;
        int64_t loopFrame = 0;
        float gain = 1.0f;       // now
        float target = 1.0f;     // after the glide
        float step = 0.0f;
        int32_t rampLeft = 0;
        bool sounding = false;   // a voice played in the previous block
    };

    static constexpr int32_t kBlockFrames = 256;

    void ApplyPending();
    void Apply(const MixCommand& command);
    void GlideGains(Sound& sound, int32_t frames);
    void MixSound(int32_t id, Sound& sound, float* out, int32_t frames);

    std::mutex lock_;
    std::vector<std::vector<MixCommand>> pending_;  // guarded by lock_
    std::vector<VoiceEnd> endedShared_;             // guarded by lock_

    // Owned by the pulling thread.
    std::vector<std::vector<MixCommand>> applying_;
    std::vector<VoiceEnd> ended_;
    std::map<int32_t, Sound> sounds_;
    float voiceBuffer_[kBlockFrames * 2] = {};
    float gains_[kBlockFrames] = {};
    std::atomic<int64_t> framesMixed_{0};
};
