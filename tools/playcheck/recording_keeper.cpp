// Copies of the plays' recordings.
#include "tools/playcheck/recording_keeper.h"

#include "platform/base/fs.h"
#include "platform/base/fs_write.h"
#include "tools/harness/checked_file.h"

#include <cerrno>

// Play 1 keeps the path unchanged and play n gets ".n-1", so three plays to rec.svd write rec.svd,
// rec.svd.1 and rec.svd.2; a play number of 0 or below also gets the bare path.
std::string PlayPath(const std::string& path, int32_t play)
{
    return play <= 1 ? path : path + "." + std::to_string(play - 1);
}

RecordingKeeper::~RecordingKeeper()
{
    Release();
}

namespace {

// The running recording failed: its copy cannot be kept.
void SayNotKept(const std::string& target, int error, const char* consequence)
{
    std::fprintf(stderr, "velmoria-playcheck: cannot keep the recording in %s: %s: %s%s\n", target.c_str(),
                 kRecordingPath, FsErrorText(error), consequence);
}

}  // namespace

void RecordingKeeper::Release()
{
    if (held_)
        std::fclose(held_);
    held_ = nullptr;
}

bool RecordingKeeper::Hold(int32_t play)
{
    if (path_.empty())
        return true;
    // The previous play's file is closed first, so only the current play's recording is held;
    // errno is cleared so that the error reported comes from this open and not from an earlier
    // call.
    Release();
    errno = 0;
    held_ = FsOpen(kRecordingPath, "rb");
    if (!held_) {
        const int openError = errno;
        SayNotKept(PlayPath(path_, play), FsOpenFailure(FsResolveExisting(kRecordingPath), openError), "");
    }
    return held_ != nullptr;
}

bool RecordingKeeper::Keep(int32_t play, int recordingError)
{
    if (path_.empty())
        return true;
    // Without a held file, Hold has already failed and said why, so nothing more is printed here.
    if (!held_)
        return false;
    const std::string target = PlayPath(path_, play);
    // The copy would be as short as the recording: the recording is named,
    // not the copy, which was never the trouble.
    if (recordingError != 0) {
        SayNotKept(target, recordingError, "; the play's recording was cut short");
        return false;
    }
    CheckedFile out;
    if (!out.Open(target))
        return false;
    // Reading starts from the beginning of the held file; a failed seek marks the copy as failed
    // with errno, or with EIO when errno is zero.
    if (std::fseek(held_, 0, SEEK_SET) != 0)
        out.Fail(errno != 0 ? errno : EIO);
    char buffer[65536];
    size_t n = 0;
    // The recording is copied in 64 KiB chunks until it runs out or the output fails; a read error
    // afterwards also fails the copy, so Close reports it.
    while (out.Writing() && (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0)
        out.Write(buffer, n);
    if (std::ferror(held_))
        out.Fail(EIO);
    return out.Close();
}
