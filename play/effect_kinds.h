// The effect kinds: each kind name maps to the function that runs one effect
// of that kind. The name is looked up once, when an effect is spawned.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct Effect;

using EffectBehaviour = void (*)(Effect&);

class EffectKindTable {
public:
    EffectKindTable();
    // Adds or replaces the behaviour of a kind.
    void Register(std::string_view kind, EffectBehaviour behaviour);
    void Unregister(std::string_view kind);
    // The kind's behaviour, or nullptr for an unknown kind.
    EffectBehaviour Find(std::string_view kind) const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, EffectBehaviour, KeyHash, std::equal_to<>> behaviours_;
};

extern EffectKindTable gEffectKinds;

// Fills the table with the game's kinds (called once, by the table itself).
void RegisterPlayEffectKinds(EffectKindTable& table);
