// The boss's glow and the aura it gives off: both take their colour from the
// boss's sprite. The robot midbosses have neither (the play screen skips
// them); a sprite missing from the table keeps whatever tint was set last
// and gives off no aura.
#include "play/boss.h"

#include "play/effect_draw.h"
#include "play/talk.h"
#include "services/rng.h"

#include <string_view>

namespace {

constexpr int32_t kNoAura = -1;
constexpr int32_t kAuraLayer = 5;
constexpr int32_t kAuraSpread = 20;  // the aura's x offset, 0..20
constexpr int32_t kAuraFrameWrap = 200000000;

struct AuraStyle {
    std::string_view sprite;
    int32_t r, g, b;
    int32_t colourIndex;  // of the BOSSAURA kinds, or kNoAura
};

// Searched in this order; the first sprite whose handle matches wins.
constexpr AuraStyle kAuraStyles[] = {
    {"FAYLINDOT", 255, 255, 0, 0},     {"QESTADOT", 0, 0, 255, 1},
    {"HOLVINADOT", 255, 128, 0, 2},    {"TERNIADOT", 255, 128, 0, 2},
    {"SOLKADOT", 255, 255, 255, 3},    {"PEMBADOT", 128, 128, 255, 4},
    {"LUSAVIDOT", 255, 255, 128, 5},   {"ETORBDOT", 255, 192, 0, 6},
    {"EKESUDOT", 255, 255, 192, 7},    {"ETAMSUDOT", 128, 255, 128, 8},
    {"DORWEN", 255, 0, 255, 9},        {"ETOVINDOT", 192, 192, 255, 10},
    {"FERATDOT", 255, 0, 0, 11},       {"DALMEDOT", 255, 255, 64, 12},
    {"NOLVEDOT", 128, 128, 128, 13},   {"GUSTENDOT", 255, 255, 0, 14},
    {"QUELMDOT", 255, 0, 192, 15},     {"OSTRIADOT", 255, 0, 255, 16},
    {"HULVETDOT", 255, 64, 64, 17},    {"HULVETNHDOT", 255, 64, 64, 17},
    {"WENDARODOT", 0, 255, 160, 18},   {"NARVDOT", 160, 96, 128, kNoAura},
};

const AuraStyle* FindAuraStyle(int32_t sprite)
{
    for (const AuraStyle& style : kAuraStyles)
        if (gImageRegistry.Get(style.sprite) == sprite)
            return &style;
    return nullptr;
}

void SpawnAura(const char* kind, int32_t colourIndex)
{
    const int32_t offset = RngNextInt(kAuraSpread);
    gEffectManager.Spawn(0.0, 0.0, kind, offset, kAuraLayer, colourIndex, 0);
}

}  // namespace

// A tinted glow, then the same glow taken off the screen at its own size,
// which leaves a ring. The brightness stays at the resting value.
void Boss::DrawAuraGlow()
{
    BlendAdd(128);
    if (const AuraStyle* style = FindAuraStyle(spriteHandle))
        GfxSetBright(style->r, style->g, style->b);
    const int32_t glow = ImageByKey("RIPPLEAURA");
    DrawRotated(x, y, 1.5, 0.0, glow);
    BrightRest();
    GfxSetBlendMode(KitBlendSubtract, 96);
    DrawRotated(x, y, 1.0, 0.0, glow);
    BlendOff();
}

void Boss::EmitAura()
{
    if (hidden != 0 || gTalk.active != 0 || PlayPaused())
        return;
    const AuraStyle* style = FindAuraStyle(spriteHandle);
    if (style && style->colourIndex != kNoAura) {
        if (auraFrame % 5 == 0)
            SpawnAura("BOSSAURA", style->colourIndex);
        if (auraFrame % 10 == 0)
            SpawnAura("BOSSAURA2", style->colourIndex);
    }
    ++auraFrame;
    if (auraFrame > kAuraFrameWrap)
        auraFrame = 0;
}
