// What an item gives when the player picks it up.
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/sound_manager.h"

namespace {

constexpr double kCollectLine = 166.0;
constexpr int64_t kCollectLineRow = 166;
constexpr int64_t kHeightBonus = 25;
constexpr double kValueOffsetX = 15.0;
constexpr int32_t kValueLayer = 8;
constexpr int32_t kShotScorePoints = 10;
constexpr int32_t kShotScorePointValue = 5;
constexpr int32_t kConnectFrames = 300;
constexpr double kScoreItemGrowth = 1.01;
constexpr double kConnectItemGrowth = 1.25;

// Worth the point value when collected above the line (or taken there by
// the collection), less 25 for every pixel the player stands below it.
void PickUpScore(const Item& item)
{
    GameStatus& g = gGameStatus;
    const bool full = item.autoCollected != 0 || gPlayer.y <= kCollectLine;
    // In 32 bits, as the score has always counted it.
    const int32_t value =
        full ? g.pointValue
             : static_cast<int32_t>(g.pointValue + kHeightBonus * (kCollectLineRow - ToInt32(gPlayer.y)));
    g.score += value;
    gEffectManager.Spawn(item.x + kValueOffsetX, item.y, full ? "ITEMSCOREH" : "ITEMSCORE", 0, kValueLayer, value,
                         0);
    if (g.connectActive != 0)
        g.GrowConnectBonus(kScoreItemGrowth);
}

void PickUpConnect()
{
    GameStatus& g = gGameStatus;
    gSoundManager.PlayEffect("SPELLGET", 1.0);
    if (g.connectActive != 0) {
        g.GrowConnectBonus(kConnectItemGrowth);
        g.ExtendConnectTimer(kConnectFrames);
        return;
    }
    g.connectActive = 1;
    g.StartConnect(0);
}

}  // namespace

void Item::PickUp()
{
    gSoundManager.PlayEffect("ITEMGET", 1.0);
    switch (kind) {
    case ItemKindScore:
        PickUpScore(*this);
        break;
    case ItemKindShotScore:
        gGameStatus.score += kShotScorePoints;
        gGameStatus.RaisePointValue(kShotScorePointValue);
        break;
    case ItemKindBomb:
        gSoundManager.PlayEffect("SPELLGET", 1.0);
        ++gGameStatus.bombs;
        break;
    case ItemKindExtend:
        gSoundManager.PlayEffect("EXTEND", 1.0);
        ++gGameStatus.lives;
        break;
    case ItemKindConnect:
        PickUpConnect();
        break;
    default:
        break;
    }
    dead = 1;
}
