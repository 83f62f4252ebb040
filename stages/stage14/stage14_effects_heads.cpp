// What stage 14's flying heads share: the aim at the player, the detection
// gauge with its numbers and its red field, the light's colours, the shots
// they stop, the trail bullets, the chase and the lasers, and the sprite.
#include "stages/stage14/stage14_effects_heads.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/draw_number.h"
#include "play/effect_draw.h"
#include "play/player.h"
#include "play/player_contact.h"
#include "play/player_shot.h"
#include "stages/stage_effect_groups.h"
#include "play/stage_state.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Stage14Heads {

// True only when the stage state's lapTwo is exactly 1; any other value counts as the first lap.
bool OnLapTwo()
{
    return gStageState.lapTwo == 1;
}

bool SpellRuns()
{
    return gBoss.spellActive == 1;
}

// Only sets the flag, so the rest of the calling run still happens; the Run functions call this
// last.
void DieWithTheSpell(Effect& e)
{
    if (!SpellRuns())
        e.dead = true;
}

Aim AimFrom(const Effect& e)
{
    double a = std::atan2(gPlayer.y - e.y, gPlayer.x - e.x);
    // atan2 returns -π..π, so a negative angle gets the difference of the two float constants
    // (about 2π) added, putting rad in 0..2π. For example, -π/2 becomes about 3π/2 and deg about
    // 270.
    if (a < 0)
        a = a + static_cast<double>(9.424778f) - static_cast<double>(3.1415927f);
    return {a, a * kRadToDeg};
}

double DegreesToPlayerFrom(double x, double y)
{
    return std::atan2(gPlayer.y - y, gPlayer.x - x) * kRadToDeg;
}

void ResetIfSpared(double& gauge)
{
    if (gPlayer.dying == 1 || gPlayer.bombing == 1 || gPlayer.hit == 1 || gPlayer.invincible == 1)
        gauge = 0.0;
}

void Gain(Effect& e, double& gauge, double gain)
{
    // Clamping before the equality test means any overshoot lands exactly on kGaugeFull. For
    // example, 99.8 + 0.3 becomes 100 and ends the play; every further gain while full sets
    // gameOver and plays the sound again.
    gauge += gain;
    // BeginLight reads this mark to tint the light red.
    e.scratch[5] = 1.0;
    if (gauge > kGaugeFull)
        gauge = kGaugeFull;
    if (gauge == kGaugeFull) {
        gSoundManager.PlayEffect("BAN", 1.0);
        gPauseMenu.gameOver = 1;
    }
}

void Drain(double& gauge, double loss)
{
    gauge -= loss;
    if (gauge < 0)
        gauge = 0.0;
}

void Lose(Effect& e, double& gauge, double loss)
{
    Drain(gauge, loss);
    // Unlike a bare Drain, this also clears the seen mark, so the light turns back to green.
    e.scratch[5] = 0.0;
}

void DrawGaugeNumbers(double gauge)
{
    const uint32_t yellow = GfxColor(255, 255, 0);
    const int32_t font = FontByKey("VIRUSFONT");
    const int32_t y = Trunc(gPlayer.y - 55);
    DrawNumber(Trunc(gPlayer.x - 10), y, yellow, font, 10, Trunc(gauge), 0);
    FntDrawString(Trunc(gPlayer.x), y, "/", yellow, font, GfxColor(0, 0, 0));
    // The right-hand number is the fixed 100 of kGaugeFull.
    DrawNumber(Trunc(gPlayer.x + 30), y, yellow, font, 10, 100, 0);
}

void BeginLight(const Effect& e, int32_t alpha)
{
    BlendAlpha(alpha);
    // This is an exact test against 1.0, which only Gain writes; Lose, MarchRay and FireTwinLasers
    // reset it to 0.
    if (e.scratch[5] == 1.0)
        GfxSetBright(255, 0, 0);
    else
        GfxSetBright(128, 255, 128);
}

void EndLight()
{
    // BlendOff and BrightRest undo both settings of BeginLight; without them, later draws would
    // keep the blend and tint.
    BlendOff();
    BrightRest();
}

void DrawPivotedLight(const Effect& e, const char* key, int32_t pivotX, double scale, double angle)
{
    GfxDrawImageRotatedAbout(Trunc(e.x), Trunc(e.y), pivotX, 0, scale, angle, ImageByKey(key), 1);
}

void AbsorbShots(const Effect& e)
{
    for (PlayerShot& shot : gPlayerShotManager.shots) {
        if (shot.kind == "LIGHTH")
            continue;
        const double dx = shot.x - e.x;
        const double dy = shot.y - e.y;
        // 900 is 30 squared, so a shot is stopped when it is closer than 30 pixels to the head's
        // centre. Several shots in range during one frame each play the sound and spawn an effect.
        if (dx * dx + dy * dy >= 900.0)
            continue;
        gSoundManager.PlayEffect("PROTECT", 1.0);
        gEffectManager.Spawn(shot.x, shot.y, "SHOTEFFECT", ImageByKey("SHOTEFFECT"), 0, 0.0, 0);
        shot.dead = 1;
    }
}

void AdvanceHead(Effect& e)
{
    ++e.frame;
    // The cell advances when the new frame is 15, 30, 45 and so on.
    if (e.frame % 15 == 0)
        ++e.sub;
}

