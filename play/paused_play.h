// The play kept through a pause.
//
// While the pause menu is up the play frame runs only the menu, but every
// pass still draws the play screen, and drawing is not read-only: effect
// kinds run their paused branches (counters that move also while paused,
// draws at frame 0 or 1, deaths tested in every run, hits on the player,
// removed bullets), bullets end their appearance, the guard turns its
// sprite. A playback never pauses, so none of that may reach the play that
// follows. When the menu opens, the play is kept as it stands; the passes
// with the menu up run and show everything as usual; when the menu closes
// by resuming, the play is put back as it was kept before the frame goes
// on. A recording with pauses and its playback therefore go through the
// same states. The game-over menu keeps nothing: its passes are recorded and
// the play never goes on after it.
//
// Kept: the random generator, the fade lock, the stage state, the figures of
// the run, the player, the boss, the dialogue, and the effect, bullet and
// laser, small-enemy, item and player-shot lists, each whole; and every
// object registered with KeepThroughPauses. Not kept: the pause menu, the
// sound (music slots, volumes, sound effects played), the save files, the
// replay stream and the platform's resources (images, shaders, movies). A
// paused run must therefore neither load nor release a resource that the
// kept play holds, nor write a save file.
#pragma once

#include <memory>
#include <optional>

// Keeps the play as it stands (the pass that opens the pause menu).
void KeepPlayForPause();
// Puts the kept play back and forgets it; nothing when none is kept (the
// pass in which the menu's closing fade ends).
void PutBackPlayAfterPause();
// Forgets the kept play (every start of play: a restart from the menu).
void DropKeptPlay();

// One object kept with the play.
class KeptObject {
public:
    virtual ~KeptObject() = default;
    virtual void Keep() = 0;
    virtual void PutBack() = 0;
};

// Adds an object to what is kept with the play. The object lives for the
// whole process and can be copied and assigned; the first keep copies it,
// later keeps assign into that copy.
void KeepThroughPauses(std::unique_ptr<KeptObject> object);

template <class T>
class KeptCopy : public KeptObject {
public:
    explicit KeptCopy(T& live) : live_(live) {}
    void Keep() override
    {
        if (kept_)
            *kept_ = live_;
        else
            kept_.emplace(live_);
    }
    void PutBack() override
    {
        if (kept_)
            live_ = *kept_;
    }

private:
    T& live_;
    std::optional<T> kept_;
};

// State of a stage or of an effect kind that lives outside the engine's
// objects and that a paused run changes, e.g. at namespace scope:
//     const bool kFloodKept = KeepThroughPauses(gFloodState);
template <class T>
bool KeepThroughPauses(T& object)
{
    KeepThroughPauses(std::make_unique<KeptCopy<T>>(object));
    return true;
}
