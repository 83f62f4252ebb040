// Stage 11's bullet behaviours: rings whose shots merge in pairs into larger
// ones, sunflower shots that shed rings, the midboss's jumping, weaving and
// hopping shots, the saws running round Nolve's tracks, coloured shots that
// a band of their colour blows up, the blasts, and shots that a press bakes
// in place.
#include "stages/common/stage_bullet_steps.h"
#include "stages/common/stage_kinds.h"
#include "stages/common/stage_single_trig.h"
#include "stages/stage11/stage11.h"
#include "stages/stage11/stage11_merge_search.h"

#include "play/effect.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace {

void Play(const char* key)
{
    // Every stage sound is played at the fixed volume 1.0.
    gSoundManager.PlayEffect(key, 1.0);
}

double Sine(double degrees)
{
    // These take degrees. Bullet angle and work fields fed straight to std::cos and std::sin below
    // are in radians.
    return std::sin(degrees * kDegToRad);
}

double Cosine(double degrees)
{
    return std::cos(degrees * kDegToRad);
}

// ---- Merging rings ---------------------------------------------------------

// What two merging shots of one size become.
struct Merged {
    double speed;
    const char* image;
    uint8_t additive;
    double hitRadius;
    double grazeRadius;
    std::string_view behaviour;
    int32_t param;
};
// Two small shots become a middle shot that again carries GATTAI and the marker, so it can merge
// once more. Two middle shots become a large NORMAL shot that merges no further.
constexpr Merged kFromSmall = {1.5, "TYUUDANG", 0, 5.0, 7.5, "GATTAI", kMergeMarker};
constexpr Merged kFromMiddle = {2.0, "OODAMAG", 1, 15.0, 22.5, "NORMAL", 0};

// This is one search object at file scope, used by every merging shot on every frame.
MergeSearch gMergeSearch;

// The images of the two merging sizes.
struct MergingImages {
    int32_t small;
    int32_t middle;
};

MergingImages CurrentMergingImages()
{
    // The images are looked up again on each call, once per merging shot per frame.
    return {gImageRegistry.Get("SYOUDANG"), gImageRegistry.Get("TYUUDANG")};
}

// The size both shots share, or nullptr when they are of different sizes
// or of neither merging size.
const Merged* MergeOf(const MergingImages& images, const Bullet& a, const Bullet& b)
{
    // Both shots must share the same image; mixed sizes return nullptr and do not merge.
    if (a.image == images.small && b.image == images.small)
        return &kFromSmall;
    if (a.image == images.middle && b.image == images.middle)
        return &kFromMiddle;
    return nullptr;
}

void Merge(Bullet& b, Bullet& partner, double dx, double dy, const Merged& m)
{
    Play("LVUN");
    BulletSpawn shot = Stage11::Shot(m.image, 3, 5.0, m.hitRadius, m.grazeRadius);
    shot.speed = m.speed;
    // The stored headings are radians, so their mean is converted to degrees for the spawn. For
    // example, 0.2 and 0.4 give 0.3 rad, about 17.2 degrees.
    shot.angle = (partner.angle + b.angle) * kRadToDeg * 0.5;
    shot.additive = m.additive;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    shot.behaviour = m.behaviour;
    shot.param = m.param;
    // The absolute offsets place the new shot at or right of and below b, by half the gap on each
    // axis.
    SpawnShot(b.x + std::fabs(dx) / 2, b.y + std::fabs(dy) / 2, shot);
    // Both shots are marked dead, so neither pairs again later in the same frame.
    partner.dead = 1;
    b.dead = 1;
}

// The first shot of the pool closer than 12 pixels that carries the merge
// marker and is of the same size merges with this one; without one the
// shot flies straight on.
void MoveMerging(Bullet& b)
{
    const MergingImages images = CurrentMergingImages();
    const Merged* m = nullptr;
    // The predicate stores the size in m as a side effect. m is read only when FirstFitting
    // returns a shot.
    const MergeReach r =
        gMergeSearch.FirstFitting(gBulletManager.bullets, b, [&m, &images](const Bullet& a, const Bullet& other) {
            m = MergeOf(images, a, other);
            return m != nullptr;
        });
    if (r.shot)
        Merge(b, *r.shot, r.dx, r.dy, *m);
    else
        b.Advance();
}

// ---- Sunflower shots ---------------------------------------------------------

