/*
 * These helpers spawn bullets and lasers through the global bullet manager, and read back what
 * play code did: sound plays counted in the kit trace, effects filtered by kind, and random draws
 * counted by replaying the generator. RegisterTestSounds must run before Plays, whose handle
 * lookup reads the registry it fills.
 */
#include "tests/play/object_helpers.h"

#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

// Each key gets kFirstSound plus its index, so "MISS" is 9101, giving every sound its own
// countable handle.
const char* const kSoundKeys[] = {"GRAZE",   "MISS",   "ITEMGET", "SPELLGET", "EXTEND", "CSF",
                                  "PSANDTALK", "BOMB", "BVUN",    "DAMAGEA",  "DAMAGEB", "BBREAK",
                                  "BFBREAK", "ZBREAK", "SEXPLODE", "FAILED", "TIMER1", "TIMER2",
                                  "SPELLATTACK", "PAUSE"};
constexpr int32_t kFirstSound = 9100;

}  // namespace

Bullet* SpawnBullet(const BulletArgs& a)
{
    return gBulletManager.Spawn(a);
}

void SpawnBulletFan(const BulletArgs& a, int32_t count, int32_t step)
{
    gBulletManager.SpawnFan(a, count, step);
}

void SpawnBulletRing(const BulletArgs& a, int32_t count, int32_t step, double ringStart, double radius)
{
    gBulletManager.SpawnRing(a, count, step, ringStart, radius);
}

Bullet* SpawnReadyBullet(BulletArgs a)
{
    Bullet* b = SpawnBullet(a);
    if (b)
        b->appearing = 0;
    return b;
}

Laser* SpawnLaser(const LaserArgs& a)
{
    return gBulletManager.SpawnLaser(a);
}

void RegisterTestSounds()
{
    int32_t handle = kFirstSound;
    for (const char* key : kSoundKeys)
        gSoundManager.effects.Register(key, handle++);
}

int32_t Plays(const char* key)
{
    const int32_t handle = gSoundManager.effects.Get(key);
    return CallsOn(KitOp::SndPlay, handle);
}

std::vector<const Effect*> EffectsOfKind(const std::string& kind)
{
    std::vector<const Effect*> out;
    for (const Effect& e : gEffectManager.effects)
        if (e.kind == kind)
            out.push_back(&e);
    return out;
}

int32_t RandomDrawsMadeBy(const std::function<void()>& body)
{
    constexpr int32_t kSeed = 20240314;
    constexpr int32_t kRange = 1 << 30;
    RngSeed(kSeed);
    body();
    // Reseeding replays the sequence, so if body drew 3 numbers the probe is the fourth value and
    // first reappears at index 3.
    const int32_t probe = RngNextInt(kRange);
    RngSeed(kSeed);
    for (int32_t n = 0; n < 100000; ++n)
        if (RngNextInt(kRange) == probe)
            return n;
    return -1;
}

int32_t CallsOn(KitOp op, int32_t handle, int arg)
{
    int32_t n = 0;
    for (const TraceRecord& r : KitTrace())
        if (r.op == op && r.IntArg(arg) == handle)
            ++n;
    return n;
}
