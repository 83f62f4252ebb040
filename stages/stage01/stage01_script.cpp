// Stage 1's timeline: nine entries of small enemies, the midboss, nine more
// entries, the boss between two dialogues, and the end of the stage.
#include "stages/stage01/stage01.h"

#include "play/fighter_names.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/common/stage_script_end.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 1;
constexpr int32_t kThemeLoopMs = 20270;
constexpr int32_t kClearClock = 2230;
constexpr int32_t kEndClock = 2320;
constexpr BossStretch kBossStretch = {2000, 2040, 2100, kClearClock, kEndClock};
// The wait at 751 lands on the midboss at once: 752 to 799 never run.
constexpr int32_t kMidbossJump = 799;

double& Count(StageState& s)
{
    return s.param[0];
}

double& PairIndex(StageState& s)
{
    return s.param[1];
}

void SpawnLargeFairy(int32_t x, int32_t y, const char* pattern, int32_t param1)
{
    SpawnEnemy(x, y, pattern, "HIMAWARI", 1, EnemyBreakYellow, param1, 0, 0);
}

// A line of fairies, the n-th flying to (firstX + stepX x n, 240 - 21 n).
void SpawnFairyInLine(StageState& s, int32_t x, int32_t y, double firstX, double stepX)
{
    const double n = Count(s);
    SpawnEnemy(x, y, "NOSHOT", "ZAKOBLUE", 0, EnemyBreakBlue, 2, ToInt32(firstX + stepX * n),
               ToInt32(240.0 - 21.0 * n));
    Count(s) = n + 1.0;
}

// A fur ball from the left (p1 1) or the right (p1 2) at a random height.
void SpawnKedama(int32_t x, int32_t param1)
{
    const int32_t r = RngNextInt(224);
    SpawnEnemy(x, 16 + r, "KEDAMA", "KEDAMAG", 2, EnemyBreakGreen, param1, 0, 0);
}

// Clock 110: nine fairies from the left, a large fairy at t 120.
void FairiesFromTheLeft(StageState& s)
{
    if (RunWave(s, 240, [&](int32_t t) {
            if (Every(t, 30))
                SpawnFairyInLine(s, 0, 240, 48.0, 39.0);
            if (t == 120)
                SpawnLargeFairy(0, 0, "NOSHOTMIDDLE", 0);
        }))
        Count(s) = 0.0;
}

// Clock 260: eleven fairies from the right, a sprayer at t 60.
void FairiesFromTheRight(StageState& s)
{
    if (RunWave(s, 300, [&](int32_t t) {
            if (Every(t, 30))
                SpawnFairyInLine(s, 448, 0, 400.0, -35.0);
            if (t == 60)
                SpawnLargeFairy(480, 240, "SHOTMIDDLE", 2);
        }))
        Count(s) = 0.0;
}

// Clock 500: nineteen pairs of fur balls, the left one drawn first.
void KedamaPairs(StageState& s)
{
    if (RunWave(s, 180, [&](int32_t t) {
            if (Every(t, 10)) {
                SpawnKedama(0, 1);
                SpawnKedama(448, 2);
            }
            if (t == 120)
                SpawnLargeFairy(0, 0, "NOSHOTMIDDLE", 0);
        }))
        Count(s) = 0.0;
}

// A crossing pair of fairies; n alternates which side comes first.
void SpawnCrossingPair(StageState& s)
{
    const double k = PairIndex(s);
    const int32_t target = ToInt32(64.0 + 32.0 * k);
    const int32_t nearX = ToInt32(224.0 - 45.0 * (k + 1.0));
    const int32_t farX = ToInt32(224.0 + 45.0 * (k + 1.0));
    if (Count(s) == 0.0) {
        SpawnEnemy(0, 0, "NOSHOT", "ZAKORED", 0, EnemyBreakRed, 0, nearX, target);
        SpawnEnemy(448, 240, "NOSHOT", "ZAKOBLUE", 0, EnemyBreakBlue, 1, farX, target);
        Count(s) = 1.0;
    } else {
        SpawnEnemy(416, 240, "NOSHOT", "ZAKOBLUE", 0, EnemyBreakBlue, 0, farX, target);
        SpawnEnemy(0, 0, "NOSHOT", "ZAKORED", 0, EnemyBreakRed, 2, nearX, target);
        Count(s) = 0.0;
    }
    PairIndex(s) = k + 1.0;
}

// Clock 750: five fur balls, then four crossing pairs.
void KedamaThenPairs(StageState& s)
{
    if (RunWave(s, 120, [&](int32_t t) {
            if (t <= 60 && Every(t, 15))
                SpawnKedama(0, 1);
            if (t >= 75 && Every(t, 15))
                SpawnCrossingPair(s);
        })) {
        Count(s) = 0.0;
        PairIndex(s) = 0.0;
    }
}

// Nine pairs of fairies dropping down, and a sweeping large fairy at t 90.
void ForwarderWave(StageState& s, int32_t x1, int32_t x2, const char* image, int32_t breakKind,
                   int32_t circlerSide)
{
    RunWave(s, 120, [&](int32_t t) {
        if (Every(t, 15)) {
            SpawnEnemy(x1, -32, "FORWARDER", image, 0, breakKind, 0, 0, 0);
            SpawnEnemy(x2, -32, "FORWARDER", image, 0, breakKind, 0, 0, 0);
        }
        if (t == 90)
            SpawnLargeFairy(0, 0, "CIRCLER", circlerSide);
    });
}

void LeftForwarders(StageState& s)
{
    ForwarderWave(s, 92, 124, "ZAKOBLUE", EnemyBreakBlue, 0);
}

void RightForwarders(StageState& s)
{
    ForwarderWave(s, 356, 324, "ZAKORED", EnemyBreakRed, 1);
}

// The midboss starts at 800 but comes in only at 839. On LAP 2 it has a
// spell card more.
void StartMidboss(const StageState& s)
{
    const bool two = s.lapTwo != 0;
    StartFight({true, two ? 3 : 2, two ? 1 : 0, "FAYLINDOT", "MIDDLE", " ", false, false});
}

void StartBoss()
{
    StartFight({true, 4, 2, "FAYLINDOT", "BOSS", FighterName(Fighter::Faylin), true, true});
}

}  // namespace

void Stage01Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage01.ogg", "GameData/music/Boss01.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: FairiesFromTheLeft(s); break;
    case 200: SpawnLargeFairy(224, -48, "SHOTMANY", 0); break;
    case 201: WaitForEnemies(s); break;
    case 260: FairiesFromTheRight(s); break;
    case 380: SpawnLargeFairy(-32, 240, "SHOTMIDDLE", 3); break;
    case 500: KedamaPairs(s); break;
    case 620: SpawnLargeFairy(480, 240, "SHOTMIDDLE", 4); break;
    case 750: KedamaThenPairs(s); break;
    case 751: WaitForEnemiesThenJump(s, kMidbossJump); break;
    case 800: StartMidboss(s); break;
    case 839: gBoss.present = 1; break;
    case 840: WaitForBoss(s); break;
    case 900:
    case 1260:
    case 1440: LeftForwarders(s); break;
    case 1140:
    case 1380:
    case 1500: RightForwarders(s); break;
    case 1700:
        SpawnLargeFairy(480, 240, "SHOTMIDDLE", 4);
        SpawnLargeFairy(-32, 240, "SHOTMIDDLE", 3);
        break;
    case 1880: SpawnLargeFairy(224, -48, "SHOTMANY", 1); break;
    case 1881: WaitForEnemies(s); break;
    case 1999: StartBoss(); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
