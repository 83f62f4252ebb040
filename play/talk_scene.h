// The scenes of the dialogue, written as data: per stage the talk points
// with their steps and the actions between them. Talk::RunStageTalk plays
// them; play/talk_scenes.cpp holds the sixteen stages' scripts.
//
// One call plays one frame of the step current at its start:
//   1. the resets and the actions "at the start" of that step;
//   2. the step itself: a wait for the player (Talk::Advance), the closing
//      wait, a timed move of the boss, or a timed hold;
//   3. the actions "after the advance" of that step (every frame), then the
//      actions "on reaching" the step the call ends in.
// Actions "at the start" and "on reaching" are one-shot: they run while
// Talk::stepFrames is 0 and add 1 to it, except on a step that counts its
// own frames in stepFrames (timed moves and holds, the warp), where they run
// on its first frame and leave the count to the step. "Once" actions run
// while stepFrames is below 2 and set it to 2, so that they run even when an
// earlier one-shot of the scene left the latch at 1.
#pragma once

#include <cstdint>
#include <span>

enum class TalkStepKind : uint8_t {
    Wait,            // Advance(file, step + lineOffset, 0)
    Close,           // Advance("NOTHING", 0, 999)
    MoveAngle,       // Boss::MoveAtAngle(a, b, frames), `count` calls
    MoveTo,          // Boss::MoveTo(a, b, frames), `count` calls
    MoveToUntilDone, // Boss::MoveTo(a, b, frames) until Boss::moving is 0
    MoveToByVars,    // as MoveTo, counted in Boss::vars[0]
    Hold,            // `count` frames
    Warp,            // the boss warps in at (224, 136) over 120 frames
    Custom,          // `custom` plays the step
};

struct TalkStep {
    int32_t first = 0;
    int32_t last = 0;
    TalkStepKind kind = TalkStepKind::Wait;
    int32_t lineOffset = 0;
    double a = 0.0;
    double b = 0.0;
    int32_t frames = 0;
    int32_t count = 0;
    void (*custom)() = nullptr;
};

enum class TalkWhen : uint8_t {
    AtStart,       // before the step's own work
    OnReaching,    // after the step's own work, on the step the call ends in
    AfterAdvance,  // after the step's own work, every frame of the step
    AtEnd,         // when a timed step ends
};

enum class TalkLatch : uint8_t { Shared, Once, None };

enum class TalkDo : uint8_t {
    Plate,           // TALKNAME, name plate row `a`, at (x, y)
    Theme,           // the boss theme from `a` ms in slot 1; Music.svd cell `b`
    Theme2,          // the same, with the silent second layer in slot 2
    HidePortraits,
    ShowPortraits,
    Picture,         // TALKBACK of the image at `path`, at (x, y), for this step
    MusicChange,     // BGMCHANGE
    HolvinaRun,      // BRUN1 with the image of "HOLVINADOT" at (x, y)
    StopMusic,       // the three music slots stop
};

struct TalkAction {
    int32_t step = 0;
    TalkWhen when = TalkWhen::AtStart;
    TalkLatch latch = TalkLatch::Shared;
    TalkDo what = TalkDo::Plate;
    int32_t a = 0;
    int32_t b = 0;
    int32_t x = 300;
    int32_t y = 400;
    const char* path = nullptr;
};

// Step 0 of a scene: its first line and what comes with it.
struct TalkOpen {
    int32_t line = 1;
    bool place = false;          // the boss is put at (x, y)
    int32_t x = 0;
    int32_t y = 0;
    bool invulnerable = false;   // the boss cannot be hurt
    bool clearShots = false;     // every player shot is removed
    bool hidePortraits = false;
    const char* enemyPattern = nullptr;  // a figure that joins the scene
    const char* enemyImage = nullptr;
    int32_t enemyX = 0;
    int32_t enemyY = 0;
    int32_t enemyBreak = 0;
};

inline constexpr int32_t kAnyClock = -1;
inline constexpr int32_t kAnyPhase = -1;
inline constexpr int32_t kNoTheme = -1;
inline constexpr int32_t kTalkResetCount = 3;

struct TalkScene {
    int32_t clock = kAnyClock;      // the talk point
    int32_t phasesLeft = kAnyPhase; // the boss phase the scene needs
    TalkOpen open;
    std::span<const TalkStep> steps;
    std::span<const TalkAction> actions;
    int32_t resets[kTalkResetCount] = {};  // steps on which stepFrames is 0
    int32_t finishTheme = kNoTheme;        // BGMNAME of the theme's title
    bool ending = false;                   // picture mode: the ending's music and fade
};

// The scenes of a stage 1..16 in the order they are tried (the first whose
// clock and phase match plays); none for any other stage.
std::span<const TalkScene> TalkScenesOfStage(int32_t stage);
