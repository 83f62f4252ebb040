#include "tests/play/play_harness.h"

#include "shell/game.h"
#include "shell/input_state.h"
#include "stages/stage_common.h"
#include "tools/playcheck/play_state_hash.h"

#include <filesystem>

namespace {

void (*gScriptStep)(StageState&) = nullptr;

void MovePlainly(Bullet& bullet)
{
    MoveNormalBullet(bullet);
}

void TestScript(StageState& stage)
{
    if (gScriptStep)
        gScriptStep(stage);
    AdvanceStageClock(stage);
}

}  // namespace

void InstallTestStage(void (*scriptStep)(StageState&), BossHook boss)
{
    gScriptStep = scriptStep;
    StageHooks& row = gStageHooks[0];
    row.updateBullet = MovePlainly;
    row.script = TestScript;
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
    events.clear();
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
}

void PlayHarnessTest::Look()
{
    if (!PlayPaused())
        digests.push_back(PlayStateHash());
    watcher.Look(events);
}

void PlayHarnessTest::Run(int64_t passes)
{
    for (int64_t i = 0; i < passes; ++i) {
        const bool goesOn = session.Pass();
        Look();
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
