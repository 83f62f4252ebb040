// libFuzzer target: an archive's header and tables from outside, opened from
// a file and from memory, then walked, listed and read.
#include "archive/archive.h"
#include "archive/archive_file_stream.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void ReadAll(Archive& archive, const std::string& path)
{
    ArchiveFileStream s;
    if (s.Open(archive, path.c_str(), 0) != 0)
        return;
    uint8_t buffer[4096];
    while (s.Read(buffer, sizeof buffer) > 0) {
    }
    s.Seek(-3, 2);
    s.Read(buffer, 16);
    s.Close();
}

// Lists a directory and reads its files, a few levels deep (tables may loop).
void Walk(Archive& archive, const std::string& dir, int depth)
{
    FileInfo info;
    std::unique_ptr<ArchiveFind> find = Archive::FindFirst(archive, (dir + "*").c_str(), &info);
    if (!find)
        return;
    int listed = 0;
    do {
        std::string name = info.name;
        if (name == "." || name == "..")
            continue;
        if (info.isDirectory && depth < 4)
            Walk(archive, dir + name + "\\", depth + 1);
        else if (!info.isDirectory)
            ReadAll(archive, dir + name);
    } while (++listed < 64 && Archive::FindNext(*find, &info) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> image(data, data + size);
    {
        Archive archive;
        if (archive.OpenFromMemory(image.data(), image.size(), nullptr) == 0)
            Walk(archive, "", 0);
    }
    if (size > 0 && std::memcmp(image.data(), data, size) != 0)
        abort();  // the image must come back as it was

    static int fd = memfd_create("archive", 0);
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    Archive archive;
    if (archive.OpenFromFile(path.c_str(), nullptr) == 0) {
        Walk(archive, "", 0);
        archive.ChangeDirectory("..", false, nullptr);
        archive.FindEntry("\\a\\b\\c");
    }
    return 0;
}
