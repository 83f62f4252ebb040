// The table of effect kinds.
#include "play/effect_kinds.h"

#include "play/effect_groups.h"

EffectKindTable gEffectKinds;

EffectKindTable::EffectKindTable()
{
    RegisterPlayEffectKinds(*this);
}

void EffectKindTable::Register(std::string_view kind, EffectBehaviour behaviour)
{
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

// Each group of kinds adds itself here as it is written.
void RegisterPlayEffectKinds(EffectKindTable& table)
{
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
    RegisterStage05Effects(table);
    RegisterStage07Effects(table);
    RegisterStage08Effects(table);
    RegisterStage09Effects(table);
    RegisterStage10Effects(table);
    RegisterStage11Effects(table);
    RegisterStage14Effects(table);
    RegisterStage15HoleEffects(table);
    RegisterStage16BombEffects(table);
    RegisterStage16WallEffects(table);
    RegisterStage16WingEffects(table);
    RegisterStage15MineEffects(table);
    RegisterStage16ExplosionEffects(table);
    RegisterStage16TargetEffects(table);
    RegisterStage15BossEffects(table);
}
