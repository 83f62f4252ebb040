/*
 * Plays an Ogg Vorbis file straight from a memory buffer by giving vorbisfile read, seek and tell
 * callbacks over a Memory cursor. Open must succeed before Read, Seek and Tell do anything; it
 * records the rate, channel count and length once. Read turns each decoded block into interleaved
 * stereo, and the destructor releases the decoder only after a successful Open.
 */
#include "platform/core/vorbis_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Holes (lost pages) the decoder may skip in a row before we give up.
constexpr int kMaxHoles = 16;
}  // namespace

bool IsOgg(const uint8_t* data, size_t size)
{
    return size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

VorbisStream::~VorbisStream()
{
    if (open_)
        ov_clear(&file_);
}

size_t VorbisStream::ReadMemory(void* dst, size_t size, size_t count, void* source)
{
    auto* m = static_cast<Memory*>(source);
    // Size 0 returns before the division below. Only whole items are copied: size 4 and count 10
    // with 9 bytes left copy 2 items, 8 bytes.
    if (size == 0)
        return 0;
    size_t items = std::min(count, (m->size - m->pos) / size);
    std::memcpy(dst, m->data + m->pos, items * size);
    m->pos += items * size;
    return items;
}

int VorbisStream::SeekMemory(void* source, ogg_int64_t offset, int whence)
{
    auto* m = static_cast<Memory*>(source);
    // Any whence other than SEEK_SET or SEEK_CUR counts from the end. A target outside 0..size
    // fails with -1 and leaves pos unchanged; exactly size is allowed.
    ogg_int64_t base = whence == SEEK_SET ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                            : static_cast<ogg_int64_t>(m->size);
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(m->size))
        return -1;
    m->pos = static_cast<size_t>(target);
    return 0;
}

long VorbisStream::TellMemory(void* source)
{
    return static_cast<long>(static_cast<Memory*>(source)->pos);
}

bool VorbisStream::Open(const uint8_t* data, size_t size)
{
    if (open_ || !IsOgg(data, size))
        return false;
    memory_ = Memory{data, size, 0};
    // There is no close callback because the bytes stay the caller's, and &memory_ is the data
    // source, so reads move this object's own cursor.
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&memory_, &file_, nullptr, 0, callbacks) != 0)
        return false;
    open_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    rate_ = info ? static_cast<int32_t>(info->rate) : 0;
    channels_ = info ? info->channels : 0;
    ogg_int64_t total = ov_pcm_total(&file_, -1);
    frames_ = total >= 0 ? total : -1;
    return true;
}

int32_t VorbisStream::Read(float* stereo, int32_t maxFrames)
{
    if (!open_)
        return -1;
    // At most 17 attempts (holes 0 through 16); a run of holes that long returns -1.
    for (int holes = 0; holes <= kMaxHoles; ++holes) {
        float** pcm = nullptr;
        int link = 0;
        long got = ov_read_float(&file_, &pcm, maxFrames, &link);
        if (got == OV_HOLE)
            continue;
        if (got <= 0)
            return got == 0 ? 0 : -1;
        const vorbis_info* info = ov_info(&file_, link);
        // Channels come from the link that produced this block. With more than two channels only
        // the first two are kept, and stereo must hold 2 * maxFrames floats.
        int channels = info ? info->channels : 1;
        const float* left = pcm[0];
        const float* right = channels > 1 ? pcm[1] : pcm[0];
        for (long i = 0; i < got; ++i) {
            stereo[2 * i] = left[i];
            stereo[2 * i + 1] = right[i];
        }
        return static_cast<int32_t>(got);
    }
    return -1;
}

bool VorbisStream::Seek(int64_t frame)
{
    return open_ && ov_pcm_seek(&file_, frame) == 0;
}

int64_t VorbisStream::Tell()
{
    return open_ ? ov_pcm_tell(&file_) : 0;
}
