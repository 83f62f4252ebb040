// One movie file, decoded on demand: the picture for a position in
// milliseconds as RGBA at the video's own size. The file is read through the
// stream layer, so movies packed into archives play like loose ones. Only
// the first video stream is decoded; audio is ignored.
//
// Pictures are decoded on the calling thread when they are asked for:
// moving forward decodes on from the last picture, moving back seeks to the
// keyframe before the position and decodes forward from there. Only the
// picture shown and the one after it are held, never the whole movie.
#pragma once

#include <cstdint>
#include <memory>

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Opens the movie and decodes its first picture. False when the file is
    // missing or holds no video this decoder can show.
    bool Open(const char* path);

    int32_t Width() const;
    int32_t Height() const;
    // Length of the movie in ms; 0 when the file does not tell it.
    int32_t DurationMs() const;

    // The picture on screen at ms (width * height * 4 bytes, rows top down):
    // the last one that starts at or before ms; the first one before it, and
    // the last one from the end on. Valid until the next call.
    const uint8_t* FrameAt(int32_t ms);
    // The start in ms of the picture FrameAt gave last.
    int64_t FrameMs() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
