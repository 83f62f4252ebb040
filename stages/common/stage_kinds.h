// A stage's bullet behaviours by name.
#pragma once

#include "play/bullet.h"

#include <cstddef>
#include <string_view>

struct BulletKind {
    std::string_view name;
    void (*move)(Bullet&);
};

// Runs the behaviour named by the bullet's behaviour string; a bullet of no
// behaviour here is left untouched (it stands still).
void RunBulletKind(Bullet& bullet, const BulletKind* kinds, size_t count);
