// Stage 13's timeline: ghosts rising in rows and rings, robots large and
// small, orbs rolling along the bottom, sunflowers rising from below, the
// midboss with no dialogue, a wait for a field empty of enemies and bullets,
// the boss between two dialogues, and the end of the stage.
#include "stages/stage13/stage13.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/enemy.h"
#include "play/fighter_names.h"
#include "services/numeric.h"
#include "stages/common/stage_script_end.h"
#include "stages/common/stage_wave_counters.h"

#include <cmath>

namespace {

using namespace StageScript;

// The wave lengths are counted in wave frames. The jump targets are stage clock values.
constexpr int32_t kThemeTrack = 3;
constexpr int32_t kThemeLoopMs = 8784;
constexpr int32_t kWaveALength = 2040;
// 800 is just before case 801's wait for enemies, so the script goes on from there once wave A is
// over.
constexpr int32_t kWaveAJumpTo = 800;
constexpr int32_t kWaveBLength = 2380;
// From the empty-field check the clock jumps to 2820, 180 frames before case 3000 starts the boss.
constexpr int32_t kEmptyFieldJumpTo = 2820;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
constexpr BossStretch kBossStretch = {3001, 3100, 3160, kClearClock, kEndClock};

// The wave counters p0 to p3.
double& P(StageState& s, int32_t i)
{
    return s.param[i];
}

void RedGhost(int32_t x, int32_t y)
{
    SpawnEnemy(x, y, "ONRYOU", "GHOSTRED", 4, EnemyBreakRed, 0, 0, 0);
}
void BlueGhost(int32_t x, int32_t y)
{
    SpawnEnemy(x, y, "ONRYOU", "GHOSTBLUE", 4, EnemyBreakBlue, 0, 0, 0);
}

void LargeRobot(int32_t x, int32_t y)
{
    SpawnEnemy(x, y, "RROBO", "MROBO", 7, EnemyBreakExplosion, 0, 0, 0);
}
void SmallRobot(int32_t x, int32_t param1)
{
    SpawnEnemy(x, 0, "LROBO", "SROBO", 6, EnemyBreakExplosion, param1, 0, 0);
}
void Sunflower(int32_t x)
{
    SpawnEnemy(x, 528, "MIDDLE", "HIMAWARI", 1, EnemyBreakYellow, 0, 0, 0);
}
void BlueLittle(int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, "LITTLE", "ZAKOBLUE", 0, EnemyBreakBlue, param1, 0, 0);
}
void RedLittle(int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, "LITTLE", "ZAKORED", 0, EnemyBreakRed, param1, 0, 0);
}
void RedOrb()
{
    SpawnEnemy(0, 432, "ONMYOU", "ONMYOUR", 5, EnemyBreakRed, 0, 0, 0);
}
void BlueOrb()
{
    SpawnEnemy(448, 432, "ONMYOU", "ONMYOUB", 5, EnemyBreakBlue, 1, 0, 0);
}

// Clock 110: a row of red ghosts along the top, one every 8 frames.
void GhostRow(StageState& s)
{
    const bool ends = RunWave(s, 120, [&](int32_t t) {
        if (Every(t, 8)) {
            // Each ghost goes 23 pixels right of the last: 48, 71, 94 and so on.
            RedGhost(ToInt32(48 + 23 * P(s, 0)), 32);
            P(s, 0) = P(s, 0) + 1.0;
        }
    });
    // p0 is reset so wave A starts its robot count from 0.
    if (ends)
        P(s, 0) = 0.0;
}

// Clock 200: 32 blue ghosts along the bottom, most of them left of the field.
void GhostLine()
{
    // x runs from 400 down to -313: (400 + 336) / 23 = 32 steps.
    for (int32_t x = 400; x > -336; x -= 23)
        BlueGhost(x, 448);
}

void OpeningRobots()
{
    LargeRobot(128, -16);
    SmallRobot(224, 1);
    SmallRobot(320, 0);
}

void WaveAFrame(StageState& s, int32_t w)
{
    // p0 counts the small robots, which start at 224 and step 32 right.
    if (Every(w, 90) && w < 540) {
        SmallRobot(ToInt32(224 + 32 * P(s, 0)), 0);
        P(s, 0) = P(s, 0) + 1.0;
    }
    if (Every(w, 120) && w >= 240 && w <= 720) {
        const int32_t y = ToInt32(240 + 45 * P(s, 1));
        // p2 alternates sides. Blue enters from the left with 0, meaning left to right; red enters
        // from the right with 1. p1 steps each row 45 lower.
        if (P(s, 2) == 0.0) {
            BlueLittle(0, y, 0);
            P(s, 2) = 1.0;
        } else {
            RedLittle(448, y, 1);
            P(s, 2) = 0.0;
        }
        P(s, 1) = P(s, 1) + 1.0;
    }
    // p0 is reused for the ghost column and starts again at 0.
    if (w == 541)
        P(s, 0) = 0.0;
    if (Every(w, 45) && w > 540 && w <= 1800) {
        // The first 15 ghosts (counts 0 to 14) go down the left at x 48. After that, red ghosts go
        // down the right, their y starting again from 48.
        if (P(s, 0) <= 14.0)
            BlueGhost(48, ToInt32(48 + 32 * P(s, 0)));
        else
            RedGhost(400, ToInt32(48 + 32 * (P(s, 0) - 15)));
        P(s, 0) = P(s, 0) + 1.0;
    }
    if (w == 800) {
        LargeRobot(224, -16);
        // p1 and p2 now drive the robot pairs: one from the left side moving in with param 1, one
        // from the right side moving in with param 0.
        P(s, 1) = 0.0;
        P(s, 2) = 0.0;
    }
    if (Every(w, 90) && w >= 1000 && w < 1540) {
        if (P(s, 2) == 0.0) {
            SmallRobot(ToInt32(48 + 32 * P(s, 1)), 1);
            P(s, 2) = 1.0;
        } else {
            SmallRobot(ToInt32(400 - 32 * P(s, 1)), 0);
            P(s, 2) = 0.0;
        }
        P(s, 1) = P(s, 1) + 1.0;
    }
    if (Every(w, 120) && w >= 1240 && w <= 1720) {
        // p3 stacks blue little enemies upward from y 464, each 45 pixels higher.
        BlueLittle(448, ToInt32(464 - 45 * P(s, 3)), 1);
        P(s, 3) = P(s, 3) + 1.0;
    }
}

