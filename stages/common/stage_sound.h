// A sound effect by key at full volume, as the fights play most of theirs.
#pragma once

void PlaySound(const char* key);
