// Stage 15's timeline: fur balls and robots in four waves, the midboss with
// the connect bonus kept over its fight, a flush and a jump to the boss, and
// the ending.
#include "stages/stage15/stage15.h"

#include "play/fighter_names.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/common/stage_ending.h"

#include <cmath>

namespace {

using namespace StageScript;
using Stage15::FurSide;
using Stage15::SpawnFurBall;

constexpr int32_t kThemeTrack = 22;
constexpr int32_t kThemeLoopMs = 50526;
// Passed as both coordinates of every robot spawn except the divers; divers are the only enemies
// here given a real position.
constexpr int32_t kUnplaced = 9999;
// At clock 2100 the clock is set to 2999 before it advances, so the cases between (and the talk at
// 3001 coming after the boss start at 3000) follow at once and nothing between 2101 and 2998 ever
// runs.
constexpr int32_t kJumpFrom = 2100;
constexpr int32_t kJumpTo = 2999;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kFlushLayer = 8;
constexpr double kFlushFrames = 120.0;
constexpr int32_t kMidbossX = 128;
constexpr int32_t kMidbossY = -184;

// Wave counters.
double& Offset(StageState& s)
{
    // Offset, Toggle and Cycle are shared by waves B, C and D; each wave resets the ones it used
    // when RunWave reports its last frame.
    return s.param[0];
}
double& Toggle(StageState& s)
{
    return s.param[1];
}
double& Cycle(StageState& s)
{
    return s.param[2];
}
// The connect bonus kept over the midboss fight.
double& SavedConnectTimer(StageState& s)
{
    // Both saved values are kept as doubles in the stage's params; the bonus goes through uint64_t
    // on the way in and back out.
    return s.param[3];
}
double& SavedConnectBonus(StageState& s)
{
    return s.param[4];
}

void LargeRobot(int32_t a, int32_t b, int32_t c, const char* pattern)
{
    SpawnEnemy(kUnplaced, kUnplaced, pattern, "MROBO", 7, EnemyBreakExplosion, a, b, c);
}

void SmallRobot(int32_t a, int32_t b, int32_t c)
{
    SpawnEnemy(kUnplaced, kUnplaced, "LROBOE", "SROBO", 6, EnemyBreakExplosion, a, b, c);
}

void Diver(int32_t x, int32_t y, int32_t kind, int32_t tx, int32_t ty)
{
    SpawnEnemy(x, y, "LROBOD", "SROBO", 6, EnemyBreakExplosion, kind, tx, ty);
}

// Turns the toggle into a diver kind: 0 while the toggle is 0, otherwise 1.
int32_t ToggleAsKind(StageState& s)
{
    return Toggle(s) == 0.0 ? 0 : 1;
}

// Flips the toggle between 0 and 1 and steps the offset, resetting it only on exact equality with
// wrap. With step 48 and wrap 288 the offset runs 0, 48, …, 240, then 0 again. Wrap must be a
// multiple of step, or the offset never resets.
void StepToggleAndOffset(StageState& s, double step, double wrap)
{
    Toggle(s) = 1.0 - Toggle(s);
    Offset(s) = Offset(s) + step;
    if (Offset(s) == wrap)
        Offset(s) = 0.0;
}

void WaveA(StageState& s)
{
    // Every tenth wave frame, one fur ball from each of the three sides.
    RunWave(s, 299, [](int32_t w) {
        if (!Every(w, 10))
            return;
        SpawnFurBall(FurSide::Left);
        SpawnFurBall(FurSide::Right);
        SpawnFurBall(FurSide::Top);
    });
}

// Up to 1200, pairs drop from (224, -16) to mirrored x targets at y 136. Offset 0 gives x 80 and
// 368; offset 240 gives 320 and 128. After 1200 they come from both sides to mirrored y targets at
// x 80 and 368, with offsets 0 to 336. Only the first diver of each pair alternates kind.
void WaveBDivers(StageState& s, int32_t w)
{
    if (w <= 1200 && Every(w, 90)) {
        Diver(224, -16, ToggleAsKind(s), ToInt32(Offset(s) + 80.0), 136);
        Diver(224, -16, 1, ToInt32(368.0 - Offset(s)), 136);
        StepToggleAndOffset(s, 48.0, 288.0);
    }
    // Restarts the counters so the side-entry half begins at offset 0 and kind 0.
    if (w == 1200) {
        Offset(s) = 0.0;
        Toggle(s) = 0.0;
    }
    if (w > 1200 && Every(w, 90)) {
        Diver(16, 240, 1, 80, ToInt32(Offset(s) + 48.0));
        Diver(432, 240, ToggleAsKind(s), 368, ToInt32(432.0 - Offset(s)));
        StepToggleAndOffset(s, 48.0, 384.0);
    }
}

void WaveB(StageState& s)
{
    const bool last = RunWave(s, 2399, [&](int32_t w) {
        WaveBDivers(s, w);
        if (w == 600)
            LargeRobot(254, 76, -5, "MROBOL");
        if (w == 1200)
            LargeRobot(254, 106, 8, "MROBOW");
        if (w == 1800)
            LargeRobot(254, 136, 8, "MROBOL");
    });
    if (last) {
        Offset(s) = 0.0;
        Toggle(s) = 0.0;
    }
}

void WaveC(StageState& s)
{
    const bool last = RunWave(s, 1619, [&](int32_t w) {
        if (Every(w, 20))
            SpawnFurBall(FurSide::Left);
        // One small robot each 90 wave frames, on the last frame of each 90; its third value
        // starts at offset - 10 and rises by 1.5 per robot.
        if (w % 90 == 89) {
            SmallRobot(254, 106, ToInt32(Offset(s) - 10.0));
            Offset(s) = Offset(s) + 1.5;
        }
        if (w == 810)
            LargeRobot(254, 46, 1, "MROBOL");
    });
    if (last)
        Offset(s) = 0.0;
}

// Two divers on opposite sides of the centre, from 270 px out to 176.
void CirclePair(StageState& s)
{
    // Angles a and b are 180° apart. At offset 0 the first diver flies from (494, 240) to (400,
    // 240) and the second from (-46, 240) to (48, 240).
    const double a = Offset(s) * kDegToRad;
    const double b = (Offset(s) + 180.0) * kDegToRad;
    Diver(ToInt32(224.0 + 270.0 * std::cos(a)), ToInt32(240.0 + 270.0 * std::sin(a)), 1,
          ToInt32(224.0 + 176.0 * std::cos(a)), ToInt32(240.0 + 176.0 * std::sin(a)));
    // The second diver has kind 1 only when Cycle is 2, so on every third pair.
    Diver(ToInt32(224.0 + 270.0 * std::cos(b)), ToInt32(240.0 + 270.0 * std::sin(b)), Cycle(s) == 2.0 ? 1 : 0,
          ToInt32(224.0 + 176.0 * std::cos(b)), ToInt32(240.0 + 176.0 * std::sin(b)));
}

void StepCircle(StageState& s)
{
    // The pair turns 30° per spawn, upward while Toggle is 0 and downward while it is 1. After
    // twelve steps the offset reaches ±360; it is then reset and the direction flips. Cycle counts
    // 0, 1, 2 and wraps.
    Offset(s) = Toggle(s) == 0.0 ? Offset(s) + 30.0 : Offset(s) - 30.0;
    if (Offset(s) == 360.0 || Offset(s) == -360.0) {
        Offset(s) = 0.0;
        Toggle(s) = 1.0 - Toggle(s);
    }
    Cycle(s) = Cycle(s) + 1.0;
    if (Cycle(s) == 3.0)
        Cycle(s) = 0.0;
}

void WaveD(StageState& s)
{
    const bool last = RunWave(s, 2159, [&](int32_t w) {
        if (!Every(w, 60))
            return;
        CirclePair(s);
        StepCircle(s);
    });
    if (last) {
        Offset(s) = 0.0;
        Toggle(s) = 0.0;
        Cycle(s) = 0.0;
    }
}

void LastRobots()
{
    LargeRobot(254, 136, -5, "MROBOW");
    LargeRobot(254, 136, 8, "MROBOW");
    LargeRobot(254, 76, 1, "MROBOL");
}

void StartMidboss(StageState& s)
{
    // Kept before StartFight, so the values from before the fight can be put back once the midboss
    // is beaten.
    SavedConnectBonus(s) = static_cast<double>(static_cast<uint64_t>(gGameStatus.connectBonus));
    SavedConnectTimer(s) = gGameStatus.connectTimer;
    StartFight({true, 5, 3, "PEMBADOT", "MIDDLE", FighterName(Fighter::Pemba), true, true});
    gBoss.x = kMidbossX;
    // The midboss begins above the top of the field.
    gBoss.y = kMidbossY;
}

// The connect bonus runs again from the frame the midboss is beaten, even
// when none ran at the start of the fight.
void WaitForMidboss(StageState& s)
{
    WaitForBoss(s);
    if (gBoss.defeated != 1)
        return;
    gGameStatus.connectActive = 1;
    gGameStatus.connectTimer = ToInt32(SavedConnectTimer(s));
    gGameStatus.connectBonus = static_cast<int64_t>(static_cast<uint64_t>(SavedConnectBonus(s)));
}

void StartBoss()
{
    StartFight({false, 10, 6, "WENDARODOT", "BOSS", FighterName(Fighter::Wendaro), true, true});
}

void Flush()
{
    gEffectManager.Spawn(0.0, 0.0, "FLUSH", 0, kFlushLayer, kFlushFrames, 0);
}

}  // namespace

