#include "platform/null/null_audio.h"

#include "platform/core/mixer.h"

#include <algorithm>

bool NullAudioDevice::Open(Mixer& mixer)
{
    mixer_ = &mixer;
    lastMs_ = -1;
    return true;
}

void NullAudioDevice::Close()
{
    mixer_ = nullptr;
}

void NullAudioDevice::OnPass(int64_t nowMs)
{
    if (!mixer_)
        return;
    if (lastMs_ < 0 || nowMs < lastMs_)
        lastMs_ = nowMs;
    int64_t from = std::max(lastMs_, nowMs - kMaxPassMs);
    // Whole frames between the two times, so no frame is lost to rounding.
    int64_t frames = nowMs * kMixRate / 1000 - from * kMixRate / 1000;
    lastMs_ = nowMs;
    if (frames <= 0)
        return;
    scratch_.resize(static_cast<size_t>(frames) * 2);
    mixer_->Mix(scratch_.data(), static_cast<int32_t>(frames));
}

std::vector<float> NullAudioDevice::Pull(int32_t frames)
{
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2);
    if (mixer_ && frames > 0)
        mixer_->Mix(out.data(), frames);
    return out;
}

NullAudioDevice& TheNullAudioDevice()
{
    // Never destroyed: the sound kit closes it at exit (platform/core/snd.cpp).
    static NullAudioDevice& device = *new NullAudioDevice;
    return device;
}
