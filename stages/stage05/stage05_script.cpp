// Stage 5's timeline: two robot midbosses, five waves of robots, medium
// robots with laser stars, cannon bands sweeping down, the sensor lines, a
// white flash into the boss's room, the boss between two dialogues and the
// end of the stage.
#include "play/fighter_names.h"
#include "stages/stage05/stage05.h"

#include "services/registries.h"
#include "services/sound_manager.h"

namespace {

using namespace StageScript;

// The same track is given to the music start and to the banner.
constexpr int32_t kThemeTrack = 9;
constexpr int32_t kThemeLoopMs = 33103;
constexpr int32_t kClearClock = 7020;
// The stage finishes 120 frames after the clear bonus.
constexpr int32_t kEndClock = 7140;
constexpr int32_t kBandLayer = 1;
constexpr int32_t kFlashLayer = 8;
// Passed to the flash effect as its param.
constexpr double kFlashFrames = 120.0;
constexpr int32_t kRightX = 416;

// Spawns of wave A so far (left and right robots together).
double& WaveCount(StageState& s)
{
    // Stage parameter 0 is used as wave A's counter and is cleared when the wave ends.
    return s.param[0];
}

void Gun(int32_t x, int32_t param1)
{
    // Gunners enter at the top edge, and param1 picks the side they cross towards.
    SpawnEnemy(x, 0, "GUN", "SROBO", 6, EnemyBreakExplosion, param1, 0, 0);
}

void LeftGun()
{
    Gun(32, 0);
}

void RightGun()
{
    Gun(kRightX, 1);
}

// Starts at the lower left with param 0, so its patrol legs take it right, up and back left.
void LeftWalls()
{
    SpawnEnemy(0, 432, "WALLS", "SROBO", 6, EnemyBreakExplosion, 0, 0, 0);
}

void RightWalls()
{
    // Starts at the upper right with param 1, so its legs take it left, down and back right.
    SpawnEnemy(448, 48, "WALLS", "SROBO", 6, EnemyBreakExplosion, 1, 0, 0);
}

void LaserRobot(int32_t x, int32_t param1)
{
    SpawnEnemy(x, 16, "LASERMEKA", "MROBO", 7, EnemyBreakExplosion, param1, 0, 0);
}

void LaserRobotPair()
{
    LaserRobot(32, 0);
    LaserRobot(448, 1);
}

void Band(double param)
{
    // Params 1 and 3 put the band's cannon on the right wall, 0 and 2 on the left.
    gEffectManager.Spawn(0.0, 0.0, "TUIBI", gImageRegistry.Get("WLINE"), kBandLayer, param, 0);
}

// Left robots while fewer than 5 have come, right ones from the third spawn
// until 8 in all.
void WaveA(StageState& s)
{
    // Every 45 frames, as the count goes 0 to 8: spawns 1 and 2 are left only, spawns 3 and 4 are
    // left then right, and spawns 5 and 6 are right only, for four of each.
    if (RunWave(s, 480, [&](int32_t t) {
            if (!Every(t, 45))
                return;
            if (WaveCount(s) < 5) {
                LeftGun();
                WaveCount(s) += 1;
            }
            if (WaveCount(s) >= 3 && WaveCount(s) < 8) {
                RightGun();
                WaveCount(s) += 1;
            }
        })) {
        // Once RunWave reports the end, the clock moves 60 frames on and the counter is freed for
        // later use.
        s.stageClock += 60;
        WaveCount(s) = 0;
    }
}

void WaveB(StageState& s)
{
    if (RunWave(s, 300, [](int32_t t) {
            if (Every(t, 30))
                LeftGun();
        }))
        s.stageClock += 300;
}

// The waves that end when their timer equals a value end one frame before
// those that end above it: their last timer is length - 1.
void WaveC(StageState& s)
{
    RunWave(s, 599, [](int32_t t) {
        if (Every(t, 60)) {
            LeftGun();
            RightGun();
        }
        // A single right-hand laser robot joins halfway through.
        if (t == 300)
            LaserRobot(448, 1);
    });
}

void WaveD(StageState& s)
{
    RunWave(s, 599, [](int32_t t) {
        if (Every(t, 45)) {
            LeftWalls();
            RightWalls();
        }
    });
}

void WaveE(StageState& s)
{
    if (RunWave(s, 299, [](int32_t t) {
            if (!Every(t, 30))
                return;
            // Right patrols in the first 150 frames, left ones after.
            if (t < 150)
                RightWalls();
            else
                LeftWalls();
        }))
        s.stageClock += 300;
}

// The sensor lines: LAP 1 two of each orientation, LAP 2 four.
void VerticalSensors(const StageState& s)
{
    gSoundManager.PlayEffect("SLASER", 1.0);
    const bool two = s.lapTwo != 0;
    const double step = two ? 77.0 : 128.0;
    const double limit = two ? 417.0 : 416.0;
    // Lap one gives x = 160 and 288 (416 fails the test); lap two gives 109, 186, 263 and 340 (417
    // fails).
    for (double x = two ? 109.0 : 160.0; x < limit; x += step)
        gBulletManager.SpawnLaser(Stage05ThinLine(x, -2.0, 270.0, "SLASERLB", 4, "SENSOR", 170, 0));
}

void HorizontalSensors(const StageState& s)
{
    gSoundManager.PlayEffect("SLASER", 1.0);
    if (s.lapTwo != 0) {
        for (int32_t i = 0; i < 4; ++i)
            gBulletManager.SpawnLaser(
                Stage05ThinLine(32.0, 105.6 + 89.6 * i, 180.0, "SLASERPU", 7, "SENSOR", 142, 1));
        return;
    }
    // Lap one gives y = 165 and 314; lap two's four lines are 89.6 apart from 105.6.
    for (double y = 165.0; y < 463.0; y += 149.0)
        gBulletManager.SpawnLaser(Stage05ThinLine(32.0, y, 180.0, "SLASERPU", 7, "SENSOR", 142, 1));
}

void WaitForInterceptor(StageState& s)
{
    WaitForBoss(s);
    // Once holdClock is 0 after the wait, the clock moves 120 frames on.
    if (s.holdClock == 0)
        s.stageClock += 120;
}

void Flash(StageState& s)
{
    gEffectManager.Spawn(0.0, 0.0, "FLUSH", 0, kFlashLayer, kFlashFrames, 0);
    // The background switch is set here and again on the next clock frame.
    s.backgroundSwitch = 1;
}

void StartMidboss(const char* sprite, const char* kind, const char* name)
{
    StartFight({false, 1, 0, sprite, kind, name, false, false});
}

}  // namespace

