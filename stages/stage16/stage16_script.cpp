// Stage 16's timeline: a lone robot, a run of small robots, three long waves
// of ghosts, charms and robots (the stage theme starts under the first), a
// wait for an empty field, a black-out, then Narvosk after his dialogue, the
// clear bonus and the ending. Both laps run the same timeline.
#include "stages/stage16/stage16.h"

#include "play/fighter_names.h"
#include "services/numeric.h"
#include "stages/common/stage_ending.h"
#include "stages/common/stage_music_cue.h"
#include "stages/common/stage_wave_counters.h"

namespace {

using namespace StageScript;

// Drives stage 16 from its clock: each case runs on the frame whose clock value it names, and
// AdvanceStageClock then moves the clock on unless it is held. The waves run through RunWave and
// share s.param[0] and s.param[1] as counters, clearing both when RunWave returns true. The spawn
// helpers fix each enemy's pattern, image and break effect. Robots and charms are spawned at the
// hidden point with their target passed as parameters, because they place themselves while
// materialising.
constexpr int32_t kThemeTrack = 22;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEmptyFieldJump = 1500;  // the frame's own +1 makes it 1501
constexpr int32_t kBossJump = 2999;        // and this one 3000

// Small-robot targets: X[i] + 32, Y[j] + 16. Charms and ghosts: (A[k], B[k]).
constexpr int32_t kX[12] = {32, 48, 352, 192, 247, 78, 126, 300, 210, 180, 64, 336};
constexpr int32_t kY[5] = {208, 106, 35, 86, 165};
constexpr int32_t kA[4] = {192, 288, 128, 320};
constexpr int32_t kB[4] = {144, 112, 208, 240};
constexpr int32_t kHidden = 9999;  // robots and charms place themselves

void MediumRobot(const char* pattern, int32_t x, int32_t y)
{
    // The target (x, y) goes in as parameters for Materialise to read; the spawn position is the
    // hidden one.
    SpawnEnemy(kHidden, kHidden, pattern, "MROBO", 7, EnemyBreakExplosion, x, y, 0);
}

void RedCharm(int32_t x, int32_t y)
{
    SpawnEnemy(kHidden, kHidden, "ONMYOUS", "ONMYOUR", 5, EnemyBreakRed, x, y, 0);
}

void GreenCharm(int32_t x, int32_t y, int32_t turn)
{
    // turn, +1 or -1, sets the direction the green charm's spiral turns.
    SpawnEnemy(kHidden, kHidden, "ONMYOUR", "ONMYOUG", 5, EnemyBreakGreen, x, y, turn);
}

void RedGhost(int32_t x, int32_t y)
{
    // Ghosts start at their spawn point; RunGhost reads no parameters.
    SpawnEnemy(x, y, "ONRYOU", "GHOSTRED", 4, EnemyBreakRed, 0, 0, 0);
}

void BlueGhost(int32_t x, int32_t y)
{
    SpawnEnemy(x, y, "ONRYOU", "GHOSTBLUE", 4, EnemyBreakBlue, 0, 0, 0);
}

int32_t Index(double counter)
{
    return ToInt32(counter);
}

// A small robot to a target read from the tables, then the robot step: p0
// counts through X, p1 through Y.
void SmallRobotThenStep(StageState& s, int32_t xIndex, int32_t yIndex)
{
    SpawnEnemy(kHidden, kHidden, "LROBO", "SROBO", 6, EnemyBreakExplosion, kX[xIndex] + 32, kY[yIndex] + 16, 0);
    s.param[0] = s.param[0] + 1.0;
    s.param[1] = s.param[1] + 1.0;
    // The X index wraps through 0..11 and the Y index through 0..4.
    if (s.param[0] >= 12.0)
        s.param[0] = 0.0;
    if (s.param[1] >= 5.0)
        s.param[1] = 0.0;
}

bool EveryAt(int32_t t, int32_t period)
{
    // True on the last frame of each period; for 120 that is t = 119, 239 and on.
    return t % period == period - 1;
}

void RobotRun(StageState& s)
{
    // Over 300 frames, a small robot at each interval Every(t, 15) picks, each sent to the next
    // table target.
    if (RunWave(s, 300, [&](int32_t t) {
            if (Every(t, 15))
                SmallRobotThenStep(s, Index(s.param[0]), Index(s.param[1]));
        }))
        ClearParams(s, 2);
}

void GhostPairs(int32_t t)
{
    if (t == 60 || t == 600)
        RedGhost(224, 240);
    if (t == 240) {
        BlueGhost(80, 61);
        BlueGhost(368, 61);
    }
    if (t == 420) {
        BlueGhost(176, 166);
        BlueGhost(272, 166);
    }
}

void CharmsAndGhosts(StageState& s)
{
    if (RunWave(s, 1800, [&](int32_t t) {
            GhostPairs(t);
            const int32_t p0 = Index(s.param[0]);
            // From frame 701 to 1200, each pair of red charms sits 32 pixels further left than the
            // last. The counter resets at 1201. From 1301 the pairs step right, each with a ghost
            // alternating between x 128 and 320 and spawned 32 pixels higher than the one before.
            if (t > 700 && t <= 1200 && Every(t, 120)) {
                RedCharm(224 - 32 * p0, 240);
                RedCharm(384 - 32 * p0, 240);
                s.param[0] = s.param[0] + 1.0;
            }
            if (t == 1201)
                s.param[0] = 0.0;
            if (t > 1300 && t <= 1800 && Every(t, 120)) {
                RedCharm(64 + 32 * p0, 240);
                RedCharm(224 + 32 * p0, 240);
                RedGhost(ToInt32(128 + 192 * s.param[1]), 240 - 32 * p0);
                s.param[0] = s.param[0] + 1.0;
                s.param[1] = 1.0 - s.param[1];
            }
        }))
        ClearParams(s, 2);
}

void MirroredCharms(StageState& s)
{
    if (RunWave(s, 1440, [&](int32_t t) {
            if (EveryAt(t, 120)) {
                // k and 3 - k pick mirrored entries with opposite turns: k = 1 pairs (288, 112)
                // turning +1 with (128, 208) turning -1. param[0] is also the small robots'
                // counter, so those robots move the charm pairs along too.
                const int32_t k = Index(s.param[0]) % 4;
                GreenCharm(kA[k], kB[k], 1);
                GreenCharm(kA[3 - k], kB[3 - k], -1);
            }
            if (t == 720)
                MediumRobot("MROBOH", 320, 106);
            if (EveryAt(t, 60))
                SmallRobotThenStep(s, 11 - Index(s.param[0]), 4 - Index(s.param[1]));
        }))
        ClearParams(s, 2);
}

void LongMix(int32_t t)
{
    if (t == 400)
        MediumRobot("MROBOK", 128, 106);
    if (t == 1000)
        MediumRobot("MROBOK", 320, 106);
    if (t == 1600)
        MediumRobot("MROBOH", 224, 106);
    if (t == 2200) {
        MediumRobot("MROBOK", 128, 106);
        MediumRobot("MROBOK", 320, 106);
    }
}

void LongWave(StageState& s)
{
    if (RunWave(s, 2800, [&](int32_t t) {
            if (EveryAt(t, 90) && t < 2000) {
                // k is t % 4 on frames 89, 179 and on. 89 % 4 = 1, so the first charm goes to
                // (kA[2], kB[2]) = (128, 208).
                const int32_t k = t % 4;
                RedCharm(kA[3 - k], kB[3 - k]);
            }
            if (EveryAt(t, 120) && t >= 2000) {
                const int32_t m = Index(s.param[1]);
                RedGhost(kA[3 - m], kB[3 - m]);
                s.param[1] = s.param[1] + 1.0;
                if (s.param[1] >= 4.0)
                    s.param[1] = 0.0;
            }
            LongMix(t);
            if (EveryAt(t, 60) && t < 1000)
                SmallRobotThenStep(s, Index(s.param[0]), Index(s.param[1]));
            // Before frame 1000 both counters step the small robots. Clearing them here lets
            // param[0] count the green charms from 1000 and param[1] the ghosts from 2000.
            if (t == 1000)
                ClearParams(s, 2);
            if (EveryAt(t, 90) && t >= 1000) {
                const int32_t k = Index(s.param[0]);
                GreenCharm(kA[k], kB[k], -1);
                s.param[0] = s.param[0] + 1.0;
                if (s.param[0] >= 4.0)
                    s.param[0] = 0.0;
            }
        }))
        ClearParams(s, 2);
}

void BlackOut()
{
    // By the same argument order the ending's fades use, this is layer 8 over 120 frames.
    gEffectManager.Spawn(0.0, 0.0, "BOUT", 0, 8, 120.0, 0);
}

void StartBoss()
{
    StartFight({false, 15, 9, "NARVDOT", "BOSS", FighterName(Fighter::Narvosk), true, true});
}

}  // namespace

