// The stage objects of stages 7 and 8: the fountain of shots a fallen
// fairy leaves behind, the box picture with which the boss squeezes the
// field, the auras that follow single bullets, and the partner's shadows
// that follow or mirror the player.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/player.h"
#include "stages/stage_effect_groups.h"
#include "play/stage_state.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <string_view>

namespace {

bool OnLapTwo()
{
    return gStageState.lapTwo != 0;
}

// ---- SETSHOT -----------------------------------------------------------------

BulletSpawn FountainShot(const Effect& e, std::string_view image, int32_t colour, double speed)
{
    BulletSpawn shot;
    shot.x = e.x;
    shot.y = e.y;
    shot.speed = speed;
    shot.angle = e.param;
    shot.appearFrames = 5.0;
    shot.hitRadius = 5.0;
    shot.grazeRadius = 7.5;
    shot.image = ImageByKey(image);
    shot.colour = colour;
    return shot;
}

// LAP 1: one shot every 5 frames for 120 frames, blue then yellow.
// LAP 2: a ring of 10 every 3 frames for 180, blue, yellow, then red.
void RunFountain(Effect& e)
{
    if (PlayPaused())
        return;
    const bool two = OnLapTwo();
    if (e.frame % (two ? 3 : 5) == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        if (two) {
            const bool blue = e.frame < 60;
            const bool yellow = e.frame < 120;
            gBulletManager.SpawnFan(
                FountainShot(e, blue ? "DAENB" : yellow ? "DAENY" : "DAENR", blue ? 5 : yellow ? 2 : 0, 6.0), 10,
                36);
        } else {
            const bool blue = e.frame < 60;
            gBulletManager.Spawn(FountainShot(e, blue ? "DAENB" : "DAENY", blue ? 5 : 2, 3.0));
        }
    }
    e.AdvanceFrame(two ? 180 : 120);
}

// ---- TRANS, SCALE1, SCALE2 -----------------------------------------------------

void DrawBoxPicture(const Effect& e, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Bilinear();
    GfxDrawImageStretched(x1, y1, x2, y2, e.image, 1);
    Nearest();
}

// Stretched between the two lines of the boss's vars 0 and 1, until param
// frames have passed or the next card starts.
void RunLinesPicture(Effect& e)
{
    DrawBoxPicture(e, 32, Trunc(gBoss.GetVar(0)), 416, Trunc(gBoss.GetVar(1)));
    e.AdvanceFrame();
    if (e.frame == Trunc(e.param) || gBoss.spellActive == 1)
        e.dead = true;
}

constexpr int32_t kLastMidbossClock = 604;

// scratch[0], scratch[1] the half sizes, scratch[2] the fade.
void DrawGrowingBox(const Effect& e)
{
    BlendAlpha(Trunc(255 - e.scratch[2]));
    DrawBoxPicture(e, Trunc(e.x - e.scratch[0]), Trunc(e.y - e.scratch[1]), Trunc(e.x + e.scratch[0]),
                   Trunc(e.y + e.scratch[1]));
    BlendOff();
}

// The box may stay only while the card runs and the midboss fight lasts.
void EndWithTheCard(Effect& e)
{
    if (gBoss.spellActive == 0 || gStageState.stageClock >= kLastMidbossClock)
        e.dead = true;
}

// Grows at its own pace, fading from frame 210, gone at 240.
void RunGrowingBox(Effect& e)
{
    DrawGrowingBox(e);
    if (!PlayPaused()) {
        e.scratch[0] += 1.34;
        e.scratch[1] += 1.17;
        if (e.frame >= 210)
            e.scratch[2] += 8.5;
        if (e.frame >= 240)
            e.dead = true;
        e.AdvanceFrame();
    }
    EndWithTheCard(e);
}

// Sized by the boss's vars 0 and 1, fading from frame 360, gone at 390.
void RunSizedBox(Effect& e)
{
    DrawGrowingBox(e);
    if (!PlayPaused()) {
        e.scratch[0] = gBoss.GetVar(0);
        e.scratch[1] = gBoss.GetVar(1);
        if (e.frame >= 360)
            e.scratch[2] += 8.5;
        if (e.frame >= 390)
            e.dead = true;
        e.AdvanceFrame();
    }
    EndWithTheCard(e);
}

// ---- AURAWAKU, AURASPARK ---------------------------------------------------------

// The bullet of the id in param; the effect dies once it is gone.
Bullet* FollowedBullet(Effect& e)
{
    Bullet* b = e.FollowBullet(Trunc(e.param));
    if (!b)
        e.dead = true;
    return b;
}

// A dark ring round the bullet.
void RunAuraRing(Effect& e)
{
    const Bullet* b = FollowedBullet(e);
    if (!b)
        return;
    GfxSetBlendMode(KitBlendSubtract, 192);
    DrawRotated(Trunc(b->x), Trunc(b->y), 0.85, 0.0, e.image);
    BlendOff();
    e.AdvanceFrame();
}

// scratch[0] the cell (one of four, 3 frames each), scratch[1] the angle.
void RunAuraSpark(Effect& e)
{
    if (e.frame == 0)
        e.scratch[1] = RngNextInt(360) * kEffectDeg;
    const Bullet* b = FollowedBullet(e);
    if (!b)
        return;
    BlendAdd(255);
    GfxDrawImagePartRotated(Trunc(b->x), Trunc(b->y), Trunc(e.scratch[0] * 32), 0, 32, 96, 1.0, e.scratch[1],
                            e.image, 1, 1);
    BlendOff();
    if (e.AdvanceFrame() && e.frame % 3 == 0)
        e.scratch[0] += 1;
    if (e.scratch[0] == 4)
        e.dead = true;
}

// ---- DORWENS, DORWENM ----------------------------------------------------------

constexpr int32_t kShadowCell = 86;
constexpr int32_t kShadowHalf = 43;
constexpr int32_t kShadowFrames = 120;
constexpr int32_t kShadowStep = 15;

// scratch[1] the animation step, scratch[6] the runs: columns 0, 1, 2 and,
// in place of 3, column 1 or (every third run) 3.
int32_t ShadowColumn(const Effect& e)
{
    const int32_t c = Trunc(e.scratch[1]) % 4;
    if (c != 3)
        return c;
    return Trunc(e.scratch[6]) % 3 == 2 ? 3 : 1;
}

// The run counter and the animation step move also while the game is
// paused, the step in every run on a frame that is a multiple of 15 (so a
// paused shadow flickers through its cells); the play is put back when the
// pause menu closes.
void DrawShadow(Effect& e, double x, double y)
{
    const int32_t column = ShadowColumn(e);
    e.scratch[6] += 1;
    BlendAdd(192);
    DrawCell(Trunc(x - kShadowHalf), Trunc(y - kShadowHalf), column * kShadowCell, 0, kShadowCell, kShadowCell,
             e.image);
    BlendOff();
    e.AdvanceFrame();
    if (e.frame % kShadowStep == 0)
        e.scratch[1] += 1;
    if (gBoss.spellActive == 0 || e.frame >= kShadowFrames)
        e.dead = true;
}

// LAP 2: above the player; LAP 1: at the boss's x, halfway down.
void RunShadow(Effect& e)
{
    if (OnLapTwo())
        DrawShadow(e, gPlayer.x, gPlayer.y - 60);
    else
        DrawShadow(e, gBoss.x, 240);
}

// The player mirrored through the field's centre (224, 240).
void RunMirrorShadow(Effect& e)
{
    e.scratch[0] = 224 - gPlayer.x;
    e.scratch[3] = 240 - gPlayer.y;
    DrawShadow(e, 224 + e.scratch[0], 240 + e.scratch[3]);
}

}  // namespace

void RegisterStage07Effects(EffectKindTable& table)
{
    table.Register("SETSHOT", RunFountain);
    table.Register("TRANS", RunLinesPicture);
    table.Register("SCALE1", RunGrowingBox);
    table.Register("SCALE2", RunSizedBox);
    table.Register("AURAWAKU", RunAuraRing);
    table.Register("AURASPARK", RunAuraSpark);
    table.Register("DORWENS", RunShadow);
    table.Register("DORWENM", RunMirrorShadow);
}
