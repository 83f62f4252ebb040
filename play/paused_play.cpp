// The play kept through a pause: the engine's objects, and those that stages
// and effect kinds add.
#include "play/paused_play.h"

#include "play/stage_hooks.h"
#include "services/rng.h"

#include <vector>

namespace {

// Keep hands the generator's state to RngSaveState and PutBack to RngRestoreState, since there is
// no object of it here to copy.
class KeptRng : public KeptObject {
public:
    void Keep() override { RngSaveState(); }
    void PutBack() override { RngRestoreState(); }
};

// The engine's objects in the order they are kept and put back; objects registered through
// KeepThroughPauses follow them.
std::vector<std::unique_ptr<KeptObject>> EngineObjects()
{
    std::vector<std::unique_ptr<KeptObject>> objects;
    objects.push_back(std::make_unique<KeptRng>());
    objects.push_back(std::make_unique<KeptCopy<uint8_t>>(gFadeLock));
    objects.push_back(std::make_unique<KeptCopy<StageState>>(gStageState));
    objects.push_back(std::make_unique<KeptCopy<GameStatus>>(gGameStatus));
    objects.push_back(std::make_unique<KeptCopy<Player>>(gPlayer));
    objects.push_back(std::make_unique<KeptCopy<Boss>>(gBoss));
    objects.push_back(std::make_unique<KeptCopy<Talk>>(gTalk));
    objects.push_back(std::make_unique<KeptCopy<EffectManager>>(gEffectManager));
    objects.push_back(std::make_unique<KeptCopy<BulletManager>>(gBulletManager));
    objects.push_back(std::make_unique<KeptCopy<EnemyManager>>(gEnemyManager));
    objects.push_back(std::make_unique<KeptCopy<ItemManager>>(gItemManager));
    objects.push_back(std::make_unique<KeptCopy<PlayerShotManager>>(gPlayerShotManager));
    return objects;
}

// Built on first use, so that objects registered during static
// initialisation find it.
std::vector<std::unique_ptr<KeptObject>>& Kept()
{
    static std::vector<std::unique_ptr<KeptObject>> objects = EngineObjects();
    return objects;
}

// Set by a keep and cleared by a put-back or a drop, so a second put-back, or one after a restart
// dropped the play, leaves the live play alone.
bool gPlayKept = false;

}  // namespace

void KeepThroughPauses(std::unique_ptr<KeptObject> object)
{
    Kept().push_back(std::move(object));
}

// Every kept object copies its live state; a keep after an earlier one assigns into the same
// copies.
void KeepPlayForPause()
{
    for (const std::unique_ptr<KeptObject>& object : Kept())
        object->Keep();
    gPlayKept = true;
}

void PutBackPlayAfterPause()
{
    // Nothing is kept: no menu opened in this play, or a drop or put-back already forgot it.
    if (!gPlayKept)
        return;
    for (const std::unique_ptr<KeptObject>& object : Kept())
        object->PutBack();
    gPlayKept = false;
}

void DropKeptPlay()
{
    // Only the flag goes; the old copies stay until the next keep overwrites them, and no put-back
    // reads them meanwhile.
    gPlayKept = false;
}
