// Stage 5's water: the boss's cards flood the field. Under the surface the
// player loses air (boss variable 1, 0..100) and the game is over when it
// runs out; air comes back from bubbles, from a bomb or a death, and on
// some cards from staying above the water. The two boss themes play
// together and cross-fade as the player dives and surfaces. Some floods
// shield the boss from shots while the player is above its line, one lets
// the boss move the surface (boss variable 3).
//
// Paused runs draw, set the slots' volumes (which the play never reads) and
// do what the kinds do in every run: the shield's glow, a bubble caught, the
// air held at 100. The play is put back when the pause menu closes.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_play_state.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "stages/stage_effect_groups.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kAirVar = 1;
constexpr int32_t kDiveVar = 3;
constexpr double kFullAir = 100.0;
constexpr double kFloor = 464.0;
constexpr int32_t kRiseFrames = 120;
constexpr int32_t kBossLoopMs = 20571;
constexpr int32_t kBubbleLayer = 7;

// Scratch values of the floods.
constexpr int kSurface = 0;
constexpr int kAboveVolume = 1;  // slot 1, heard above the water
constexpr int kBelowVolume = 2;  // slot 2, heard under it
constexpr int kVolumeStep = 3;
constexpr int kShieldAlpha = 4;
constexpr int kRisenSurface = 6;

struct Flood {
    double rise;                 // per frame over the first 120 frames
    double loss[2];              // air lost per frame under water, by lap
    double gain;                 // air gained per frame above water
    bool shield;
    bool bubbles;
    bool followsDive;
};

constexpr Flood kFlood1 = {4.0, {0.08, 0.12}, 0.0, false, true, false};
constexpr Flood kFlood2 = {2.8, {0.17, 0.19}, 0.23, true, false, false};
constexpr Flood kFlood2Dive = {2.0, {0.075, 0.075}, 0.23, true, false, true};
constexpr Flood kFlood3 = {4.0, {0.1125, 0.1125}, 0.0, false, false, false};

double Air()
{
    return gBoss.GetVar(kAirVar);
}

void SetAir(double air)
{
    gBoss.SetVar(kAirVar, air);
}

double BgmVolume()
{
    return gSoundManager.bgmVolume;
}

void SetVolumes(const Effect& e)
{
    gSoundManager.SetSlotVolume(1, Trunc(e.scratch[kAboveVolume]));
    gSoundManager.SetSlotVolume(2, Trunc(e.scratch[kBelowVolume]));
}

void StartFlood(Effect& e)
{
    double* s = e.scratch;
    s[kSurface] = kFloor;
    SetAir(kFullAir);
    s[kAboveVolume] = BgmVolume();
    s[kBelowVolume] = 0.0;
    s[kVolumeStep] = BgmVolume() / 60.0;
    s[kShieldAlpha] = 0.0;
    s[5] = 0.0;
}

// One step of the cross-fade towards `louder`, away from `softer`.
void FadeTowards(Effect& e, int louder, int softer)
{
    double* s = e.scratch;
    if (!(BgmVolume() > s[louder]))
        return;
    s[louder] = std::min(s[louder] + s[kVolumeStep], BgmVolume());
    s[softer] = std::max(s[softer] - s[kVolumeStep], 0.0);
    SetVolumes(e);
}

// Under water: air drains (a bomb or a death refills it) and the lower
// theme comes up. True when the air has run out in this run.
bool Drown(Effect& e, const Flood& f)
{
    double air = Air() - f.loss[gStageState.lapTwo != 0 ? 1 : 0];
    if (gPlayer.bombing == 1 || gPlayer.dying == 1)
        air = kFullAir;
    SetAir(air);
    const bool outOfAir = air <= 0.0;
    if (outOfAir)
        gPauseMenu.gameOver = 1;
    FadeTowards(e, kBelowVolume, kAboveVolume);
    return outOfAir;
}

void Breathe(Effect& e, const Flood& f)
{
    if (f.gain > 0.0) {
        double air = Air() + f.gain;
        if (air >= kFullAir)
            air = kFullAir;
        SetAir(air);
    }
    FadeTowards(e, kAboveVolume, kBelowVolume);
}

// Both themes start again together when the upper one has stopped.
void KeepThemesPlaying(const Effect& e)
{
    if (gSoundManager.IsSlotPlaying(1) != 0)
        return;
    gSoundManager.PlaySlot(kBossLoopMs, 1);
    gSoundManager.PlaySlot(kBossLoopMs, 2);
    SetVolumes(e);
}

