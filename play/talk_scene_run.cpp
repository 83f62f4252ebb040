// Talk::RunStageTalk: one frame of the running stage's scene, played from
// the scene tables of play/talk_scenes.cpp.
#include "play/boss.h"
#include "play/effect.h"
#include "play/enemy.h"
#include "play/player_shot.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "play/talk_file.h"
#include "play/talk_scene.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

// The Close step sets Talk::lineIndex to this; the next call finishes the scene instead of playing
// a step.
constexpr int32_t kFinishStep = 999;
constexpr int32_t kFigureDrawStyle = 8;
constexpr int32_t kPlateLayer = 9;
constexpr int32_t kPictureLayer = 11;
constexpr int32_t kCaptionLayer = 8;
// The warp pins the boss at (224, 136) for this many frames, and the WARPBOSS effect gets the same
// count.
constexpr int32_t kWarpFrames = 120;
constexpr int32_t kWarpX = 224;
constexpr int32_t kWarpY = 136;
constexpr const char* kEndingMusicPath = "GameData/music/ending.ogg";
constexpr int32_t kEndingMusicLoopMs = 14400;
constexpr int32_t kEndingMusicCell = 25;
constexpr int32_t kEndingFadeFrames = 120;

// The first match in table order wins, so a wildcard scene must come after the specific scenes it
// would otherwise shadow.
const TalkScene* FindScene(int32_t stage, int32_t clock, int32_t phasesLeft)
{
    for (const TalkScene& scene : TalkScenesOfStage(stage))
        if ((scene.clock == kAnyClock || scene.clock == clock) &&
            (scene.phasesLeft == kAnyPhase || scene.phasesLeft == phasesLeft))
            return &scene;
    return nullptr;
}

const TalkStep* FindStep(const TalkScene& scene, int32_t step)
{
    // Steps match by range: Wait(4, 10, 0) covers steps 4 to 10. A step in no range plays no body,
    // only its actions.
    for (const TalkStep& s : scene.steps)
        if (step >= s.first && step <= s.last)
            return &s;
    return nullptr;
}

// Steps that count their own frames in Talk::stepFrames.
bool CountsFrames(const TalkStep* s)
{
    if (!s)
        return false;
    switch (s->kind) {
    case TalkStepKind::MoveAngle:
    case TalkStepKind::MoveTo:
    case TalkStepKind::Hold:
    case TalkStepKind::Warp:
        return true;
    default:
        return false;
    }
}

void MarkMusicHeard(int32_t cell)
{
    // Read first, so the save file is written only the first time a track is heard.
    if (gSaveFile.ReadInt(kMusicFile, cell) != 1)
        gSaveFile.WriteInt(kMusicFile, cell, 1);
}

// The boss theme from loopMs in slot 1; a layered theme also starts its
// second layer, silent, in slot 2.
void StartTheme(int32_t loopMs, int32_t cell, bool layered)
{
    // The three slots stop first, so the stage music ends before the theme starts.
    gSoundManager.StopSlots(1, 1, 1);
    gSoundManager.PlaySlot(loopMs, 1);
    if (layered) {
        gSoundManager.PlaySlot(loopMs, 2);
        // The second layer runs in step with the first at volume 0.
        gSoundManager.SetSlotVolume(2, 0);
    }
    MarkMusicHeard(cell);
    gBoss.bossMusicOn = 1;
}

void Do(const TalkAction& a, int32_t step)
{
    EffectManager& fx = gEffectManager;
    switch (a.what) {
    case TalkDo::Plate:
        fx.Spawn(a.x, a.y, "TALKNAME", 0, kPlateLayer, a.a, 0);
        break;
    case TalkDo::Theme:
    case TalkDo::Theme2:
        StartTheme(a.a, a.b, a.what == TalkDo::Theme2);
        break;
    case TalkDo::HidePortraits:
        gTalk.portraitsVisible = 0;
        break;
    case TalkDo::ShowPortraits:
        gTalk.portraitsVisible = 1;
        break;
    case TalkDo::Picture:
        // The effect owns the picture and releases it after this step.
        fx.Spawn(a.x, a.y, "TALKBACK", GfxLoadImage(a.path, 0), kPictureLayer, step, 0);
        break;
    case TalkDo::MusicChange:
        fx.Spawn(0.0, 0.0, "BGMCHANGE", 0, 0, 0.0, 0);
        break;
    case TalkDo::HolvinaRun:
        fx.Spawn(a.x, a.y, "BRUN1", gImageRegistry.Get("HOLVINADOT"), 1, 0.0, 0);
        break;
    case TalkDo::StopMusic:
        gSoundManager.StopSlots(1, 1, 1);
        break;
    }
}

