// Archive slots and the search for the archive that serves a path.
#include "archive/archive_routing.h"

#include "archive/full_path.h"

#include <array>
#include <memory>
#include <unordered_map>

std::mutex gArchiveLock;

namespace {

// The game never sets a key string: every archive uses the default key.
constexpr const char* gArchiveKeyString = nullptr;

struct ArchiveSlot {
    int32_t useCount = 0;
    Archive archive;
    std::string path;  // upper case
};

std::array<std::unique_ptr<ArchiveSlot>, kMaxArchiveSlots> gArchiveSlots;
std::unordered_map<std::string, int32_t> gSlotByPath;
int32_t gOpenArchives = 0;

// The archive that the last full search found, and its directory prefix.
struct LastArchive {
    int32_t slot = -1;
    std::string path;
    std::string prefix;  // upper case, without the separator after it
} gLastArchive;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The slot a new archive goes to: the last empty slot met before every open
// slot has been seen, else the first empty one.
int32_t ChooseEmptySlot()
{
    int32_t seen = 0;
    int32_t lastEmpty = -1;
    for (int32_t i = 0; i < kMaxArchiveSlots && seen < gOpenArchives; ++i) {
        if (gArchiveSlots[i])
            ++seen;
        else
            lastEmpty = i;
    }
    for (int32_t i = 0; lastEmpty < 0 && i < kMaxArchiveSlots; ++i)
        if (!gArchiveSlots[i])
            lastEmpty = i;
    return lastEmpty;
}

// The inner path: what follows the prefix's separator, with '\' separators.
std::string InnerPath(const std::string& upperFull, size_t prefixLength)
{
    std::string inner = upperFull.substr(prefixLength + 1);
    for (char& c : inner)
        if (c == '/')
            c = '\\';
    return inner;
}

// Whether the prefix of the full path lies inside the working directory:
// archives beside the working directory or above it never serve its files.
bool InsideWorkingDirectory(const std::string& upper, const std::string& upperCwd, size_t prefixLength)
{
    size_t cwdLength = upperCwd == "/" ? 0 : upperCwd.size();
    return prefixLength > cwdLength + 1 && upper.compare(0, cwdLength, upperCwd, 0, cwdLength) == 0 &&
           upper[cwdLength] == '/';
}

}  // namespace

int32_t AcquireArchive(int32_t hint, const std::string& archivePath, const std::string& openPath)
{
    if (hint >= 0 && hint < kMaxArchiveSlots && gArchiveSlots[hint] && gArchiveSlots[hint]->path == archivePath) {
        ++gArchiveSlots[hint]->useCount;
        return hint;
    }
    if (auto it = gSlotByPath.find(archivePath); it != gSlotByPath.end()) {
        ++gArchiveSlots[it->second]->useCount;
        return it->second;
    }
    if (gOpenArchives >= kMaxArchiveSlots)
        ReleaseUnusedArchives();
    if (gOpenArchives >= kMaxArchiveSlots)
        return -1;
    int32_t slot = ChooseEmptySlot();
    auto record = std::make_unique<ArchiveSlot>();
    if (record->archive.OpenFromFile(openPath.c_str(), gArchiveKeyString) != 0)
        return -1;
    record->useCount = 1;
    record->path = archivePath;
    gArchiveSlots[slot] = std::move(record);
    gSlotByPath.emplace(archivePath, slot);
    ++gOpenArchives;
    return slot;
}

void ReleaseArchiveUse(int32_t slot)
{
    if (slot >= 0 && slot < kMaxArchiveSlots && gArchiveSlots[slot])
        --gArchiveSlots[slot]->useCount;
}

Archive* ArchiveOfSlot(int32_t slot)
{
    return (slot >= 0 && slot < kMaxArchiveSlots && gArchiveSlots[slot]) ? &gArchiveSlots[slot]->archive : nullptr;
}

int32_t ArchiveUseCount(int32_t slot)
{
    return (slot >= 0 && slot < kMaxArchiveSlots && gArchiveSlots[slot]) ? gArchiveSlots[slot]->useCount : 0;
}

int32_t OpenArchiveCount()
{
    return gOpenArchives;
}

void ReleaseUnusedArchives()
{
    for (auto& slot : gArchiveSlots) {
        if (slot && slot->useCount < 1) {
            gSlotByPath.erase(slot->path);
            slot.reset();
            --gOpenArchives;
        }
    }
}

int32_t FindArchiveForPath(const char* path, int32_t& slot, std::string& archivePath, std::string& innerPath)
{
    std::string cwd = CurrentDirectory();
    std::string full = MakeFullPath(path ? path : "", cwd);
    std::string upper = AsciiUpper(full);
    std::string upperCwd = AsciiUpper(cwd);
    std::string extension = ArchiveExtension();
    std::string upperExtension = AsciiUpper(extension);

    const std::string& last = gLastArchive.prefix;
    if (gLastArchive.slot >= 0 && upper.size() > last.size() && upper.compare(0, last.size(), last) == 0 &&
        IsSeparator(upper[last.size()]) && InsideWorkingDirectory(upper, upperCwd, last.size())) {
        // When that archive can no longer be opened, the full search below
        // decides instead.
        int32_t found = AcquireArchive(gLastArchive.slot, gLastArchive.path, full.substr(0, last.size()) + "." + extension);
        if (found >= 0) {
            slot = found;
            archivePath = gLastArchive.path;
            innerPath = InnerPath(upper, last.size());
            return 0;
        }
    }
    // Every directory prefix inside the working directory, shortest first.
    for (size_t i = 1; i < upper.size(); ++i) {
        if (upper[i] != '/' || !InsideWorkingDirectory(upper, upperCwd, i))
            continue;
        std::string candidate = upper.substr(0, i) + "." + upperExtension;
        int32_t found = AcquireArchive(-1, candidate, full.substr(0, i) + "." + extension);
        if (found < 0)
            continue;
        gLastArchive = LastArchive{found, candidate, upper.substr(0, i)};
        slot = found;
        archivePath = candidate;
        innerPath = InnerPath(upper, i);
        return 0;
    }
    return -1;
}

void InitArchiveRouting()
{
    std::lock_guard<std::mutex> guard(gArchiveLock);
    ReleaseUnusedArchives();
}

void EndArchiveRouting()
{
    std::lock_guard<std::mutex> guard(gArchiveLock);
    ReleaseUnusedArchives();
}
