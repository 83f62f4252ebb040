// Which of SDL's video drivers may open the game's window.
//
// Left alone, SDL falls back to its off-screen driver where no display can be
// reached, and the game would run unseen for ever. Unless the player names a
// driver (SDL_VIDEODRIVER), only drivers that show a screen are tried, and
// Wayland only when a compositor could be reached at all (its library prints
// an error of its own on every attempt otherwise).
#pragma once

#include <string>

// Hands SDL the list of drivers to try; called before each start of its video.
void ChooseVideoDrivers();

// Starts SDL's video on a driver that shows a screen (or on the player's
// driver) and keeps it running for the message boxes and the window. false,
// with the reason in the game's words, when no display can be reached.
bool StartVideoOnADisplay(std::string& why);
