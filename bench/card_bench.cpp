// Every spell card played in spell practice, headless, from the practice's
// start: the player firing and never hit, the game's data loaded as the Load
// scene loads it. Each benchmark reports the play's frames per second and its
// slowest main-loop pass (the declaration pass included) with the frame it
// was, in milliseconds of processor time (slowest_ms) and of the wall clock
// (slowest_wall_ms, where a wait for another thread shows), so a hitch shows
// however short it is.
//
//   build/bench/card_bench [--data DIR] [--frames N] [benchmark options]
//   build/bench/card_bench --benchmark_filter='Card/.*/stage(1|2|3|4)/'
//
// As in the game, the movie libraries are loaded before the first play,
// and a play starts with two passes held to their frames (StartPlayPaced).
//
// DIR is a built data directory (default build/gamedata); its files are
// linked into a scratch directory, so the plays write nothing there. The
// scratch directory is removed at the end, also after Ctrl-C.
#include "bench/bench_play.h"
#include "play/spell_cards.h"
#include "services/input_state.h"
#include "tools/playcheck/play_session.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

int64_t gFrames = 36000;  // every card ends well before: captured or timed out

void PlayCard(benchmark::State& state, int32_t k)
{
    PassTimer timer;
    int64_t frames = 0;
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
        if (BenchInterrupted() || !StartPlayPaced(session, options, error)) {
            state.SkipWithError(BenchInterrupted() ? "interrupted" : error.c_str());
            return;
        }
        bool goesOn = true;
        while (goesOn && session.Frames() < gFrames && !BenchInterrupted()) {
            timer.Begin();
            goesOn = session.Pass();
            timer.End(session.Frames());
        }
        frames += session.Frames();
        session.Finish();
    }
    state.counters["fps"] = timer.TotalSeconds() > 0 ? frames / timer.TotalSeconds() : 0.0;
    state.counters["slowest_ms"] = timer.WorstCpuMs();
    state.counters["slowest_wall_ms"] = timer.WorstMs();
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["slowest_at"] = static_cast<double>(timer.WorstAt());
}

void RegisterCards()
{
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        const SpellCard* card = SpellCardAt(k);
        if (!card)
            continue;
        const std::string name = "Card/" + std::to_string(k) + "/stage" + std::to_string(card->stage) +
                                 (card->lap == SpellCardOverdrive ? "/overdrive" : card->lap == SpellCardLap2 ? "/lap2" : "/lap1");
        benchmark::RegisterBenchmark(name.c_str(), PlayCard, k)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return RunPlayBenchmarks(argc, argv, "card_bench", gFrames, RegisterCards);
}
