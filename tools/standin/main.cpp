// velmoria-standin [DATA_DIR] [--manifest FILE] [--no-media]
// Builds the stand-in game data (default build/gamedata); --no-media leaves
// out the music and the movies, which take seconds to encode.
#include "tools/standin/standin.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string outDir = "build/gamedata";
    std::string manifest = VELMORIA_STANDIN_MANIFEST;
    StandinOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--manifest") == 0 && i + 1 < argc) {
            manifest = argv[++i];
        } else if (std::strcmp(argv[i], "--no-media") == 0) {
            options.media = false;
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [DATA_DIR] [--manifest FILE] [--no-media]\n", argv[0]);
            return 2;
        } else {
            outDir = argv[i];
        }
    }
    StandinSummary summary;
    std::string error;
    if (!BuildStandinData(outDir, manifest, summary, error, options)) {
        std::fprintf(stderr, "velmoria-standin: %s\n", error.c_str());
        return 1;
    }
    std::printf("velmoria-standin: %s: %zu images, %zu sound effects, %zu fonts, %zu music files, %zu movies\n",
                outDir.c_str(), summary.images, summary.sounds, summary.fonts, summary.music, summary.movies);
    return 0;
}