void Stage15Script(StageState& s)
{
    // From kEndingClock on, only the ending runs, but the clock still advances each frame.
    if (s.stageClock >= kEndingClock) {
        RunEnding(s);
        AdvanceStageClock(s);
        return;
    }
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage08.ogg", "GameData/music/Boss15.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: WaveA(s); break;
    case 250: LargeRobot(254, 106, 1, "MROBOW"); break;
    // Each of these follows a robot spawn one frame earlier and waits for the enemies.
    case 251:
    case 1451: WaitForEnemies(s); break;
    case 430:
        SmallRobot(254, 76, 1);
        SmallRobot(254, 106, -5);
        SmallRobot(254, 106, 7);
        break;
    case 640: WaveB(s); break;
    case 880: WaveC(s); break;
    case 1200: WaveD(s); break;
    case 1450: LastRobots(); break;
    case 1500: StartMidboss(s); break;
    // RunTalk runs on the frame after each StartFight.
    case 1501:
    case 3001: RunTalk(s, false); break;
    case 1502: WaitForMidboss(s); break;
    case 1800: Flush(); break;
    case kJumpFrom: s.stageClock = kJumpTo; break;
    case 3000: StartBoss(); break;
    case 3100: WaitForBoss(s); break;
    case kClearClock: AwardClearBonus(); break;
    default: break;
    }
    AdvanceStageClock(s);
}

