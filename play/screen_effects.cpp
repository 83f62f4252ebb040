// Screen effects. Stand-in until they land: no screen effect exists.
#include "play/screen_effects.h"

ScreenEffectList gScreenEffectList;

void ScreenEffectList::Spawn(int32_t, int32_t, const char*, int32_t, int32_t, int32_t) {}

void ScreenEffectList::RunLayer(int32_t) {}
