// Play effects: sparks, explosions, fades, banners and the stage objects
// hung on the play field. They have no update pass of their own: the drawing
// pass runs their thirteen layers one by one, and running a layer advances
// and draws its effects.
#pragma once

#include "play/effect_kinds.h"
#include "play/record_list.h"

#include <cstdint>
#include <string>
#include <string_view>

struct Bullet;

inline constexpr int32_t kEffectCap = 5000;
inline constexpr int32_t kEffectLayerCount = 13;
inline constexpr int32_t kEffectScratchCount = 7;

struct Effect {
    double x = 0.0;
    double y = 0.0;
    std::string kind;
    bool dead = false;          // erased right after the run that set it
    int32_t image = 0;          // image handle, or an integer argument of the kind
    int32_t layer = 0;          // 0..12, fixed at spawn
    int32_t frame = 0;
    int32_t sub = 0;            // animation cell counter
    double scratch[kEffectScratchCount] = {};
    double param = 0.0;
    int32_t iparam = 0;         // kept, read by no kind
    Bullet* target = nullptr;   // the followed bullet, looked up again on every run
    EffectBehaviour behaviour = nullptr;  // the kind's behaviour, found at spawn

    std::string GetKind() const { return kind; }
    // One run of the kind's behaviour; an unknown kind does nothing.
    void Run();
    // The end of a run under the rules every kind shares: when the game is
    // not paused the frame counter goes up by 1, and the effect dies in the
    // run in which it reaches lifetime (0: no lifetime). False when paused.
    bool AdvanceFrame(int32_t lifetime = 0);
    // Looks the bullet with this id up now and keeps it in target
    // (nullptr once it is gone). Valid until the bullets next change.
    Bullet* FollowBullet(int32_t bulletId);
};

class EffectManager {
public:
    RecordList<Effect> effects{kEffectCap};
    int32_t cursor = -1;        // the effect being run, or -1
    int32_t layerCount[kEffectLayerCount] = {};

    // Adds an effect; dropped at the cap, and for a layer outside 0..12.
    void Spawn(double x, double y, std::string_view kind, int32_t image, int32_t layer,
               double param, int32_t iparam);
    // Runs each effect that is on this layer now once, in spawn order;
    // effects spawned meanwhile first run in a later frame.
    void RunLayer(int32_t layer);
    void Clear();
};

extern EffectManager gEffectManager;

// value - value / duration x t in floating point, cut toward zero.
int32_t FadeValue(int32_t value, int32_t duration, int32_t t);
