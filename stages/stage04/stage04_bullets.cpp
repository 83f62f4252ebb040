// Stage 4's bullet behaviours: the turning wheels and sidestepping shots of
// the small enemies, the exploding balls, and the boss's hopping shots,
// bouncing moons, rabbits circling them and the widening moon rings.
#include "stages/stage04/stage04.h"
#include "stages/common/stage_behaviours.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr double kPi = 3.1415927410125732;
constexpr double kTwoPi = 6.2831854820251465;
constexpr double kSidestepSpeed = 5.0;

// The digit of param (read as a binary number of `digits` digits, highest
// first) that belongs to turn number `index`; -1 for a param outside
// 0 .. 2^digits - 1, which never turns.
int32_t TurnDigit(int32_t param, int32_t digits, int32_t index)
{
    if (param < 0 || param >= (1 << digits))
        return -1;
    return (param >> (digits - 1 - index)) & 1;
}

// Digit 0 turns the positive way, 1 the negative way.
double SignOfDigit(int32_t digit)
{
    return digit == 0 ? 1.0 : -1.0;
}

// The index among `ages` of this age, or -1.
int32_t IndexOfAge(int32_t age, const int32_t* ages, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (ages[i] == age)
            return i;
    return -1;
}

constexpr int32_t kTreeAgesLap1[] = {60, 90};
constexpr int32_t kTreeAgesLap2[] = {60, 75, 90};

void MoveTree(Bullet& b)
{
    b.Accelerate();
    const bool two = LapTwo();
    const int32_t digits = two ? 3 : 2;
    const int32_t turn = IndexOfAge(b.age, two ? kTreeAgesLap2 : kTreeAgesLap1, digits);
    if (turn >= 0) {
        const int32_t digit = TurnDigit(b.param, digits, turn);
        if (digit >= 0)
            b.angle = b.angle + SignOfDigit(digit) * kEighthTurn;
    }
    b.Advance();
    ++b.age;
}

// The ages at which each sidestep starts and ends.
struct Sidestep {
    int32_t start;
    int32_t end;
};
constexpr Sidestep kSlideLap1[] = {{30, 40}, {55, 65}};
constexpr Sidestep kSlideLap2[] = {{30, 35}, {50, 55}, {70, 75}};

// On LAP 1 param 3 starts its second sidestep a frame late.
int32_t SidestepStart(const Bullet& b, bool two, int32_t index, const Sidestep& step)
{
    if (!two && index == 1 && b.param == 3)
        return step.start + 1;
    return step.start;
}

void MoveSlide(Bullet& b)
{
    const bool two = LapTwo();
    const int32_t digits = two ? 3 : 2;
    const Sidestep* steps = two ? kSlideLap2 : kSlideLap1;
    for (int32_t i = 0; i < digits; ++i) {
        const int32_t digit = TurnDigit(b.param, digits, i);
        if (digit < 0)
            break;
        const double side = SignOfDigit(digit) * kQuarterTurn;
        if (b.age == SidestepStart(b, two, i, steps[i])) {
            b.angle = b.angle + side;
            b.speed = b.speed + kSidestepSpeed;
        } else if (b.age == steps[i].end) {
            b.angle = b.angle - side;
            b.speed = b.speed - kSidestepSpeed;
        }
    }
    b.Advance();
    ++b.age;
}

// Knives across the field: `lines` lines of `count`, line n at
// first + 43 n, each knife speed base + j x step.
struct KnifeBurst {
    const char* image;
    int32_t colour;
    int32_t lines;
    int32_t count;
    double base;
    double step;
};
constexpr KnifeBurst kRowBurst = {"KNIFEPI", 8, 11, 20, 0.5, 0.3};
constexpr KnifeBurst kColumnBurstLap1 = {"KNIFEG", 3, 3, 50, 1.5, 0.05};
constexpr double kKnifeLineGap = 43.0;
constexpr double kColumnBurstLap1Gap = 192.0;

