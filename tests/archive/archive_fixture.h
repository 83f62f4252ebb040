// Small archive trees for the tests, packed with the packer.
#pragma once

#include "tools/archive_pack/archive_writer.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

PackNode FileNode(const std::string& name, const std::string& content);
PackNode FileNode(const std::string& name, const std::vector<uint8_t>& content);
PackNode DirNode(const std::string& name, std::initializer_list<PackNode> children);

// Bytes that compress: text-like lines with repeats.
std::vector<uint8_t> TextLike(size_t size, uint32_t seed);
// Bytes that barely compress: noise with short repeats, like image data.
std::vector<uint8_t> NoiseLike(size_t size, uint32_t seed);

// The tree most reader tests use:
//   Readme.txt, img/ (Item03.png packed, a.b.png, big.bin), se/Hit.wav, empty/
PackNode SampleTree();

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);
std::vector<uint8_t> Bytes(const std::string& text);
std::string Text(const std::vector<uint8_t>& bytes);
