/*
 * Runs the game executable as a child process in a throwaway data directory and reports how it
 * ended. GameDataDir makes and fills that directory and deletes it when destroyed. InDirectory
 * moves the test's own working directory into it and back, so in-process save code reads the same
 * files. RunGameHeadless forks and execs the game, polling until it exits or a deadline passes.
 * SnapshotSaveFiles, taken before and after a run, tells whether the run wrote anything.
 */
#include "tests/play/ending_run_game.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// In the child: the game's directory, its environment and its stderr, then
// the game itself.
[[noreturn]] void ExecGame(const std::string& dir, const std::string& input, const std::string& errPath,
                           const std::string& digestsPath)
{
    // Code 126 marks a failure in the child's own setup and 127 a failed exec; _exit skips the
    // parent's exit handlers and buffers copied by fork.
    if (chdir(dir.c_str()) != 0)
        _exit(126);
    const std::string lockDir = dir + "/lock";
    setenv("KIT_BACKEND", "null", 1);
    setenv("KIT_MSGBOX_ANSWER", "no", 1);
    setenv("KIT_LOCK_DIR", lockDir.c_str(), 1);
    setenv("KIT_NULL_INPUT", input.c_str(), 1);
    setenv("KIT_DEBUG_PRINT", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VELMORIA_HARNESS_INVULNERABLE", "1", 1);
    setenv("VELMORIA_HARNESS_DIGESTS", digestsPath.c_str(), 1);
    // Frame limits inherited from the test's environment are dropped, so the run ends only through
    // its own quit or the timeout.
    unsetenv("KIT_NULL_FRAMES");
    unsetenv("KIT_MAX_FRAMES");
    if (!freopen(errPath.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout))
        _exit(126);
    execl(VELMORIA_GAME, VELMORIA_GAME, static_cast<char*>(nullptr));
    _exit(127);
}

// The suite's data copied, or else the generator run into dir.
bool FillDataDir(const std::string& dir)
{
    const char* shared = std::getenv("VELMORIA_TEST_MEDIA_DATA");
    if (shared && *shared) {
        std::error_code error;
        // The error_code overload reports a failed copy as false instead of throwing.
        fs::copy(shared, dir, fs::copy_options::recursive, error);
        return !error;
    }
    std::string command = VELMORIA_STANDIN;
    command += " '" + dir + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

}  // namespace

GameDataDir::GameDataDir()
{
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/velmoria-ending-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // A failed fill is recorded, not thrown, so the test can assert Built(); the lock subdirectory
    // is made either way.
    built_ = FillDataDir(path_);
    fs::create_directories(fs::path(path_) / "lock");
}

GameDataDir::~GameDataDir()
{
    std::error_code ec;
    // The non-throwing overload keeps the destructor from throwing.
    fs::remove_all(path_, ec);
}

InDirectory::InDirectory(const std::string& dir) : previous_(fs::current_path().string())
{
    fs::current_path(dir);
}

InDirectory::~InDirectory()
{
    std::error_code ec;
    fs::current_path(previous_, ec);
}

GameRunResult RunGameHeadless(const std::string& dir, const std::string& inputScript, int32_t timeoutSeconds,
                              const std::string& digestsName)
{
    const std::string input = dir + "/keyboard.input";
    const std::string errPath = dir + "/stderr.txt";
    // The temporary stream is flushed and closed at the end of this statement, before the fork.
    std::ofstream(input, std::ios::binary) << inputScript;
    GameRunResult result;
    // The child must not write out again what the test has buffered.
    std::fflush(nullptr);
    const pid_t pid = fork();
    // A failed fork returns the defaults: not exited, status -1, no stderr text.
    if (pid < 0)
        return result;
    if (pid == 0)
        ExecGame(dir, input, errPath, dir + "/" + digestsName);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    // waitpid with WNOHANG returns 0 while the child still runs; past the deadline it is killed
    // and reaped by a blocking wait, and the result stays not exited.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.stderrText = ReadWhole(errPath);
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    result.exited = WIFEXITED(status);
    // A child ended by a signal gives exited false and status -1.
    result.status = result.exited ? WEXITSTATUS(status) : -1;
    result.stderrText = ReadWhole(errPath);
    return result;
}

SaveSnapshot SnapshotSaveFiles(const std::string& dir)
{
    SaveSnapshot files;
    for (const char* sub : {"SAVEDATA", "Replay"}) {
        const fs::path root = fs::path(dir) / sub;
        if (!fs::exists(root))
            continue;
        // directory_iterator lists only direct entries; a missing subdirectory was skipped above.
        for (const fs::directory_entry& e : fs::directory_iterator(root)) {
            struct stat st = {};
            if (stat(e.path().c_str(), &st) != 0)
                continue;
            // For example, 2 s and 5 ns give 2000000005.
            const int64_t ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
            files[std::string(sub) + "/" + e.path().filename().string()] = {ReadWhole(e.path()), ns};
        }
    }
    return files;
}