namespace Stage15 {

namespace {

// A fur ball's heading is headingFrom plus RngNextInt(headingSpan).
struct FurKind {
    const char* image;
    int32_t breakKind;
    int32_t headingSpan, headingFrom;
};

constexpr FurKind kFurKinds[] = {
    {"KEDAMAG", EnemyBreakGreen, 70, 10},
    {"KEDAMAB", EnemyBreakBlue, 70, 100},
    {"KEDAMAR", EnemyBreakRed, 160, 10},
};

}  // namespace

void SpawnFurBall(FurSide side)
{
    // The table is indexed by the FurSide value, so its rows must stay in the enum's order.
    const FurKind& k = kFurKinds[static_cast<int>(side)];
    const int32_t entry = RngNextInt(30);
    const int32_t heading = RngNextInt(k.headingSpan);
    const int32_t speed = RngNextInt(30);
    // A top entry gets a drawn x from 32 at y 0. A side entry gets a drawn y from 16, with x 16 on
    // the left and 432 on the right.
    int32_t x = 16;
    int32_t y = 0;
    if (side == FurSide::Top) {
        x = RngNextInt(384) + 32;
    } else {
        y = RngNextInt(224) + 16;
        if (side == FurSide::Right)
            x = 432;
    }
    // The speed value is the draw / 10 + 2, and the last value is the entry draw + 30.
    SpawnEnemy(x, y, "KEDAMA", k.image, 2, k.breakKind, ToInt32(speed / 10.0 + 2.0), heading + k.headingFrom,
               entry + 30);
}

}  // namespace Stage15
