// The table of effect kinds.
#include "play/effect_kinds.h"

#include "play/effect_groups.h"

// The global table fills itself with the engine's own kinds when it is built, through
// RegisterPlayEffectKinds calling each group's register function in turn. Later Register calls
// replace a kind's behaviour and Unregister drops it. Lookups take a string_view directly, because
// the transparent hash and std::equal_to<> let find compare without building a std::string.
EffectKindTable gEffectKinds;

EffectKindTable::EffectKindTable()
{
    RegisterPlayEffectKinds(*this);
}

void EffectKindTable::Register(std::string_view kind, EffectBehaviour behaviour)
{
    // A kind already present keeps its stored key and gets the new behaviour; a new kind stores
    // its own std::string copy of the name.
    auto it = behaviours_.find(kind);
    if (it != behaviours_.end())
        it->second = behaviour;
    else
        behaviours_.emplace(std::string(kind), behaviour);
}

void EffectKindTable::Unregister(std::string_view kind)
{
    auto it = behaviours_.find(kind);
    if (it != behaviours_.end())
        behaviours_.erase(it);
}

EffectBehaviour EffectKindTable::Find(std::string_view kind) const
{
    auto it = behaviours_.find(kind);
    return it != behaviours_.end() ? it->second : nullptr;
}

// Each group of the engine's own kinds adds itself here as it is written.
void RegisterPlayEffectKinds(EffectKindTable& table)
{
    // Register overwrites, so a later group that reuses an earlier group's name wins.
    RegisterSparkEffects(table);
    RegisterBreakEffects(table);
    RegisterAuraEffects(table);
    RegisterGuardEffects(table);
    RegisterFadeEffects(table);
    RegisterCaptionEffects(table);
    RegisterMusicEffects(table);
    RegisterStaffRollEffects(table);
    RegisterSpellCardEffects(table);
    RegisterSpellResultEffects(table);
    RegisterCutInEffects(table);
    RegisterDialogueEffects(table);
    RegisterFieldCopyEffects(table);
    RegisterShaderEffects(table);
    RegisterLightEffects(table);
    RegisterAnchorEffects(table);
    RegisterSisterEffects(table);
}