// fixed: the coordinate the knives start on (x for rows, y for columns).
void FireKnives(const KnifeBurst& burst, double gap, bool rows, double fixed, double angle)
{
    BulletSpawn knife = Stage04Knife(burst.image, burst.colour);
    knife.angle = angle;
    for (int32_t n = 0; n < burst.lines; ++n) {
        const double along = (rows ? 16.0 : 32.0) + gap * n;
        for (int32_t j = 0; j < burst.count; ++j) {
            knife.speed = burst.base + burst.step * j;
            if (rows)
                SpawnShot(fixed, along, knife);
            else
                SpawnShot(along, fixed, knife);
        }
    }
}

void FireColumns(double y, double angle)
{
    if (LapTwo())
        FireKnives(kRowBurst, kKnifeLineGap, false, y, angle);
    else
        FireKnives(kColumnBurstLap1, kColumnBurstLap1Gap, false, y, angle);
}

// Past a side the knives cross in rows, past the top or bottom they fall or
// rise in columns; past a corner both.
void Burst(const Bullet& b)
{
    gSoundManager.PlayEffect("DON", 1.0);
    if (b.x < -32.0)
        FireKnives(kRowBurst, kKnifeLineGap, true, 32.0, 0.0);
    else if (b.x > 480.0)
        FireKnives(kRowBurst, kKnifeLineGap, true, 416.0, 180.0);
    if (b.y < -48.0)
        FireColumns(16.0, 90.0);
    else if (b.y > 528.0)
        FireColumns(464.0, 270.0);
}

void MoveSprash(Bullet& b)
{
    b.Accelerate();
    b.Advance();
    if (b.x < -32.0 || b.x > 480.0 || b.y < -48.0 || b.y > 528.0) {
        Burst(b);
        b.dead = 1;
    }
    ++b.age;
}

// work[0] the ground line, work[2] the travel heading. A shot heading
// exactly right gets 135 added to its sprite angle - in radians, so the
// sprite is drawn turned by some 15 degrees while it still travels right.
void MoveJump(Bullet& b)
{
    if (b.work[1] == 0.0) {
        b.work[0] = b.y;
        b.work[1] = 1.0;
        b.work[2] = b.angle;
        if (b.angle == 0.0)
            b.angle = b.angle + 135.0;
    }
    const int32_t t = b.age;
    if (t < 30) {
        b.x = b.x + std::cos(b.work[2]) * b.speed;
        const float arc = static_cast<float>(6 * t * kDegToRad);
        const float rise = static_cast<float>(std::sin(arc));
        b.y = b.work[0] - 60.0 * rise;
    }
    if (++b.age == 60)
        b.age = 0;
}

// The moon's turn toggle in the boss variables: 5 for moon 0, 6 for moon 1.
double& MoonToggle(int32_t moon)
{
    return gBoss.vars[moon == 0 ? 5 : 6];
}

// A moon stops at each wall of 64..384 x 48..432 and bounces; on LAP 2 the
// bounce flips its toggle, which turns its rabbits round.
void WallStop(Bullet& b, double newAngle)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    b.angle = newAngle;
    b.speed = 0.0;
    if (LapTwo()) {
        double& toggle = MoonToggle(b.param);
        toggle = toggle == 0.0 ? 1.0 : 0.0;
    }
}

void MoveMoon(Bullet& b)
{
    if (b.x < 64.0 || b.x > 384.0) {
        b.x = b.x < 64.0 ? 128.0 - b.x : 768.0 - b.x;
        WallStop(b, kPi - b.angle);
    }
    if (b.y < 48.0 || b.y > 432.0) {
        b.y = b.y < 48.0 ? 96.0 - b.y : 864.0 - b.y;
        WallStop(b, kTwoPi - b.angle);
    }
    b.Accelerate();
    b.Advance();
    const int32_t at = b.param == 0 ? 3 : 0;
    gBoss.vars[at] = b.x;
    gBoss.vars[at + 1] = b.y;
}

