// Every stage on both laps played headless from its start to its clear, the
// game's data loaded as the Load scene loads it: an invulnerable player on
// the seeded random input of the play checker's --random (held moves, Shot,
// Slow, Skip, short bombs and pauses). Each benchmark reports the play's
// passes per second and its worst main-loop pass, timed pass by pass:
//
//   worst_ms      the longest pass by the wall clock (a wait for a worker shows)
//   worst_at      which pass of the play it was (1 is the play's first)
//   worst_cpu_ms  the longest by the thread's own processor time
//   first_ms      the play's first pass; start_ms the StartPlay pass before it
//
//   build/bench/stage_bench [--data DIR] [--frames N] [benchmark options]
//   build/bench/stage_bench --benchmark_filter='Stage/11/lap2'
//
// As in the game, the movie libraries are loaded before the first play,
// and a play starts with two passes held to their frames (StartPlayPaced).
//
// DIR is a built data directory (default build/gamedata); its files are
// linked into a scratch directory, removed at the end (also after Ctrl-C).
#include "bench/bench_play.h"
#include "services/stage_number.h"
#include "tools/playcheck/play_session.h"
#include "tools/playcheck/random_input.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

int64_t gFrames = 130000;  // every stage is cleared well before

// The play checker's seeds for the stage and lap, as the recordings of
// whole stages take them.
PlayCheckOptions StageOptions(int32_t stage, int32_t lap)
{
    PlayCheckOptions options;
    options.stage = stage;
    options.lap = lap;
    options.invulnerable = true;
    options.fixedSeed = true;
    options.seed = stage * 1000 + lap * 100 + 7;
    RandomInput input = MakeRandomInput(static_cast<uint32_t>(stage * 7919 + lap * 613 + 11), gFrames);
    options.inputScript = std::move(input.script);
    options.pauses = std::move(input.pauses);
    options.calmMenu = true;
    return options;
}

void PlayStage(benchmark::State& state, int32_t stage, int32_t lap)
{
    PassTimer timer;
    PassTimer start;
    double firstMs = 0.0;
    int64_t passes = 0;
    for (auto _ : state) {
        PlaySession session;
        std::string error;
        if (BenchInterrupted() || !StartPlayPaced(session, StageOptions(stage, lap), error, &start)) {
            state.SkipWithError(BenchInterrupted() ? "interrupted" : error.c_str());
            return;
        }
        bool goesOn = true;
        while (goesOn && session.Frames() < gFrames && !BenchInterrupted()) {
            timer.Begin();
            goesOn = session.Pass();
            timer.End(session.Frames());
            if (session.Frames() == 1)
                firstMs = timer.LastMs();
        }
        passes += session.Frames();
        session.Finish();
    }
    state.counters["passes_per_s"] = timer.TotalSeconds() > 0 ? passes / timer.TotalSeconds() : 0.0;
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["worst_ms"] = timer.WorstMs();
    state.counters["worst_at"] = static_cast<double>(timer.WorstAt());
    state.counters["worst_cpu_ms"] = timer.WorstCpuMs();
    state.counters["first_ms"] = firstMs;
    state.counters["start_ms"] = start.WorstMs();
}

void RegisterStages()
{
    for (int32_t stage = 1; stage <= kStageCount; ++stage) {
        for (int32_t lap = 1; lap <= 2; ++lap) {
            const std::string name = "Stage/" + std::to_string(stage) + "/lap" + std::to_string(lap);
            benchmark::RegisterBenchmark(name.c_str(), PlayStage, stage, lap)->Iterations(1)->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return RunPlayBenchmarks(argc, argv, "stage_bench", gFrames, RegisterStages);
}
