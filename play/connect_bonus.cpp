// The connect bonus: its start and its frame.
#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kConnectFrames = 600;
constexpr double kCircleX = 224.0;
constexpr double kCircleY = 240.0;
constexpr int32_t kCircleLayer = 6;

}  // namespace

void GameStatus::StartConnect(uint8_t)
{
    connectTimer = kConnectFrames;
    connectBonus = pointValue;
    gEffectManager.Spawn(kCircleX, kCircleY, "CONNECTCIRCLE", gImageRegistry.Get("CONNECTCIRCLE"),
                         kCircleLayer, 0.0, 0);
}

void GameStatus::TickConnect()
{
    --connectTimer;
    if (connectTimer < 1) {
        gSoundManager.PlayEffect("CSF", 1.0);
        score += connectBonus;
        connectActive = 0;
        return;
    }
    // The play frame never ticks the bonus during a dialogue, so in practice
    // only a boss takes it over.
    if (gBoss.present != 0 || gTalk.active != 0) {
        gBoss.connectBonus = static_cast<uint64_t>(connectBonus);
        gBoss.connectPending = 1;
        connectActive = 0;
    }
}

void GameStatus::GrowConnectBonus(double factor)
{
    const double grown = static_cast<double>(static_cast<uint64_t>(connectBonus)) * factor;
    connectBonus = ToInt64(grown);
}
