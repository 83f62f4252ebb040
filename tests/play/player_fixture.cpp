/*
 * Builds and drives the shared play state for player tests. SetUp runs the base setup and then
 * PreparePlay, which binds each action to the button of the same index, sets lives, bombs, point
 * value and stage clock, and puts team 0 at its default spot. Between cases, tests call
 * ClearField, then feed input through Hold or RunFrames. SpawnShot passes a ShotArgs straight to
 * the shot manager.
 */
#include "tests/play/player_fixture.h"

void PlayerTest::SetUp()
{
    PlayTest::SetUp();
    PreparePlay();
}

void PlayerTest::PreparePlay()
{
    RegisterTestSounds();
    for (int32_t a = 0; a < kInputActionCount; ++a)
        gInputState.SetActionButton(a, a);
    gGameStatus.lives = 3;
    gGameStatus.bombs = 3;
    gGameStatus.pointValue = 10000;
    gStageState.stageClock = 100;
    UseTeam(0);
}

void PlayerTest::UseTeam(int32_t team, double x, double y)
{
    gPlayer.SetTeam(team);
    const double* s = kPlayerSpeeds;
    gPlayer.SetSpeeds(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    // x and y are set after Reset, so whatever Reset leaves there is replaced by the requested
    // position.
    gPlayer.Reset();
    gPlayer.x = x;
    gPlayer.y = y;
}

void PlayerTest::ClearField()
{
    gPlayerShotManager.Clear();
    gEnemyManager.Clear();
    gBulletManager.ClearAll();
    gItemManager.Clear();
    gEffectManager.Clear();
    gBoss = Boss();
    gGameStatus.score = 0;
    gGameStatus.connectActive = 0;
    gGameStatus.connectBonus = 0;
    gPlayer.bombing = 0;
    gTalk.active = 0;
}

void PlayerTest::Hold(std::initializer_list<InputAction> actions)
{
    for (int32_t a = 0; a < kInputActionCount; ++a) {
        bool held = false;
        for (InputAction h : actions)
            held = held || static_cast<int32_t>(h) == a;
        int32_t& counter = gInputState.padHold[a];
        // A held action counts up and a released one drops to 0. For example, three held calls
        // give 1, 2, 3, and one release gives 0, so the next hold starts again at 1.
        counter = held ? counter + 1 : 0;
    }
}

void PlayerTest::RunFrames(int32_t n, std::initializer_list<InputAction> actions)
{
    for (int32_t i = 0; i < n; ++i) {
        // Hold runs before Frame so that the frame sees this frame's counters.
        Hold(actions);
        Frame();
    }
}

PlayerShot* SpawnShot(const ShotArgs& a)
{
    return gPlayerShotManager.Spawn(a.x, a.y, a.speed, a.angle, a.colour, a.spare[0], a.spare[1], a.spare[2],
                                    a.additive, a.hitRadius, a.damage, a.image, a.kind);
}
