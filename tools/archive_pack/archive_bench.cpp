// velmoria-archive-bench: speed of LzEncode and LzDecode, and of reading a
// data set from an archive against reading it from loose files.
//
//   velmoria-archive-bench [DIR]   DIR: also time packing that directory
#include "archive/archive_routing.h"
#include "archive/lz_decode.h"
#include "tools/archive_pack/archive_writer.h"
#include "tools/archive_pack/lz_encode.h"

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Converts a steady_clock interval to floating seconds for the MB/s and millisecond figures.
double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Text: CSV-like lines of words and numbers.
std::vector<uint8_t> TextData(size_t size, uint32_t seed)
{
    // The generator is seeded, so every run benchmarks the same bytes; whole lines are appended
    // until size is reached, then the result is cut to exactly size, possibly mid-line.
    static const char* words[] = {"bullet", "laser", "spell", "card", "boss", "stage", "graze", "bomb"};
    std::mt19937 rng(seed);
    std::vector<uint8_t> out;
    while (out.size() < size) {
        std::string line = std::string(words[rng() % 8]) + "," + std::to_string(rng() % 1000) + "," +
                           words[rng() % 8] + "\r\n";
        out.insert(out.end(), line.begin(), line.end());
    }
    out.resize(size);
    return out;
}

// PNG-like: sprite sheets (flat colours, outlines, gradients) through zlib,
// as an image file holds them.
std::vector<uint8_t> PngLikeData(size_t size, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint8_t> out;
    while (out.size() < size) {
        const int w = 256, h = 256;
        std::vector<uint8_t> pixels(w * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &pixels[(y * w + x) * 4];
                // A checkerboard of 32-pixel squares: inside squares carry smooth gradients and
                // full alpha, outside ones low random noise and zero alpha, giving zlib both easy
                // and noisy stretches.
                bool inside = ((x / 32 + y / 32) % 2) == 0;
                p[0] = inside ? uint8_t(x) : uint8_t(rng() % 8);
                p[1] = inside ? uint8_t(y) : uint8_t(rng() % 8);
                p[2] = uint8_t((x * y) >> 8);
                p[3] = inside ? 255 : 0;
            }
        // compressBound gives the worst-case output size; compress2 lowers n to the actual length,
        // so only n bytes are appended.
        uLongf n = compressBound(pixels.size());
        std::vector<uint8_t> z(n);
        compress2(z.data(), &n, pixels.data(), pixels.size(), 6);
        out.insert(out.end(), z.begin(), z.begin() + n);
    }
    out.resize(size);
    return out;
}

// Times one encode, then the best of ten decodes into a buffer of the original size, and prints
// the ratio, both throughputs and WRONG when the round trip differs from the input.
void BenchCodec(const char* name, const std::vector<uint8_t>& data)
{
    auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> block = LzEncode(data.data(), data.size());
    double encode = Seconds(std::chrono::steady_clock::now() - start);
    std::vector<uint8_t> out(data.size());
    // The minimum over ten runs keeps scheduling and cold-cache noise out of the decode figure.
    double best = 1e9;
    for (int i = 0; i < 10; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        LzDecode(block.data(), block.size(), out.data(), out.size());
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - t0));
    }
    // The percentage is packed over original size: 4 MiB (4.19 MB) packed to 1 MB prints 23.8%.
    std::printf("%-9s %5.1f MB -> packed %5.1f%%: LzEncode %5.1f MB/s, LzDecode %7.0f MB/s (output)%s\n", name,
                data.size() / 1e6, 100.0 * block.size() / data.size(), data.size() / 1e6 / encode,
                data.size() / 1e6 / best, out == data ? "" : " WRONG");
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Reads every file of the set through the stream table; seconds.
double ReadSet(const std::vector<std::string>& paths)
{
    auto t0 = std::chrono::steady_clock::now();
    std::vector<uint8_t> bytes;
    for (const std::string& p : paths)
        if (!StreamReadAll(p.c_str(), bytes))
            std::printf("missing %s\n", p.c_str());
    return Seconds(std::chrono::steady_clock::now() - t0);
}

