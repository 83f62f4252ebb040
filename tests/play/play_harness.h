// The headless play harness: a play of a stage started from its StartPlay
// pass and run through the game's own main-loop passes, with scripted input,
// test hooks injected into the stage's row, and a digest of the play state
// after every play frame, so that a recording and its playback can be
// compared frame by frame.
#pragma once

#include "tests/play/play_fixture.h"
#include "tools/playcheck/play_events.h"
#include "tools/playcheck/play_session.h"

#include <string>
#include <vector>

class PlayHarnessTest : public PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a play (the test fails when it does not start).
    void StartPlay(const PlayCheckOptions& options);
    // Runs up to n passes or until the play leaves; the digest after each
    // pass that left the play unpaused is appended to digests, the event
    // lines to events.
    void Run(int64_t passes);
    // Ends the play; the recording, if any, is copied to Replay/<name>.
    void EndPlay(const std::string& replayCopy = "");

    PlaySession session;
    PlayEventWatcher watcher;
    std::vector<uint64_t> digests;
    std::vector<std::string> events;

private:
    void Look();
};

// Stage 1's row as a test stage: bullets move plainly, the clock runs, and
// the given script step and boss hook run on it.
void InstallTestStage(void (*scriptStep)(StageState&), BossHook boss = nullptr);
