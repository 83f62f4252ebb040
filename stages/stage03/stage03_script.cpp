// Stage 3's timeline: twelve entries of small enemies with three waits, then
// the boss pair between two dialogues, and the end of the stage. There is no
// midboss.
#include "stages/stage03/stage03.h"

#include "play/fighter_names.h"
#include "services/rng.h"
#include "stages/common/stage_script_end.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 5;
constexpr int32_t kThemeLoopMs = 8887;
constexpr int32_t kClearClock = 2290;
constexpr int32_t kEndClock = 2380;
constexpr BossStretch kBossStretch = {2061, 2100, 2160, kClearClock, kEndClock};

// A toggle of param: true when it was 0; it flips either way.
bool Flip(double& toggle)
{
    const bool wasOff = toggle == 0.0;
    toggle = wasOff ? 1.0 : 0.0;
    return wasOff;
}

void SpawnRedFairy(int32_t x)
{
    SpawnEnemy(x, 0, "SHOTLITTLE", "ZAKORED", 0, EnemyBreakRed, 0, 0, 0);
}

void SpawnBlueFairy(int32_t x)
{
    SpawnEnemy(x, 0, "SHOTLITTLE", "ZAKOBLUE", 0, EnemyBreakBlue, 1, 0, 0);
}

void SpawnFlower(int32_t x, int32_t y, const char* pattern, int32_t param1)
{
    SpawnEnemy(x, y, pattern, "HIMAWARI", 1, EnemyBreakYellow, param1, 0, 0);
}

void SpawnKedama(int32_t param1)
{
    SpawnEnemy(224, 0, "KEDAMA", "KEDAMAR", 2, EnemyBreakRed, param1, 0, 0);
}

void SpawnCrow(int32_t x, int32_t param1)
{
    SpawnEnemy(x, 0, "KARASU", "KARASU", 3, EnemyBreakYellow, param1, 0, 0);
}

// Two curtain flowers sliding in from opposite sides.
void CurtainPair(int32_t leftY, int32_t rightY)
{
    SpawnFlower(-6, leftY, "CURTAIN", 0);
    SpawnFlower(461, rightY, "CURTAIN", 1);
}

void ShotMiddlePair(int32_t y)
{
    SpawnFlower(0, y, "SHOTMIDDLE", 0);
    SpawnFlower(448, y, "SHOTMIDDLE", 1);
}

// A wave of one fairy every 15 frames from x.
void FairyWave(StageState& s, void (*spawn)(int32_t), int32_t x)
{
    if (RunWave(s, 90, [&](int32_t t) {
            if (Every(t, 15))
                spawn(x);
        }))
        s.param[0] = 0.0;
}

// Fur balls every 15 frames; with `alternate` they take turns spiralling
// either way.
void KedamaWave(StageState& s, bool alternate)
{
    if (RunWave(s, 150, [&](int32_t t) {
            if (Every(t, 15))
                SpawnKedama(alternate && !Flip(s.param[0]) ? 1 : 0);
        })) {
        s.param[0] = 0.0;
        if (alternate)
            s.param[1] = s.param[2] = s.param[3] = 0.0;
    }
}

// Two flocks of crows on periods 5 and 7, to the left before the right in
// a frame where both are due; `spread` draws a new x for each crow.
void CrowWave(StageState& s, int32_t leftPeriod, int32_t rightPeriod, bool spread)
{
    auto crowX = [spread] { return spread ? 194 + RngNextInt(60) : 224; };
    if (RunWave(s, 100, [&](int32_t t) {
            if (Every(t, leftPeriod))
                SpawnCrow(crowX(), 0);
            if (Every(t, rightPeriod))
                SpawnCrow(crowX(), 1);
        }))
        s.param[0] = 0.0;
}

// The four places of the long wave's throwers in turn: left high, left
// low, right low, right high.
void NextShotMiddle(StageState& s)
{
    if (Flip(s.param[1])) {
        if (Flip(s.param[2]))
            SpawnFlower(0, 106, "SHOTMIDDLE", 0);
        else
            SpawnFlower(448, 166, "SHOTMIDDLE", 1);
    } else {
        if (Flip(s.param[3]))
            SpawnFlower(0, 166, "SHOTMIDDLE", 0);
        else
            SpawnFlower(448, 106, "SHOTMIDDLE", 1);
    }
}

// Clock 1600: fairies from either side in turn, throwers every 180 frames.
void LongWave(StageState& s)
{
    if (RunWave(s, 1000, [&](int32_t t) {
            if (Every(t, 30)) {
                if (Flip(s.param[0]))
                    SpawnRedFairy(64);
                else
                    SpawnBlueFairy(384);
            }
            if (Every(t, 180))
                NextShotMiddle(s);
        })) {
        s.param[0] = 0.0;
        s.param[1] = 0.0;
    }
}

void StartBoss()
{
    StartFight({true, 5, 3, "TERNIADOT", "BOSS", FighterGroupName(FighterGroup::Sisters), true, true});
}

}  // namespace

void Stage03Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage03.ogg", "GameData/music/Boss03.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: FairyWave(s, SpawnRedFairy, 64); break;
    case 260: CurtainPair(76, 136); break;
    case 400: KedamaWave(s, false); break;
    case 550: FairyWave(s, SpawnBlueFairy, 384); break;
    case 700: ShotMiddlePair(116); break;
    case 850: ShotMiddlePair(166); break;
    case 1100: CurtainPair(344, 404); break;
    case 1300: CrowWave(s, 5, 7, false); break;
    case 1307: CrowWave(s, 7, 5, true); break;
    case 1450: KedamaWave(s, true); break;
    case 1600: LongWave(s); break;
    case 1750: CurtainPair(46, 434); break;
    case 261:
    case 1101:
    case 1751: WaitForEnemies(s); break;
    case 2060: StartBoss(); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