void ShedRing(const Bullet& b)
{
    Play("SHOT");
    BulletSpawn ring = Stage11::Shot("VIRUSY", 2, 0.0, 3.0, 4.5);
    // A negative start with positive accel makes the ring first fly back against its heading, then
    // turn out to the 0.5 limit.
    ring.speed = -4.0;
    ring.speedLimit = 0.5;
    ring.accel = 0.2;
    ring.spinSprite = 1;
    ring.spinSpeed = 150;
    ring.angle = RngNextInt(360);
    const bool two = LapTwo();
    // The ring's base heading is random. LAP 1 fires 10 shots 36 degrees apart; LAP 2 fires 20
    // shots 18 degrees apart.
    SpawnShotFan(b.x, b.y, ring, two ? 20 : 10, two ? 18 : 36);
}

void MoveRingShedder(Bullet& b)
{
    if (b.age % 60 == 0)
        ShedRing(b);
    b.Advance();
    ++b.age;
}

// ---- The midboss's shots -------------------------------------------------------

constexpr double kWarpLength = 15.0;

// Stands, then jumps every fifth frame after firstJumpAge; the age after
// wrapAge is 2, so that a cycle lasts wrapAge - 1 frames.
void Warp(Bullet& b, int32_t firstJumpAge, int32_t wrapAge)
{
    // The age wraps to 2, never back to 1, so the jump length is set only once.
    if (b.age == 1)
        b.work[1] = kWarpLength;
    // Each jump adds turnRate to the running turn in work[0] and moves kWarpLength along angle
    // plus that turn. MoveWarpShort jumps at ages 35 to 60, six times in a 60-frame cycle.
    // MoveWarpLong jumps at 65 to 180, 24 times in 180 frames.
    if (b.age > firstJumpAge && b.age % 5 == 0) {
        b.work[0] += b.turnRate;
        const double a = b.angle + b.work[0];
        b.x += std::cos(a) * b.work[1];
        b.y += std::sin(a) * b.work[1];
    }
    b.age = b.age == wrapAge ? 2 : b.age + 1;
}

void MoveWarpShort(Bullet& b)
{
    Warp(b, 32, 61);
}

void MoveWarpLong(Bullet& b)
{
    Warp(b, 62, 181);
}

constexpr double kStraySwerve = 4 * kDegToRad;

void MoveStray(Bullet& b)
{
    // The shot veers one way for the first 30 of every 60 frames and the other way for the last
    // 30.
    const double a = b.age % 60 < 30 ? b.angle + b.work[0] : b.angle - b.work[0];
    b.x += std::cos(a) * b.speed;
    b.y += std::sin(a) * b.speed;
    ++b.age;
    b.work[0] += kStraySwerve;
    // The reset falls as age reaches a multiple of 30, just as the side changes. Within each half
    // the swerve grows from 0 to 116 degrees by the 30th frame.
    if (b.age % 30 == 0)
        b.work[0] = 0.0;
}

// work: 0 the ground line, 1 set up, 2 the travel heading, 3 the hop height.
void MoveHop(Bullet& b)
{
    // work[1] doubles as the set-up flag. The travel heading is saved before angle may be replaced
    // by 135, so that change does not alter the path.
    if (b.work[1] == 0.0) {
        b.work[0] = b.y;
        b.work[1] = 1.0;
        b.work[3] = 60.0;
        b.work[2] = b.angle;
        if (b.angle == 0.0)
            b.angle = 135.0;
    }
    if (b.age < 30) {
        b.x += std::cos(b.work[2]) * b.speed;
        // Over the hop's 30 frames, 6 * age runs from 0 to 174, lifting the shot off its ground
        // line in work[0] and back toward it.
        b.y = b.work[0] - SingleSin(6 * b.age) * b.work[3];
    }
    ++b.age;
    if (b.age >= 30) {
        // There is no pause between hops. Each hop is 1.5 times faster and 0.8 times as high as
        // the last: speed 0.5, 0.75, 1.125 with heights 60, 48, 38.4.
        b.age = 0;
        b.speed *= 1.5;
        b.work[3] *= 0.8;
    }
}

// ---- Saws ----------------------------------------------------------------------

// The bob of the saw tracks: 100 pixels over 720 frames.
double Bob(int32_t age)
{
    return 100 * Sine(age * 0.5);
}

constexpr double kTrackLeft = 48.0;
constexpr double kTrackRight = 400.0;