// Clock 500: at its end the clock goes back to 800.
void WaveA(StageState& s)
{
    if (RunWave(s, kWaveALength, [&](int32_t w) { WaveAFrame(s, w); })) {
        // All four counters are cleared before the clock goes back.
        ClearParams(s, 4);
        s.stageClock = kWaveAJumpTo;
    }
}

// A ring of six red ghosts round the field's centre, each ring turned 7.5
// degrees further.
void GhostRing(StageState& s)
{
    for (int32_t a = 0; a < 360; a += 60) {
        // p0 counts rings, so each new ring is turned 7.5 degrees on. The radius is 180 about
        // (224, 240).
        const double theta = (7.5 * P(s, 0) + a) * kDegToRad;
        RedGhost(ToInt32(224 + 180 * std::cos(theta)), ToInt32(240 + 180 * std::sin(theta)));
    }
    P(s, 0) = P(s, 0) + 1.0;
}

void WaveBFrame(StageState& s, int32_t w)
{
    if (Every(w, 75) && w <= 750)
        RedOrb();
    if (Every(w, 75) && w > 400 && w <= 1250)
        BlueOrb();
    if (Every(w, 60) && w > 200 && w < 800) {
        // Before wave frame 500 the robot at 320 gets 0 (red fans) and the one at 128 gets 1
        // (blue). From 500 on they swap.
        SmallRobot(320, w >= 500 ? 1 : 0);
        SmallRobot(128, w < 500 ? 1 : 0);
    }
    if (w == 920)
        LargeRobot(224, -16);
    if (w == 1880)
        Sunflower(224);
    if (Every(w, 60) && w > 800 && w < 1400) {
        BlueLittle(384, 240, 1);
        RedLittle(64, 240, 0);
    }
    // Rings come every 15 frames from just after 1580 to just before 1700.
    if (w > 1580 && w < 1700 && Every(w, 15))
        GhostRing(s);
    if (Every(w, 75) && w > 1890 && w <= 2360) {
        RedOrb();
        BlueOrb();
    }
}

void WaveB(StageState& s)
{
    if (RunWave(s, kWaveBLength, [&](int32_t w) { WaveBFrame(s, w); }))
        P(s, 0) = 0.0;
}

// Clock 1761: the boss comes only to a field without enemies or bullets.
void WaitForEmptyField(StageState& s)
{
    if (gEnemyManager.enemyCount == 0 && gBulletManager.bulletCount == 0) {
        // holdClock stays set until both counts are zero. Then it is cleared and the clock jumps
        // on.
        s.holdClock = 0;
        s.stageClock = kEmptyFieldJumpTo;
    } else {
        s.holdClock = 1;
    }
}

void StartMidboss()
{
    StartFight({true, 5, 0, "QUELMDOT", "MIDDLE", " ", false, false});
    gBoss.x = 128;
    // The midboss starts 184 pixels above the top edge.
    gBoss.y = -184;
}

void StartBoss()
{
    StartFight({false, 8, 4, "QUELMDOT", "BOSS", FighterName(Fighter::Quelm), true, true});
}

void FourGhosts(void (*ghost)(int32_t, int32_t), const int32_t (&points)[4][2])
{
    for (const auto& p : points)
        ghost(p[0], p[1]);
}

constexpr int32_t kBlueCorners[4][2] = {{64, 48}, {64, 432}, {384, 48}, {384, 432}};
constexpr int32_t kRedSides[4][2] = {{224, 48}, {224, 432}, {64, 240}, {384, 240}};

}  // namespace

void Stage13Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage02.ogg", "GameData/music/Boss13.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: GhostRow(s); break;
    case 200: GhostLine(); break;
    case 275: OpeningRobots(); break;
    case 500: WaveA(s); break;
    case 801: WaitForEnemies(s); break;
    case 860: StartMidboss(); break;
    case 861: gBoss.present = 1; break;
    case 922: WaitForBoss(s); break;
    case 1100: FourGhosts(BlueGhost, kBlueCorners); break;
    case 1220: FourGhosts(RedGhost, kRedSides); break;
    case 1460: Sunflower(320); break;
    case 1640: Sunflower(128); break;
    case 1760: WaveB(s); break;
    case 1761: WaitForEmptyField(s); break;
    case 3000: StartBoss(); break;
    // Every clock without its own case goes to the boss stretch.
    default: RunBossStretch(s, kBossStretch); break;
    }
    // Every case, including the jumps above, is followed by this one clock advance.
    AdvanceStageClock(s);
}