namespace {

int32_t HeadColumn(int32_t sub)
{
    // Columns cycle 0, 1, 2, then 3 only when sub is also a multiple of 3, otherwise 1. For
    // example, sub 3 gives 3, sub 7 gives 1 and sub 15 gives 3.
    const int32_t c = sub % 4;
    if (c == 3)
        return sub % 3 == 0 ? 3 : 1;
    return c;
}

int32_t HeadRow(double d)
{
    // The bounds split the angle into 45-degree sectors centred on multiples of 45. For example,
    // 90 gives row 0, 180 row 2, 270 row 4, and 0 or anything from 337.5 up gives row 6, as does a
    // negative d.
    constexpr double kBounds[] = {22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
    constexpr int32_t kRows[] = {6, 7, 0, 1, 2, 3, 4, 5};
    for (int32_t i = 0; i < 8; ++i)
        if (d < kBounds[i])
            return kRows[i];
    return 6;
}

}  // namespace

void DrawHead(const Effect& e, bool facing, double d, double gauge)
{
    const int32_t row = facing ? HeadRow(d) : 0;
    DrawCell(Trunc(e.x - 17), Trunc(e.y - 16), HeadColumn(e.sub) * 32, row * 32, 32, 32, e.image);
    // The red outline covers the field rectangle from (32, 16) to (416, 464).
    if (gauge == kGaugeFull)
        GfxDrawBox(32, 16, 416, 464, GfxColor(255, 0, 0), 1);
}

void Rise(Effect& e)
{
    if (e.frame < 60)
        e.y -= 1;
}

void DropTimeBullet(const Effect& e, const Aim& aim)
{
    // Frames 121 and 122 fail the modulus, so the trail starts at 123, then 126 and so on.
    if (e.frame < 121 || e.frame % 3 != 0)
        return;
    gSoundManager.PlayEffect("SHOT", 0.3);
    // The initial speed is the head's frame count, for example 123 and then 126.
    gBulletManager.Spawn({.x = e.x, .y = e.y, .speed = static_cast<double>(e.frame), .speedLimit = 4.0,
                          .angle = aim.deg, .appearFrames = 2.0, .accel = 0.05, .image = ImageByKey("DAENR"),
                          .colour = 0, .additive = 1, .hitRadius = 5.0, .grazeRadius = 7.5, .behaviour = "TIME",
                          .param = 150});
}

void Chase(Effect& e, const Aim& aim)
{
    if (e.frame < 121)
        return;
    // The move uses the speed from the previous frame, then recomputes it as 1.5·sin of the step.
    // The speed swells from 0 up to 1.5 at step 90 and back near 0 at step 180. From 180 to 240
    // the head rests.
    if (e.scratch[0] < 180) {
        e.x += std::cos(aim.rad) * e.scratch[1];
        e.y += std::sin(aim.rad) * e.scratch[1];
        e.scratch[1] = std::sin(e.scratch[0] * kEffectDeg) * 1.5;
    }
    // After the reset, the same call adds 1, so later swells run through steps 1..240.
    if (e.scratch[0] == 240) {
        e.scratch[0] = 0.0;
        e.scratch[1] = 0.0;
    }
    e.scratch[0] += 1;
}

void FireLaser(double x, double y, double deg)
{
    gBulletManager.SpawnLaser({.x = x, .y = y, .speed = 8.0, .angle = deg, .image = ImageByKey("BLASERR"),
                               .colour = 0, .additive = 1, .halfWidth = 6.0, .hitRadius = 3.0, .grazeRadius = 24.0,
                               .behaviour = "STRAIGHT", .param = 0, .collidable = 1, .nodeCount = 20, .gathered = 1,
                               .imageWidth = 16, .imageHeight = 256});
}

void LaserOrigin(const Effect& e, const Aim& aim, int32_t k, double& x, double& y)
{
    // k = 0 puts the origin 90 degrees to one side of the aim and k = 180 to the other. For
    // example, with aim 0 the origins are (x, y-10) and (x, y+10).
    const double across = (aim.deg - 90 + k) * kEffectDeg;
    x = std::cos(across) * 10 + e.x;
    y = std::sin(across) * 10 + e.y;
}

void EnterAndFlyOut(Effect& e)
{
    if (e.frame < 60) {
        Rise(e);
        e.scratch[3] = 4.5;
        // During the first 60 frames, the shared gauge in boss var 0 is emptied on every frame.
        gBoss.SetVar(0, 0.0);
    }
    if (e.frame >= 120 && e.frame < 180) {
        if (e.frame == 120)
            gSoundManager.PlayEffect("LAUGH", 1.0);
        // The speed starts at 4.5 and falls 0.05 per frame, to about 1.5 after the 60 frames up to
        // 179; it never goes below 0. The move follows the param angle in radians.
        e.scratch[3] = e.scratch[3] > 0 ? e.scratch[3] - 0.05 : 0.0;
        e.x += std::cos(e.param) * e.scratch[3];
        e.y += std::sin(e.param) * e.scratch[3];
    }
}

}  // namespace Stage14Heads

void RegisterStage14HeadEffects(EffectKindTable& table)
{
    // Each key names an effect kind; the four Run functions are declared in the header.
    table.Register("HEAD1", Stage14Heads::RunChaserWithCone);
    table.Register("HEAD2", Stage14Heads::RunRayHead);
    table.Register("HEAD3", Stage14Heads::RunSweepingHead);
    table.Register("HEAD4", Stage14Heads::RunChaserWithAura);
}
