// The pause and game-over menu: its entries, the yes/no question, the quick
// restart and the fades of its backdrop.
#include "play/pause_menu.h"

#include "platform/kit.h"
#include "play/game_status.h"
#include "play/pause_menu_exits.h"
#include "play/resume_music.h"
#include "services/input_state.h"
#include "services/sound_manager.h"

PauseMenu gPauseMenu;
uint8_t gFadeLock = 0;

namespace {

constexpr int32_t kPauseEntries = 3;     // resume, title, restart
constexpr int32_t kGameOverEntries = 2;  // title, restart
constexpr int32_t kAnswers = 2;          // yes, no
constexpr int32_t kRepeatEvery = 8;
constexpr int32_t kFadeSteps = 16;
constexpr int32_t kActionTitle = 1;
constexpr int32_t kActionRestart = 2;

int32_t Held(InputAction action)
{
    return gInputState.GetHeldFrames(action);
}

void PlaySe(const char* key)
{
    gSoundManager.PlayEffect(key, 1.0);
}

bool Practice()
{
    return gGameStatus.practice != 0;
}

int32_t RestingCursor()
{
    return Practice() ? 1 : 0;
}

int32_t CursorUp(int32_t cursor, int32_t count)
{
    return cursor == 0 ? count - 1 : cursor - 1;
}

int32_t CursorDown(int32_t cursor, int32_t count)
{
    return cursor == count - 1 ? 0 : cursor + 1;
}

// Up or Down moves the cursor while the repeat lock is clear.
bool MoveCursor(PauseMenu& m, bool up, bool down, int32_t count)
{
    if (m.repeatLock != 0 || (!up && !down))
        return false;
    PlaySe("SELECT");
    m.cursor = up ? CursorUp(m.cursor, count) : CursorDown(m.cursor, count);
    m.repeatLock = 1;
    return true;
}

// What the question confirms for the entry under the cursor.
int32_t ActionOfEntry(const PauseMenu& m)
{
    const int32_t title = m.gameOver != 0 ? 0 : 1;
    if (m.cursor == title)
        return kActionTitle;
    return m.cursor == title + 1 ? kActionRestart : 0;
}

// True when the update ends here (a resume in spell practice).
bool Resume(PauseMenu& m)
{
    m.closing = 1;
    m.cursor = 0;
    ResumeStageMusic();
    if (!Practice())
        return false;
    m.cursor = RestingCursor();
    return true;
}

void OpenQuestion(PauseMenu& m)
{
    m.action = ActionOfEntry(m);
    m.confirmStep = 1;
    m.cursor = Practice() ? 0 : 1;
    m.openLock = 1;
}

void BackToEntries(PauseMenu& m)
{
    m.confirmStep = 0;
    m.action = 0;
    m.cursor = RestingCursor();
}

// The entries; true when the update ends here.
bool ChooseEntry(PauseMenu& m)
{
    const bool over = m.gameOver != 0;
    const int32_t count = over ? kGameOverEntries : kPauseEntries;
    if (MoveCursor(m, Held(InputAction::Up) % kRepeatEvery == 1, Held(InputAction::Down) % kRepeatEvery == 1,
                   count))
        return false;
    if (Held(InputAction::Shot) == 1 && m.openLock == 0) {
        PlaySe("DECIDE");
        if (!over && m.cursor == 0)
            return Resume(m);
        OpenQuestion(m);
        return false;
    }
    if (Held(InputAction::Pause) == 1 && !over && m.openLock == 0) {
        PlaySe("DECIDE");
        return Resume(m);
    }
    return false;
}

void AnswerQuestion(PauseMenu& m)
{
    if (MoveCursor(m, Held(InputAction::Up) == 1, Held(InputAction::Down) == 1, kAnswers))
        return;
    if (m.openLock != 0)
        return;
    if (Held(InputAction::Shot) == 1) {
        PlaySe("DECIDE");
        if (m.cursor != 0)
            BackToEntries(m);
        else if (m.action == kActionTitle)
            LeavePlayToTitle();
        else if (m.action == kActionRestart)
            RestartPlay();
        m.openLock = 1;
    } else if (Held(InputAction::Bomb) == 1) {
        PlaySe("CANCEL");
        BackToEntries(m);
        m.openLock = 1;
    }
}

// R, or Left and Slow held together, restarts at once from any state of
// the menu, also during the closing fade and during a playback (R is read
// from the keyboard itself).
bool QuickRestartHeld()
{
    return InpIsKeyDown(KitKeyR) != 0 || (Held(InputAction::Left) > 0 && Held(InputAction::Slow) > 0);
}

// The backdrop fades in while the menu is up and out after a resume; the
// menu closes when it is gone.
void StepFade(PauseMenu& m)
{
    if (m.closing == 0) {
        if (m.fade < kFadeSteps)
            ++m.fade;
        return;
    }
    if (--m.fade > 0)
        return;
    m.paused = 0;
    m.closing = 0;
    m.fade = 0;
    m.gearFrame = 0;
    m.cursor = RestingCursor();
}

}  // namespace

void PauseMenu::ResetForPlay(bool practice)
{
    PauseMenu fresh;
    fresh.gearImage = gearImage;
    fresh.gearFrame = gearFrame;
    fresh.cursor = practice ? 1 : 0;
    *this = fresh;
}

void PauseMenu::Update()
{
    if (closing == 0) {
        if (confirmStep == 0) {
            if (ChooseEntry(*this))
                return;
        } else {
            AnswerQuestion(*this);
        }
    }
    if (QuickRestartHeld()) {
        PlaySe("DECIDE");
        RestartPlay();
    }
    StepFade(*this);
}
