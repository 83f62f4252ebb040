/*
 * Mixes the active voices of every registered sound into one clipped stereo buffer, with command
 * batches crossing threads through a mutex-guarded queue. Submit and TakeEnded run on the
 * game-thread side. Mix runs on the pulling thread: it first swaps the pending batches out under
 * the lock and applies them in arrival order. It then renders in blocks of kBlockFrames, so the
 * per-sound gains and voice output fit fixed arrays. Ended voices gather in ended_ without the
 * lock and are published to endedShared_ once per Mix call.
 */
#include "platform/core/mixer.h"

#include <algorithm>
#include <array>

float MixVolumeGain(int32_t volume)
{
    // The table is built once. For example, volume 128 maps to (128 / 255)^2, about 0.252.
    static const std::array<float, 256> kGains = [] {
        std::array<float, 256> gains{};
        for (int v = 0; v < 256; ++v) {
            float g = static_cast<float>(v) / 255.0f;
            gains[v] = g * g;
        }
        // Volume 255 is set to exactly 1 rather than relying on the float division.
        gains[255] = 1.0f;
        return gains;
    }();
    return kGains[std::clamp(volume, 0, 255)];
}

void Mixer::Submit(std::vector<MixCommand>& batch)
{
    if (batch.empty())
        return;
    std::lock_guard<std::mutex> guard(lock_);
    pending_.push_back(std::move(batch));
    // Clearing after the move leaves the caller's vector empty and reusable.
    batch.clear();
}

void Mixer::TakeEnded(std::vector<VoiceEnd>& out)
{
    std::lock_guard<std::mutex> guard(lock_);
    out.insert(out.end(), endedShared_.begin(), endedShared_.end());
    endedShared_.clear();
}

void Mixer::Reset()
{
    std::lock_guard<std::mutex> guard(lock_);
    pending_.clear();
    endedShared_.clear();
    applying_.clear();
    ended_.clear();
    sounds_.clear();
    framesMixed_.store(0, std::memory_order_relaxed);
}

void Mixer::ApplyPending()
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The lock is held only for the swap. applying_ is always cleared after use, so pending_
        // comes back empty.
        applying_.swap(pending_);
    }
    for (const std::vector<MixCommand>& batch : applying_)
        for (const MixCommand& command : batch)
            Apply(command);
    applying_.clear();
}

void Mixer::Apply(const MixCommand& c)
{
    if (c.op == MixCommand::Op::Add) {
        // Add replaces any sound with the same id, dropping its voices; a count below one still
        // gets one voice.
        Sound& s = sounds_[c.sound];
        s = Sound{};
        s.data = c.data;
        s.voices.resize(static_cast<size_t>(std::max(c.voice, 1)));
        return;
    }
    auto it = sounds_.find(c.sound);
    // Commands for unknown ids are ignored.
    if (it == sounds_.end())
        return;
    Sound& s = it->second;
    switch (c.op) {
    case MixCommand::Op::Remove:
        sounds_.erase(it);
        break;
    case MixCommand::Op::Play:
        // Out-of-range voice indices are ignored.
        if (c.voice >= 0 && c.voice < static_cast<int32_t>(s.voices.size()))
            s.voices[c.voice].Play(c.fromStart, c.loop, c.serial);
        break;
    case MixCommand::Op::Stop:
        for (MixVoice& v : s.voices)
            v.Stop();
        break;
    case MixCommand::Op::SetVolume:
        s.target = MixVolumeGain(c.value);
        // Spreads the change over kMixRampFrames frames: from gain 1 to target 0, step = -1/256.
        s.step = (s.target - s.gain) / static_cast<float>(kMixRampFrames);
        s.rampLeft = kMixRampFrames;
        break;
    case MixCommand::Op::SetLoop:
        // Milliseconds become frames at the sound's own rate: 1500 ms at 44100 gives 66150.
        s.loopFrame = static_cast<int64_t>(std::max(c.value, 0)) * s.data->rate / 1000;
        break;
    case MixCommand::Op::Add:
        break;
    }
}

void Mixer::Mix(float* out, int32_t frames)
{
    ApplyPending();
    if (frames <= 0)
        return;
    // The buffer is zeroed because MixSound only adds into it.
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    for (int32_t done = 0; done < frames;) {
        int32_t n = std::min(kBlockFrames, frames - done);
        // Each block passes through every sound before the next block starts, so voiceBuffer_ and
        // gains_ need hold only one block.
        for (auto& [id, sound] : sounds_)
            MixSound(id, sound, out + 2 * done, n);
        done += n;
    }
    for (int32_t i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    framesMixed_.fetch_add(frames, std::memory_order_relaxed);
    // The lock is taken only when some voice ended during this call.
    if (!ended_.empty()) {
        std::lock_guard<std::mutex> guard(lock_);
        endedShared_.insert(endedShared_.end(), ended_.begin(), ended_.end());
        ended_.clear();
    }
}

// The gain of each frame of a block: it glides toward the volume last set. A
// sound that was silent in the previous block starts right at its volume.
void Mixer::GlideGains(Sound& s, int32_t frames)
{
    // A sound silent in the previous block skips the glide and starts at its target.
    if (!s.sounding) {
        s.gain = s.target;
        s.rampLeft = 0;
    }
    int32_t i = 0;
    for (; i < frames && s.rampLeft > 0; ++i) {
        // The last ramp frame is set to the target itself, so accumulated float steps cannot miss
        // it.
        s.gain = --s.rampLeft == 0 ? s.target : s.gain + s.step;
        gains_[i] = s.gain;
    }
    // The remaining frames of the block hold the current gain.
    std::fill(gains_ + i, gains_ + frames, s.gain);
}

// One block of one sound: every playing voice adds its frames at the gain.
void Mixer::MixSound(int32_t id, Sound& s, float* out, int32_t frames)
{
    bool any = std::any_of(s.voices.begin(), s.voices.end(), [](const MixVoice& v) { return v.Active(); });
    if (!any) {
        s.sounding = false;
        return;
    }
    GlideGains(s, frames);
    for (size_t k = 0; k < s.voices.size(); ++k) {
        MixVoice& v = s.voices[k];
        if (!v.Active())
            continue;
        int32_t got = v.Render(*s.data, s.loopFrame, voiceBuffer_, frames);
        // A short render adds only the frames it produced.
        for (int32_t i = 0; i < got; ++i) {
            out[2 * i] += voiceBuffer_[2 * i] * gains_[i];
            out[2 * i + 1] += voiceBuffer_[2 * i + 1] * gains_[i];
        }
        // A voice that went inactive during this render ended by itself; its serial lets the game
        // tell this play from earlier ones.
        if (!v.Active())
            ended_.push_back(VoiceEnd{id, static_cast<int32_t>(k), v.Serial()});
    }
    s.sounding = true;
}
