// Stage 2's timeline: three short waves, the midboss, the long wave of
// fairies, large fairies and knife throwers, a flower, the boss between two
// dialogues, and the end of the stage.
#include "stages/stage02/stage02.h"

#include "play/fighter_names.h"
#include "services/rng.h"
#include "stages/common/stage_script_end.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 3;
constexpr int32_t kThemeLoopMs = 8784;
constexpr int32_t kShortWave = 120;
constexpr int32_t kLongWave = 1860;
// The long wave jumps the clock here when it ends: 1001 to 1180 never run.
constexpr int32_t kLongWaveJump = 1180;
constexpr int32_t kClearClock = 2140;
constexpr int32_t kEndClock = 2320;
constexpr BossStretch kBossStretch = {1961, 1962, 2022, kClearClock, kEndClock};

double& Count(StageState& s)
{
    return s.param[0];
}

double& TargetIndex(StageState& s)
{
    return s.param[1];
}

void SpawnFairy(int32_t x, int32_t y, const char* pattern, bool blue, int32_t param1, int32_t param2)
{
    SpawnEnemy(x, y, pattern, blue ? "ZAKOBLUE" : "ZAKORED", 0, blue ? EnemyBreakBlue : EnemyBreakRed, param1, param2,
               0);
}

void SpawnLargeFairy(int32_t x, const char* pattern, int32_t param1)
{
    SpawnEnemy(x, 0, pattern, "HIMAWARI", 1, EnemyBreakYellow, param1, 0, 0);
}

// A crow from the left (p1 1) or the right (p1 2) at a random height.
void SpawnCrow(int32_t x, int32_t param1)
{
    const int32_t r = RngNextInt(224);
    SpawnEnemy(x, 16 + r, "KARASU", "KARASU", 3, EnemyBreakYellow, param1, 0, 0);
}

// Waves A and C: nine fairies in a row, one every 15 frames.
void FairyRow(StageState& s, double firstX, double stepX, bool blue)
{
    if (RunWave(s, kShortWave, [&](int32_t t) {
            if (Every(t, 15)) {
                SpawnFairy(static_cast<int32_t>(firstX + stepX * Count(s)), 0, "NOSHOT", blue, 0, 0);
                Count(s) = Count(s) + 1.0;
            }
        }))
        Count(s) = 0.0;
}

// Wave B: thirteen pairs of crows, the left one's height drawn first.
void CrowPairs(StageState& s)
{
    RunWave(s, kShortWave, [&](int32_t t) {
        if (Every(t, 10)) {
            SpawnCrow(0, 1);
            SpawnCrow(448, 2);
        }
    });
}

// A pair of fairies closing in from both sides; blue on the left only for
// the first pair of a burst.
void FairyPair(StageState& s)
{
    const double n = Count(s);
    const bool blueLeft = n == 0.0;
    SpawnFairy(static_cast<int32_t>(40.0 + 40.0 * n), 0, "NOSHOT", blueLeft, 0, 0);
    SpawnFairy(static_cast<int32_t>(376.0 - 40.0 * n), -20, "NOSHOT", !blueLeft, 0, 0);
    Count(s) = n + 1.0;
}

bool FairyPairDue(int32_t t)
{
    return (t <= 120 && Every(t, 15)) || t == 1815 || t == 1830 || t == 1845 || t == 1860;
}

// Two fairies from the top centre, each flying to one of two points that
// walk along three steps; after 1050 the colours swap points.
void TargetedPair(StageState& s, int32_t t)
{
    const double c = TargetIndex(s);
    const int32_t x1 = static_cast<int32_t>(128.0 + 64.0 * c);
    const int32_t y1 = static_cast<int32_t>(240.0 - 32.0 * c);
    const int32_t x2 = static_cast<int32_t>(320.0 - 64.0 * c);
    const int32_t y2 = static_cast<int32_t>(48.0 + 32.0 * c);
    const bool redFirstPoint = t <= 1050;
    SpawnFairy(224, 0, "LSHOT", false, redFirstPoint ? x1 : x2, redFirstPoint ? y1 : y2);
    SpawnFairy(224, 0, "LSHOT", true, redFirstPoint ? x2 : x1, redFirstPoint ? y2 : y1);
    TargetIndex(s) = c + 1.0 >= 3.0 ? 0.0 : c + 1.0;
}

void KnifeThrower(int32_t x, int32_t param1)
{
    SpawnLargeFairy(x, "MKUNAI", param1);
}

void LongWaveStep(StageState& s, int32_t t)
{
    if (FairyPairDue(t))
        FairyPair(s);
    if (t == 180) {
        Count(s) = 0.0;
        SpawnLargeFairy(128, "CWAY", 0);
    }
    if (t == 800)
        SpawnLargeFairy(320, "CWAY", 1);
    if (t == 1080) {
        SpawnLargeFairy(288, "CWAY", 0);
        SpawnLargeFairy(160, "CWAY", 1);
    }
    if (t > 240 && t <= 1800 && Every(t, 75))
        TargetedPair(s, t);
    if (t == 520 || t == 1640)
        KnifeThrower(416, 1);
    if (t == 660 || t == 1400)
        KnifeThrower(32, 0);
    if (t == 1860) {
        KnifeThrower(416, 1);
        KnifeThrower(32, 0);
        SpawnLargeFairy(264, "CEILING", 0);
    }
}

// Wave D: 1861 frames, then the clock goes on at 1181.
void LongWave(StageState& s)
{
    if (RunWave(s, kLongWave, [&](int32_t t) { LongWaveStep(s, t); })) {
        Count(s) = 0.0;
        TargetIndex(s) = 0.0;
        s.stageClock = kLongWaveJump;
    }
}

void StartMidboss()
{
    StartFight({false, 2, 0, "QESTADOT", "MIDDLE", " ", false, false});
}

void StartBoss(const StageState& s)
{
    const bool two = s.lapTwo != 0;
    StartFight({true, two ? 5 : 4, two ? 3 : 2, "QESTADOT", "BOSS", FighterName(Fighter::Qesta), true, true});
}

}  // namespace

void Stage02Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage02.ogg", "GameData/music/Boss02.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: FairyRow(s, 40.0, 40.0, true); break;
    case 170: SpawnLargeFairy(264, "CEILING", 0); break;
    case 260: CrowPairs(s); break;
    case 350: FairyRow(s, 376.0, -40.0, false); break;
    case 410: SpawnLargeFairy(168, "CEILING", 0); break;
    case 600: SpawnLargeFairy(360, "CEILING", 0); break;
    case 820: StartMidboss(); break;
    case 821: gBoss.present = 1; break;
    case 822: WaitForBoss(s); break;
    case 940: SpawnLargeFairy(224, "CWAY", 0); break;
    case 1000: LongWave(s); break;
    case 1580: SpawnLargeFairy(224, "FLOWER", 0); break;
    case 171:
    case 601:
    case 941:
    case 1581: WaitForEnemies(s); break;
    case 1960: StartBoss(s); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