void BenchLoads()
{
    // A per-process directory under the system temp path keeps parallel runs apart; it becomes the
    // working directory because the set's paths are relative.
    fs::path root = fs::temp_directory_path() / ("velmoria-bench-" + std::to_string(getpid()));
    fs::create_directories(root);
    fs::current_path(root);
    std::vector<std::string> paths;
    // Six hundred files cycle over three folders: each i with i % 3 == 2 is text named .wav, the
    // rest PNG-like; sizes grow with i, so file 0 is 30000 bytes and file 2 is 20020.
    for (int i = 0; i < 600; ++i) {
        std::string dir = i % 3 == 0 ? "img/system/" : i % 3 == 1 ? "img/stage/" : "se/";
        std::string name = "GameData/" + dir + "File" + std::to_string(i) + (i % 3 == 2 ? ".wav" : ".png");
        WriteFile(name, i % 3 == 2 ? TextData(20000 + i * 10, i) : PngLikeData(30000 + i * 50, i));
        paths.push_back(name);
    }
    // Routing starts before any timing and the archive is written only after the loose rounds, so
    // the two sets of five rounds differ only in whether GameData.dat exists.
    SetArchiveExtension("dat");
    InitArchiveRouting();
    double loose = 1e9, packed = 1e9;
    for (int round = 0; round < 5; ++round)
        loose = std::min(loose, ReadSet(paths));
    PackOptions o;
    // The children of GameData become the archive's root directory, so the archived names match
    // the paths below it.
    std::vector<uint8_t> archive = PackArchive(ReadDirectoryTree("GameData"), o);
    WriteFile(root / "GameData.dat", archive);
    for (int round = 0; round < 5; ++round)
        packed = std::min(packed, ReadSet(paths));
    EndArchiveRouting();
    std::printf("Reading %zu files: loose %.1f ms, from GameData.dat %.1f ms (archive / loose = %.2f)\n",
                paths.size(), loose * 1e3, packed * 1e3, packed / loose);
    // The working directory is left first, because root is the working directory and is about to
    // be removed.
    fs::current_path("/");
    fs::remove_all(root);
}

// Packs a directory as velmoria-pack does.
void BenchPack(const std::string& dir)
{
    // The unpacked total is summed with an explicit stack over every node of the tree, so deep
    // directories need no recursion.
    PackNode tree = ReadDirectoryTree(dir);
    size_t bytes = 0;
    std::vector<const PackNode*> pending{&tree};
    while (!pending.empty()) {
        const PackNode* node = pending.back();
        pending.pop_back();
        bytes += node->data.size();
        for (const PackNode& c : node->children)
            pending.push_back(&c);
    }
    // Only PackArchive is timed; reading the directory from disk happens before the clock starts.
    auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> archive = PackArchive(tree, PackOptions{});
    double seconds = Seconds(std::chrono::steady_clock::now() - start);
    std::printf("Packing %s: %.1f MB -> %.1f MB (%.1f%%) in %.2f s\n", dir.c_str(), bytes / 1e6, archive.size() / 1e6,
                100.0 * archive.size() / bytes, seconds);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        BenchPack(argv[1]);
    // Each data kind is 4 << 20 bytes, that is 4 MiB.
    BenchCodec("text", TextData(4 << 20, 1));
    BenchCodec("png-like", PngLikeData(4 << 20, 2));
    std::vector<uint8_t> sprites(4 << 20);
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i] = (i / 4096) % 3 == 0 ? uint8_t(i % 64 < 40 ? 0 : i) : uint8_t(i >> 10);
    BenchCodec("raw-rgba", sprites);
    // Runs last because it changes the working directory and leaves it at /.
    BenchLoads();
    return 0;
}
