// The pause and game-over menu's state at the start of a play.
#include "play/pause_menu.h"

PauseMenu gPauseMenu;
uint8_t gFadeLock = 0;

void PauseMenu::ResetForPlay(bool practice)
{
    PauseMenu fresh;
    fresh.gearImage = gearImage;
    fresh.gearFrame = gearFrame;
    fresh.cursor = practice ? 1 : 0;
    *this = fresh;
}

// Stand-ins until the menu itself lands.
void PauseMenu::Update() {}

void PauseMenu::Draw() {}
