/*
 * Maps a font file read-only once and hands the same shared mapping to every caller for as long as
 * any holder keeps it. Mappings are keyed by device, inode, size and nanosecond modification time,
 * so a file that is rewritten or replaced is mapped afresh. A process-wide table of weak pointers,
 * guarded by one mutex, lets a mapping unmap when its last shared_ptr goes. Lookup and insert
 * happen under that lock, so two threads opening the same file get one mapping.
 */
#include "platform/core/font_file_bytes.h"

#include "platform/base/fs.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <tuple>

namespace {

// A file as it is on disk now: rewritten or replaced, it is another.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    int64_t modifiedNs;
    // The defaulted <=> compares the members in declaration order, and std::map uses that as its
    // ordering.
    auto operator<=>(const FileIdentity&) const = default;
};

struct Mapped {
    std::mutex mutex;
    // The pointers are weak, so the table never keeps a mapping alive; expired entries are pruned
    // whenever a new mapping is added.
    std::map<FileIdentity, std::weak_ptr<const FontFileBytes>> files;
};

Mapped& State()
{
    static Mapped* mapped = new Mapped;  // never destroyed: fonts may close after exit begins
    return *mapped;
}

}  // namespace

FontFileBytes::~FontFileBytes()
{
    // The mapping was made with exactly size_ bytes, the length munmap needs; const is cast away
    // only to match munmap's signature.
    munmap(const_cast<uint8_t*>(data_), size_);
}

std::shared_ptr<const FontFileBytes> MapFontFile(const std::string& path)
{
    int fd = FsOpenRegular(path, O_RDONLY);
    if (fd < 0)
        return nullptr;
    struct stat st;
    // mmap rejects a length of 0, so an empty file gives null just as an unreadable one does.
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        close(fd);
        return nullptr;
    }
    const FileIdentity id{st.st_dev, st.st_ino, st.st_size,
                          int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    Mapped& m = State();
    // The lock covers everything from lookup to insert, so a second caller for the same file waits
    // and then finds the first caller's mapping.
    std::lock_guard<std::mutex> lock(m.mutex);
    auto it = m.files.find(id);
    if (it != m.files.end()) {
        // An entry whose holders are all gone fails lock() and falls through to a fresh mapping.
        if (std::shared_ptr<const FontFileBytes> bytes = it->second.lock()) {
            close(fd);
            return bytes;
        }
    }
    void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    if (data == MAP_FAILED)
        return nullptr;
    std::shared_ptr<const FontFileBytes> bytes(
        new FontFileBytes(static_cast<const uint8_t*>(data), static_cast<size_t>(st.st_size)));
    // Dead entries are pruned before inserting, so the table does not grow with files no longer
    // open; an expired entry for id is erased and then written again just below.
    std::erase_if(m.files, [](const auto& entry) { return entry.second.expired(); });
    m.files[id] = bytes;
    return bytes;
}