// The actions of one step and moment, under their latches.
void RunActions(const TalkScene& scene, int32_t step, TalkWhen when)
{
    // Both latches are sampled once before the loop, so every action of one moment sees the same
    // state: with stepFrames 0, three Shared actions all run and stepFrames rises once, to 1.
    const bool sharedOpen = gTalk.stepFrames == 0;
    const bool onceOpen = gTalk.stepFrames < 2;
    bool ranShared = false;
    bool ranOnce = false;
    for (const TalkAction& a : scene.actions) {
        if (a.step != step || a.when != when)
            continue;
        if (a.latch == TalkLatch::Shared) {
            if (!sharedOpen)
                continue;
            ranShared = true;
        } else if (a.latch == TalkLatch::Once) {
            if (!onceOpen)
                continue;
            ranOnce = true;
        }
        Do(a, step);
    }
    // Once wins over Shared: stepFrames jumps to 2, closing both latches. On a step that counts
    // its own frames, a Shared run leaves stepFrames alone because that count is the step's timer.
    if (ranOnce)
        gTalk.stepFrames = 2;
    else if (ranShared && !CountsFrames(FindStep(scene, step)))
        ++gTalk.stepFrames;
}

// The AtEnd actions run before lineIndex moves on, so they match the old step; the new step's
// OnReaching actions run later in the same frame.
void EndStep(const TalkScene& scene, int32_t step)
{
    RunActions(scene, step, TalkWhen::AtEnd);
    gTalk.lineIndex = step + 1;
}

// A step of `count` frames counted in Talk::stepFrames.
void CountFrame(const TalkScene& scene, int32_t step, int32_t count)
{
    // From stepFrames 0, a count of 50 ends the step on the 50th call; the count is set back to 0,
    // which reopens the Shared latch for the next step.
    if (++gTalk.stepFrames < count)
        return;
    gTalk.stepFrames = 0;
    EndStep(scene, step);
}

void Warp(const TalkScene& scene, int32_t step)
{
    // The sound and effect come only on the first frame; CountFrame raises stepFrames right after.
    if (gTalk.stepFrames == 0) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        gEffectManager.Spawn(kWarpX, kWarpY, "WARPBOSS", gImageRegistry.Get("WHITE"), 3, kWarpFrames, 0);
    }
    // The boss is pinned on every frame of the warp, not only the first.
    gBoss.x = kWarpX;
    gBoss.y = kWarpY;
    CountFrame(scene, step, kWarpFrames);
}

void PlayStepBody(const TalkScene& scene, const TalkStep& s, const char* file, int32_t step)
{
    switch (s.kind) {
    case TalkStepKind::Wait:
        gTalk.Advance(file, step + s.lineOffset, 0);
        break;
    case TalkStepKind::Close:
        gTalk.Advance("NOTHING", 0, kFinishStep);
        break;
    case TalkStepKind::MoveAngle:
        gBoss.MoveAtAngle(s.a, s.b, s.frames);
        CountFrame(scene, step, s.count);
        break;
    case TalkStepKind::MoveTo:
        gBoss.MoveTo(s.a, s.b, s.frames);
        CountFrame(scene, step, s.count);
        break;
    case TalkStepKind::MoveToUntilDone:
        // Ends on the first frame Boss::moving reads 0 after the call, with no frame limit of its
        // own.
        gBoss.MoveTo(s.a, s.b, s.frames);
        if (gBoss.moving == 0)
            EndStep(scene, step);
        break;
    case TalkStepKind::MoveToByVars:
        gBoss.MoveTo(s.a, s.b, s.frames);
        // The count lives in Boss::vars[0], not stepFrames, so CountsFrames leaves this kind out
        // and Shared actions on the step still raise the latch. vars[0] and moving are cleared on
        // the way out.
        gBoss.vars[0] += 1.0;
        if (gBoss.vars[0] >= s.count) {
            gBoss.vars[0] = 0.0;
            gBoss.moving = 0;
            EndStep(scene, step);
        }
        break;
    case TalkStepKind::Hold:
        CountFrame(scene, step, s.count);
        break;
    case TalkStepKind::Warp:
        Warp(scene, step);
        break;
    case TalkStepKind::Custom:
        // The custom function stays current every frame until it sets Talk::lineIndex itself.
        s.custom();
        break;
    }
}

