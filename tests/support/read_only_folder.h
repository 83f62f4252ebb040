// A folder the game cannot write in, as a read-only disk or a folder
// without write permission leaves it, for the tests of saves that fail.
//
// While the guard lives the folder has no write bits, and when the tests
// run as root, whom no mode stops, the process acts as the user nobody (the
// temporary directory is opened to others for that): a file cannot be made
// in the folder, and the system says "Permission denied".
#pragma once

#include "tests/support/temp_dir.h"

#include <memory>
#include <string>

class ReadOnlyFolder {
public:
    // folder lies inside the temporary directory tempDir.
    ReadOnlyFolder(const std::string& tempDir, const std::string& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string folder_;
    bool actsAsNobody_ = false;
};

// SAVEDATA laid out anew in dir so that the save file name (e.g.
// "Score.svd") cannot be made, for the reason given: ENOENT no SAVEDATA,
// EACCES a read-only one (so while the guard returned lives),
// kFsNotARegularFile a FIFO in the file's place, EISDIR a folder there.
std::unique_ptr<ReadOnlyFolder> BlockSaveFile(const TempDir& dir, const std::string& name, int reason);