void Stage05Script(StageState& s)
{
    // Each case runs on the frame the clock reaches its value; 121 and 3441 mark the boss present
    // one frame after each midboss starts.
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage05.ogg", "GameData/music/Boss05.ogg", "GameData/music/Boss05-2.ogg",
                   kThemeLoopMs, kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 120: StartMidboss("MB1DOT", "MIDDLE1", kStage05SearcherName); break;
    case 121:
    case 3441: gBoss.present = 1; break;
    case 130: WaitForBoss(s); break;
    case 250: WaveA(s); break;
    case 320:
    case 1780:
    case 4600: Band(0.0); break;
    case 1200: LaserRobotPair(); break;
    case 1201:
    case 6520: WaitForEnemies(s); break;
    case 1270: Band(1.0); break;
    case 1460: LaserRobot(32, 0); break;
    case 2060: LaserRobot(448, 1); break;
    case 2460:
        Band(2.0);
        Band(3.0);
        break;
    case 2580: WaveB(s); break;
    case 3440: StartMidboss("MB2DOT", "MIDDLE2", kStage05InterceptorName); break;
    case 3450: WaitForInterceptor(s); break;
    case 3690: VerticalSensors(s); break;
    case 3800: WaveC(s); break;
    case 4040: HorizontalSensors(s); break;
    case 4280: WaveD(s); break;
    case 5520:
        LaserRobotPair();
        Band(1.0);
        break;
    case 5640: WaveE(s); break;
    case 6521: ClearBulletsToItems(); break;
    case 6610:
        Flash(s);
        break;
    case 6611: s.backgroundSwitch = 1; break;
    case 6800: StartFight({false, 5, 3, "PEMBADOT", "BOSS", FighterName(Fighter::Pemba), true, true}); break;
    case 6801: RunTalk(s, false); break;
    case 6840: WaitForBoss(s); break;
    case 6900: RunTalk(s, true); break;
    case kClearClock: AwardClearBonus(); break;
    case kEndClock: FinishStage(s, true); break;
    default: break;
    }
    // The clock is advanced after the case on every frame.
    AdvanceStageClock(s);
}
