/*
 * Builds a PackNode tree from a directory by recursion. Each node gets its name and its stat
 * times. Directories get one child per entry, and anything else gets its whole contents as data.
 * Any stat or read failure throws runtime_error and abandons the whole tree.
 */
#include "tools/archive_pack/archive_writer.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

void ReadTimes(const fs::path& p, PackNode& node)
{
    struct stat st {};
    if (stat(p.c_str(), &st) != 0)
        throw std::runtime_error("cannot stat " + p.string());
    // st_mtime and st_atime are time_t values in whole seconds.
    node.writeTime = st.st_mtime;
    node.accessTime = st.st_atime;
}

PackNode ReadNode(const fs::path& p)
{
    PackNode node;
    node.name = p.filename().string();
    ReadTimes(p, node);
    if (fs::is_directory(p)) {
        node.directory = true;
        // Children come in directory_iterator order, which the standard leaves unspecified, so the
        // order of siblings follows the filesystem.
        for (const fs::directory_entry& e : fs::directory_iterator(p))
            node.children.push_back(ReadNode(e.path()));
        return node;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + p.string());
    node.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return node;
}

}  // namespace

PackNode ReadDirectoryTree(const std::string& path)
{
    if (!fs::is_directory(path))
        throw std::runtime_error(path + " is not a directory");
    return ReadNode(fs::path(path));
}
