// Movie decoding cost: one second of a 640x480 stand-in movie drawn at 60
// frames a second (every picture decoded and converted to RGBA once), the
// rewind of a looping stage background, and the worst seek (just before a
// keyframe). Usage: movie_bench [rounds]
#include "platform/core/movie_decoder.h"
#include "tools/movie_synth.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Round {
    double open = 0, second = 0, rewind = 0, worstSeek = 0;
};

Round RunRound(const std::string& path, int& pictures)
{
    Round r;
    MovieDecoder movie;
    auto t = Clock::now();
    if (!movie.Open(path.c_str())) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::exit(1);
    }
    r.open = MsSince(t);

    // 60 draws, each asking for the picture at its time.
    pictures = 0;
    int64_t last = -1;
    t = Clock::now();
    for (int draw = 0; draw < 60; ++draw) {
        movie.FrameAt(draw * 1000 / 60);
        pictures += movie.FrameMs() != last;
        last = movie.FrameMs();
    }
    r.second = MsSince(t);

    t = Clock::now();
    movie.FrameAt(0);
    r.rewind = MsSince(t);

    // Keyframes every 30 pictures (1 s): 966 ms needs the 29 pictures before it.
    movie.FrameAt(1500);
    t = Clock::now();
    movie.FrameAt(966);
    r.worstSeek = MsSince(t);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    auto dir = std::filesystem::temp_directory_path() / "velmoria_movie_bench";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "bench.wmv").string();

    MovieSynthSpec settings;  // 640x480, 30 pictures a second, a keyframe each second
    settings.lengthMs = 2000;
    std::string error;
    if (!WriteSynthMovie(path, settings, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    std::vector<double> open, second, rewind, worstSeek;
    int pictures = 0;
    for (int i = 0; i < rounds; ++i) {
        Round r = RunRound(path, pictures);
        open.push_back(r.open);
        second.push_back(r.second);
        rewind.push_back(r.rewind);
        worstSeek.push_back(r.worstSeek);
    }
    std::filesystem::remove_all(dir);

    std::printf("640x480 wmv2, median of %d rounds\n", rounds);
    std::printf("  open and first picture:       %7.2f ms\n", Median(open));
    std::printf("  one second at 60 draws:       %7.2f ms (%d pictures, %.2f ms each)\n",
                Median(second), pictures, Median(second) / std::max(pictures, 1));
    std::printf("  rewind to 0:                  %7.2f ms\n", Median(rewind));
    std::printf("  seek back to 966 ms:          %7.2f ms\n", Median(worstSeek));
    return 0;
}
