// Stage 4's timeline: nine entries of small enemies with one long mixed wave,
// the boss between two dialogues, and the end of the stage.
#include "stages/stage04/stage04.h"

#include "play/fighter_names.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 7;
constexpr int32_t kThemeLoopMs = 14546;
constexpr int32_t kClearClock = 2520;
constexpr int32_t kEndClock = 2610;
// The last wave skips the clock past 1481 .. 1540.
constexpr int32_t kLastWaveSkip = 60;
constexpr int32_t kDarkLayer = 8;
constexpr double kDarkFrames = 120.0;

// Which side the next sprayer of the long wave comes from.
double& SprayerToggle(StageState& s)
{
    return s.param[0];
}

// Two fairies of a pattern, param1 0 at (x1, y) and 1 at (x2, y).
void SpawnPair(const char* pattern, int32_t x1, int32_t x2, int32_t y, const char* image, int32_t breakKind,
               int32_t drawStyle)
{
    SpawnEnemy(x1, y, pattern, image, drawStyle, breakKind, 0, 0, 0);
    SpawnEnemy(x2, y, pattern, image, drawStyle, breakKind, 1, 0, 0);
}

void RisingFairies()
{
    SpawnPair("UFAIRY", 64, 384, 496, "ZAKORED", EnemyBreakRed, 0);
}

void FallingFairies()
{
    SpawnPair("RFAIRY", 64, 384, 0, "ZAKOBLUE", EnemyBreakBlue, 0);
}

void Kedamas(const char* image, int32_t breakKind)
{
    SpawnPair("KEDAMA", 0, 448, 0, image, breakKind, 2);
}

void SpawnLargeFairy(int32_t x, const char* pattern, int32_t param1)
{
    SpawnEnemy(x, 0, pattern, "HIMAWARI", 1, EnemyBreakYellow, param1, 0, 0);
}

// A wave of one spawn every 15 frames over length frames.
template <class Spawn>
void Every15(StageState& s, int32_t length, Spawn&& spawn)
{
    RunWave(s, length, [&](int32_t t) {
        if (Every(t, 15))
            spawn();
    });
}

// The sprayers of the long wave alternate sides, the first from the right.
void SpawnAlternatingSprayer(StageState& s)
{
    if (SprayerToggle(s) == 0.0) {
        SpawnLargeFairy(320, "SPRASH", 1);
        SprayerToggle(s) = 1.0;
    } else {
        SpawnLargeFairy(128, "SPRASH", 0);
        SprayerToggle(s) = 0.0;
    }
}

// Clock 1060: fur balls, then fur balls with fairies, then fairies, with a
// sprayer every 360 frames.
void LongWave(StageState& s)
{
    RunWave(s, 2160, [&](int32_t t) {
        if (t < 720 && Every(t, 60))
            Kedamas("KEDAMAR", EnemyBreakRed);
        if (t >= 720 && t < 1440 && Every(t, 120)) {
            Kedamas("KEDAMAR", EnemyBreakRed);
            FallingFairies();
        }
        if (t >= 1440 && Every(t, 60))
            FallingFairies();
        if (t > 180 && Every(t, 360))
            SpawnAlternatingSprayer(s);
    });
}

void LastWave(StageState& s)
{
    if (RunWave(s, 120, [](int32_t t) {
            if (Every(t, 15)) {
                RisingFairies();
                FallingFairies();
            }
        }))
        s.stageClock += kLastWaveSkip;
}

// The opening dialogue ends in the dark: the fight's first phase lifts it.
void TalkIntoTheDark(StageState& s)
{
    RunTalk(s, false);
    if (s.holdClock == 0)
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, kDarkLayer, kDarkFrames, 0);
}

void StartBoss()
{
    StartFight({true, 5, 3, "SOLKADOT", "BOSS", FighterName(Fighter::Solka), true, true});
}

}  // namespace

void Stage04Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage04.ogg", "GameData/music/Boss04.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110:
    case 960: SpawnLargeFairy(224, "TREE", 0); break;
    case 111: WaitForEnemies(s); break;
    case 200:
    case 840: Every15(s, 120, RisingFairies); break;
    case 420: Every15(s, 240, [] { Kedamas("KEDAMAG", EnemyBreakGreen); }); break;
    case 540: Every15(s, 120, FallingFairies); break;
    case 961:
    case 1061:
    case 1301: WaitForEnemiesThenZero(s, SprayerToggle(s)); break;
    case 1060: LongWave(s); break;
    case 1300:
        SpawnLargeFairy(320, "SPRASH", 1);
        SpawnLargeFairy(128, "SPRASH", 3);
        break;
    case 1480: LastWave(s); break;
    case 2230: StartBoss(); break;
    case 2231: TalkIntoTheDark(s); break;
    case 2330: WaitForBoss(s); break;
    case 2390: RunTalk(s, true); break;
    case kClearClock: AwardClearBonus(); break;
    case kEndClock: FinishStage(s, false); break;
    default: break;
    }
    AdvanceStageClock(s);
}
