// Sound effects and music handles.
#include "archive/stream.h"
#include "platform/core/kit_state.h"
#include "platform/core/trace.h"
#include "platform/fs.h"
#include "platform/kit.h"

#include <cctype>

namespace {

bool HasOggExtension(const char* path)
{
    std::string p = FsNormalizePath(path);
    if (p.size() < 4)
        return false;
    std::string ext = p.substr(p.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ogg";
}

}  // namespace

int32_t SndLoad(const char* path, int32_t bufferCount, int32_t handleHint)
{
    KitSound sound;
    int32_t result = -1;
    if (path && StreamReadAll(path, sound.data)) {
        sound.music = HasOggExtension(path);
        result = gKit.sounds.Add(gKit.space, std::move(sound));
    }
    KitTraceAdd(KitOp::SndLoad, result, {double(bufferCount), double(handleHint)}, path);
    return result;
}

int32_t SndPlay(int32_t handle, int32_t playType, int32_t fromStart)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s) {
        s->looping = playType == KitPlayLoop;
        // Without a mixer a one-shot effect is over as soon as it starts.
        s->playing = s->looping;
    }
    KitTraceAdd(KitOp::SndPlay, s ? 0 : -1, {double(handle), double(playType), double(fromStart)});
    return s ? 0 : -1;
}

int32_t SndStop(int32_t handle)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s)
        s->playing = false;
    KitTraceAdd(KitOp::SndStop, s ? 0 : -1, {double(handle)});
    return s ? 0 : -1;
}

int32_t SndIsPlaying(int32_t handle)
{
    KitSound* s = gKit.sounds.Find(handle);
    return (s && s->playing) ? 1 : 0;
}

int32_t SndSetVolume(int32_t handle, int32_t volume)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s)
        s->volume = ClampByte(volume);
    KitTraceAdd(KitOp::SndSetVolume, s ? 0 : -1, {double(handle), double(volume)});
    return s ? 0 : -1;
}

int32_t SndSetLoopPosition(int32_t handle, int32_t ms)
{
    KitSound* s = gKit.sounds.Find(handle);
    if (s)
        s->loopMs = ms < 0 ? 0 : ms;
    KitTraceAdd(KitOp::SndSetLoopPosition, s ? 0 : -1, {double(handle), double(ms)});
    return s ? 0 : -1;
}
