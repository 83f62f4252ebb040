// A play of one stage driven pass by pass.
#include "tools/playcheck/play_session.h"

#include "platform/null/null_backend.h"
#include "play/effect.h"
#include "play/spell_cards.h"
#include "services/calendar_clock.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "shell/play_choice.h"
#include "tools/harness/invulnerability.h"

#include <algorithm>

namespace {

int32_t gFixedSeed = 0;
// The recording takes its seed from the calendar time: the first reading
// of the run is the first play's seed.
std::time_t gFirstSeedTime = 0;
bool gSeedTimeRead = false;

std::time_t NoteSeedTime(std::time_t time)
{
    if (!gSeedTimeRead)
        gFirstSeedTime = time;
    gSeedTimeRead = true;
    return time;
}

std::time_t FixedSeedTime()
{
    return NoteSeedTime(static_cast<std::time_t>(static_cast<uint32_t>(gFixedSeed)));
}

std::time_t SystemSeedTime()
{
    return NoteSeedTime(SystemCalendarClock().now());
}

std::tm LocalTimeNow(std::time_t)
{
    return SystemCalendarClock().toLocal(std::time(nullptr));
}

// Areas are played by team 0 on odd stages and team 1 on even ones; the
// lap select's mode is 0 in the first two areas, 1 later and 5 on LAP 2.
int32_t StageMode(int32_t stage, bool lapTwo)
{
    if (lapTwo)
        return 5;
    return stage <= 4 ? 0 : 1;
}

}  // namespace

bool PlaySession::Start(const PlayCheckOptions& options, std::string& error)
{
    return Choose(options, error) && StartPlay(options, error);
}

bool PlaySession::Choose(const PlayCheckOptions& options, std::string& error)
{
    if (!SetInput(options, error))
        return false;
    LoadSaveData();
    if (options.loadResources)
        gGame.LoadResources();
    SetSeed(options);
    ChooseStage(options);
    if (options.practiceCard >= 0)
        ChoosePracticeCard(options.practiceCard);
    PrefetchChosenStageMovie();
    return true;
}

bool PlaySession::StartPlay(const PlayCheckOptions& options, std::string& error)
{
    gGame.sceneState = SceneState::StartPlay;
    gGame.RunPass();
    if (gGame.sceneState != SceneState::Play) {
        error = "the replay cannot be played: " + options.playback;
        return false;
    }
    // Hits are dropped after the stage's script and again after each play
    // frame's drawing (effects hit the player while they are drawn), also
    // between the frames of a fast-forward pass. The practice script stands
    // in for the stage's, so there only the drawing's end drops them.
    gGame.afterPlayRound = options.invulnerable ? DropPlayerHits : nullptr;
    SetMortalInFights(options.invulnerable && options.mortalInFights);
    if (options.invulnerable && gGameStatus.practice == 0)
        MakeInvulnerable(gStageState.stage);
    return true;
}

// Held actions are added to every step of the script, whose frames count
// from the next message pump (the StartPlay pass).
bool PlaySession::SetInput(const PlayCheckOptions& options, std::string& error)
{
    std::vector<InputScriptStep> steps;
    if (!ParseInputScript(options.inputScript, steps, error))
        return false;
    if (steps.empty() || steps.front().frame > 0)
        steps.insert(steps.begin(), InputScriptStep{});
    for (InputScriptStep& step : steps) {
        step.frame += TheNullBackend().Pumps();
        for (int32_t a = 0; a < kInputActionCount; ++a)
            if (options.heldActions & (1u << a))
                step.keys[ActionKey(a)] = 1;
    }
    steps_ = steps;
    TheNullBackend().SetScript(std::move(steps));
    pauses_ = PauseDriver(options.playback.empty() ? options.pauses : std::vector<PauseAsk>{}, options.calmMenu);
    continuesLeft_ = options.playback.empty() ? options.continues : -1;
    return true;
}

// The step of the input in force at a message pump.
InputScriptStep PlaySession::StepAt(int64_t pump) const
{
    const auto after = FirstStepAfter(pump);
    InputScriptStep step = after == steps_.begin() ? InputScriptStep{} : *(after - 1);
    step.frame = pump;
    return step;
}

