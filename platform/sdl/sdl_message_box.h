// Message boxes on the real backend: the game's own dialog
// (platform/core/message_dialog.h) shown in a small window of its own, modal
// until it is answered. Usable before the kit starts and while it runs.
#pragma once

#include "platform/core/message_dialog.h"

#include <SDL.h>

#include <functional>

// Called after each picture of the box reaches its window (tests: read the
// window, send input).
using DialogFrameHook = std::function<void(SDL_Window*)>;

// Shows the prepared dialog until it is answered; false when no window can be
// opened (no display). parent, when given, is the window the box belongs to.
bool RunMessageDialog(MessageDialog& dialog, SDL_Window* parent, const DialogFrameHook& afterFrame = {});

// A box with the texts, buttons and icon the game passes: the game's dialog,
// or, when no font at all can draw it, SDL's own box. false without a display.
bool ShowSdlMessageBox(const char* text, const char* caption, int32_t buttons, int32_t icon,
                       SDL_Window* parent, int32_t& answer);
