// A play of one stage started without the front end and run pass by pass on
// the headless backend, through the game's own main-loop pass: recording,
// pause and playback behave as in the game.
//
// The working directory is the game's data directory; its SAVEDATA must
// exist (the recording and the play's save cells go there).
#pragma once

#include "play/stage_hooks.h"
#include "tools/playcheck/continue_driver.h"
#include "tools/playcheck/pause_driver.h"

#include <cstdint>
#include <string>

struct PlayCheckOptions {
    int32_t stage = 1;              // 1..16; the team follows from it
    int32_t lap = 1;                // 1 or 2
    uint32_t heldActions = 0;       // bit a: InputAction a held throughout
    std::string inputScript;        // the headless backend's input script, frames from the StartPlay pass
    bool invulnerable = false;      // hits are dropped before they count, a flood's air kept full
    bool mortalInFights = false;    // with invulnerable: not while a boss is present
    bool fixedSeed = false;
    int32_t seed = 0;
    std::string playback;           // a replay to play back instead of a new play
    bool loadResources = false;     // load images, fonts and sounds as the Load scene does
    int32_t practiceCard = -1;      // k of a spell card: its practice play instead of a stage
    std::vector<PauseAsk> pauses;   // pauses pressed on top of the input (not in a playback)
    bool calmMenu = false;          // the input cannot work the pause menu (PauseDriver)
    // At a game over: -1 leaves the game-over menu up; otherwise the first
    // `continues` game overs restart the stage through the menu, and the
    // next one leaves for the title.
    int32_t continues = -1;
};

class PlaySession {
public:
    // Loads the save data (and the resources when asked), then runs the
    // StartPlay pass. False, with the reason, when the play did not start.
    bool Start(const PlayCheckOptions& options, std::string& error);
    // Start in its two steps: what the menus do on the pass that chooses
    // the play (the stage's movie starts opening), then the StartPlay pass.
    bool Choose(const PlayCheckOptions& options, std::string& error);
    bool StartPlay(const PlayCheckOptions& options, std::string& error);
    // One main-loop pass of the play; false once the play has left the Play
    // scene or the window has closed. A restart (a continue after a game
    // over, or one the input asks for) goes on with the StartPlay pass of
    // the next play.
    bool Pass();
    // Main-loop passes of the play so far.
    int64_t Frames() const { return frames_; }
    // Plays started so far: 1, and one more for each restart.
    int32_t Plays() const { return plays_; }
    // The seed the first play was recorded with (not a playback's): the
    // calendar time its recording took, as the replay's header holds it.
    int32_t FirstSeed() const;
    // Closes the replay stream and puts the stage's hooks back.
    void Finish();

private:
    bool SetInput(const PlayCheckOptions& options, std::string& error);
    void PressKeys();
    InputScriptStep StepAt(int64_t pump) const;
    std::vector<InputScriptStep>::const_iterator FirstStepAfter(int64_t pump) const;
    void SetSeed(const PlayCheckOptions& options);
    void ChooseStage(const PlayCheckOptions& options);
    void MakeInvulnerable(int32_t stage);
    static void ChoosePracticeCard(int32_t k);

    int64_t frames_ = 0;
    int32_t plays_ = 1;
    int32_t continuesLeft_ = -1;    // -1: game overs are left alone
    StageHooks savedHooks_ = {};
    int32_t hookedStage_ = 0;       // the stage whose script hook is wrapped, 0 none
    std::vector<InputScriptStep> steps_;  // the input, frames in message pumps
    PauseDriver pauses_;
    ContinueDriver gameOver_;
};
