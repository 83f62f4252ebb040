// Sound effects and music: handles, the game thread's view of what plays, and
// the queue of commands that reaches the mixer once per main-loop pass.
#include "archive/stream.h"
#include "platform/core/audio_device.h"
#include "platform/core/backend.h"
#include "platform/core/kit_state.h"
#include "platform/core/mixer.h"
#include "platform/core/snd_kit.h"
#include "platform/core/startup_trace.h"
#include "platform/core/sound_decode.h"
#include "platform/core/trace.h"
#include "platform/kit.h"

#include <algorithm>
#include <thread>

namespace {

constexpr int32_t kMaxVoices = 16;

Mixer gMixer;
AudioDevice* gDevice = nullptr;
// A real device opens on a thread of its own while the window opens; it is
// in place before anything reads or feeds it.
std::thread gOpening;
AudioDevice* gOpened = nullptr;
std::vector<MixCommand> gFrameCommands;  // this frame's, handed over at the next pass
std::vector<VoiceEnd> gEnded;
uint32_t gNextSerial = 0;
uint64_t gPlayCount = 0;

void Queue(MixCommand command)
{
    gFrameCommands.push_back(std::move(command));
}

// The voice a play from the start takes: a free one, else the one that
// started longest ago (that play starts over).
int32_t VoiceForNewPlay(const KitSound& s)
{
    int32_t oldest = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(s.voices.size()); ++i) {
        if (!s.voices[i].playing)
            return i;
        if (s.voices[i].startedAt < s.voices[oldest].startedAt)
            oldest = i;
    }
    return oldest;
}

void MarkEnded(const VoiceEnd& end)
{
    KitSound* s = gKit.sounds.Find(end.sound);
    if (!s || end.voice < 0 || end.voice >= static_cast<int32_t>(s->voices.size()))
        return;
    KitSoundVoice& v = s->voices[end.voice];
    if (v.serial == end.serial)  // not restarted since
        v.playing = false;
}

void FinishOpening()
{
    if (!gOpening.joinable())
        return;
    gOpening.join();
    gDevice = gOpened;
    gOpened = nullptr;
    StartupTraceMark("sound-ready");
}

}  // namespace

Mixer& KitMixer()
{
    return gMixer;
}

AudioDevice* KitAudioDevice()
{
    FinishOpening();
    return gDevice;
}

void SndOpenDevice()
{
    if (gDevice || gOpening.joinable())
        return;
    bool headless = KitBackend().Headless();
    // A process that ends (exit() from any thread) with the device still
    // opening or open: the opener is joined and the device closed first, so
    // that no joinable thread is destroyed and the mixer is not destroyed
    // under the device's thread. Made after the backend the opener asks, so
    // done before that goes; the devices themselves are never destroyed.
    static struct CloseAtExit {
        ~CloseAtExit() { SndCloseDevice(); }
    } closeAtExit;
    if (headless)
        gDevice = &KitOpenAudioDevice(gMixer);
    else
        gOpening = std::thread([] {
            gOpened = &KitOpenAudioDevice(gMixer);
            KitEndDeviceThread();
        });
}

void SndCloseDevice()
{
    FinishOpening();
    if (gDevice)
        gDevice->Close();
    gDevice = nullptr;
    gMixer.Reset();
    gFrameCommands.clear();
    gEnded.clear();
}

void SndBeginPass()
{
    FinishOpening();
    gMixer.Submit(gFrameCommands);
    if (gDevice)
        gDevice->OnPass(KitBackend().NowMs());
    gMixer.TakeEnded(gEnded);
    for (const VoiceEnd& end : gEnded)
        MarkEnded(end);
    gEnded.clear();
}

bool SndRelease(int32_t handle)
{
    if (!gKit.sounds.Erase(handle))
        return false;
    MixCommand c;
    c.op = MixCommand::Op::Remove;
    c.sound = handle;
    Queue(std::move(c));
    return true;
}

int32_t SndLoad(const char* path, int32_t bufferCount, int32_t handleHint)
{
    int32_t result = -1;
    std::vector<uint8_t> bytes;
    std::string error;
    std::shared_ptr<const SoundData> data;
    if (path && StreamReadAll(path, bytes))
        data = DecodeSound(std::move(bytes), error);
    if (data) {
        KitSound sound;
        sound.voices.resize(static_cast<size_t>(std::clamp(bufferCount, 1, kMaxVoices)));
        sound.music = data->format == SoundData::Format::Vorbis;
        int32_t voices = static_cast<int32_t>(sound.voices.size());
        result = gKit.sounds.Add(gKit.space, std::move(sound));
        if (result > 0) {
            MixCommand c;
            c.op = MixCommand::Op::Add;
            c.sound = result;
            c.voice = voices;
            c.data = std::move(data);
            Queue(std::move(c));
        }
    }
    KitTraceAdd(KitOp::SndLoad, result, {double(bufferCount), double(handleHint)}, path);
    return result;
}

// Once (1, and the unused blocking type 2) or looped (3). From the start:
// a new play on a free voice, or the oldest one restarted. Otherwise the
// last play's voice continues from where it stopped.
int32_t SndPlay(int32_t handle, int32_t playType, int32_t fromStart)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s) {
        int32_t voice = fromStart ? VoiceForNewPlay(*s) : s->current;
        KitSoundVoice& v = s->voices[voice];
        v.playing = true;
        v.serial = ++gNextSerial;
        v.startedAt = ++gPlayCount;
        s->current = voice;
        MixCommand c;
        c.op = MixCommand::Op::Play;
        c.sound = handle;
        c.voice = voice;
        c.serial = v.serial;
        c.loop = playType == KitPlayLoop;
        c.fromStart = fromStart != 0;
        Queue(std::move(c));
    }
    KitTraceAdd(KitOp::SndPlay, s ? 0 : -1, {double(handle), double(playType), double(fromStart)});
    return s ? 0 : -1;
}

// Stops every voice of the sound; each keeps its position.
int32_t SndStop(int32_t handle)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s) {
        for (KitSoundVoice& v : s->voices)
            v.playing = false;
        MixCommand c;
        c.op = MixCommand::Op::Stop;
        c.sound = handle;
        Queue(std::move(c));
    }
    KitTraceAdd(KitOp::SndStop, s ? 0 : -1, {double(handle)});
    return s ? 0 : -1;
}

int32_t SndIsPlaying(int32_t handle)
{
    const KitSound* s = gKit.sounds.Find(handle);
    if (!s)
        return 0;
    return std::any_of(s->voices.begin(), s->voices.end(),
                       [](const KitSoundVoice& v) { return v.playing; })
               ? 1
               : 0;
}

// Applies to the playing voices and to later plays. Out-of-range volumes
// (a failed settings read gives -1) clamp to 0..255.
int32_t SndSetVolume(int32_t handle, int32_t volume)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s) {
        s->volume = ClampByte(volume);
        MixCommand c;
        c.op = MixCommand::Op::SetVolume;
        c.sound = handle;
        c.value = s->volume;
        Queue(std::move(c));
    }
    KitTraceAdd(KitOp::SndSetVolume, s ? 0 : -1, {double(handle), double(volume)});
    return s ? 0 : -1;
}

int32_t SndSetLoopPosition(int32_t handle, int32_t ms)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s) {
        s->loopMs = std::max(ms, 0);
        MixCommand c;
        c.op = MixCommand::Op::SetLoop;
        c.sound = handle;
        c.value = s->loopMs;
        Queue(std::move(c));
    }
    KitTraceAdd(KitOp::SndSetLoopPosition, s ? 0 : -1, {double(handle), double(ms)});
    return s ? 0 : -1;
}