void Stage16Script(StageState& s)
{
    // Case 1101 waits for an empty field and then sets the clock so the next frame is 1501.
    // Nothing runs until the black-out at 1800, and 2100 jumps to 2999 so the boss starts at 3000.
    switch (s.stageClock) {
    case 0: LoadMusicSilently(s, "GameData/music/Stage08.ogg", "GameData/music/Boss16.ogg"); break;
    case 60: ShowItemLine(); break;
    case 110: MediumRobot("MROBOK", 224, 106); break;
    case 400: RobotRun(s); break;
    case 580: CharmsAndGhosts(s); break;
    case 581: CueStageTheme(kThemeTrack); break;
    case 860: MirroredCharms(s); break;
    case 861: LongWave(s); break;
    case 1101: WaitForEnemiesThenJump(s, kEmptyFieldJump); break;
    case 1800: BlackOut(); break;
    case 2100: s.stageClock = kBossJump; break;
    case 3000: StartBoss(); break;
    case 3001: RunTalk(s, false); break;
    case 3100: WaitForBoss(s); break;
    case kClearClock: AwardClearBonus(); break;
    case 3400:
    case 3401:
    case 3402:
    case 3403:
    case 3404:
    // Each clock value from 3400 to 3405 runs one ending step, and RunEnding picks the step by the
    // clock.
    case 3405: RunEnding(s); break;
    default: break;
    }
    AdvanceStageClock(s);
}