// The other sprite of a rabbit that turns round; any other image stays.
int32_t TurnedRabbitImage(int32_t image)
{
    static constexpr const char* kPairs[][2] = {{"USAGIW", "USAGIW2"}, {"USAGIY", "USAGIY2"}};
    for (const auto& pair : kPairs) {
        const int32_t a = gImageRegistry.Get(pair[0]);
        const int32_t b = gImageRegistry.Get(pair[1]);
        if (image == a)
            return b;
        if (image == b)
            return a;
    }
    return image;
}

// scale picks the moon (0 moon 0), param is the radius, turnRate the orbit
// speed; work[1] the orbit angle.
void MoveRabbit(Bullet& b)
{
    const bool moonZero = b.scale == 0.0;
    if (LapTwo()) {
        const double toggle = MoonToggle(moonZero ? 0 : 1);
        if (b.work[0] != toggle) {
            b.turnRate = -b.turnRate;
            b.image = TurnedRabbitImage(b.image);
        }
        b.work[0] = toggle;
    }
    const int32_t t = b.age;
    if (t == 1) {
        b.work[1] = b.angle;
        b.angle = b.angle + kThreeQuarterTurn;
    }
    b.work[1] = b.work[1] - b.turnRate;
    b.angle = b.angle - b.turnRate;
    const int32_t at = moonZero ? 3 : 0;
    b.x = gBoss.vars[at] + std::cos(b.work[1]) * b.param;
    b.y = gBoss.vars[at + 1] + std::sin(b.work[1]) * b.param;
    if (t <= 1)
        ++b.age;
}

// work[0] the bounces made; param the bounces allowed.
void MovePoiful(Bullet& b)
{
    if (b.work[0] < b.param)
        b.work[0] = b.work[0] + BounceOffField(b.x, b.y, b.angle);
    b.angle = b.angle + b.turnRate;
    b.Advance();
}

// A ring about (224, 136) whose radius (scale + work[0]) grows in spurts:
// work[1] is the growth per frame, param the rest between spurts.
void MoveMoonRing(Bullet& b)
{
    const int32_t t = b.age;
    if (t > b.param) {
        b.work[0] = b.work[0] + b.work[1];
        b.work[1] = b.work[1] + b.accel;
    }
    b.angle = b.angle + b.turnRate;
    const double r = b.scale + b.work[0];
    b.x = 224.0 + std::cos(b.angle) * r;
    b.y = 136.0 + std::sin(b.angle) * r;
    if (++b.age == b.param + 60) {
        b.age = 0;
        b.work[1] = 0.0;
    }
    if (b.work[0] > 500.0 || b.work[0] < -1200.0)
        b.dead = 1;
}

struct Kind {
    std::string_view name;
    void (*move)(Bullet&);
};

constexpr Kind kKinds[] = {
    {"TREE", MoveTree},       {"SLIDE", MoveSlide},     {"SPRASH", MoveSprash},
    {"JUMP", MoveJump},       {"REFLECTLUNA", MoveMoon}, {"RABBIT", MoveRabbit},
    {"POIFUL", MovePoiful},   {"MOON", MoveMoonRing},
};

}  // namespace

BulletSpawn Stage04Shot(const char* imageKey, int32_t colour)
{
    return PlainShot(imageKey, colour, 3.0, 4.5, 10.0);
}

BulletSpawn Stage04Knife(const char* imageKey, int32_t colour)
{
    BulletSpawn s = Stage04Shot(imageKey, colour);
    s.appearFrames = 60.0;
    s.hitRadius = 3.5;
    s.grazeRadius = 5.25;
    s.spinSprite = 1;
    s.spinSpeed = 10;
    return s;
}

void Stage04UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    for (const Kind& k : kKinds) {
        if (b.behaviour == k.name) {
            k.move(b);
            return;
        }
    }
}
