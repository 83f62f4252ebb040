// Writes whose failure is seen and said.
//
// The save cells and the replays kept in the slots go through FsWriteAll,
// which finishes short writes and fails with errno set; the one low-level
// write under it can be swapped (tests fill the disk with it). A file that
// is replaced whole is written beside its target and renamed over it only
// once all of it is on the disk.
//
// A failed write is said on stderr in one line, once per file and line
// until a write of that file goes through again (a full disk does not print
// every frame).
// Called from the game thread only.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

using FsWriteFunction = ssize_t (*)(int fd, const void* data, size_t size);

// The low-level write under FsWriteAll; null puts the system's back.
void FsSetWriteFunction(FsWriteFunction write);

// Writes size bytes at the descriptor's position, continuing after short
// writes. False, with errno set, when a write fails or writes nothing (then
// ENOSPC).
bool FsWriteAll(int fd, const void* data, size_t size);

// The reason given for a file that is there but is not a regular file (a
// FIFO, a device, a socket): no errno says it.
inline constexpr int kFsNotARegularFile = -1;

// The text of a reason: strerror's, or "Not a regular file".
const char* FsErrorText(int error);

// Why nothing can be written into the entry at path (a plain path): EISDIR
// for a directory, kFsNotARegularFile for a FIFO, device or socket, 0 for a
// regular file or no entry at all.
int FsNotAFileError(const std::string& path);
// Why an open of the file at path (as resolved) failed, given the errno the
// open left: FsNotAFileError's answer when something other than a regular
// file stands there, else that errno, else ENOENT.
int FsOpenFailure(const std::string& path, int openError);

// Replaces the file target (resolved for writing; its folder must exist)
// with a copy of the file source: the copy goes into target's name with
// ".tmp" added, is flushed to the disk and renamed over target. A target
// that is there but is not a regular file is left as it is. False, with
// error set to the errno (or kFsNotARegularFile), when any step fails; then
// the new file is gone and target is as it was. sourceFailed, when given,
// tells whether the step that failed was opening or reading source.
bool FsReplaceWithCopy(std::string_view source, std::string_view target, int& error,
                       bool* sourceFailed = nullptr);

// One line on stderr, "Velmoria could not write FILE: REASON", with
// "; CONSEQUENCE" after it when one is given, unless the same line (the
// reason aside) has been said since a write of the file last went through.
// The file is named as the game writes it, with '/' separators.
void FsSayWriteFailed(std::string_view file, int error, const char* consequence = nullptr);
// The same for a file that could not be read: "Velmoria could not read FILE:
// REASON".
void FsSayReadFailed(std::string_view file, int error, const char* consequence = nullptr);
// A write of the file went through: its next failures are said again.
void FsWriteWentThrough(std::string_view file);
