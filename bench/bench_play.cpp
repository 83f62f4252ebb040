// What the play benchmarks share.
#include "bench/bench_play.h"

#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "services/game.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "shell/layer_hooks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Written only by OnInterrupt; volatile sig_atomic_t is the type a handler may set and the main
// thread read.
volatile std::sig_atomic_t gInterrupted = 0;

void OnInterrupt(int signal)
{
    gInterrupted = 1;
    // Only this signal's handler returns to the default, so a repeat of the same signal ends the
    // program, while a different one still just sets the flag.
    std::signal(signal, SIG_DFL);
}

void CatchInterrupts()
{
    // Called from ScratchDataDir::Enter before the copy exists, so a signal during a run leaves
    // the destructor free to remove it.
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, OnInterrupt);
}

bool WriteText(const fs::path& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Success needs both the full write and a clean fclose, since buffered data can fail to reach
    // the file only at close.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// Clock readings stay whole nanoseconds: the game's thread rounds every
// double operation to single precision, which would round milliseconds
// since boot to whole milliseconds or worse. Only a pass's own length, a
// small number, becomes a double.
int64_t WallNs()
{
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Waits out the rest of the 1/60 s frame of a pass that began at passBeganNs.
void WaitOutFrame(int64_t passBeganNs)
{
    constexpr int64_t kFrameNs = 1000000000 / 60;
    // kFrameNs is 16666666. E.g. a pass that began at 100 ms, checked at 110 ms, waits about 6.67
    // ms; a pass already longer than a frame does not wait.
    const int64_t left = passBeganNs + kFrameNs - WallNs();
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(left));
}

int64_t ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double NsToMs(int64_t ns)
{
    return static_cast<double>(ns) / 1e6;
}

}  // namespace

ScratchDataDir::~ScratchDataDir()
{
    // Does nothing if Enter never created the directory.
    if (made_.empty())
        return;
    std::error_code ec;
    // Returns to the old working directory before removing the copy, which was the working
    // directory; errors are ignored through ec.
    fs::current_path(left_, ec);
    fs::remove_all(made_, ec);
}

bool ScratchDataDir::Enter(const fs::path& data, const std::string& name, const std::string& config)
{
    CatchInterrupts();
    // mkdtemp replaces the trailing XXXXXX and creates the directory with owner-only permissions.
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return false;
    made_ = pattern;
    std::error_code ec;
    left_ = fs::current_path(ec);
    // Every top-level entry is linked by absolute path except SAVEDATA and Replay, which start
    // empty so that saves and replays are written into the copy. Config.cfg is copied only when no
    // config text was given.
    for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
        const std::string file = entry.path().filename().string();
        if (file == "SAVEDATA" || file == "Replay")
            fs::create_directory(made_ / file, ec);
        else if (file != "Config.cfg")
            fs::create_directory_symlink(fs::absolute(entry.path()), made_ / file, ec);
        else if (config.empty())
            fs::copy_file(entry.path(), made_ / file, ec);
    }
    if (!config.empty() && !WriteText(made_ / "Config.cfg", config))
        return false;
    // The working directory changes last, so the kit's relative paths resolve inside the copy.
    return chdir(made_.c_str()) == 0;
}

bool BenchInterrupted()
{
    return gInterrupted != 0;
}

bool StartHeadlessKit()
{
    KitSetBackend(&TheNullBackend());
    TheNullBackend().SetFrameLimit(0);
    SysSetLogFile(0);
    SysSetUseArchives(1);
    SysSetArchiveExtension("dat");
    return SysInit() == 0 && GfxSetDrawScreen(KitScreenBack) == 0;
}

int RunPlayBenchmarks(int argc, char** argv, const char* name, int64_t& frames, void (*registerAll)())
{
    fs::path data = "build/gamedata";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        // Recognised options are removed and argv compacted, so benchmark::Initialize sees only
        // its own flags. E.g. "prog --frames 0 --benchmark_filter=X" sets frames to 1 and leaves
        // argc at 2.
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            data = argv[++i];
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::max<int64_t>(1, std::atoll(argv[++i]));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    ScratchDataDir scratch;
    // Enter runs before StartHeadlessKit, so the kit starts with the copy as its working
    // directory. Any of the three failures prints the same message.
    if (!fs::is_directory(data) || !scratch.Enter(fs::absolute(data), std::string("velmoria-") + name) ||
        !StartHeadlessKit()) {
        std::fprintf(stderr, "%s: no data directory at %s (build the gamedata target)\n", name, data.c_str());
        return 1;
    }
    InstallLayerHooks();
    LoadSaveData();
    gGame.LoadResources();
    // In the game the movie libraries load while the title is up, seconds
    // before the menus can lead to a play, and the title's music has opened
    // the music decoder.
    GfxPrepareMovies(1);
    // Loading the title music and then deleting the background music leaves the decoder opened, as
    // it is after the game's title.
    gSoundManager.SetSlot(SndLoad(kTitleMusicPath, 3, -1), 0);
    gSoundManager.DeleteBgm();
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SysShutdown();
    // 130 when a signal cut the run short, else 0.
    return BenchInterrupted() ? 130 : 0;
}

bool StartPlayPaced(PlaySession& session, const PlayCheckOptions& options, std::string& error, PassTimer* startPass)
{
    // Read before Choose, so the choosing pass's own time counts toward its frame.
    const int64_t chosenNs = WallNs();
    if (!session.Choose(options, error))
        return false;
    WaitOutFrame(chosenNs);
    const int64_t startedNs = WallNs();
    if (startPass)
        startPass->Begin();
    if (!session.StartPlay(options, error))
        return false;
    if (startPass)
        startPass->End(0);
    WaitOutFrame(startedNs);
    return true;
}

void PassTimer::Begin()
{
    wallAt_ = WallNs();
    cpuAt_ = ThreadCpuNs();
}

void PassTimer::End(int64_t pass)
{
    // The total keeps whole nanoseconds; only this pass's length becomes milliseconds.
    const int64_t wallNs = WallNs() - wallAt_;
    lastMs_ = NsToMs(wallNs);
    const double cpuMs = NsToMs(ThreadCpuNs() - cpuAt_);
    totalNs_ += wallNs;
    // A strict comparison, so among equal worst passes the first keeps worstAt_.
    if (lastMs_ > worstMs_) {
        worstMs_ = lastMs_;
        worstAt_ = pass;
    }
    // The worst processor time is tracked on its own and may come from a different pass than
    // worstMs_.
    if (cpuMs > worstCpuMs_)
        worstCpuMs_ = cpuMs;
}
