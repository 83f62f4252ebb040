// Stage 12's timeline: robot and charm waves, the robot midboss at 2500, more
// waves, the boss between two dialogues, and the end of the stage. Both laps
// run the same timeline.
#include "stages/stage12/stage12.h"

#include "play/enemy.h"
#include "play/fighter_names.h"
#include "services/numeric.h"
#include "stages/common/stage_wave_counters.h"

namespace {

using namespace StageScript;

// Passed to both StartMusic and ShowBanner, so the banner shows the track that plays.
constexpr int32_t kThemeTrack = 5;
constexpr int32_t kThemeLoopMs = 8887;
// The clear bonus comes 120 frames before the stage finishes at kEndClock.
constexpr int32_t kClearClock = 3880;
constexpr int32_t kEndClock = 4000;

// The four looks of the stage's enemies.
void SmallRobot(int32_t x, int32_t y, const char* pattern, int32_t param1 = 0)
{
    // param1 reaches the pattern as param[0], which Sense and RunWall read to mirror the robot.
    SpawnEnemy(x, y, pattern, "SROBO", 6, EnemyBreakExplosion, param1, 0, 0);
}

void MediumRobot(int32_t x, int32_t y, const char* pattern, int32_t param1 = 0)
{
    SpawnEnemy(x, y, pattern, "MROBO", 7, EnemyBreakExplosion, param1, 0, 0);
}

void RedCharm(int32_t x, int32_t y)
{
    SpawnEnemy(x, y, "ONMYOU", "ONMYOUR", 5, EnemyBreakRed, 0, 0, 0);
}

void GreenCharm(int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, "ONMYOUH", "ONMYOUG", 5, EnemyBreakGreen, param1, 0, 0);
}

// Waves whose counters go back to 0 in their last frame.
template <class Actions>
void CountingWave(StageState& s, int32_t length, Actions&& actions)
{
    // Used where the actions keep a running position in s.param, which the counters clear for the
    // next wave.
    RunWaveClearingParams(s, length, 2, actions);
}

void RobotRow(StageState& s, int32_t x, int32_t length)
{
    // One diving robot every 30 frames of the wave, all from the same x just above the field.
    RunWave(s, length, [x](int32_t w) {
        if (Every(w, 30))
            SmallRobot(x, -16, "RAPID");
    });
}

// Two columns of diving robots coming down the sides, and an aura robot.
void SideRapids(StageState& s)
{
    CountingWave(s, 180, [&s](int32_t w) {
        if (!Every(w, 30))
            return;
        // Each pair starts 20 pixels lower than the last, mirrored on both edges. The counter was
        // cleared by the last wave that counted.
        const int32_t y = ToInt32(s.param[0]);
        SmallRobot(432, y, "RAPID");
        SmallRobot(16, y, "RAPID");
        s.param[0] = s.param[0] + 20;
        // This check sits after the Every gate. It still runs because 150 is 5 × 30.
        if (w == 150)
            MediumRobot(320, -16, "AULA");
    });
}

void RensyaPair(StageState& s)
{
    // The right column runs until frame 180 and the left one from 120, so both fire between 120
    // and 180.
    RunWave(s, 300, [](int32_t w) {
        if (Every(w, 30) && w <= 180)
            SmallRobot(352, 0, "RENSYA");
        if (Every(w, 30) && w >= 120)
            SmallRobot(96, 0, "RENSYA");
    });
}

void RensyaRow()
{
    // Thirteen robots, at x 32 to 416 in steps of 32.
    for (int32_t x = 32; x <= 416; x += 32)
        SmallRobot(x, 0, "RENSYA");
}

// A line of red charms stepping 30 pixels sideways (+1 right, -1 left).
void CharmLine(StageState& s, int32_t length, int32_t sense)
{
    CountingWave(s, length, [&s, sense](int32_t w) {
        if (!Every(w, 30))
            return;
        // With sense 1 the charms land at x 224, 254, 284 and on. With sense -1 they land at 224,
        // 194, 164.
        RedCharm(ToInt32(224 + sense * 30 * s.param[0]), -32);
        s.param[0] = s.param[0] + 1;
    });
}

void AfterMidbossRensya(StageState& s)
{
    // The aura robot comes first, then the left column until frame 180, then the right one from
    // 210.
    RunWave(s, 300, [](int32_t w) {
        if (w == 1)
            MediumRobot(320, -16, "AULA");
        if (Every(w, 30) && w <= 180)
            SmallRobot(96, 0, "RENSYA");
        if (Every(w, 30) && w >= 210)
            SmallRobot(352, 0, "RENSYA");
    });
}

void DoubleRow()
{
    // Each of the 13 positions gets both a RENSYA and a RAPID robot, 26 enemies in all.
    for (int32_t x = 32; x <= 416; x += 32) {
        SmallRobot(x, 0, "RENSYA");
        SmallRobot(x, 0, "RAPID");
    }
}

