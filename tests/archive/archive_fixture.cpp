/*
 * Builds in-memory archive trees for the tests and moves bytes between files, strings and vectors.
 * FileNode and DirNode make PackNode leaves and directories with a fixed timestamp, and TextLike
 * and NoiseLike make seeded filler of a given size that compresses well or poorly. SampleTree
 * combines them into the tree the reader tests pack with PackArchive. A seed always gives the same
 * bytes, so a test can rebuild a file's expected contents from its size and seed.
 */
#include "tests/archive/archive_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

PackNode FileNode(const std::string& name, const std::string& content)
{
    // Converts the text to bytes and defers to the vector overload, so both overloads set the same
    // timestamps.
    return FileNode(name, Bytes(content));
}

PackNode FileNode(const std::string& name, const std::vector<uint8_t>& content)
{
    PackNode n;
    n.name = name;
    n.data = content;
    n.writeTime = 1700000000;  // 2023-11-14 22:13:20 UTC
    n.accessTime = 1700000000;
    return n;
}

PackNode DirNode(const std::string& name, std::initializer_list<PackNode> children)
{
    PackNode n;
    n.name = name;
    n.directory = true;
    n.children = children;
    // Unlike files, directories leave accessTime at PackNode's default.
    n.writeTime = 1700000000;
    return n;
}

std::vector<uint8_t> TextLike(size_t size, uint32_t seed)
{
    static const char* words[] = {"bullet", "laser", "spell", "card", "boss", "stage", "graze",
                                  "bomb", "player", "item", ",", "\n", "0", "128", "255"};
    std::mt19937 rng(seed);
    std::vector<uint8_t> out;
    while (out.size() < size) {
        // 15 is the size of words; each pick appends the word and then a space.
        const char* w = words[rng() % 15];
        out.insert(out.end(), w, w + std::char_traits<char>::length(w));
        out.push_back(' ');
    }
    // The loop can overshoot by up to one word and a space; resize cuts that tail, so the result
    // may end mid-word.
    out.resize(size);
    return out;
}

std::vector<uint8_t> NoiseLike(size_t size, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint8_t> out(size);
    for (size_t i = 0; i < size; ++i)
        out[i] = (i >= 64 && rng() % 4 == 0) ? out[i - 4 * (1 + rng() % 16)] : static_cast<uint8_t>(rng());
    return out;
}

PackNode SampleTree()
{
    return DirNode("", {
        FileNode("Readme.txt", "stored plainly"),
        DirNode("img", {
            FileNode("Item03.png", TextLike(5000, 1)),
            FileNode("a.b.png", "two dots"),
            FileNode("big.bin", NoiseLike(70000, 2)),
        }),
        DirNode("se", {FileNode("Hit.wav", TextLike(300, 3))}),
        DirNode("empty", {}),
    });
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::path p(path);
    // Missing parent folders are created first; trunc then replaces any earlier contents of the
    // file.
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
