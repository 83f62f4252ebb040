// The effect kinds: each kind name maps to the function that runs one effect
// of that kind. The name is looked up once, when an effect is spawned.
//
// Runs while the game is paused. The drawing pass runs every layer also while
// the pause menu is up, and a kind's paused branch may do what its rules say
// (draw random numbers at frame 0 or 1, test and die, hit the player, remove
// bullets, move counters "also while paused"): the play is kept when the
// menu opens and put back when it closes (play/paused_play.h), so none of it
// reaches the play that follows, and a playback, which never pauses, goes
// through the same states. What a kind must follow for that:
// - State lives in the effect, the engine's objects (player, boss, stage
//   state, figures, the lists) or the random generator. A stage's own object
//   that a paused run changes is added once with KeepThroughPauses.
// - A paused run loads and releases no image, shader or movie that the play
//   keeps, writes no save file, and changes music slots and volumes only as
//   the kind's rules say (sound is not put back).
// - An order the player gives the play through an action (a recall, a
//   shot) is taken only when not paused: the actions then work the menu.
// - The game-over menu keeps nothing: the play never goes on after it, and
//   a playback ends at its first pass.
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

// Fills the table with the engine's own kinds (called once, by the table
// itself). The stages' own kinds are added at start-up by the spine
// (shell/layer_hooks.h), so the engine names none of them.
void RegisterPlayEffectKinds(EffectKindTable& table);
