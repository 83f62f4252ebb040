// The game's side of a movie: a decoder of the movie module, which is loaded
// with the first movie opened.
#include "platform/core/movie_decoder.h"

#include "platform/core/movie_module_loader.h"
#include "platform/movie/movie_module.h"

struct MovieDecoder::Impl {
    const MovieModuleCalls* calls = nullptr;
    MovieModuleDecoder* movie = nullptr;  // null until a movie is open

    ~Impl()
    {
        if (movie)
            calls->close(movie);
    }
};

MovieDecoder::MovieDecoder() : impl_(std::make_unique<Impl>()) {}
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::Open(const char* path)
{
    impl_ = std::make_unique<Impl>();
    const MovieModuleCalls* calls = MovieModule();
    if (!calls || !path)
        return false;
    impl_->calls = calls;
    impl_->movie = calls->open(path);
    return impl_->movie != nullptr;
}

int32_t MovieDecoder::Width() const { return impl_->movie ? impl_->calls->width(impl_->movie) : 0; }
int32_t MovieDecoder::Height() const { return impl_->movie ? impl_->calls->height(impl_->movie) : 0; }
int32_t MovieDecoder::DurationMs() const { return impl_->movie ? impl_->calls->durationMs(impl_->movie) : 0; }
int64_t MovieDecoder::FrameMs() const { return impl_->movie ? impl_->calls->frameMs(impl_->movie) : 0; }

const uint8_t* MovieDecoder::FrameAt(int32_t ms)
{
    return impl_->movie ? impl_->calls->frameAt(impl_->movie, ms) : nullptr;
}
