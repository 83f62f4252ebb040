// Keyboard, pad and the movie clock.
#include "platform/core/kit_state.h"
#include "platform/core/trace.h"
#include "platform/kit.h"

#include <algorithm>
#include <cstring>

int32_t InpGetKeyboardState(uint8_t* keys256)
{
    if (!keys256)
        return -1;
    KitBackend().GetKeyboard(keys256);
    return 0;
}

int32_t InpIsKeyDown(int32_t key)
{
    if (key < 0 || key > 255)
        return 0;
    uint8_t keys[256];
    KitBackend().GetKeyboard(keys);
    return keys[key] ? 1 : 0;
}

int32_t InpGetPadBits(int32_t pad)
{
    return static_cast<int32_t>(KitBackend().GetPadBits(gKit.padDeadZone) & 0xFFFFu);
}

void InpSetPadDeadZone(int32_t pad, double zone)
{
    gKit.padDeadZone = (zone >= 0.0 && zone <= 1.0) ? zone : (zone > 1.0 ? 1.0 : 0.0);
    KitTraceAdd(KitOp::InpSetPadDeadZone, 0, {double(pad), zone});
}

namespace {

KitImage* FindMovie(int32_t handle)
{
    KitImage* image = gKit.images.Find(handle);
    return (image && image->movie) ? image : nullptr;
}

int32_t MoviePosition(const KitImage& m)
{
    if (!m.moviePlaying)
        return m.movieBaseMs;
    int64_t pos = m.movieBaseMs + (KitBackend().NowMs() - m.movieBaseTick);
    if (m.movieLengthMs > 0)
        pos = std::min<int64_t>(pos, m.movieLengthMs);
    return static_cast<int32_t>(pos);
}

}  // namespace

int32_t MovPlay(int32_t movie, int32_t background, int32_t flags)
{
    KitImage* m = FindMovie(movie);
    if (m && !m->moviePlaying) {
        m->moviePlaying = true;
        m->movieBaseTick = KitBackend().NowMs();
    }
    KitTraceAdd(KitOp::MovPlay, m ? 0 : -1, {double(movie), double(background), double(flags)});
    return m ? 0 : -1;
}

int32_t MovPause(int32_t movie, int32_t flags)
{
    KitImage* m = FindMovie(movie);
    if (m && m->moviePlaying) {
        m->movieBaseMs = MoviePosition(*m);
        m->moviePlaying = false;
    }
    KitTraceAdd(KitOp::MovPause, m ? 0 : -1, {double(movie), double(flags)});
    return m ? 0 : -1;
}

int32_t MovSeek(int32_t movie, int32_t ms)
{
    KitImage* m = FindMovie(movie);
    if (m) {
        m->movieBaseMs = std::max(ms, 0);
        m->movieBaseTick = KitBackend().NowMs();
    }
    KitTraceAdd(KitOp::MovSeek, m ? 0 : -1, {double(movie), double(ms)});
    return m ? 0 : -1;
}

int32_t MovTell(int32_t movie)
{
    KitImage* m = FindMovie(movie);
    int32_t pos = m ? MoviePosition(*m) : 0;
    KitTraceAdd(KitOp::MovTell, pos, {double(movie)});
    return pos;
}