// The steps are in frame order: a search, not a walk from the first, keeps
// a long script's pass cheap.
std::vector<InputScriptStep>::const_iterator PlaySession::FirstStepAfter(int64_t pump) const
{
    return std::upper_bound(steps_.begin(), steps_.end(), pump,
                            [](int64_t frame, const InputScriptStep& s) { return frame < s.frame; });
}

// A pass whose keys the pauses or the game-over menu change has them pressed
// for its pump alone; the next pump reads the input's own script again.
void PlaySession::PressKeys()
{
    const int64_t pump = TheNullBackend().Pumps();
    InputScriptStep pressed = StepAt(pump);
    const std::array<uint8_t, 256> held = pressed.keys;
    pauses_.Press(frames_, pressed.keys);
    if (continuesLeft_ >= 0)
        gameOver_.Press(continuesLeft_ > 0, pressed.keys);
    if (pressed.keys != held)
        TheNullBackend().PressOnNextPump(pressed.keys.data(), pressed.pad);
}

void PlaySession::SetSeed(const PlayCheckOptions& options)
{
    gFixedSeed = options.seed;
    gSeedTimeRead = false;
    gCalendarClock = options.fixedSeed ? CalendarClock{FixedSeedTime, LocalTimeNow}
                                       : CalendarClock{SystemSeedTime, SystemCalendarClock().toLocal};
}

int32_t PlaySession::FirstSeed() const
{
    return static_cast<int32_t>(static_cast<uint32_t>(gFirstSeedTime));
}

// As the lap select or the replay select leaves things for StartPlay.
void PlaySession::ChooseStage(const PlayCheckOptions& options)
{
    gGameStatus.practice = 0;
    gStageState.overdrive = 0;
    gGameStatus.replaying = options.playback.empty() ? 0 : 1;
    gFrontEnd.selectedReplayPath = options.playback;
    gPlayer.SetSpeeds(kPlayerSpeeds[0], kPlayerSpeeds[1], kPlayerSpeeds[2], kPlayerSpeeds[3],
                      kPlayerSpeeds[4], kPlayerSpeeds[5], kPlayerSpeeds[6], kPlayerSpeeds[7]);
    gPlayer.SetTeam((options.stage - 1) % 2);
    gStageState.stage = options.stage;
    gStageState.lapTwo = options.lap == 2 ? 1 : 0;
    gStageState.mode = StageMode(options.stage, options.lap == 2);
}

// As the practice screen leaves things for StartPlay once card k is chosen.
void PlaySession::ChoosePracticeCard(int32_t k)
{
    const SpellCard* card = SpellCardAt(k);
    if (!card)
        return;
    gFrontEnd.cursor = (card->stage - 1) / 2;
    gFrontEnd.subCursor = (card->stage - 1) % 2;
    gFrontEnd.practiceSpell = card->row;
    gFrontEnd.practiceMode = card->lap;
    gFrontEnd.StartSpellPractice();
}

void PlaySession::MakeInvulnerable(int32_t stage)
{
    if (!FindStageHooks(stage))
        return;
    hookedStage_ = stage;
    savedHooks_ = WrapScriptDroppingHits(stage);
}

// A restart, whether the checker chose it at a game over or the input asked
// for it (R, or Left with Slow, in a menu), goes on with the StartPlay pass
// of the next play; only the checker's own restarts use up a continue.
bool PlaySession::Pass()
{
    const bool starting = gGame.sceneState == SceneState::StartPlay;
    if (gGame.sceneState != SceneState::Play && !starting)
        return false;
    const bool continued = starting && gPauseMenu.gameOver != 0 && continuesLeft_ > 0;
    PressKeys();
    const bool open = gGame.RunPass();
    if (starting)
        ++plays_;
    if (continued)
        --continuesLeft_;
    pauses_.Saw(frames_);
    ++frames_;
    return open && (gGame.sceneState == SceneState::Play || gGame.sceneState == SceneState::StartPlay);
}

void PlaySession::Finish()
{
    gInputState.CloseReplayStream();
    gGame.afterPlayRound = nullptr;
    if (hookedStage_ != 0)
        RestoreStageHooks(hookedStage_, savedHooks_);
    hookedStage_ = 0;
}
