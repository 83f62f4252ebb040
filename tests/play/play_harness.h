// The headless play harness: a play of a stage started from its StartPlay
// pass and run through the game's own main-loop passes, with scripted input,
// test hooks injected into the stage's row, and a digest of the play state
// after every play frame, so that a recording and its playback can be
// compared frame by frame.
#pragma once

#include "tests/play/play_fixture.h"
#include "tools/harness/play_state_hash.h"
#include "tools/playcheck/play_events.h"
#include "tools/playcheck/play_session.h"

#include <ostream>
#include <string>
#include <vector>

class PlayHarnessTest : public PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a play (the test fails when it does not start).
    void StartPlay(const PlayCheckOptions& options);
    // Runs up to n passes or until the play leaves; after each pass that
    // left the play unpaused its play-state digest is appended to digests
    // and both its digests (play state and looks, see play_state_hash.h) to
    // frameDigests; the event lines go to events.
    void Run(int64_t passes);
    // Ends the play; the recording, if any, is copied to Replay/<name>.
    void EndPlay(const std::string& replayCopy = "");

    PlaySession session;
    PlayEventWatcher watcher;
    std::vector<uint64_t> digests;
    std::vector<PlayDigests> frameDigests;
    std::vector<std::string> events;

private:
    void Look();
};

void PrintTo(const PlayDigests& digests, std::ostream* out);

// The first frame at which two runs differ in their play state, or in their
// length; empty when they agree. Looks are compared too when asked: a play
// starts with the sprite and blink counters that the last play of the process
// left (the start of a play does not reset them), so only runs that each
// start a process (the play checker) can be held to the same looks.
std::string FirstDifference(const std::vector<PlayDigests>& a, const std::vector<PlayDigests>& b,
                            bool looks = false);

// A test stage's script step: a bullet from a random place at a random
// heading every 5 frames.
void RandomShower(StageState& stage);

// Stage 1's row as a test stage: bullets move plainly, the clock runs, and
// the given script step and boss hook run on it.
void InstallTestStage(void (*scriptStep)(StageState&), BossHook boss = nullptr);