void AirAndMusic(Effect& e, const Flood& f)
{
    bool outOfAir = false;
    if (SpellRuns()) {
        if (e.scratch[kSurface] < gPlayer.y)
            outOfAir = Drown(e, f);
        else
            Breathe(e, f);
    }
    if (!outOfAir)
        KeepThemesPlaying(e);
}

void SpawnBubble()
{
    const int32_t x = RngNextInt(352);
    gEffectManager.Spawn(x, 564, "BUBBLE", ImageByKey("BABBLE"), kBubbleLayer, 0.0, 0);
}

// Every player shot near the boss stops, the bomb's included.
void StopShotsNearBoss()
{
    for (PlayerShot& shot : gPlayerShotManager.shots) {
        const double dx = shot.x - gBoss.x;
        const double dy = shot.y - gBoss.y;
        if (dx * dx + dy * dy >= 10000.0)
            continue;
        gSoundManager.PlayEffect("PROTECT", 1.0);
        gEffectManager.Spawn(Trunc(shot.x), Trunc(shot.y), "SHOTEFFECT", ImageByKey("SHOTEFFECT"), 0, 0.0, 0);
        shot.dead = 1;
    }
}

// Raised while the player is above the line 64 pixels under the boss. Its
// glow fades in and out also while paused (the play is put back when the
// menu closes); shots are stopped only while the play goes on.
void Shield(Effect& e)
{
    double& alpha = e.scratch[kShieldAlpha];
    if (gBoss.y + 64 > gPlayer.y && SpellRuns()) {
        if (alpha < 192.0)
            alpha = std::min(alpha + 10.0, 192.0);
        if (!PlayPaused() && gTalk.active == 0)
            StopShotsNearBoss();
    } else if (alpha > 0.0) {
        alpha = std::max(alpha - 12.8, 0.0);
    }
    BlendAlpha(Trunc(alpha));
    DrawRotated(gBoss.x, gBoss.y, 1.0, e.frame * kEffectDeg, ImageByKey("DEFENSE"));
}

// Three strips of waves at 1, 1.2 and 1.5 pixels a frame, the middle one
// the other way, each twice 384 pixels apart.
void DrawWaves(const Effect& e)
{
    const int32_t f = e.frame;
    const double surface = e.scratch[kSurface];
    BlendAlpha(128);
    const int32_t y1 = Trunc(std::sin(0.5 * f * kEffectDeg) * 4.0 + surface);
    GfxDrawImage(32 - f % 384, y1, e.image, 1);
    GfxDrawImage(416 - f % 384, y1, e.image, 1);
    const int32_t slow = Trunc(1.2 * f) % 384;
    const int32_t y2 = Trunc(std::sin(0.75 * f * kEffectDeg) * 3.0 + surface + 5.0);
    GfxDrawImage(slow + 32, y2, e.image, 1);
    GfxDrawImage(slow - 352, y2, e.image, 1);
    const int32_t fast = Trunc(1.5 * f) % 384;
    const int32_t y3 = Trunc(std::sin(static_cast<float>(f * kEffectDeg)) * 5.0 + surface + 10.0);
    GfxDrawImage(32 - fast, y3, e.image, 1);
    GfxDrawImage(416 - fast, y3, e.image, 1);
    BlendOff();
}

// A bar over the player, 0.64 pixels a point of air.
void DrawAirGauge()
{
    const double px = gPlayer.x;
    const double py = gPlayer.y;
    const int32_t left = Trunc(px - 32.0);
    const int32_t top = Trunc(py - 32.0);
    const int32_t right = Trunc(px + 32.0);
    const int32_t bottom = Trunc(py - 27.0);
    GfxDrawBox(left, top, right, bottom, GfxColor(0, 0, 0), 1);
    GfxDrawBox(left, top, Trunc(px + 32.0 - FadeValue(64, 100, Trunc(Air()))), bottom, GfxColor(192, 192, 255), 1);
    GfxDrawBox(left, top, right, bottom, GfxColor(255, 255, 255), 0);
}

