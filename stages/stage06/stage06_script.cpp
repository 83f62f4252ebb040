// Stage 6's timeline: rabbit fairies in waves from the corners and the top,
// sunflower fairies in between, fairies sweeping along the top edge (on the
// last wave of LAP 2 around the whole field), the midboss with her two
// dialogues, the boss between two dialogues, and the end of the stage.
#include "stages/stage06/stage06.h"

#include "play/boss.h"
#include "play/fighter_names.h"
#include "services/numeric.h"
#include "stages/common/stage_boss_talk.h"
#include "stages/common/stage_script_end.h"
#include "stages/common/stage_wave_counters.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 11;
constexpr int32_t kThemeLoopMs = 20869;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
constexpr BossStretch kBossStretch = {3001, 3100, 3160, kClearClock, kEndClock};

constexpr int32_t kSpawnPeriod = 15;
constexpr int32_t kFieldWidth = 384;   // the sweeps turn at these sums
constexpr int32_t kFieldHeight = 448;

// The sweeps keep their place in the script's counters: x, the direction
// (or the edge being walked) and y.
double& SweepX(StageState& s)
{
    return s.param[0];
}
double& SweepEdge(StageState& s)
{
    return s.param[1];
}
double& SweepY(StageState& s)
{
    return s.param[2];
}

void RabbitFairy(const char* pattern, int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, pattern, "USARED", 0, EnemyBreakRed, param1, 0, 0);
}

void BlueFairy(const char* pattern, int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, pattern, "USABLUE", 0, EnemyBreakBlue, param1, 0, 0);
}

void Sunflower(const char* pattern, int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, pattern, "HIMAWARI", 1, EnemyBreakYellow, param1, 0, 0);
}

// A wave of one spawn every 15 frames, over length frames.
template <class Spawn>
bool Every15(StageState& s, int32_t length, Spawn&& spawn)
{
    return RunWave(s, length, [&](int32_t t) {
        if (Every(t, kSpawnPeriod))
            spawn(t);
    });
}

// Back and forth along the top edge: the next x after one spawn.
void SweepTop(StageState& s, double step)
{
    if (SweepEdge(s) == 0.0) {
        SweepX(s) = SweepX(s) + step;
        if (SweepX(s) == kFieldWidth)
            SweepEdge(s) = 1.0;
    } else {
        SweepX(s) = SweepX(s) - step;
        if (SweepX(s) == 0.0)
            SweepEdge(s) = 0.0;
    }
}

// Clockwise round the field's edge, 32 pixels a spawn.
void SweepAround(StageState& s)
{
    constexpr double kStep = 32.0;
    switch (ToInt32(SweepEdge(s))) {
    case 0:
        SweepX(s) = SweepX(s) + kStep;
        if (SweepX(s) == kFieldWidth)
            SweepEdge(s) = 1.0;
        break;
    case 1:
        SweepY(s) = SweepY(s) + kStep;
        if (SweepY(s) == kFieldHeight)
            SweepEdge(s) = 2.0;
        break;
    case 2:
        SweepX(s) = SweepX(s) - kStep;
        if (SweepX(s) == 0.0)
            SweepEdge(s) = 3.0;
        break;
    case 3:
        SweepY(s) = SweepY(s) - kStep;
        if (SweepY(s) == 0.0)
            SweepEdge(s) = 0.0;
        break;
    default: break;
    }
}

void SweepingHomer(StageState& s, int32_t param1, double step)
{
    BlueFairy("HOMING", ToInt32(SweepX(s)) + 32, 0, param1);
    SweepTop(s, step);
}

void WaveA(StageState& s)
{
    Every15(s, 300, [](int32_t) { RabbitFairy("REFLECT", 0, 0, 0); });
}

void WaveB(StageState& s)
{
    Every15(s, 300, [](int32_t) { BlueFairy("FALL", 224, 0, 0); });
}

void WaveC(StageState& s)
{
    Every15(s, 300, [](int32_t) { RabbitFairy("REFLECT", 416, 0, 1); });
}

void WaveD(StageState& s)
{
    Every15(s, 150, [](int32_t) { RabbitFairy("REFLECT", 0, 0, 0); });
}

