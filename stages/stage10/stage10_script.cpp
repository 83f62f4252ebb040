// Stage 10's timeline: a rapid-firing robot, a double row of swinging
// robots, the climbing and descending walls of robots, the robot midboss,
// two orb-releasing robots between the later waves, a jump past the empty
// stretch, then Dalme between her two dialogues and the end of the stage.
// Both laps run the same timeline.
#include "stages/stage10/stage10.h"

#include "play/fighter_names.h"
#include "services/numeric.h"
#include "stages/common/stage_script_end.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 1;
constexpr int32_t kThemeLoopMs = 20270;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
constexpr BossStretch kBossStretch = {3001, 3100, 3160, kClearClock, kEndClock};
constexpr int32_t kJumpFrom = 1541;
constexpr int32_t kJumpTo = 2820;  // the frame's own +1 makes it 2821

// The robots by size: the large ones (MROBO) and the small ones (SROBO),
// every one breaking in an explosion.
void LargeRobot(const char* pattern, int32_t x, int32_t y)
{
    SpawnEnemy(x, y, pattern, "MROBO", 7, EnemyBreakExplosion, 0, 0, 0);
}

void SmallRobot(const char* pattern, int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, pattern, "SROBO", 6, EnemyBreakExplosion, param1, 0, 0);
}

// The counter of the wave's swinging robots.
double& Winders(StageState& s)
{
    return s.param[0];
}

// The next swinging robot at left + step x the robots sent so far.
void NextWinder(StageState& s, int32_t left, int32_t step, int32_t y, int32_t param1)
{
    SmallRobot("HWINDER", ToInt32(left + step * Winders(s)), y, param1);
    Winders(s) = Winders(s) + 1.0;
}

void WinderRows()
{
    for (int32_t i = 0; i < 6; ++i) {
        SmallRobot("HWINDER", 48 + 64 * i, -80, 0);
        SmallRobot("HWINDER", 80 + 64 * i, -48, 1);
    }
}

void WaveA(StageState& s)
{
    RunWave(s, 480, [](int32_t t) {
        if (t <= 300 && Every(t, 30)) {
            SmallRobot("WALLA", 48, 480, 0);
            SmallRobot("WALLA", 400, 480, 1);
        }
        if (t >= 180 && Every(t, 30)) {
            SmallRobot("WALLB", 48, 0, 0);
            SmallRobot("WALLB", 400, 0, 1);
        }
    });
}

void WaveB(StageState& s)
{
    const bool ends = RunWave(s, 900, [&](int32_t t) {
        if (t <= 300 && Every(t, 45))
            SmallRobot("WALLA", 48, 480, 0);
        if (t >= 240 && t < 600 && Every(t, 60))
            NextWinder(s, 48, 64, -80, 0);
        if (t == 500)
            LargeRobot("RAPID", 128, -16);
        if (t >= 600 && t < 900 && Every(t, 45))
            SmallRobot("WALLB", 400, 0, 1);
    });
    if (ends)
        Winders(s) = 0.0;
}

void WaveC(StageState& s)
{
    const bool ends = RunWave(s, 900, [&](int32_t t) {
        if (t <= 600 && Every(t, 60)) {
            SmallRobot("WALLA", 400, 480, 1);
            SmallRobot("WALLB", 48, 0, 0);
        }
        if (t >= 400 && t < 800 && Every(t, 45))
            NextWinder(s, 80, 32, -48, 1);
        if (t == 800)
            LargeRobot("RAPID", 320, -16);
        if (t >= 800 && t < 1200 && Every(t, 60))
            SmallRobot("WALLB", 48, 0, 0);
    });
    if (ends)
        Winders(s) = 0.0;
}

void StartMidboss()
{
    StartFight({false, 3, 0, "MB1DOT", "MIDDLE", Stage10::kMidbossName, true, false});
}

void StartBoss()
{
    StartFight({true, 7, 4, "DALMEDOT", "BOSS", FighterName(Fighter::Dalme), true, true});
}

}  // namespace

void Stage10Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage01.ogg", "GameData/music/Boss10.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: LargeRobot("RAPID", 224, -16); break;
    case 480: WinderRows(); break;
    case 800: WaveA(s); break;
    case 801: WaitForEnemies(s); break;
    case 920: StartMidboss(); break;
    case 921: WaitForBoss(s); break;
    case 1040:
    case 1380: LargeRobot("ITEMSHOT", 224, -16); break;
    case 1200: WaveB(s); break;
    case 1540: WaveC(s); break;
    case kJumpFrom: WaitForEnemiesThenJump(s, kJumpTo); break;
    case 3000: StartBoss(); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
