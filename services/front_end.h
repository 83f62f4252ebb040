// The front end: every screen outside play, kept in one state object.
#pragma once

#include "services/input_state.h"

#include <cstdint>
#include <string>
#include <vector>

// The value of FrontEnd::screen. Any other value runs no logic and draws no
// screen (only the background and the screen effects).
enum FrontEndScreen : int32_t {
    FrontEndScreenLogo = 0,
    FrontEndScreenTitle = 1,
    FrontEndScreenPlayerSelect = 2,
    FrontEndScreenStageSelect = 3,
    FrontEndScreenLapSelect = 4,
    FrontEndScreenResult = 5,
    FrontEndScreenReplaySelect = 6,
    FrontEndScreenMusicRoom = 7,
    FrontEndScreenOption = 8,
    FrontEndScreenSaveReplayQuestion = 9,
    FrontEndScreenReplaySave = 10,
    FrontEndScreenSpellPractice = 11,
    FrontEndScreenGallery = 12,
    FrontEndScreenGalleryViewer = 13,
};

inline constexpr int32_t kFrontEndScreenCount = 14;
inline constexpr int32_t kMusicRoomRows = 40;
inline constexpr int32_t kMusicTextColumns = 6;
inline constexpr int32_t kReplaySlots = 25;
inline constexpr int32_t kScoreCells = 50;
inline constexpr int32_t kSpellCards = 162;
inline constexpr int32_t kAreaCount = 8;

// The entries of the title menu, top to bottom (the cursor on the Title).
enum TitleMenuEntry : int32_t {
    TitleMenuGameStart = 0,
    TitleMenuSpellPractice = 1,
    TitleMenuResult = 2,
    TitleMenuReplay = 3,
    TitleMenuMusicRoom = 4,
    TitleMenuGallery = 5,
    TitleMenuOption = 6,
    TitleMenuQuit = 7,
};
inline constexpr int32_t kTitleMenuEntries = 8;

// How a menu's move reads its key: on the first frame of a press only, or
// also on every 8th frame of a hold.
enum class MenuRepeat : uint8_t { FirstFrame, Repeating };

class FrontEnd {
public:
    int32_t frameCounter = 0;   // frames on the current screen
    int32_t cursor = 0;
    int32_t subCursor = 0;
    int32_t practiceSpell = 0;
    int32_t practiceMode = 0;
    int32_t screen = FrontEndScreenLogo;
    int32_t decideLockTimer = 0;
    uint8_t decideLock = 0;     // decide and cancel are ignored while set
    int32_t repeatLockTimer = 0;
    uint8_t repeatLock = 0;     // cursor moves are ignored while set
    uint8_t editFlag = 0;
    int32_t logoImageA = 0;
    int32_t logoImageB = 0;
    int32_t backgroundImage = 0;
    int32_t titleLogoImage = 0;
    int32_t titleTransitionTimer = 0;
    uint8_t gameStartPending = 0;
    uint8_t returnPending = 0;
    std::string musicText[kMusicTextColumns][kMusicRoomRows];
    std::string musicPath[kMusicRoomRows];
    int32_t musicLoopMs[kMusicRoomRows] = {};
    int32_t musicLastRow = 0;
    int32_t listTop = 0;
    std::string replaySlotLines[kReplaySlots];
    std::string selectedReplayPath;
    int64_t scores[kScoreCells] = {};
    int64_t teamTotals[2] = {};
    int64_t bothTeamsTotal = 0;
    int32_t playCount = 0;
    int32_t playTimeFrames = 0;
    int32_t arrowImage = 0;
    int32_t spellCaptures[kSpellCards] = {};
    int32_t spellAttempts[kSpellCards] = {};
    int32_t subState = 0;
    int32_t practiceCaptures[kSpellCards] = {};
    int32_t practiceAttempts[kSpellCards] = {};
    uint8_t practiceModeAvailable[3] = {};
    int32_t panelImage = 0;
    int32_t cursorImage = 0;
    int32_t clearMarkImage = 0;
    std::vector<int32_t> galleryPages;
    uint32_t galleryUnlocked = 0;
    int32_t overdriveCaptureCount = 0;

    // The input locks, then the logic of the current screen.
    void Update();
    // The FrontEnd scene's drawing: background, screen effects under the
    // screen, the screen, screen effects over it.
    void Draw();

    // Resets the front end for a fresh entry (screen Logo) and copies the
    // high scores and the team totals from Score.svd. Callers set the screen
    // they want afterwards.
    void LoadScoreTotals();
    std::string GetSelectedReplayPath() const { return selectedReplayPath; }

