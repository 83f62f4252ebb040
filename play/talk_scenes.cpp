// The dialogue scenes of the sixteen stages: at which stage clock each one
// plays, which lines of the stage's file it shows, and how the boss, the
// name plates and the music come in between the lines.
#include "play/boss.h"
#include "play/effect.h"
#include "play/player_shot.h"
#include "play/talk.h"
#include "play/talk_scene.h"
#include "services/registries.h"

namespace {

using enum TalkWhen;

// --- steps -------------------------------------------------------------------

// Steps first..last wait for the player and show line step + offset.
constexpr TalkStep Wait(int32_t first, int32_t last, int32_t offset)
{
    return {.first = first, .last = last, .kind = TalkStepKind::Wait, .lineOffset = offset};
}

// The last line stays until the player moves on; then the scene finishes.
constexpr TalkStep Close(int32_t step)
{
    // Advance with forced 999 sets lineIndex to the finish value on the press and reads no line;
    // the next frame finishes the scene.
    return {.first = step, .last = step, .kind = TalkStepKind::Close};
}

// Speed and angle go to Boss::MoveAtAngle each frame; the step ends after `calls` frames, which
// may be fewer than `frames`.
constexpr TalkStep MoveAngle(int32_t step, double speed, double angle, int32_t frames, int32_t calls)
{
    return {.first = step, .last = step, .kind = TalkStepKind::MoveAngle, .a = speed, .b = angle,
            .frames = frames, .count = calls};
}

constexpr TalkStep MoveTo(int32_t step, double x, double y, int32_t frames, int32_t calls)
{
    return {.first = step, .last = step, .kind = TalkStepKind::MoveTo, .a = x, .b = y, .frames = frames,
            .count = calls};
}

constexpr TalkStep MoveToUntilDone(int32_t step, double x, double y, int32_t frames)
{
    return {.first = step, .last = step, .kind = TalkStepKind::MoveToUntilDone, .a = x, .b = y,
            .frames = frames};
}

// Same arguments as MoveTo, but the frames are counted in Boss::vars[0].
constexpr TalkStep MoveToByVars(int32_t step, double x, double y, int32_t frames, int32_t calls)
{
    return {.first = step, .last = step, .kind = TalkStepKind::MoveToByVars, .a = x, .b = y,
            .frames = frames, .count = calls};
}

// The frame count rides in `count`: Hold(3, 90) ends after 90 calls of CountFrame.
constexpr TalkStep Hold(int32_t step, int32_t frames)
{
    return {.first = step, .last = step, .kind = TalkStepKind::Hold, .count = frames};
}

constexpr TalkStep Warp(int32_t step)
{
    return {.first = step, .last = step, .kind = TalkStepKind::Warp};
}

// The function must end the step itself by setting Talk::lineIndex; both functions below jump to
// step 2.
constexpr TalkStep Custom(int32_t step, void (*play)())
{
    return {.first = step, .last = step, .kind = TalkStepKind::Custom, .custom = play};
}

// --- actions -------------------------------------------------------------------

constexpr TalkLatch LatchOf(TalkWhen when)
{
    // AtStart and OnReaching actions are one-shot by default; AfterAdvance and AtEnd actions run
    // each time their moment comes.
    return when == AtStart || when == OnReaching ? TalkLatch::Shared : TalkLatch::None;
}

constexpr TalkAction Action(TalkWhen when, int32_t step, TalkDo what)
{
    return {.step = step, .when = when, .latch = LatchOf(when), .what = what};
}

// The speaker's name plate, row `row` of the plate sheet.
constexpr TalkAction Plate(TalkWhen when, int32_t step, int32_t row, int32_t x = 300, int32_t y = 400)
{
    TalkAction a = Action(when, step, TalkDo::Plate);
    a.a = row;
    a.x = x;
    a.y = y;
    return a;
}

// The boss theme from loopMs, heard as track `cell` of Music.svd.
constexpr TalkAction Theme(TalkWhen when, int32_t step, int32_t loopMs, int32_t cell, bool layered = false)
{
    // `layered` picks Theme2; loopMs and cell ride in a and b, which StartTheme reads back.
    TalkAction a = Action(when, step, layered ? TalkDo::Theme2 : TalkDo::Theme);
    a.a = loopMs;
    a.b = cell;
    return a;
}

constexpr TalkAction Picture(TalkWhen when, int32_t step, const char* path)
{
    TalkAction a = Action(when, step, TalkDo::Picture);
    // (150, 126) is where Talk::Draw puts the right portrait while the right side speaks, so the
    // picture takes its place.
    a.x = 150;
    a.y = 126;
    a.path = path;
    return a;
}

constexpr TalkAction HolvinaRun(TalkWhen when, int32_t step)
{
    TalkAction a = Action(when, step, TalkDo::HolvinaRun);
    a.x = 320;
    a.y = -150;
    return a;
}

constexpr TalkAction Once(TalkAction a)
{
    // Needed where an earlier Shared action left stepFrames at 1 with no reset after it.
    a.latch = TalkLatch::Once;
    return a;
}

constexpr TalkAction Hide(TalkWhen when, int32_t step)
{
    return Action(when, step, TalkDo::HidePortraits);
}

constexpr TalkAction Show(TalkWhen when, int32_t step)
{
    return Action(when, step, TalkDo::ShowPortraits);
}

// --- openings ------------------------------------------------------------------

constexpr TalkOpen Open(int32_t line)
{
    return {.line = line};
}

// The boss cannot be hurt and the player's shots are cleared.
constexpr TalkOpen Entry(int32_t line)
{
    return {.line = line, .invulnerable = true, .clearShots = true};
}

// Stages 15 and 16 pass (9999, 9999), far outside the field, until their warp step pins the boss
// at (224, 136).
constexpr TalkOpen EntryAt(int32_t line, int32_t x, int32_t y)
{
    return {.line = line, .place = true, .x = x, .y = y, .invulnerable = true, .clearShots = true};
}

// A figure that the stage's enemy hook moves while the scene runs.
constexpr TalkOpen WithFigure(TalkOpen o, int32_t x, int32_t y, const char* pattern, const char* image,
                              int32_t breakKind)
{
    // The figure spawns at (x, y) of its own, not at the boss's place.
    o.enemyPattern = pattern;
    o.enemyImage = image;
    o.enemyX = x;
    o.enemyY = y;
    o.enemyBreak = breakKind;
    return o;
}

// --- scenes ------------------------------------------------------------------

constexpr TalkScene Scene(int32_t clock, TalkOpen open, std::span<const TalkStep> steps,
                          std::span<const TalkAction> actions = {}, std::initializer_list<int32_t> resets = {},
                          int32_t finishTheme = kNoTheme)
{
    // At most kTalkResetCount (3) steps fit; unused slots stay 0, which ApplyResets skips.
    TalkScene scene;
    scene.clock = clock;
    scene.open = open;
    scene.steps = steps;
    scene.actions = actions;
    int32_t i = 0;
    for (int32_t step : resets)
        scene.resets[i++] = step;
    scene.finishTheme = finishTheme;
    return scene;
}

// A scene that plays only in one phase of the boss.
constexpr TalkScene InPhase(int32_t phasesLeft, TalkScene scene)
{
    scene.phasesLeft = phasesLeft;
    return scene;
}

// The endings: pictures, their own music and a fade at the end.
constexpr TalkScene Ending(int32_t clock, std::span<const TalkStep> steps)
{
    TalkScene scene = Scene(clock, Open(1), steps);
    scene.ending = true;
    return scene;
}

// --- steps that only one scene has ------------------------------------------------

// Stage 7: the midboss sweeps in from the right and turns to the centre,
// counted in Boss::vars[0].
void Stage07Arrival()
{
    // vars[0] counts frames: 0 to 89 move at angle 150, speed 4. At 90 the move stops so MoveTo
    // starts afresh toward (224, 240), and when the count reaches 151 the scene jumps to step 2.
    Boss& b = gBoss;
    if (b.vars[0] < 90.0) {
        b.MoveAtAngle(4.0, 150.0, 90);
    } else {
        if (b.vars[0] == 90.0)
            b.moving = 0;
        b.MoveTo(224.0, 240.0, 60);
    }
    b.vars[0] += 1.0;
    if (b.vars[0] >= 151.0) {
        b.moving = 0;
        b.vars[0] = 0.0;
        gTalk.lineIndex = 2;
    }
}

// Stage 9: the boss revives in the middle of the fight.
void Stage09Revival()
{
    Boss& b = gBoss;
    b.invulnerable = 1;
    gTalk.portraitsVisible = 0;
    gPlayerShotManager.Clear();
    // The three effects spawn once, when the counter reads 60. Invulnerability, hidden portraits
    // and cleared shots are applied again every frame of the step.
    if (b.vars[0] == 60.0) {
        gEffectManager.Spawn(0.0, 0.0, "REFRAME", gImageRegistry.Get("SPELLFRAME"), 8, 0.0, 0);
        gEffectManager.Spawn(0.0, 0.0, "RENAME", 0, 8, 0.0, 0);
        gEffectManager.Spawn(224.0, 136.0, "POWER", 0, 2, 120.0, 0);
    }
    b.vars[0] += 1.0;
    if (b.vars[0] >= 180.0) {
        b.vars[0] = 0.0;
        b.moving = 0;
        b.x = 224;
        b.y = 136;
        gTalk.portraitsVisible = 1;
        gTalk.lineIndex = 2;
    }
}

// --- the scenes ---------------------------------------------------------------

// Stage 1
constexpr TalkStep k01BossSteps[] = {Wait(1, 2, 1), MoveAngle(3, 8.0, 67.75, 50, 50), Wait(4, 10, 0), Close(11)};
// The plate on reaching 5 fires on the press that leaves step 4, which the reset held at
// stepFrames 0. It raises the latch to 1, and the reset on step 6 clears it so the theme at step
// 10 can run.
constexpr TalkAction k01BossActions[] = {Plate(OnReaching, 5, 0), Theme(AtStart, 10, 7171, 2)};
constexpr TalkStep k01AfterSteps[] = {Wait(1, 5, 12), Close(6)};
constexpr TalkScene kStage01[] = {
    Scene(2000, EntryAt(1, 112, -150), k01BossSteps, k01BossActions, {4, 6}, 2),
    Scene(kAnyClock, Open(12), k01AfterSteps),
};

// Stage 2
constexpr TalkStep k02BossSteps[] = {MoveAngle(1, 6.0, 220.0, 65, 65), Wait(2, 9, 0), Close(10)};
constexpr TalkAction k02BossActions[] = {Plate(OnReaching, 4, 1), Theme(AtStart, 10, 22153, 4)};
constexpr TalkStep k02AfterSteps[] = {Wait(1, 7, 11), Close(8)};
constexpr TalkScene kStage02[] = {
    Scene(1961, EntryAt(1, 500, 352), k02BossSteps, k02BossActions, {3, 5}, 4),
    Scene(kAnyClock, Open(11), k02AfterSteps),
};

// Stage 3
constexpr TalkStep k03BossSteps[] = {Wait(1, 4, 1), MoveAngle(5, 4.0, 90.0, 80, 80), Wait(6, 15, 0), Close(16)};
// HolvinaRun runs on the move's first frame only, since CountFrame has raised stepFrames to 1 by
// the next. The AtEnd plate needs no latch and comes as the 80th frame ends step 5.
constexpr TalkAction k03BossActions[] = {HolvinaRun(AtStart, 5), Plate(AtEnd, 5, 3, 268, 378),
                                         Plate(AtStart, 7, 2, 332, 442), Theme(AtStart, 14, 12001, 6)};
constexpr TalkStep k03AfterSteps[] = {Wait(1, 7, 17), Close(8)};
constexpr TalkScene kStage03[] = {
    Scene(2061, EntryAt(1, 128, -150), k03BossSteps, k03BossActions, {6, 8}, 6),
    Scene(kAnyClock, Open(17), k03AfterSteps),
};

// Stage 4: the entry move stops after 80 of its 90 frames.
constexpr TalkStep k04BossSteps[] = {Wait(1, 5, 1), MoveAngle(6, 4.0, 90.0, 90, 80), Wait(7, 14, 0), Close(15)};
constexpr TalkAction k04BossActions[] = {Plate(AtStart, 8, 4), Theme(AtStart, 13, 13091, 8)};
constexpr TalkStep k04AfterSteps[] = {Wait(1, 5, 16), Close(6)};
constexpr TalkScene kStage04[] = {
    Scene(2231, EntryAt(1, 224, -150), k04BossSteps, k04BossActions, {7, 9}, 8),
    Scene(kAnyClock, Open(16), k04AfterSteps),
};

// Stage 5: a theme in two layers.
constexpr TalkStep k05BossSteps[] = {MoveAngle(1, 3.0, 90.0, 90, 80), Wait(2, 22, 0), Close(23)};
// No resets are needed: the AtEnd plate has no latch and the move leaves stepFrames at 0, so the
// theme at step 17 still finds it open.
constexpr TalkAction k05BossActions[] = {Plate(AtEnd, 1, 5), Theme(AtStart, 17, 20571, 10, true)};
constexpr TalkStep k05AfterSteps[] = {Wait(1, 3, 24), Close(4)};
constexpr TalkScene kStage05[] = {
    Scene(6801, EntryAt(1, 224, -30), k05BossSteps, k05BossActions, {}, 10),
    Scene(kAnyClock, Open(24), k05AfterSteps),
};

// Stage 6: the midboss arrives (1702) and leaves (1703).
constexpr TalkStep k06ArriveSteps[] = {MoveToUntilDone(1, 224, 240, 60), Wait(2, 6, 0), Close(7)};
// Entry(8) does not place the boss, so it leaves from where the arrival stopped, (224, 240),
// toward (32, -100).
constexpr TalkStep k06LeaveSteps[] = {MoveTo(1, 32, -100, 30, 30), Wait(2, 4, 7), Close(5)};
constexpr TalkStep k06BossSteps[] = {Wait(1, 1, 13), MoveAngle(2, 4.0, 90.0, 90, 80), Wait(3, 23, 12), Close(24)};
constexpr TalkAction k06BossActions[] = {Plate(AtStart, 4, 6), Theme(AtStart, 20, 22516, 12)};
constexpr TalkStep k06AfterSteps[] = {Wait(1, 6, 37), Close(7)};
constexpr TalkScene kStage06[] = {
    Scene(1702, EntryAt(1, 450, 270), k06ArriveSteps),
    Scene(1703, Entry(8), k06LeaveSteps),
    Scene(3001, EntryAt(13, 224, -150), k06BossSteps, k06BossActions, {3, 5}, 12),
    Scene(kAnyClock, Open(37), k06AfterSteps),
};

// Stage 7: the boss comes with her partner.
constexpr TalkStep k07MidSteps[] = {Custom(1, Stage07Arrival), Wait(2, 5, 0), Close(6)};
constexpr TalkAction k07MidActions[] = {Plate(AtStart, 4, 7)};
constexpr TalkStep k07BossSteps[] = {Wait(1, 1, 7), MoveToByVars(2, 128, 166, 90, 90), Wait(3, 16, 6), Close(17)};
// Hide on reaching step 2 raises stepFrames to 1, since the vars-counted move keeps its own count.
// The resets on 3 and 5 reopen the latch for the step-4 plate and then for the theme at step 15.
constexpr TalkAction k07BossActions[] = {Hide(OnReaching, 2), Show(AtEnd, 2), Plate(AtEnd, 2, 8, 268, 378),
                                         Plate(AtStart, 4, 9, 332, 442), Theme(AtStart, 15, 3037, 14)};
constexpr TalkStep k07AfterSteps[] = {Wait(1, 8, 24), Close(9)};
// The TOVIN figure appears at (616, 240) while the boss starts across at (-168, 240).
constexpr TalkScene kStage07[] = {
    Scene(602, EntryAt(1, 616, 0), k07MidSteps, k07MidActions, {3, 5}),
    Scene(3001, WithFigure(EntryAt(7, -168, 240), 616, 240, "TOVIN", "DORWEN", 1), k07BossSteps,
          k07BossActions, {3, 5}, 14),
    Scene(kAnyClock, Open(24), k07AfterSteps),
};

// Stage 8
constexpr TalkStep k08MidSteps[] = {MoveToByVars(1, 239, 196, 30, 30), Wait(2, 5, 0), Close(6)};
constexpr TalkAction k08MidActions[] = {Plate(AtEnd, 1, 10, 50, 400)};
constexpr TalkStep k08BossSteps[] = {MoveToByVars(1, 209, 136, 30, 30), Wait(2, 13, 7), Close(14)};
constexpr TalkAction k08BossActions[] = {Plate(AtStart, 4, 11, 50, 400), Theme(AtStart, 9, 25263, 15)};
constexpr TalkStep k08AfterSteps[] = {Wait(1, 5, 22), Close(6)};
constexpr TalkScene kStage08[] = {
    Scene(602, EntryAt(1, -168, 0), k08MidSteps, k08MidActions),
    Scene(3001, EntryAt(7, 616, 16), k08BossSteps, k08BossActions, {3, 5}, 15),
    Scene(kAnyClock, Open(22), k08AfterSteps),
};

// Stage 9: the revival plays only in the boss's seventh phase.
constexpr TalkStep k09RevivalSteps[] = {Custom(1, Stage09Revival), Wait(2, 14, 0), Close(15)};
// Picture and theme share the Close step 15. Both are Shared and run together on its first frame,
// since the latch is sampled once for the whole loop; the reset on 6 undoes the step-5 plate's
// raise.
constexpr TalkAction k09RevivalActions[] = {
    Plate(AtStart, 5, 12), Picture(AtStart, 15, "GameData/img/enemy/boss/char/ferat03-2.png"),
    Theme(AtStart, 15, 14815, 16)};
constexpr TalkStep k09AfterSteps[] = {Wait(1, 8, 16), Close(9)};
// At clock 3001 nothing plays unless the boss has 7 phases left; the after-scene needs clock 3160,
// not any clock.
constexpr TalkScene kStage09[] = {
    InPhase(7, Scene(3001, Open(1), k09RevivalSteps, k09RevivalActions, {6}, 16)),
    Scene(3160, Open(16), k09AfterSteps),
};

// Stage 10
constexpr TalkStep k10BossSteps[] = {Wait(1, 6, 1), MoveTo(7, 224, 166, 90, 90), Wait(8, 19, 0), Close(20)};
// The theme at step 17 leaves stepFrames at 1 through steps 18 to 20 with no reset after it. A
// Shared picture at step 20 would be shut out, but Once runs while the count is below 2 and then
// sets it to 2.
constexpr TalkAction k10BossActions[] = {
    Plate(AtStart, 9, 13), Theme(AtStart, 17, 38899, 17),
    Once(Picture(AtStart, 20, "GameData/img/enemy/boss/char/dalme03-2.png"))};
constexpr TalkStep k10AfterSteps[] = {Wait(1, 8, 21), Close(9)};
constexpr TalkScene kStage10[] = {
    Scene(3001, EntryAt(1, 566, 614), k10BossSteps, k10BossActions, {8, 10}, 17),
    Scene(kAnyClock, Open(21), k10AfterSteps),
};

// Stage 11
constexpr TalkStep k11MidSteps[] = {Wait(1, 2, 1), MoveToUntilDone(3, 224, 240, 60), Wait(4, 8, 0), Close(9)};
constexpr TalkAction k11MidActions[] = {Plate(AtStart, 6, 4)};
// Hide on reaching step 3 or 12 leaves stepFrames alone, because both steps count their own
// frames. The resets on 18 and 20 bracket the step-19 plate so the theme at step 24 still finds
// the latch open.
constexpr TalkStep k11BossSteps[] = {Wait(1, 2, 10), Hold(3, 90), Wait(4, 11, 9),
                                     MoveAngle(12, 4.0, 90.0, 90, 90), Wait(13, 24, 8), Close(25)};
constexpr TalkAction k11BossActions[] = {Hide(OnReaching, 3),  Show(AtEnd, 3),        Plate(AtStart, 4, 6),
                                         Hide(OnReaching, 12), Show(AtEnd, 12),       Plate(AtStart, 19, 14),
                                         Theme(AtStart, 24, 17528, 18)};
constexpr TalkStep k11AfterSteps[] = {Wait(1, 11, 34), Close(12)};
constexpr TalkScene kStage11[] = {
    Scene(921, EntryAt(1, -200, 270), k11MidSteps, k11MidActions, {5, 7}),
    Scene(3001, WithFigure(EntryAt(10, 224, -150), 224, -150, "LUSAVI", "LUSAVIDOT", 0), k11BossSteps,
          k11BossActions, {5, 18, 20}, 18),
    Scene(kAnyClock, Open(34), k11AfterSteps),
};

// Stage 12
constexpr TalkStep k12BossSteps[] = {Wait(1, 5, 1), MoveTo(6, 224, 136, 90, 90), Wait(7, 24, 0), Close(25)};
constexpr TalkAction k12BossActions[] = {Plate(AtStart, 9, 15), Theme(AtStart, 19, 19200, 19)};
constexpr TalkStep k12AfterSteps[] = {Wait(1, 7, 26), Close(8)};
constexpr TalkScene kStage12[] = {
    Scene(3601, EntryAt(1, -118, -134), k12BossSteps, k12BossActions, {8, 10}, 19),
    Scene(kAnyClock, Open(26), k12AfterSteps),
};

// Stage 13
constexpr TalkStep k13BossSteps[] = {MoveTo(1, 224, 166, 30, 30), Wait(2, 18, 0), Close(19)};
// On reaching the Close step, the theme starts on the press that leaves step 18.
constexpr TalkAction k13BossActions[] = {Plate(AtStart, 6, 16), Theme(OnReaching, 19, 12080, 20)};
constexpr TalkStep k13AfterSteps[] = {Wait(1, 10, 20), Close(11)};
constexpr TalkScene kStage13[] = {
    Scene(3001, EntryAt(1, 320, -184), k13BossSteps, k13BossActions, {5, 7}, 20),
    Scene(kAnyClock, Open(20), k13AfterSteps),
};

// Stage 14: the midboss (121), the boss (11001), the midboss joining the
// boss's fight in its fourth phase, and the scene after the fight.
constexpr TalkStep k14MidSteps[] = {Wait(1, 1, 1), MoveToUntilDone(2, 224, 136, 90), Wait(3, 9, 0), Close(10)};
constexpr TalkAction k14MidActions[] = {Hide(OnReaching, 2), Show(AtEnd, 2), Plate(AtStart, 5, 17)};
constexpr TalkStep k14BossSteps[] = {Wait(1, 1, 11), MoveToUntilDone(2, 224, 136, 90), Wait(3, 12, 10),
                                     Close(13)};
constexpr TalkAction k14BossActions[] = {Hide(OnReaching, 2), Show(AtEnd, 2), Plate(AtStart, 5, 18),
                                         Theme(OnReaching, 8, 21333, 21, true)};
constexpr TalkStep k14PartnerSteps[] = {Wait(1, 1, 24), Hold(2, 60), Wait(3, 13, 23), Close(14)};
// The change runs as the press that leaves step 13 reaches the Close step 14.
constexpr TalkAction k14PartnerActions[] = {Hide(OnReaching, 2), Show(AtEnd, 2),
                                            Once(Action(OnReaching, 14, TalkDo::MusicChange))};
constexpr TalkStep k14AfterSteps[] = {Wait(1, 14, 38), Close(15)};
// This opening neither places the boss nor makes it invulnerable; it only clears the shots and
// brings in OSTRIATALK at (616, 0).
constexpr TalkOpen k14PartnerOpen = WithFigure({.line = 24, .clearShots = true}, 616, 0, "OSTRIATALK",
                                               "OSTRIADOT", 1);
// The phase-4 scene must come before the kAnyClock after-scene, which would otherwise also match
// in phase 4.
constexpr TalkScene kStage14[] = {
    Scene(121, EntryAt(1, 616, 240), k14MidSteps, k14MidActions, {4, 6}),
    Scene(11001, EntryAt(11, 128, -184), k14BossSteps, k14BossActions, {4, 6}, 21),
    InPhase(4, Scene(kAnyClock, k14PartnerOpen, k14PartnerSteps, k14PartnerActions)),
    Scene(kAnyClock, Open(38), k14AfterSteps),
};

// Stage 15: the midboss, the boss warping in, and the ending.
constexpr TalkStep k15MidSteps[] = {MoveToUntilDone(1, 224, 136, 60), Wait(2, 3, 0), Close(4)};
constexpr TalkAction k15MidActions[] = {Show(AtEnd, 1)};
// The portraits start hidden and come back when the move of step 1 ends (Show at its end).
constexpr TalkOpen k15MidOpen = {.line = 1, .invulnerable = true, .clearShots = true, .hidePortraits = true};
constexpr TalkStep k15BossSteps[] = {Wait(1, 2, 5), Warp(3), Wait(4, 28, 4), Close(29)};
// StopMusic has no latch and runs every frame of step 28. The theme, on reaching 29, raises
// stepFrames to 1. On the next frame the Once picture still runs, where a Shared one would be shut
// out.
constexpr TalkAction k15BossActions[] = {
    Plate(AtStart, 6, 20), Action(AfterAdvance, 28, TalkDo::StopMusic), Theme(OnReaching, 29, 29080, 23),
    Once(Picture(AtStart, 29, "GameData/img/enemy/boss/char/wendaro05-2.png"))};
constexpr TalkStep k15EndingSteps[] = {Wait(1, 13, 1), Close(14)};
// The ending's clock 3402 lies past kEndingClock, 3400, where StageState::InEnding turns true.
constexpr TalkScene kStage15[] = {
    Scene(1501, k15MidOpen, k15MidSteps, k15MidActions),
    Scene(3001, EntryAt(5, 9999, 9999), k15BossSteps, k15BossActions, {5, 7}, 23),
    Ending(3402, k15EndingSteps),
};

// Stage 16: the last boss warps in; then the ending.
constexpr TalkStep k16BossSteps[] = {Wait(1, 18, 1), Warp(19), Wait(20, 26, 0), Close(27)};
// The resets on 10, 12 and 21 reopen the latch for the plate on reaching 11 and for step 20. There
// the plate and theme share one frame and one latch sample.
constexpr TalkAction k16BossActions[] = {Plate(OnReaching, 11, 14), Action(AfterAdvance, 18, TalkDo::StopMusic),
                                         Plate(AtStart, 20, 19), Theme(AtStart, 20, 7058, 24)};
constexpr TalkStep k16EndingSteps[] = {Wait(1, 10, 1), Close(11)};
constexpr TalkScene kStage16[] = {
    Scene(3001, EntryAt(1, 9999, 9999), k16BossSteps, k16BossActions, {10, 12, 21}, 24),
    Ending(3402, k16EndingSteps),
};

// Entry s - 1 holds stage s, the same order as gStageHooks; each array becomes a span of its full
// length.
constexpr std::span<const TalkScene> kStageScenes[] = {
    kStage01, kStage02, kStage03, kStage04, kStage05, kStage06, kStage07, kStage08,
    kStage09, kStage10, kStage11, kStage12, kStage13, kStage14, kStage15, kStage16,
};

}  // namespace

std::span<const TalkScene> TalkScenesOfStage(int32_t stage)
{
    // An out-of-range stage gets an empty span, so FindScene matches nothing and RunStageTalk only
    // counts lineFrames.
    if (stage < 1 || stage > 16)
        return {};
    return kStageScenes[stage - 1];
}
