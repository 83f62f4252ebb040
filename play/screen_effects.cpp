// Screen effects. Stand-in until they land: no screen effect exists.
#include "play/screen_effects.h"

ScreenEffectList gScreenEffectList;

void ScreenEffectList::RunLayer(int32_t) {}
