// A movie opened ahead on a worker thread. Opening a movie (reading its
// container, starting its decoder, decoding its first picture) takes tens
// of milliseconds; the game names the movie a play will load as the play
// starts, a worker opens it meanwhile, and the image loader takes the opened
// decoder instead of opening the file itself. One movie at a time: a new
// request drops the one before once its worker is done.
#pragma once

#include "platform/core/movie_decoder.h"

#include <memory>
#include <string>

// Starts opening the movie at path (key: the loader's upper-case path).
// Nothing when that movie is already being opened or waits to be taken.
void MoviePrefetchRequest(const std::string& key, const std::string& path);
// The decoder opened for this key, waited for if its worker is still at it;
// nullptr when no movie of this key was asked for or it did not open.
std::unique_ptr<MovieDecoder> MoviePrefetchTake(const std::string& key);
// The key of the movie asked for and not taken yet, or "".
std::string MoviePrefetchPending();
// Waits for the worker and drops what it opened.
void MoviePrefetchStop();
// Loads the movie module on a worker thread, the first call of a process
// only; wait: return once it is loaded.
void MoviePrefetchModule(bool wait);
