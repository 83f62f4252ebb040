// The real game executable run headless from a test: a data directory of
// stand-in data, the save code pointed at it, a run driven by a scripted
// keyboard, and what the run left in the directory.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// A fresh data directory of stand-in data with music and movies (removed
// with everything in it afterwards): a copy of the directory that
// VELMORIA_TEST_MEDIA_DATA names, which the suite builds once, or else
// built there by the stand-in generator.
class GameDataDir {
public:
    GameDataDir();
    ~GameDataDir();
    GameDataDir(const GameDataDir&) = delete;
    GameDataDir& operator=(const GameDataDir&) = delete;

    const std::string& Path() const { return path_; }
    bool Built() const { return built_; }

private:
    std::string path_;
    bool built_ = false;
};

// The current directory changed for the life of the object: the game's own
// save code reads and writes the cells of the directory it runs in.
class InDirectory {
public:
    explicit InDirectory(const std::string& dir);
    ~InDirectory();
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    std::string previous_;
};

struct GameRunResult {
    bool exited = false;     // ended by itself within the time given
    int32_t status = -1;     // its exit status when it did
    std::string stderrText;  // what it said on stderr
};

// Runs the game in the directory, headless, with the input script's text as
// its keyboard, the player made invulnerable by the harness aid and the
// digests of every play frame written to the file digestsName in the
// directory. No frame limit is set: the run must leave through the title's
// QUIT, or it is stopped after timeoutSeconds and reported as not having
// exited.
GameRunResult RunGameHeadless(const std::string& dir, const std::string& inputScript, int32_t timeoutSeconds,
                              const std::string& digestsName);

// Every file under the directory's SAVEDATA and Replay: its bytes and its
// modification time, to tell whether a run wrote anything.
struct FileState {
    std::string bytes;
    int64_t modifiedNs = 0;
    bool operator==(const FileState&) const = default;
};
using SaveSnapshot = std::map<std::string, FileState>;
SaveSnapshot SnapshotSaveFiles(const std::string& dir);
