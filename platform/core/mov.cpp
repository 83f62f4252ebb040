// The Mov operations: the millisecond clock of each movie image.
//
// A loaded movie is stopped at 0. While it plays, its position is the
// position at the last start or seek plus the ticks since, held at the
// movie's length (where the picture stays on the last frame). Pausing keeps
// the position; seeking keeps the movie playing or not. The kit never loops
// a movie by itself.
#include "platform/core/mov.h"

#include "platform/core/trace.h"
#include "platform/kit.h"

#include <algorithm>

namespace {

KitImage* FindMovie(int32_t handle)
{
    KitImage* image = gKit.images.Find(handle);
    return (image && image->movie) ? image : nullptr;
}

int64_t Now()
{
    return KitBackend().NowMs();
}

int32_t ClampToLength(const KitImage& m, int64_t ms)
{
    int64_t limit = m.movieLengthMs > 0 ? m.movieLengthMs : INT32_MAX;
    return static_cast<int32_t>(std::clamp<int64_t>(ms, 0, limit));
}

int32_t PositionOf(const KitImage& m)
{
    if (m.movieState != MovieState::Playing)
        return m.movieBaseMs;
    return ClampToLength(m, m.movieBaseMs + (Now() - m.movieBaseTick));
}

}  // namespace

int32_t MovPlay(int32_t movie, int32_t background, int32_t flags)
{
    KitImage* m = FindMovie(movie);
    if (m && m->movieState != MovieState::Playing) {
        m->movieState = MovieState::Playing;
        m->movieBaseTick = Now();
    }
    KitTraceAdd(KitOp::MovPlay, m ? 0 : -1, {double(movie), double(background), double(flags)});
    return m ? 0 : -1;
}

int32_t MovPause(int32_t movie, int32_t flags)
{
    KitImage* m = FindMovie(movie);
    if (m) {
        m->movieBaseMs = PositionOf(*m);
        m->movieState = MovieState::Paused;
    }
    KitTraceAdd(KitOp::MovPause, m ? 0 : -1, {double(movie), double(flags)});
    return m ? 0 : -1;
}

int32_t MovSeek(int32_t movie, int32_t ms)
{
    KitImage* m = FindMovie(movie);
    if (m) {
        m->movieBaseMs = ClampToLength(*m, ms);
        m->movieBaseTick = Now();
    }
    KitTraceAdd(KitOp::MovSeek, m ? 0 : -1, {double(movie), double(ms)});
    return m ? 0 : -1;
}

int32_t MovTell(int32_t movie)
{
    KitImage* m = FindMovie(movie);
    int32_t pos = m ? PositionOf(*m) : 0;
    KitTraceAdd(KitOp::MovTell, pos, {double(movie)});
    return pos;
}

MovieState MovieStateOf(int32_t handle)
{
    const KitImage* m = FindMovie(handle);
    if (!m)
        return MovieState::Stopped;
    bool atEnd = m->movieLengthMs > 0 && PositionOf(*m) >= m->movieLengthMs;
    return (m->movieState == MovieState::Playing && atEnd) ? MovieState::Ended : m->movieState;
}

const uint8_t* MovieFrame(int32_t handle, int32_t& w, int32_t& h, bool& changed)
{
    changed = false;
    const KitImage* m = FindMovie(handle);
    auto it = m ? gKit.movies.find(m->movieKey) : gKit.movies.end();
    if (it == gKit.movies.end() || !it->second.decoder)
        return nullptr;
    KitMovie& movie = it->second;
    const uint8_t* rgba = movie.decoder->FrameAt(PositionOf(*m));
    if (!rgba)
        return nullptr;
    w = m->width;
    h = m->height;
    changed = movie.decoder->FrameMs() != movie.drawnFrameMs;
    movie.drawnFrameMs = movie.decoder->FrameMs();
    return rgba;
}

const uint8_t* MovieFrameForDraw(int32_t handle, int32_t& w, int32_t& h, bool& changed)
{
    changed = false;
    if (!KitBackend().WantsPixels())
        return nullptr;
    return MovieFrame(handle, w, h, changed);
}
