// PNG images decoded ahead on worker threads. The game names the images it
// will load first; while the window and the device start, workers decode
// them, and the image loader takes each one's pixels instead of decoding it
// itself. The workers read the files through the stream layer (which takes
// one thread at a time); the pixels move back to the caller's thread, which
// makes the textures later.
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
// The decoded pixels of the image at this cache key, waited for if still
// being decoded; false (and nothing moved) when the key was not requested,
// was taken already or its file did not decode.
bool ImagePrefetchTake(const std::string& key, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba);
// Waits for the workers and drops what was not taken.
void ImagePrefetchStop();
