// What the play benchmarks share: a scratch copy of the data directory to
// play in, the headless kit started as the game starts it, and a timer that
// finds a play's worst main-loop pass.
#pragma once

#include "tools/playcheck/play_session.h"

#include <cstdint>
#include <filesystem>
#include <string>

// A scratch copy of a built data directory in the temporary directory: its
// files linked, its save directories empty, Config.cfg copied or written
// anew. Entering it makes it the working directory; it is removed when the
// object goes. Ctrl-C or a termination signal only marks the run as
// interrupted (see BenchInterrupted), so that the benchmark stops at its next
// pass and the copy is still removed; a second signal ends the program at
// once.
class ScratchDataDir {
public:
    ScratchDataDir() = default;
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    ~ScratchDataDir();

    // name: the start of the copy's name; config: the text of Config.cfg,
    // empty for a copy of the data's own.
    bool Enter(const std::filesystem::path& data, const std::string& name, const std::string& config = "");

private:
    std::filesystem::path made_;
    std::filesystem::path left_;  // the working directory before
};

// True once Ctrl-C or a termination signal has come.
bool BenchInterrupted();

// The headless kit as the game starts it, unpaced (its clock moves only when
// the game sleeps).
bool StartHeadlessKit();

// The main of a play benchmark: takes --data DIR (default build/gamedata)
// and --frames N (into frames) off the command line, enters a scratch copy
// of DIR (its name starts with name), starts the headless kit, loads the
// save data and the game's data as the Load scene does, registers the
// benchmarks with registerAll and runs them. Returns the exit status: 1
// without data, 130 when interrupted.
int RunPlayBenchmarks(int argc, char** argv, const char* name, int64_t& frames, void (*registerAll)());

// Times a play pass by pass: the wall clock, in which a wait for another
// thread shows, and the thread's own processor time, which other work on a
// busy machine does not inflate.
class PassTimer {
public:
    void Begin();
    // Ends the pass numbered `pass`, counting it against the worst so far.
    void End(int64_t pass);

    double LastMs() const { return lastMs_; }
    double WorstMs() const { return worstMs_; }
    int64_t WorstAt() const { return worstAt_; }
    double WorstCpuMs() const { return worstCpuMs_; }
    double TotalSeconds() const { return static_cast<double>(totalNs_) / 1e9; }

private:
    int64_t wallAt_ = 0;
    int64_t cpuAt_ = 0;
    double lastMs_ = 0.0;
    double worstMs_ = 0.0;
    int64_t worstAt_ = 0;
    double worstCpuMs_ = 0.0;
    int64_t totalNs_ = 0;
};

// Starts a play as the game does: the menu pass that chooses it, then the
// StartPlay pass, each held to its 1/60 s frame as the game's frame limiter
// holds it. The benchmarks run unpaced otherwise; these two frames are the
// time the stage's movie has in the game to open on its worker before the
// play's first pass takes it. startPass, when given, times the StartPlay
// pass. False, with the reason, when the play did not start.
bool StartPlayPaced(PlaySession& session, const PlayCheckOptions& options, std::string& error,
                    PassTimer* startPass = nullptr);
