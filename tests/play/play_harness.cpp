/*
 * Runs whole plays through a PlaySession for tests. InstallTestStage puts a forwarding script and
 * a plain bullet mover into stage 1's hook row. StartPlay clears the session and everything
 * collected before it starts. Run calls Pass and records digests and events after each pass, and
 * EndPlay finishes the session and can copy the saved replay. FirstDifference finds where two
 * digest runs part.
 */
#include "tests/play/play_harness.h"

#include "services/game.h"
#include "services/input_state.h"
#include "services/rng.h"
#include "stages/common/stage_common.h"
#include "tests/play/object_helpers.h"
#include "tools/harness/play_state_hash.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>

namespace {

// Set by InstallTestStage and called by TestScript when not null. TearDown sets it back to null.
void (*gScriptStep)(StageState&) = nullptr;

void MovePlainly(Bullet& bullet)
{
    MoveNormalBullet(bullet);
}

void TestScript(StageState& stage)
{
    if (gScriptStep)
        gScriptStep(stage);
    // The clock advances after the step, so the step sees this frame's clock value.
    AdvanceStageClock(stage);
}

}  // namespace

void RandomShower(StageState& stage)
{
    // Fires on every fifth clock value. Each shower draws two random numbers, so the seed decides
    // where the bullets go.
    if (stage.stageClock % 5 != 0)
        return;
    BulletArgs a;
    a.x = 50 + RngNextInt(300);
    a.y = 40;
    a.angle = 60 + RngNextInt(60);
    a.speed = 2.0;
    SpawnBullet(a);
}

void InstallTestStage(void (*scriptStep)(StageState&), BossHook boss)
{
    gScriptStep = scriptStep;
    StageHooks& row = gStageHooks[0];
    row.updateBullet = MovePlainly;
    row.script = TestScript;
    // A null boss hook keeps the hook already in the row.
    row.updateBoss = boss ? boss : row.updateBoss;
}

// Whole plays make long traces: a test that reads the trace turns it on.
void PlayHarnessTest::SetUp()
{
    PlayTest::SetUp();
    KitTraceEnable(false);
    dir->MakeDir("SAVEDATA");
    dir->MakeDir("Replay");
}

void PlayHarnessTest::TearDown()
{
    session.Finish();
    gScriptStep = nullptr;
    PlayTest::TearDown();
}

void PlayHarnessTest::StartPlay(const PlayCheckOptions& options)
{
    session = PlaySession();
    watcher = PlayEventWatcher();
    digests.clear();
    frameDigests.clear();
    events.clear();
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
}

void PlayHarnessTest::Look()
{
    // Paused passes add no digest, so a recording with pauses lines up frame by frame with its
    // playback. Events are still gathered on every pass.
    if (!PlayPaused()) {
        frameDigests.push_back(PlayStateDigests());
        digests.push_back(frameDigests.back().play);
    }
    watcher.Look(events);
}

void PlayHarnessTest::Run(int64_t passes)
{
    for (int64_t i = 0; i < passes; ++i) {
        const bool goesOn = session.Pass();
        Look();
        // The pass that ends the play is still looked at before the loop stops.
        if (!goesOn)
            break;
    }
}

void PlayHarnessTest::EndPlay(const std::string& replayCopy)
{
    session.Finish();
    if (!replayCopy.empty())
        std::filesystem::copy_file("SAVEDATA/Replay.svd", "Replay/" + replayCopy,
                                   std::filesystem::copy_options::overwrite_existing);
}

void PrintTo(const PlayDigests& digests, std::ostream* out)
{
    char text[48];
    std::snprintf(text, sizeof text, "%016" PRIx64 "/%016" PRIx64, digests.play, digests.looks);
    *out << text;
}

std::string FirstDifference(const std::vector<PlayDigests>& a, const std::vector<PlayDigests>& b, bool looks)
{
    // Only the shared prefix is compared first, and a length difference is reported only when that
    // prefix agrees. For example, runs of 5 and 3 equal frames give "length: 5 frames against 3".
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        if (a[i].play != b[i].play)
            return "play state at frame " + std::to_string(i);
        if (looks && a[i].looks != b[i].looks)
            return "looks at frame " + std::to_string(i);
    }
    if (a.size() != b.size())
        return "length: " + std::to_string(a.size()) + " frames against " + std::to_string(b.size());
    return "";
}