// work: 0, 1 the direction; 2, 3 the bottom and top now; 4, 7 the bob;
// 5, 6 the bottom and top at rest.
void TurnAtTrackCorner(Bullet& b)
{
    double* s = b.work;
    const bool clockwise = b.param == 0;
    if (s[1] == 0.0) {
        // A horizontal run past the track's side is clamped to that side and turned vertical.
        // Param 0 goes down at the right and up at the left, which is clockwise on a y-down
        // screen.
        if (s[0] > 0 && b.x > kTrackRight) {
            b.x = kTrackRight;
            s[0] = 0.0;
            s[1] = clockwise ? 1.0 : -1.0;
        } else if (s[0] < 0 && b.x < kTrackLeft) {
            b.x = kTrackLeft;
            s[0] = 0.0;
            s[1] = clockwise ? -1.0 : 1.0;
        }
    } else if (s[0] == 0.0) {
        // A vertical run past the moving bottom or top edge is clamped and turned horizontal.
        // Param 0 turns left at the bottom and right at the top.
        if (s[1] > 0 && b.y > s[2]) {
            b.y = s[2];
            s[0] = clockwise ? -1.0 : 1.0;
            s[1] = 0.0;
        } else if (s[1] < 0 && b.y < s[3]) {
            b.y = s[3];
            s[0] = clockwise ? 1.0 : -1.0;
            s[1] = 0.0;
        }
    }
}

void MoveRoundTrack(Bullet& b)
{
    double* s = b.work;
    if (b.age == 1) {
        s[0] = b.param == 0 ? 1.0 : -1.0;
        s[1] = 0.0;
        // The box spans x 48 to 400, from the saw's start y down 100 pixels.
        s[5] = b.y + 100;
        s[6] = b.y;
        s[4] = 0.0;
        s[7] = 0.0;
    }
    // The edges carry the last frame's bob, so the corners bob with the track.
    s[2] = s[5] + s[4];
    s[3] = s[4] + s[6];
    b.x += s[0] * b.speed;
    b.y += s[1] * b.speed;
    TurnAtTrackCorner(b);
    b.Accelerate();
    const double bob = Bob(b.age);
    // This replaces last frame's bob with this frame's, so the bob shifts the saw without adding
    // up frame after frame.
    b.y = bob + (b.y - s[7]);
    s[4] = bob;
    s[7] = bob;
    ++b.age;
}

void MoveCircling(Bullet& b)
{
    if (b.age == 1) {
        b.work[0] = b.x;
        b.work[1] = b.y;
    }
    // The saw circles 100 pixels about its spawn point. At speed ±1 a turn takes 360 frames, and
    // the sign sets the sense.
    const double theta = b.age * b.speed;
    b.x = b.work[0] + 100 * Cosine(theta);
    b.y = b.work[1] + 100 * Sine(theta) + b.work[4];
    b.work[4] = b.param != 0 ? -Bob(b.age) : Bob(b.age);
    ++b.age;
}

void MoveTurningStretches(Bullet& b)
{
    double* s = b.work;
    // s[2] and s[3] add up vertical and horizontal distance. Once either reaches the side length
    // in param, the saw turns by turnRate and both counts restart.
    if (b.param <= s[2] || b.param <= s[3]) {
        b.angle += b.turnRate;
        s[2] = 0.0;
        s[3] = 0.0;
    }
    const double vx = std::cos(b.angle) * b.speed;
    const double vy = std::sin(b.angle) * b.speed;
    s[0] = vx;
    s[1] = vy;
    s[2] += std::fabs(vy);
    s[3] += std::fabs(vx);
    b.x += vx;
    b.y += vy;
    b.Accelerate();
    ++b.age;
}

constexpr double kBreathRadius = 112.0;

void MoveBreathing(Bullet& b)
{
    // Adding 270 starts the saw straight above the centre (224, 240), since sine of 270 is -1 on a
    // y-down screen.
    const double theta = b.age * b.speed + 270;
    // work[0] swings between ±112 over 720 frames, so the radius runs from 0 to 224. Params 0 and
    // 1 swell and shrink in opposition.
    const double r = b.param == 0 ? b.work[0] + kBreathRadius : kBreathRadius - b.work[0];
    b.x = 224 + r * Cosine(theta);
    b.y = 240 + r * Sine(theta);
    b.work[0] = kBreathRadius * Sine(b.age * 0.5);
    ++b.age;
}

void MoveSwinging(Bullet& b)
{
    // Param 0 sweeps x over 64 to 384; param 1 sweeps y over 48 to 432. Accelerate changes speed,
    // which quickens the swing, and a negative speed starts it the other way.
    const double v = Sine(b.age * b.speed);
    if (b.param == 0)
        b.x = 224 + 160 * v;
    else
        b.y = 240 + 192 * v;
    b.Accelerate();
    ++b.age;
}

