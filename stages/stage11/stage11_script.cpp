// Stage 11's timeline: rabbit fairies in pairs from both sides with
// merging rings falling between them, sunflowers that shed rings, a column
// of merging rings swinging across the field, snake lasers from the top
// corners, Solka after her dialogue, Nolve between two dialogues, and the
// end of the stage.
#include "stages/stage11/stage11.h"

#include "play/fighter_names.h"
#include "services/numeric.h"
#include "stages/common/stage_script_end.h"
#include "stages/common/stage_single_trig.h"
#include "stages/common/stage_wave_counters.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 11;
constexpr int32_t kThemeLoopMs = 20869;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
constexpr BossStretch kBossStretch = {3001, 3100, 3160, kClearClock, kEndClock};
// The clocks the waves and the last wait jump to (one less than the clock
// of the next frame).
constexpr int32_t kAfterWaveB = 800;
constexpr int32_t kAfterWaveC = 1540;
constexpr int32_t kBeforeBoss = 2820;

// The row counter of the LITTLE pairs.
double& Row(StageState& s)
{
    return s.param[0];
}

// The three looks of the stage's small enemies: sprite, draw style and the
// break that goes with it.
struct Look {
    const char* image;
    int32_t drawStyle;
    int32_t breakKind;
};
constexpr Look kRed = {"USARED", 0, EnemyBreakRed};
constexpr Look kBlue = {"USABLUE", 0, EnemyBreakBlue};
constexpr Look kSunflower = {"HIMAWARI", 1, EnemyBreakYellow};

void Spawn(int32_t x, int32_t y, const char* pattern, const Look& look, int32_t param1)
{
    SpawnEnemy(x, y, pattern, look.image, look.drawStyle, look.breakKind, param1, 0, 0);
}

// y of the row counter's pair: from `base` by `step` a row.
int32_t RowY(StageState& s, double base, double step)
{
    return ToInt32(base + step * Row(s));
}

// The rows go down for the first half of the LITTLE pairs, then back up.
void StepRow(StageState& s, int32_t t)
{
    Row(s) += t < 900 ? 1.0 : -1.0;
}

bool LittlePairDue(int32_t t)
{
    return Every(t, 90) && t < 1800;
}

// A wave's last frame puts the row counter back.
template <class Actions>
bool RunStageWave(StageState& s, int32_t length, Actions&& actions)
{
    return RunWaveClearingParams(s, length, 1, actions);
}

void WaveA(StageState& s)
{
    RunStageWave(s, 3000, [&](int32_t t) {
        if (LittlePairDue(t)) {
            const int32_t y = RowY(s, 32.0, 40.0);
            Spawn(0, y, "LITTLE", kBlue, 0);
            Spawn(448, y, "LITTLE", kRed, 1);
            StepRow(s, t);
        }
        if (t == 900)
            Spawn(128, -16, "ROUND", kSunflower, 0);
        if (t == 2400)
            Spawn(320, -16, "ROUND", kSunflower, 0);
        if (t > 1200 && t < 2400 && Every(t, 60))
            Spawn(320, 0, "GATTAI", kRed, 0);
        if (t > 1800 && t < 3000 && Every(t, 60))
            Spawn(128, 0, "GATTAI", kBlue, 0);
    });
}

void WaveB(StageState& s)
{
    if (RunStageWave(s, 2700, [&](int32_t t) {
            if (LittlePairDue(t)) {
                Spawn(0, RowY(s, 448.0, -40.0), "LITTLE", kRed, 0);
                Spawn(448, RowY(s, 32.0, 40.0), "LITTLE", kBlue, 1);
                StepRow(s, t);
            }
            if (t > 600 && t < 2100 && Every(t, 60))
                Spawn(224, 0, "GATTAI", kBlue, 0);
            if (t >= 2100 && t < 2700 && Every(t, 60)) {
                Spawn(64, 0, "GATTAI", kBlue, 0);
                Spawn(384, 0, "GATTAI", kRed, 0);
            }
            if (t == 900)
                Spawn(448, 120, "MAKERING", kSunflower, 1);
            if (t == 2400)
                Spawn(0, 300, "MAKERING", kSunflower, 0);
        }))
        s.stageClock = kAfterWaveB;
}

// The swinging column's x at wave time t.
int32_t ColumnX(int32_t t)
{
    return ToInt32(224 + 182 * SingleSin(t));
}

void TenLittle(int32_t x, const Look& look, int32_t param1)
{
    for (int32_t i = 0; i < 10; ++i)
        Spawn(x, 32 + 45 * i, "LITTLE", look, param1);
}

void WaveC(StageState& s)
{
    if (RunStageWave(s, 4500, [&](int32_t t) {
            if ((Every(t, 15) && t < 900) || (t > 2400 && t < 4500 && Every(t, 45)))
                Spawn(ColumnX(t), 0, "GATTAI", kRed, 0);
            if (t == 1200)
                Spawn(224, -16, "ROUND", kSunflower, 0);
            if (t > 900 && t < 1800 && Every(t, 60))
                Spawn(448, 0, "LASER", kBlue, 1);
            if (t == 1800)
                TenLittle(0, kRed, 0);
            if (t > 1800 && t < 4200 && Every(t, 60))
                Spawn(0, 0, "LASER", kBlue, 0);
            if (t == 3000) {
                Spawn(448, 240, "MAKERING", kSunflower, 1);
                Spawn(0, 240, "MAKERING", kSunflower, 0);
            }
            if (t == 3600) {
                TenLittle(448, kBlue, 1);
                Spawn(0, 180, "MAKERING", kSunflower, 0);
            }
            if (t > 4200 && t < 4500 && Every(t, 60)) {
                Spawn(448, 0, "LASER", kRed, 1);
                Spawn(0, 0, "LASER", kBlue, 0);
            }
        }))
        s.stageClock = kAfterWaveC;
}

void StartMidboss()
{
    StartFight({true, 3, 2, "SOLKADOT", "MIDDLE", FighterName(Fighter::Solka), true, true});
}

void StartBoss()
{
    StartFight({true, 8, 4, "NOLVEDOT", "BOSS", FighterName(Fighter::Nolve), true, true});
}

}  // namespace

void Stage11Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage06.ogg", "GameData/music/Boss11.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: WaveA(s); break;
    case 300: WaveB(s); break;
    case 801: WaitForEnemies(s); break;
    case 860: StartMidboss(); break;
    case 921: RunTalk(s, false); break;
    case 922: WaitForBoss(s); break;
    case 1100: WaveC(s); break;
    case 1541: WaitForEnemiesThenJump(s, kBeforeBoss); break;
    case 3000: StartBoss(); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
