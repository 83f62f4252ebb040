// Steps the stages' behaviour hooks share: the table of bullet kinds a
// bullet hook runs, the plain shot most kinds start from, and the small
// enemies' move into their main state.
#pragma once

#include "play/stage_hooks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A bullet kind: the behaviour string and its move.
struct BulletKind {
    std::string_view name;
    void (*move)(Bullet&);
};
// "NORMAL" moves plainly; any other bullet moves by the first kind of the
// table that names its behaviour, in table order; a bullet of no kind here
// is left untouched.
void RunBulletKind(Bullet& bullet, const BulletKind* kinds, size_t count);

// A plain shot: "NORMAL", full brightness, opaque, cancellable, collidable
// and gone once off screen; the image by key, its colour index, the two
// radii and the frames it takes to appear.
BulletSpawn PlainShot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                      double appearFrames);

// The small enemies' main state (3) begins: the move ends and the state's
// timer starts from 0.
void EnterZakoMainState(Enemy& enemy);
