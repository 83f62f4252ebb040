// An Ogg Vorbis stream decoded from a file held in memory.
#pragma once

// Without this the header defines callback tables every includer would carry.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>

// True when the bytes start with an Ogg page.
bool IsOgg(const uint8_t* data, size_t size);

class VorbisStream {
public:
    VorbisStream() = default;
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Opens the file in memory, which must outlive the stream. False when the
    // bytes are not a readable Vorbis stream.
    bool Open(const uint8_t* data, size_t size);

    int32_t Rate() const { return rate_; }
    int32_t Channels() const { return channels_; }
    // Length in frames, or -1 when the stream does not tell.
    int64_t Frames() const { return frames_; }

    // Decodes up to maxFrames frames as interleaved stereo (mono is doubled).
    // Returns the frames decoded, 0 at the end of the stream, -1 when the
    // stream is damaged past recovery.
    int32_t Read(float* stereo, int32_t maxFrames);
    // Moves to the frame (sample-exact). False when the stream cannot seek there.
    bool Seek(int64_t frame);
    // The frame the next Read starts at.
    int64_t Tell();

private:
    struct Memory {
        const uint8_t* data = nullptr;
        size_t size = 0;
        size_t pos = 0;
    };

    static size_t ReadMemory(void* dst, size_t size, size_t count, void* source);
    static int SeekMemory(void* source, ogg_int64_t offset, int whence);
    static long TellMemory(void* source);

    Memory memory_;
    OggVorbis_File file_{};
    bool open_ = false;
    int32_t rate_ = 0;
    int32_t channels_ = 0;
    int64_t frames_ = -1;
};