void RunFlood(Effect& e, const Flood& f)
{
    double* s = e.scratch;
    const bool paused = PlayPaused();
    if (e.frame == 0)
        StartFlood(e);
    if (f.followsDive) {
        if (e.frame == kRiseFrames)
            s[kRisenSurface] = s[kSurface];
        if (e.frame > kRiseFrames && SpellRuns())
            s[kSurface] = s[kRisenSurface] - std::min(gBoss.GetVar(kDiveVar), 240.0);
    }
    if (e.frame < kRiseFrames && !paused)
        s[kSurface] -= f.rise;
    if (!paused && !SpellRuns()) {
        s[kSurface] += f.rise;
        if (s[kSurface] >= kFloor)
            e.dead = true;
    }
    if (!paused)
        AirAndMusic(e, f);
    if (!SpellRuns()) {
        gSoundManager.SetSlotVolume(1, Trunc(BgmVolume()));
        gSoundManager.SetSlotVolume(2, 0);
    }
    if (f.bubbles && e.frame % 90 == 0 && !paused && SpellRuns())
        SpawnBubble();
    if (f.shield)
        Shield(e);
    DrawWaves(e);
    if (f.shield && SpellRuns())
        GfxDrawLine(32, gBoss.y + 64, 416, gBoss.y + 64, GfxColor(128, 255, 0), 1);
    if (SpellRuns())
        DrawAirGauge();
    e.AdvanceFrame();
}

void RunFlood1(Effect& e)
{
    RunFlood(e, kFlood1);
}

void RunFlood2(Effect& e)
{
    RunFlood(e, kFlood2);
}

void RunFlood2Dive(Effect& e)
{
    RunFlood(e, kFlood2Dive);
}

void RunFlood3(Effect& e)
{
    RunFlood(e, kFlood3);
}

bool Touches(const Effect& e, double radius)
{
    const double dx = e.x - gPlayer.x;
    const double dy = e.y - gPlayer.y;
    return dx * dx + dy * dy < radius * radius;
}

// An air bubble swaying up from the bottom (scratch[0] its start x). It is
// caught also while paused (the play is put back when the menu closes).
void RunBubble(Effect& e)
{
    if (e.frame == 0)
        e.scratch[0] = e.x;
    if (!SpellRuns())
        e.dead = true;
    if (!PlayPaused()) {
        e.x = std::sin(0.5 * e.frame * kEffectDeg) * 64.0 + e.scratch[0];
        e.y -= gStageState.lapTwo != 0 ? 1.5 : 1.0;
        if (e.y <= -100.0)
            e.dead = true;
    }
    if (Touches(e, 32.0)) {
        gSoundManager.PlayEffect("SPELLGET", 1.0);
        SetAir(std::min(Air() + 10.0, kFullAir));
        e.dead = true;
    }
    BlendAdd(255);
    GfxDrawImage(Trunc(e.x - 32.0), Trunc(e.y - 32.0), e.image, 1);
    BlendOff();
    e.AdvanceFrame();
}

// A large bubble circling out from the centre (scratch[0] its scale,
// scratch[1] its start angle, scratch[2] its distance); touching it gives
// air and shrinks it, released it grows back.
void RunBigBubble(Effect& e)
{
    double* s = e.scratch;
    const bool two = gStageState.lapTwo != 0;
    const bool paused = PlayPaused();
    if (e.frame == 0) {
        s[0] = two ? 0.75 : 1.5;
        s[1] = e.param;
        s[2] = 0.0;
    }
    const double turn = 0.5 * e.frame * kEffectDeg;
    const double a = two ? s[1] - turn : s[1] + turn;
    e.x = std::cos(a) * s[2] + 224.0;
    e.y = std::sin(a) * s[2] + 240.0;
    if (!paused && s[2] <= 150.0)
        s[2] += 0.75;
    const double full = two ? 0.75 : 1.5;
    if (Touches(e, two ? 20.0 : 40.0)) {
        if (!paused) {
            SetAir(Air() + 0.3);
            if (s[0] >= 0.03125)
                s[0] = std::max(s[0] - (two ? 0.0025 : 0.00375), 0.03125);
        }
        SetAir(std::min(Air(), kFullAir));
    } else if (!paused && s[0] <= full) {
        s[0] = std::min(s[0] + (two ? 0.0025 : 0.005), full);
    }
    Bilinear();
    BlendAdd(255);
    DrawRotated(Trunc(e.x), Trunc(e.y), s[0], 0.0, e.image);
    BlendOff();
    Nearest();
    if (!SpellRuns())
        e.dead = true;
    e.AdvanceFrame();
}

}  // namespace

void RegisterStage05WaterEffects(EffectKindTable& table)
{
    table.Register("FLOODSP1", RunFlood1);
    table.Register("FLOODSP2", RunFlood2);
    table.Register("FLOODSP2OD", RunFlood2Dive);
    table.Register("FLOODSP3", RunFlood3);
    table.Register("BUBBLE", RunBubble);
    table.Register("BUBBLE2", RunBigBubble);
}
