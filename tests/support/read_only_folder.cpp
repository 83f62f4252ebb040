/*
 * Strips a folder's write bits for the guard's life and, under root, makes only the effective ids
 * kNobody so the mode applies; BlockSaveFile rebuilds SAVEDATA to make one save name fail.
 */
#include "tests/support/read_only_folder.h"

#include "platform/base/fs_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

// Only the effective ids change: the real and saved ones stay root's, so
// that the destructor can take them back.
ReadOnlyFolder::ReadOnlyFolder(const std::string& tempDir, const std::string& folder) : folder_(folder)
{
    if (chmod(folder_.c_str(), 0555) != 0)
        throw std::runtime_error("cannot make " + folder_ + " read-only");
    if (geteuid() != 0)
        return;
    // Group before user: once the effective user is kNobody the group could no longer be changed;
    // the temporary directory is opened so kNobody can still reach the folder.
    if (chmod(tempDir.c_str(), 0755) != 0 || setresgid(-1, kNobody, -1) != 0 || setresuid(-1, kNobody, -1) != 0)
        throw std::runtime_error("cannot act as nobody");
    actsAsNobody_ = true;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // User first, since root's effective id is what allows resetting the group.
    if (actsAsNobody_) {
        (void)setresuid(-1, 0, -1);
        (void)setresgid(-1, 0, -1);
    }
    (void)chmod(folder_.c_str(), 0755);
}

std::unique_ptr<ReadOnlyFolder> BlockSaveFile(const TempDir& dir, const std::string& name, int reason)
{
    std::filesystem::remove_all(dir.Path() + "/SAVEDATA");
    if (reason == ENOENT)
        return nullptr;
    dir.MakeDir("SAVEDATA");
    if (reason == kFsNotARegularFile)
        dir.MakeFifo("SAVEDATA/" + name);
    else if (reason == EISDIR)
        dir.MakeDir("SAVEDATA/" + name);
    else if (reason == EACCES)
        return std::make_unique<ReadOnlyFolder>(dir.Path(), dir.Path() + "/SAVEDATA");
    return nullptr;
}
