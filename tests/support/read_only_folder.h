// A folder the game cannot write in, as a read-only disk or a folder
// without write permission leaves it, for the tests of saves that fail.
//
// While the guard lives the folder has no write bits, and when the tests
// run as root, whom no mode stops, the process acts as the user nobody (the
// temporary directory is opened to others for that): a file cannot be made
// in the folder, and the system says "Permission denied".
#pragma once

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
