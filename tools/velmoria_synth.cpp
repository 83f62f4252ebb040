// velmoria-synth MANIFEST OUTDIR: writes the stand-in music listed in the
// manifest (assets/music.csv) under OUTDIR.
#include "tools/music_manifest.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmoria-synth MANIFEST OUTDIR\n");
        return 2;
    }
    std::vector<MusicTrack> tracks;
    std::string error;
    if (!ReadMusicManifest(argv[1], tracks, error) || !WriteStandInMusic(tracks, argv[2], error)) {
        std::fprintf(stderr, "velmoria-synth: %s\n", error.c_str());
        return 1;
    }
    std::printf("velmoria-synth: %zu music files in %s\n", tracks.size(), argv[2]);
    return 0;
}
