// Archive slots and the search for the archive that serves a path.
#include "archive/archive_routing.h"

#include "archive/archive_boundary.h"
#include "archive/archive_report.h"
#include "archive/full_path.h"
#include "platform/base/fs.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

std::mutex gArchiveLock;

namespace {

// The game never sets a key string: every archive uses the default key.
constexpr const char* gArchiveKeyString = nullptr;

struct ArchiveSlot {
    int32_t useCount = 0;
    Archive archive;
    std::string path;  // the archive file's real path
};

std::array<std::unique_ptr<ArchiveSlot>, kMaxArchiveSlots> gArchiveSlots;
std::unordered_map<std::string, int32_t> gSlotByPath;
int32_t gOpenArchives = 0;

// The archive that the last full search found: its upper-case path, its
// directory prefix, the extension it was found with and the real path of
// its file.
struct LastArchive {
    int32_t slot = -1;
    std::string path;
    std::string prefix;  // upper case, without the separator after it
    std::string extension;
    std::string realPath;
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

// The path of the archive named after the first prefixLength characters of
// the full path.
std::string ArchiveFileOf(const std::string& full, size_t prefixLength, const std::string& extension)
{
    return full.substr(0, prefixLength) + "." + extension;
}

// The path is the folder or lies below it, compared exactly.
bool WithinFolder(std::string_view path, std::string_view folder)
{
    return path.substr(0, folder.size()) == folder && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The archive named after this prefix would lie beside or above the working
// directory: the prefix is the real working directory or one of its
// ancestors, so the folder the archive is named in is a real directory
// above it. Such archives are never inside, and need not be looked for.
bool AtOrAbove(std::string_view prefix, std::string_view realDirectory)
{
    return realDirectory != "/" && WithinFolder(realDirectory, prefix);
}

// The folders of a full path's prefixes, shortest first, each resolved from
// the one before as FsResolveExisting resolves a path from the root. Inside
// the real working directory the walk starts there: its components name
// themselves.
class FolderWalk {
public:
    FolderWalk(const std::string& full, const std::string& realDirectory) : full_(full), resolved_("/")
    {
        if (realDirectory != "/" && full.size() > realDirectory.size() && WithinFolder(full, realDirectory)) {
            resolved_ = realDirectory;
            length_ = realDirectory.size();
        }
    }

    // The resolved folder named by the first `length` characters (up to a
    // separator, at or past where the walk stands); "" once one is missing.
    const std::string& Folder(size_t length)
    {
        while (!resolved_.empty() && length_ < length) {
            const size_t start = length_ + 1;
            const size_t end = std::min(full_.find('/', start), length);
            resolved_ = FsResolveEntry(resolved_, full_.substr(start, end - start));
            length_ = end;
        }
        return resolved_;
    }

private:
    const std::string& full_;
    std::string resolved_;
    size_t length_ = 0;  // of full_, resolved so far
};

// The real path of the archive named after the prefix of full that ends at
// `end`, whose folder ends at `folderEnd`, when it lies inside; else "". An
// archive that is there but leads out is said once, as the path it is
// named by: a missing one, the usual case, says nothing.
std::string PrefixArchive(FolderWalk& folders, const std::string& full, size_t folderEnd, size_t end,
                          const std::string& extension, const std::string& realDirectory)
{
    const std::string& folder = folders.Folder(folderEnd);
    if (folder.empty())
        return {};
    const std::string name = full.substr(folderEnd + 1, end - folderEnd - 1) + "." + extension;
    const std::string named = FsResolveEntry(folder, name);
    bool leadsOut = false;
    std::string real = ResolvedArchiveInside(named, realDirectory, &leadsOut);
    if (leadsOut)
        ArchiveSayRefused(named, "it lies outside the data directory");
    return real;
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
    if (record->archive.OpenFromFile(openPath.c_str(), gArchiveKeyString) != 0) {
        ArchiveSayRefused(openPath, record->archive.refusal);
        return -1;
    }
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

// Only archives inside the working directory serve its files (or inside
// the data build that its GameData or GameData.dat leads to): one beside it
// or above it, in a directory whose name differs from one inside only in
// letter case, or reached through a link that leads out, is never used.
int32_t FindArchiveForPath(const char* path, int32_t& slot, std::string& archivePath, std::string& innerPath)
{
    std::string cwd = CurrentDirectory();
    std::string realCwd = RealPathOf(cwd);
    std::string full = MakeFullPath(path ? path : "", cwd);
    std::string upper = AsciiUpper(full);
    std::string extension = ArchiveExtension();
    std::string upperExtension = AsciiUpper(extension);

    const std::string& last = gLastArchive.prefix;
    if (gLastArchive.slot >= 0 && upper.size() > last.size() && upper.compare(0, last.size(), last) == 0 &&
        IsSeparator(upper[last.size()]) &&
        ArchiveInside(ArchiveFileOf(full, last.size(), gLastArchive.extension), realCwd) == gLastArchive.realPath) {
        // When that archive can no longer be opened, the full search below
        // decides instead.
        int32_t found = AcquireArchive(gLastArchive.slot, gLastArchive.realPath, gLastArchive.realPath);
        if (found >= 0) {
            slot = found;
            archivePath = gLastArchive.path;
            innerPath = InnerPath(upper, last.size());
            return 0;
        }
    }
    if (realCwd.empty())
        return -1;  // nothing can be inside
    // Every directory prefix, shortest first.
    FolderWalk folders(full, realCwd);
    size_t folderEnd = 0;
    for (size_t i = 1; i < upper.size(); ++i) {
        if (upper[i] != '/')
            continue;
        const size_t previous = std::exchange(folderEnd, i);
        if (AtOrAbove(std::string_view(full).substr(0, i), realCwd))
            continue;
        std::string real = PrefixArchive(folders, full, previous, i, extension, realCwd);
        if (real.empty())
            continue;
        int32_t found = AcquireArchive(-1, real, real);
        if (found < 0)
            continue;
        std::string candidate = upper.substr(0, i) + "." + upperExtension;
        gLastArchive = LastArchive{found, candidate, upper.substr(0, i), extension, real};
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