// ---- Coloured shots and blasts -----------------------------------------------

struct Blast {
    const char* image;
    int32_t colour;
};
// Indexed by the shot's param, the same colour number that InsideBand compares with the band's
// param.
constexpr Blast kBlasts[] = {{"KAKUR", 0}, {"KAKUB", 5}, {"KAKUY", 2}, {"KAKUG", 3}};

// Whether (x, y) lies strictly inside a band of the colour.
bool InsideBand(const Effect& e, int32_t colour, double x, double y)
{
    double w = 0.0;
    double h = 0.0;
    // COLORFULT bands are 384 by 64 and COLORFULY bands 64 by 448, measured from the effect's
    // position truncated to an integer. Any other kind never matches.
    if (e.kind == "COLORFULT") {
        w = 384.0;
        h = 64.0;
    } else if (e.kind == "COLORFULY") {
        w = 64.0;
        h = 448.0;
    } else {
        return false;
    }
    if (e.param != colour)
        return false;
    const int32_t ex = ToInt32(e.x);
    const int32_t ey = ToInt32(e.y);
    // The comparisons are strict. For a band at (32, 200), a shot at y 200 exactly is outside.
    return ex < x && x < ex + w && ey < y && y < ey + h;
}

bool InsideAnyBand(const Bullet& b)
{
    RecordList<Effect>& effects = gEffectManager.effects;
    for (int32_t i = 0; i < effects.Size(); ++i)
        if (InsideBand(effects[i], b.param, b.x, b.y))
            return true;
    return false;
}

void BlowUp(Bullet& b)
{
    Play("BAN");
    // A param outside 0 to 3 still plays the sound and kills the shot, but spawns no blast.
    if (b.param >= 0 && b.param < static_cast<int32_t>(std::size(kBlasts))) {
        const Blast& blast = kBlasts[b.param];
        BulletSpawn shot = BlastShot(blast.image, blast.colour);
        shot.spinSprite = 1;
        shot.spinSpeed = 150;
        SpawnShot(b.x, b.y, shot);
    }
    b.dead = 1;
}

void MoveColoured(Bullet& b)
{
    b.Advance();
    // Bands blow nothing up while the player is bombing.
    if (gPlayer.bombing == 0 && InsideAnyBand(b))
        BlowUp(b);
}

constexpr double kBlastStep = 0.045;

void MoveBlast(Bullet& b)
{
    RunGrowingBlast(b, kBlastStep);
}

// ---- Baked shots ---------------------------------------------------------------

bool UnderHotPress(const Effect& e, double x, double y)
{
    // A press bakes only during its frames 166 to 254, inside a 180 by 256 box centred on the
    // effect.
    return e.kind == "HOTPRESS" && e.frame >= 166 && e.frame <= 254 && e.x - 90 < x && x < e.x + 90 &&
           e.y - 128 < y && y < e.y + 128;
}

void Bake(Bullet& b)
{
    Play("BAKE");
    b.speed = 0.0;
    b.image = gImageRegistry.Get("SYOUDANR");
    b.accel = 0.0;
    b.uncancellable = 1;
    // work[0] marks the shot as baked, so the press search is skipped from now on. With speed and
    // accel at 0 it stays in place.
    b.work[0] = 1.0;
}

void MoveMelting(Bullet& b)
{
    if (b.work[0] == 0.0) {
        RecordList<Effect>& effects = gEffectManager.effects;
        for (int32_t i = 0; i < effects.Size(); ++i)
            if (UnderHotPress(effects[i], b.x, b.y))
                Bake(b);
    }
    b.Accelerate();
    b.Advance();
}

constexpr BulletKind kKinds[] = {
    {"GATTAI", MoveMerging},   {"MAKERING", MoveRingShedder}, {"WARPS", MoveWarpShort},
    {"WARPL", MoveWarpLong},   {"STRAY", MoveStray},          {"JUMP", MoveHop},
    {"SAW1", MoveRoundTrack},  {"COLOR", MoveColoured},       {"BOMB", MoveBlast},
    {"SAW2", MoveCircling},    {"SAW3", MoveTurningStretches}, {"SAW4", MoveBreathing},
    {"MELT", MoveMelting},     {"SAW5", MoveSwinging},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

void Stage11UpdateBullet(Bullet& b)
{
    // Only bullets that MoveNormalBullet reports as not handled reach this stage's behaviour
    // table.
    if (!MoveNormalBullet(b))
        kKindTable.Run(b);
}
