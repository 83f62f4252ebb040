// PNG images decoded ahead on worker threads. The game names the images it
// will load first; while the window and the device start, a reader reads
// their files and sizes in order and workers decode them (one core is left
// to the game's thread), and the image loader takes each one's size and,
// later, its pixels instead of decoding it itself. The files are read
// through the stream layer (which takes one thread at a time); the pixels
// move back to the caller's thread, which makes the textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PrefetchImage {
    std::string key;  // as the texture cache keys the path
    std::string path;
};
// Remembers the images until the prefetch starts; a later call replaces
// them.
void ImagePrefetchRequest(std::vector<PrefetchImage> images);
// Starts the workers reading and decoding the requested files; nothing when
// no paths were requested. Called once the archive layer can read.
void ImagePrefetchStart();
// The size of the image at this cache key, waited for if its file is not
// read yet; false when the key was not requested or its file cannot be read
// as a PNG.
bool ImagePrefetchSize(const std::string& key, int32_t& width, int32_t& height);
// Whether taking the image would not wait (decoded, failed, taken or never
// requested).
bool ImagePrefetchDecoded(const std::string& key);
// The decoded pixels of the image at this cache key, waited for if still
// being decoded; false (and nothing moved) when the key was not requested,
// was taken already or its file did not decode.
bool ImagePrefetchTake(const std::string& key, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba);
// Waits for the workers and drops what was not taken.
void ImagePrefetchStop();