// Green charms from the right, then from the left, then a winder.
void GreenCrossing(StageState& s)
{
    // Right-side charms step down with param[0] before frame 240. Left-side ones use param[1] from
    // 180, so each side keeps its own height. The winder's check at 420 is not gated by Every.
    CountingWave(s, 420, [&s](int32_t w) {
        if (Every(w, 30) && w < 240) {
            GreenCharm(432, ToInt32(s.param[0]), 1);
            s.param[0] = s.param[0] + 20;
        }
        if (Every(w, 30) && w >= 180) {
            GreenCharm(16, ToInt32(s.param[1]), 0);
            s.param[1] = s.param[1] + 20;
        }
        if (w == 420)
            MediumRobot(352, -16, "WINDER");
    });
}

void RensyaColumn(StageState& s)
{
    RunWave(s, 180, [](int32_t w) {
        if (Every(w, 30))
            SmallRobot(64, 0, "RENSYA");
        if (w == 180)
            SmallRobot(352, 480, "BLOW");
    });
}

void GreenFromLeft(StageState& s)
{
    RunWave(s, 480, [](int32_t w) {
        if (Every(w, 30))
            GreenCharm(16, 16, 0);
        if (w == 180)
            MediumRobot(352, -16, "WINDER");
        if (w == 480)
            SmallRobot(352, 480, "BLOW");
    });
}

void GreenFromRight(StageState& s)
{
    RunWave(s, 300, [](int32_t w) {
        if (Every(w, 30))
            GreenCharm(432, 16, 1);
        if (w == 180)
            SmallRobot(96, 480, "BLOW", 1);
    });
}

void Stage12Case(StageState& s)
{
    // Each case runs only on the frame the clock equals its value. Paired labels share a spawn at
    // two times.
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage03.ogg", "GameData/music/Boss12.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: RobotRow(s, 416, 180); break;
    case 170: MediumRobot(128, -16, "AULA"); break;
    case 290: RobotRow(s, 384, 60); break;
    case 410:
    case 530: RedCharm(224, -48); break;
    case 470:
    case 1060: RedCharm(128, -48); break;
    case 590: RedCharm(320, -48); break;
    case 670:
    case 2010: MediumRobot(128, -16, "LASER"); break;
    case 790: SideRapids(s); break;
    case 940: RedCharm(320, -16); break;
    case 1000:
    case 1720: RedCharm(224, -32); break;
    case 1120: RedCharm(224, -16); break;
    case 1150:
    case 1660: RedCharm(320, -32); break;
    case 1240: SmallRobot(64, 480, "BLOW", 1); break;
    case 1300: RensyaPair(s); break;
    case 1420:
    case 2220: MediumRobot(0, 240, "WALL"); break;
    case 1540: RensyaRow(); break;
    case 1780: RedCharm(128, -32); break;
    case 1900: SmallRobot(384, 480, "BLOW"); break;
    case 2130: RobotRow(s, 384, 150); break;
    case 2380: CharmLine(s, 180, 1); break;
    case 2440: CharmLine(s, 120, -1); break;
    // The midboss fight starts here, and the next frame's WaitForBoss follows it.
    case 2500: StartFight({false, 3, 0, "MB2DOT", "MIDDLE", Stage12::kMidbossName, true, false}); break;
    case 2501:
    case 3700: WaitForBoss(s); break;
    case 2680: AfterMidbossRensya(s); break;
    case 2740: DoubleRow(); break;
    // A wave with no actions: 60 frames in which nothing spawns.
    case 2741: RunWave(s, 60, [](int32_t) {}); break;
    case 2830: MediumRobot(224, -16, "WINDER"); break;
    case 2950: GreenCrossing(s); break;
    case 3070: RensyaColumn(s); break;
    case 3190: GreenFromLeft(s); break;
    case 3310: MediumRobot(448, 240, "WALL", 1); break;
    case 3430: GreenFromRight(s); break;
    // Comes before the boss fight at 3600.
    case 3550: WaitForEnemies(s); break;
    case 3600:
        StartFight({true, 8, 4, "GUSTENDOT", "BOSS", FighterName(Fighter::Gusten), true, true});
        break;
    // The two RunTalk calls differ only in their flag: one runs after the boss fight starts, the
    // other after the wait at 3700.
    case 3601: RunTalk(s, false); break;
    case 3760: RunTalk(s, true); break;
    case kClearClock: AwardClearBonus(); break;
    case kEndClock: FinishStage(s, false); break;
    default: break;
    }
}

}  // namespace

void Stage12Script(StageState& s)
{
    // The case runs on the clock before it advances, so clock 0 starts the music on the first
    // call.
    Stage12Case(s);
    AdvanceStageClock(s);
}
