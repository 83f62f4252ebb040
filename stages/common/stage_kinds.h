// A stage's bullet behaviours by name.
#pragma once

#include "play/behaviour_name.h"
#include "play/bullet.h"

#include <cstddef>
#include <string_view>
#include <vector>

struct BulletKind {
    std::string_view name;
    void (*move)(Bullet&);
};

// A stage's table of behaviours with their names interned once, so that a
// bullet's behaviour is found by identity, not by comparing its text with
// every name in turn.
class BulletKindTable {
public:
    template <size_t N>
    explicit BulletKindTable(const BulletKind (&kinds)[N]) : BulletKindTable(kinds, N)
    {
    }
    BulletKindTable(const BulletKind* kinds, size_t count);

    // Runs the behaviour named by the bullet's behaviour string (the first
    // of that name); a bullet of no behaviour here is left untouched (it
    // stands still).
    void Run(Bullet& bullet) const;

private:
    struct Entry {
        BehaviourName name;
        void (*move)(Bullet&);
    };
    std::vector<Entry> entries_;
};
