// The figures of the running play.
#include "play/game_status.h"

GameStatus gGameStatus;

void GameStatus::RaisePointValue(int32_t gain)
{
    pointValue += gain;
    // Clamped from above only: 49990 plus 20 gives 50000, while a negative gain is applied
    // unchecked.
    if (pointValue > kPointValueMax)
        pointValue = kPointValueMax;
}

void GameStatus::ExtendConnectTimer(int32_t frames)
{
    connectTimer += frames;
    if (connectTimer > kConnectTimerMax)
        connectTimer = kConnectTimerMax;
}
