// velmoria-moviesynth out.wmv seconds [width height]: writes one stand-in movie.
#include "tools/movie_synth.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The whole argument must parse as a number from 0 to 1000000; the encoder's own 16..4096 and
// evenness checks come later.
bool ParseInt(const char* text, int32_t& out)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 1000000)
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exits with 2 for bad arguments and 1 when the movie cannot be made.
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s out.wmv seconds [width height]\n", argv[0]);
        return 2;
    }
    MovieSynthSpec settings;
    char* end = nullptr;
    double seconds = std::strtod(argv[2], &end);
    // The same range as the movie list; !(seconds > 0.0) also turns away a NaN.
    if (end == argv[2] || *end != '\0' || !(seconds > 0.0) || seconds > 600.0) {
        std::fprintf(stderr, "seconds: a length above 0 and up to 600\n");
        return 2;
    }
    // Rounded to milliseconds: 2.5 seconds gives 2500.
    settings.lengthMs = static_cast<int32_t>(std::lround(seconds * 1000.0));
    // Without width and height, the spec's defaults stay.
    if (argc == 5 && (!ParseInt(argv[3], settings.width) || !ParseInt(argv[4], settings.height))) {
        std::fprintf(stderr, "width and height: whole numbers\n");
        return 2;
    }
    std::string error;
    if (!WriteSynthMovie(argv[1], settings, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
