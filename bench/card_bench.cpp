// Every spell card of stages 1 to 4 played in spell practice, headless, from
// the practice's start: the player firing and never hit, the game's data
// loaded as the Load scene loads it. Each benchmark reports the play's frames
// per second and its slowest main-loop pass in milliseconds of processor
// time (the declaration pass included) with the frame it was, so a hitch
// shows however short it is.
//
//   build/bench/card_bench [--data DIR] [--frames N] [benchmark options]
//
// DIR is a built data directory (default build/gamedata); its files are
// linked into a fresh temporary directory, so the plays write nothing there.
#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "play/spell_cards.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "shell/layer_hooks.h"
#include "tools/playcheck/play_session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int64_t gFrames = 36000;  // every card ends well before: captured or timed out

// A scratch copy of the data directory: its files linked, its save
// directories empty, Config.cfg copied.
bool EnterScratchCopy(const fs::path& data)
{
    std::string pattern = (fs::temp_directory_path() / "velmoria-card-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return false;
    const fs::path dir = pattern;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "SAVEDATA" || name == "Replay")
            fs::create_directory(dir / name, ec);
        else if (name == "Config.cfg")
            fs::copy_file(entry.path(), dir / name, ec);
        else
            fs::create_directory_symlink(fs::absolute(entry.path()), dir / name, ec);
    }
    return chdir(pattern.c_str()) == 0;
}

bool StartKit()
{
    KitSetBackend(&TheNullBackend());
    TheNullBackend().SetFrameLimit(0);
    SysSetLogFile(0);
    SysSetUseArchives(1);
    SysSetArchiveExtension("dat");
    return SysInit() == 0 && GfxSetDrawScreen(KitScreenBack) == 0;
}

// The pass's own processor time: other work on a busy machine does not count.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void PlayCard(benchmark::State& state, int32_t k)
{
    double slowestMs = 0.0;
    int64_t slowestFrame = 0;
    int64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        PlayCheckOptions options;
        options.stage = SpellCardAt(k)->stage;
        options.practiceCard = k;
        options.invulnerable = true;
        options.fixedSeed = true;
        options.seed = 1234;
        options.heldActions = 1u << static_cast<int32_t>(InputAction::Shot);
        PlaySession session;
        std::string error;
        if (!session.Start(options, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        double cpuLast = ThreadCpuMs();
        while (session.Frames() < gFrames) {
            const bool goesOn = session.Pass();
            const Clock::time_point now = Clock::now();
            const double cpuNow = ThreadCpuMs();
            if (cpuNow - cpuLast > slowestMs) {
                slowestMs = cpuNow - cpuLast;
                slowestFrame = session.Frames();
            }
            cpuLast = cpuNow;
            last = now;
            if (!goesOn)
                break;
        }
        seconds += std::chrono::duration<double>(last - start).count();
        frames += session.Frames();
        session.Finish();
    }
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0.0;
    state.counters["slowest_ms"] = slowestMs;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["slowest_at"] = static_cast<double>(slowestFrame);
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path data = "build/gamedata";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            data = argv[++i];
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            gFrames = std::max<int64_t>(1, std::atoll(argv[++i]));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (!fs::is_directory(data) || !EnterScratchCopy(fs::absolute(data)) || !StartKit()) {
        std::fprintf(stderr, "card_bench: no data directory at %s (build the gamedata target)\n", data.c_str());
        return 1;
    }
    InstallLayerHooks();
    LoadSaveData();
    gGame.LoadResources();
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        const SpellCard* card = SpellCardAt(k);
        if (!card || card->stage > 4)
            continue;
        const std::string name = "Card/" + std::to_string(k) + "/stage" + std::to_string(card->stage) +
                                 (card->lap == SpellCardOverdrive ? "/overdrive" : card->lap == SpellCardLap2 ? "/lap2" : "/lap1");
        benchmark::RegisterBenchmark(name.c_str(), PlayCard, k)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SysShutdown();
    return 0;
}
