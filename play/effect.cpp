// The effect manager: spawning, the layer walk and the clear.
#include "play/effect.h"

#include "play/bullet.h"
#include "play/pause_menu.h"
#include "services/numeric.h"

EffectManager gEffectManager;

void Effect::Run()
{
    // behaviour is null for a kind gEffectKinds did not know at spawn; Run then does nothing, so
    // nothing here advances or kills that effect.
    if (behaviour)
        behaviour(*this);
}

bool Effect::AdvanceFrame(int32_t lifetime)
{
    if (PlayPaused())
        return false;
    ++frame;
    // Equality, not >=: with lifetime 30 the effect dies on its 30th unpaused run; a lifetime of 0
    // or less never ends it here.
    if (lifetime > 0 && frame == lifetime)
        dead = true;
    return true;
}

Bullet* Effect::FollowBullet(int32_t bulletId)
{
    target = gBulletManager.FindById(bulletId);
    return target;
}

void EffectManager::Spawn(double x, double y, std::string_view kind, int32_t image, int32_t layer,
                          double param, int32_t iparam)
{
    // Checked before Add, so a bad layer takes no slot and never indexes layerCount.
    if (layer < 0 || layer >= kEffectLayerCount)
        return;
    Effect* effect = effects.Add();
    if (!effect)
        return;
    effect->x = x;
    effect->y = y;
    effect->kind = kind;
    effect->image = image;
    effect->layer = layer;
    effect->param = param;
    effect->iparam = iparam;
    effect->behaviour = gEffectKinds.Find(kind);
    // layerCount holds the live effects per layer; it goes down only when the erase step in
    // RunLayer removes a dead one, and Clear zeroes it.
    ++layerCount[layer];
}

void EffectManager::RunLayer(int32_t layer)
{
    if (layer < 0 || layer >= kEffectLayerCount)
        return;
    const int32_t n = layerCount[layer];
    effects.RunPass(
        n, [layer](const Effect& effect) { return effect.layer == layer; },
        [this](Effect& effect) {
            // cursor tells the running behaviour which record is its own; it goes back to -1 after
            // the pass.
            cursor = effects.Cursor();
            effect.Run();
        },
        [this](Effect& effect) {
            if (!effect.dead)
                return false;
            --layerCount[effect.layer];
            return true;
        });
    cursor = -1;
}

void EffectManager::Clear()
{
    effects.Clear();
    for (int32_t& count : layerCount)
        count = 0;
}

int32_t FadeValue(int32_t value, int32_t duration, int32_t t)
{
    const double v = value;
    // With value 255, duration 30 and t 15: 255 - 8.5 x 15 = 127.5, returned as 127.
    return ToInt32(v - v / duration * t);
}
