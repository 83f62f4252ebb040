// A stage's bullet behaviours by name.
#include "stages/common/stage_kinds.h"

BulletKindTable::BulletKindTable(const BulletKind* kinds, size_t count)
{
    entries_.reserve(count);
    for (size_t i = 0; i < count; ++i)
        entries_.push_back({BehaviourName(kinds[i].name), kinds[i].move});
}

void BulletKindTable::Run(Bullet& bullet) const
{
    for (const Entry& e : entries_) {
        if (bullet.behaviour == e.name) {
            e.move(bullet);
            // Run stops at the first match, so a later entry of the same name never moves the
            // bullet.
            return;
        }
    }
}