void ApplyResets(const TalkScene& scene, int32_t step)
{
    // Zero entries are empty slots, so step 0 is never reset. A listed step gets stepFrames 0 on
    // every frame it is current, not just its first.
    for (int32_t reset : scene.resets)
        if (reset != 0 && reset == step)
            gTalk.stepFrames = 0;
}

void PlayStep(const TalkScene& scene, const char* file)
{
    // The step is read once here; AtStart, the body and AfterAdvance use it even if the body moved
    // on. If a press moves step 4 to 5, AfterAdvance runs step 4's actions and OnReaching runs
    // step 5's in that frame.
    const int32_t step = gTalk.lineIndex;
    ApplyResets(scene, step);
    RunActions(scene, step, TalkWhen::AtStart);
    if (const TalkStep* s = FindStep(scene, step))
        PlayStepBody(scene, *s, file, step);
    RunActions(scene, step, TalkWhen::AfterAdvance);
    RunActions(scene, gTalk.lineIndex, TalkWhen::OnReaching);
}

// Step 0: the first line and whatever comes on with it.
void Open(const TalkScene& scene, const char* file)
{
    const TalkOpen& o = scene.open;
    gTalk.ReadLine(file, o.line);
    if (o.place) {
        gBoss.x = o.x;
        gBoss.y = o.y;
    }
    if (o.enemyPattern)
        gEnemyManager.Spawn(o.enemyX, o.enemyY, o.enemyPattern, gImageRegistry.Get(o.enemyImage),
                            kFigureDrawStyle, o.enemyBreak, 0, 0, 0);
    if (o.invulnerable)
        gBoss.invulnerable = 1;
    if (o.clearShots)
        gPlayerShotManager.Clear();
    if (o.hidePortraits)
        gTalk.portraitsVisible = 0;
    // Step 0 is the opening; from lineIndex 1 the next call goes to PlayStep.
    gTalk.lineIndex = 1;
}

// The ending's first line comes with its music.
void OpenEnding(const char* file)
{
    // The ending track goes into slot 0 and plays from kEndingMusicLoopMs, after the three slots
    // stop.
    gTalk.ReadLine(file, 1);
    gSoundManager.StopSlots(1, 1, 1);
    gSoundManager.SetSlot(SndLoad(kEndingMusicPath, 3, -1), 0);
    gSoundManager.PlaySlot(kEndingMusicLoopMs, 0);
    MarkMusicHeard(kEndingMusicCell);
    gTalk.lineIndex = 1;
}

// The ending fades the screen and the music out before it ends.
void FadeEnding()
{
    // From stepFrames 0, the fade spawns once and the scene resets on the 121st call, when the
    // count passes 120.
    if (gTalk.stepFrames == 0)
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, 9, kEndingFadeFrames, 0);
    ++gTalk.stepFrames;
    gSoundManager.FadeOutBgm(kEndingFadeFrames);
    if (gTalk.stepFrames > kEndingFadeFrames)
        gTalk.Reset();
}

void Finish(const TalkScene& scene)
{
    if (scene.ending) {
        FadeEnding();
        return;
    }
    // The caption's parameter is the scene's finishTheme number.
    if (scene.finishTheme != kNoTheme)
        gEffectManager.Spawn(0.0, 0.0, "BGMNAME", 0, kCaptionLayer, scene.finishTheme, 0);
    gTalk.Reset();
}

}  // namespace

void Talk::RunStageTalk()
{
    const int32_t stage = gStageState.stage;
    const TalkScene* scene = FindScene(stage, gStageState.stageClock, gBoss.phasesLeft);
    // Finishing needs a matching scene; with none, the call only adds to lineFrames.
    if (scene && lineIndex == kFinishStep) {
        Finish(*scene);
        return;
    }
    if (scene) {
        // Both file lookups give nullptr outside their stages; ReadLine and Advance then read
        // nothing.
        const char* file = scene->ending ? TalkEndingFileOfStage(stage) : TalkFileOfStage(stage);
        if (lineIndex == 0 && scene->ending)
            OpenEnding(file);
        else if (lineIndex == 0)
            Open(*scene, file);
        else
            PlayStep(*scene, file);
    }
    // Counted on every call, scene or not; Advance zeroes it on each press, and the 30-frame Shot
    // wait and the balloon delay both read it.
    ++lineFrames;
}
