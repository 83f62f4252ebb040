// SDL scancodes to the kit's key codes, and the pad's buttons to its bits.
#pragma once

#include <SDL.h>

#include <cstdint>

// The kit key code of an SDL scancode, or 0 when the key has none.
int32_t KitKeyFromScancode(SDL_Scancode scancode);

// The 16 pad bits of a game controller: directions from the d-pad and from
// the left stick beyond the dead zone (per axis), then the buttons.
uint32_t PadBitsFromController(SDL_GameController* pad, double deadZone);