    // The screens' logic, one frame each.
    void UpdateTitle();
    void UpdatePlayerSelect();
    void UpdateStageSelect();
    void UpdateLapSelect();
    void UpdateResult();
    void UpdateReplaySelect();
    void UpdateMusicRoom();
    void UpdateOption();
    void UpdateSaveReplayQuestion();
    void UpdateReplaySave();
    void UpdateSpellPractice();
    void UpdateGallery();
    void UpdateGalleryViewer();

    void DrawLogoBackground();
    void DrawLogo();
    void DrawTitle();
    void DrawPlayerSelect();
    void DrawStageSelect();
    void DrawLapSelect();
    void DrawResult();
    void DrawReplaySelect();
    void DrawMusicRoom();
    void DrawOption();
    void DrawSaveReplayQuestion();
    void DrawReplaySave();
    void DrawSpellPractice();
    void DrawGallery();
    void DrawGalleryViewer();

    // What the title's entries load for the screens they open.
    void LoadMusicList();
    void BuildReplaySlotLines();
    void UnlockGalleryEntries();
    // Appends the pictures of the gallery entry id - 1 to galleryPages.
    void LoadGalleryPages(int32_t id);
    bool GalleryEntryUnlocked(int32_t entry) const;

    // The start of the practice play of the chosen area, team, row and mode
    // (spell_practice.cpp).
    void StartSpellPractice();
    // The music slots released, then the title music in slot 0 from its
    // loop point (also on the ways back from a play).
    void PlayTitleMusic();

private:
    void DrawHeading(const char* english, const char* japanese);

    // Menu input (menu_input.cpp). A move acts when its press does and the
    // repeat lock is clear; TakeMove also plays "SELECT" and sets the lock.
    bool MovePressed(InputAction action, MenuRepeat repeat) const;
    bool TakeMove(InputAction action, MenuRepeat repeat);
    // Shot or Bomb on the first frame of its press with the decide lock clear.
    bool DecidePressed() const;
    bool CancelPressed() const;
    // Plays the sound and sets the decide lock.
    void AcceptWith(const char* sound);
    // Up and Down over a list of rows 0..last, repeating, wrapping round.
    bool TakeListMove(int32_t last);
    // The first frame of a press, refused only while the repeat lock is set.
    bool PressedUnlessMoving(InputAction action) const;
    // Skip on the first frame of its press with the decide lock clear.
    bool SkipPressed() const;

    // The title's wait, its music and its entries (title_screen.cpp,
    // title_entries.cpp).
    bool RunTitleWait();
    void StartTitleMusic();
    void ChooseTitleEntry();
    // Back to the title on one of its entries, without its entry effects.
    void ReturnToTitle(int32_t entry);
    // The fade and the doors that open a screen drawn with counter 0.
    void SpawnEntryDoors();
    // The drawing's frame count; it wraps to 1, never back to 0.
    void CountScreenFrame();
    // Score.svd into the scores and the team totals (score_totals.cpp).
    void ReadScoreCopies();

    // Parts of the screens' drawing.
    void DrawAreaRows();
    void DrawLapRows();
    void DrawQuota();
    void DrawResultTotals();
    void DrawResultCards();
    void DrawResultFooter();
    void DrawReplaySlotRows();

    // The music room, the gallery, the option screen, replay saving.
    void PlayMusicRow(int32_t row);
    void SwapMusicVariant();
    void LeaveMusicRoom();
    void ScrollList(int32_t visibleRows);
    void StepOptionValue(int32_t direction);
    bool DecideOption();
    bool CancelOption();
    void LeaveOption();
    void CaptureOptionButton();
    void LeaveReplaySaving();

    // Spell practice (spell_practice.cpp, spell_practice_draw.cpp).
    void DecideSpellPractice(int32_t stage);
    void CancelSpellPractice();
    void LoadPracticeHistory();
    void DrawPracticeChoices(int32_t stage);
    void DrawPracticeHistory(const char* label, const char* name, int32_t x, int32_t y, int32_t mode, int32_t k);
};

extern FrontEnd gFrontEnd;

// The front end's steps that the layers below it take on gFrontEnd: the save
// data's loading and the ways back from a play reset it with the score
// copies, and the ways back to the practice and replay screens start the
// title music. The spine puts FrontEnd::LoadScoreTotals and
// FrontEnd::PlayTitleMusic in at start-up (shell/layer_hooks.h).
struct FrontEndSteps {
    void (*loadScoreTotals)() = nullptr;
    void (*playTitleMusic)() = nullptr;
};

extern FrontEndSteps gFrontEndSteps;
