// Stage 14's timeline: the midboss first, then the obstacle course of
// sinking blocks, saws, bullet walls, corner fountains and orb carriers with
// two jumps of the clock, then the boss (whose partner rejoins her in the
// middle of the fight) between her dialogues, and the end of the stage, in
// which the boss's second theme fades alone.
#include "stages/stage14/stage14.h"

#include "play/effect.h"
#include "play/fighter_names.h"
#include "services/registries.h"
#include "stages/common/stage_boss_talk.h"

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 9;
constexpr int32_t kThemeLoopMs = 33103;
constexpr int32_t kClearClock = 11280;
constexpr int32_t kEndClock = 11400;
constexpr int32_t kFirstJumpFrom = 5800;
constexpr int32_t kFirstJumpBy = 600;  // the frame's own +1 makes it 6401
constexpr int32_t kSecondJumpFrom = 9900;
// At clock 9900 the course sets the clock to 10999, and the advance at the end of that same frame
// makes it 11000, so the boss starts on the next frame and every clock from 9901 to 10998 is
// skipped.
constexpr int32_t kSecondJumpTo = 10999;
constexpr int32_t kCourseLayer = 2;

// The side that each BWALL effect receives as its parameter.
enum Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

void OrbCarrier(int32_t x, int32_t param1)
{
    SpawnEnemy(x, -16, "ITEMSHOT", "MROBO", 7, EnemyBreakExplosion, param1, 0, 0);
}

void Block(int32_t x, int32_t y, int32_t motion)
{
    gEffectManager.Spawn(x, y, "BLOCK", gImageRegistry.Get("WALLI"), kCourseLayer, motion, 0);
}

void Saw(const char* kind, int32_t x, int32_t y, int32_t param)
{
    gEffectManager.Spawn(x, y, kind, gImageRegistry.Get("SAW"), kCourseLayer, param, 0);
}

void Wall(int32_t side)
{
    gEffectManager.Spawn(0.0, 0.0, "BWALL", 0, 0, side, 0);
}

void BlockPair()
{
    Block(320, -16, 0);
    Block(128, -16, 0);
}

void SawLadder()
{
    Block(224, -144, 3);
    Saw("NOKOYOKO", 224, -16, 0);
    Saw("NOKOYOKO", 224, -144, 1);
    Saw("NOKOYOKO", 224, -272, 0);
}

// On lap two a third wall, from the top, joins the bottom and right walls beside the block.
void CrossWalls()
{
    Block(224, -16, 0);
    Wall(Bottom);
    Wall(Right);
    if (LapTwo())
        Wall(Top);
}

void FourWalls()
{
    Wall(Left);
    Wall(Bottom);
    if (LapTwo()) {
        Wall(Right);
        Wall(Top);
    }
}

void LastWalls()
{
    Wall(Top);
    Wall(ByLap(Right, Left));
    if (LapTwo())
        Wall(Bottom);
}

void FirstJump(StageState& s)
{
    OrbCarrier(96, 2);
    // The jump is added, not set: at 5800 the clock becomes 6400 here, so no course step between
    // 5801 and 6400 can ever run.
    s.stageClock += kFirstJumpBy;
}

void StartMidboss()
{
    StartFight({false, 5, 2, "OSTRIADOT", "MIDDLE", FighterName(Fighter::Ostria), true, true});
}

void StartBoss()
{
    StartFight({true, 8, 4, "HULVETDOT", "BOSS", FighterName(Fighter::Hulvet), true, true});
}

void Course(StageState& s)
{
    // Each case fires on the one frame the clock equals its value, and stacked cases repeat the
    // same spawn at several clocks. Clocks handled by the stage script itself never reach this
    // switch.
    switch (s.stageClock) {
    case 250: gEffectManager.Spawn(0.0, 0.0, "HIT", 0, 0, 0.0, 0); break;
    case 430:
    case 3600: OrbCarrier(224, 1); break;
    case 550: Block(320, -16, 0); break;
    case 790:
    case 4040: Wall(Top); break;
    case 850: Block(107, -16, 0); break;
    case 1090:
    case 5200:
    case 9000: Wall(Left); break;
    case 1390:
    case 4520:
    case 5500: Wall(Bottom); break;
    case 1650:
        Block(224, -64, 0);
        Saw("NOKOYOKO", 224, -16, 0);
        Saw("NOKOYOKO", 224, -112, 1);
        break;
    case 1890: Wall(ByLap(Top, Bottom)); break;
    case 2190: Wall(ByLap(Bottom, Top)); break;
    case 2600: Block(224, -16, 1); break;
    case 2900:
    case 3380: Wall(Right); break;
    case 3800:
        Block(224, -16, 2);
        Saw("NOKOROTAH", 224, -16, 96);
        break;
    case 4800: SawLadder(); break;
    case kFirstJumpFrom: FirstJump(s); break;
    case 6900:
    case 7300:
    case 7700: BlockPair(); break;
    case 7100: Block(224, -16, 0); break;
    case 7500: CrossWalls(); break;
    case 7740: FourWalls(); break;
    case 7980: LastWalls(); break;
    case 8300: OrbCarrier(224, 2); break;
    case 8600:
        Block(224, -16, 4);
        Saw("NOKOROTA", 224, -16, 76);
        Saw("NOKOROTAH", 224, -16, 164);
        break;
    case kSecondJumpFrom: s.stageClock = kSecondJumpTo; break;
    default: break;
    }
}

}  // namespace

void Stage14Script(StageState& s)
{
    // Only clocks that match none of these cases fall through to the course, so a course step
    // placed on one of them would never fire.
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage05.ogg", "GameData/music/Boss14.ogg", "GameData/music/Boss14-2.ogg",
                   kThemeLoopMs, kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 120: StartMidboss(); break;
    case 121:
    // The same talk call runs one frame after the midboss starts and again one frame after the
    // boss starts.
    case 11001: RunTalk(s, false); break;
    case 130: WaitForBoss(s); break;
    case 11000: StartBoss(); break;
    case 11100: WaitForBossTalking(s); break;
    case 11160: RunTalk(s, true); break;
    case kClearClock: AwardClearBonus(); break;
    case kEndClock: FinishStage(s, true); break;
    default: Course(s); break;
    }
    // The clock advances after every frame's step, including the frames of the two jumps, so each
    // jump lands one past the value written.
    AdvanceStageClock(s);
}