void WaveE(StageState& s)
{
    const bool ends = RunWave(s, 600, [](int32_t t) {
        if (Every(t, kSpawnPeriod))
            BlueFairy("FALL", 224, 0, 0);
        if (t == 300)
            Sunflower("MIDDLE", 48, 0, 1);
    });
    if (ends)
        ClearParams(s, 2);
}

void WaveF(StageState& s)
{
    if (Every15(s, 450, [&](int32_t) { SweepingHomer(s, 0, 32.0); }))
        ClearParams(s, 2);
}

void WaveG(StageState& s)
{
    Every15(s, 150, [](int32_t) {
        BlueFairy("FALL", 208, 0, 0);
        BlueFairy("FALL", 240, 0, 0);
    });
}

void WaveH(StageState& s)
{
    Every15(s, 150, [](int32_t) {
        RabbitFairy("REFLECT", 32, 0, 0);
        RabbitFairy("REFLECT", 416, 0, 1);
    });
}

// The long last wave: fairies along the top (LAP 2: round the field), and
// a walled sunflower from each side.
void WaveI(StageState& s)
{
    const bool ends = RunWave(s, 3120, [&](int32_t t) {
        if (Every(t, kSpawnPeriod)) {
            if (LapTwo()) {
                BlueFairy("HOMING", ToInt32(SweepX(s)) + 32, ToInt32(SweepY(s)) + 16, 1);
                SweepAround(s);
            } else {
                SweepingHomer(s, 1, 16.0);
            }
        }
        if (t == 1560)
            Sunflower("WALL", 480, 136, 1);
        if (t == 2340)
            Sunflower("WALL", -32, 136, 0);
    });
    if (ends)
        ClearParams(s, 3);
}

void StartMidboss()
{
    StartFight({false, 3, 1, "SOLKADOT", "MIDDLE", FighterName(Fighter::Solka), false, false});
}

void StartBoss()
{
    StartFight({true, 6, 3, "LUSAVIDOT", "BOSS", FighterName(Fighter::Lusavi), true, true});
}

void SpawnTrio()
{
    RabbitFairy("LITTLE", 400, 0, 0);
    RabbitFairy("LITTLE", 48, 0, 1);
    Sunflower("MIDDLE", 224, 0, 1);
}

void SpawnWalls()
{
    Sunflower("WALL", -32, 136, 0);
    Sunflower("WALL", 480, 136, 1);
}

}  // namespace

void Stage06Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage06.ogg", "GameData/music/Boss06.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: WaveA(s); break;
    case 125: WaveB(s); break;
    case 140:
    case 1350: WaveC(s); break;
    case 320: Sunflower("MIDDLE", 224, 0, 0); break;
    case 321:
    case 621: WaitForEnemiesThenZero(s, SweepX(s)); break;
    case 440: RabbitFairy("LITTLE", 48, 0, 1); break;
    case 470: RabbitFairy("LITTLE", 112, -96, 1); break;
    case 500: RabbitFairy("LITTLE", 176, -192, 1); break;
    case 620: Sunflower("MIDDLE", 320, 0, 0); break;
    case 700: RabbitFairy("LITTLE", 400, -192, 0); break;
    case 730: RabbitFairy("LITTLE", 336, -96, 0); break;
    case 760: RabbitFairy("LITTLE", 272, 0, 0); break;
    case 880: WaveD(s); break;
    case 1000: WaveE(s); break;
    case 1200: WaveF(s); break;
    case 1580: ClearBulletsToItems(); break;
    case 1700: StartMidboss(); break;
    case 1701: ShowFighterWithTalk(); break;
    case 1702: RunTalk(s, false); break;
    case 1703: WaitForBossTalking(s); break;
    case 1900: SpawnTrio(); break;
    case 1901:
    case 2121:
    case 2701: WaitForEnemies(s); break;
    case 2120: SpawnWalls(); break;
    case 2300: WaveG(s); break;
    case 2330: WaveH(s); break;
    case 2700: WaveI(s); break;
    case 3000: StartBoss(); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
