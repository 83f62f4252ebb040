// The behaviours of the screen-effect kinds, one run each.
#pragma once

#include "play/screen_effects.h"

#include <string_view>

// The behaviour of a kind name, or nullptr for a name that is none of them.
ScreenEffectBehaviour FindScreenEffectKind(std::string_view name);

void RunScreenFadeIn(ScreenEffect& e);
void RunScreenFadeOut(ScreenEffect& e);
void RunCircleLogo(ScreenEffect& e);
void RunDoor(ScreenEffect& e);
void RunSmoke(ScreenEffect& e);
void RunTeamPortraits(ScreenEffect& e);
