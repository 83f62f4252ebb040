// Stage 5's laser behaviours: the sensor lines that swell when the player
// crosses one of them, the medium robots' straight lasers, and the swaying
// cross lines of the second midboss.
#include "stages/stage05/stage05.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/common/stage_laser_motion.h"
#include "stages/common/stage_laser_width.h"

#include <cmath>

namespace {

// The cross lines sway about this point, and a blue line's starting sway counter is taken from the
// angle of its head around it.
constexpr double kCentreX = 224.0;
constexpr double kCentreY = 240.0;
// Half-width of a line at rest: every line is spawned with it, and MakeThin puts a line back to it
// after a swell.
constexpr double kThinHalfWidth = 2.0;

// Steps added to a line's width and radii on each call; Grow scales all three by one sign, so a
// negative sign shrinks by the same steps.
struct Growth {
    double halfWidth, hitRadius, grazeRadius;
};

void Grow(Laser& l, const Growth& g, double sign)
{
    WidenLaser(l, sign * g.halfWidth, sign * g.hitRadius, sign * g.grazeRadius);
}

void MakeThin(Laser& l)
{
    ThinLaser(l, kThinHalfWidth);
}

// ---- Sensor lines ----------------------------------------------------------
// param 0 a vertical line sweeping down, 1 a horizontal one sweeping right;
// work[7] the swell counter.

constexpr Growth kSensorGrowth = {0.94, 0.47, 2.15};
// A sensor can only trip once its 120-frame sweep-in (ages 1 to 120) has ended.
constexpr int32_t kSensorArmedAge = 121;

// All lines of one orientation share one stage parameter, so the player crossing any of them
// swells every line of that orientation at once, and one line clearing it clears it for all of
// them.
int32_t SensorFlag(const Laser& l)
{
    return l.param == 0 ? kStage05VerticalSensorFlag : kStage05HorizontalSensorFlag;
}

// A vertical line (param 0) tests the player's x and a horizontal one its y, within 5 pixels of
// the head either way; the tests are strict, so exactly 5 away does not count.
bool PlayerOnLine(const Laser& l, const LaserNode& head)
{
    if (l.param == 0)
        return head.x - 5.0 < gPlayer.x && gPlayer.x < head.x + 5.0;
    return head.y - 5.0 < gPlayer.y && gPlayer.y < head.y + 5.0;
}

// The head moves 3.87 pixels a frame along kQuarterTurn for param 0 and 3.2 to the right for param
// 1, about 464 and 384 pixels over the 120 frames.
void SweepIn(Laser& l, LaserNode& head)
{
    l.UpdateQuads();
    l.ShiftNodes();
    if (l.param == 0) {
        head.x = head.x + std::cos(kQuarterTurn) * 3.87;
        head.y = head.y + std::sin(kQuarterTurn) * 3.87;
    } else {
        head.x = head.x + 3.2;
    }
}

// state is the swell counter. The sound plays at 1, then a tripped line grows on 13 frames (3 to
// 15) with collision from 11, and shrinks on 14 frames (77 to 90) with collision off from 86.
void Swell(Laser& l, int32_t state, bool tripped)
{
    if (state == 1)
        gSoundManager.PlayEffect("LVUN", 1.0);
    if (!tripped)
        return;
    if (2 < state && state < 16) {
        Grow(l, kSensorGrowth, 1.0);
        if (state == 11)
            l.collidable = 1;
        l.UpdateQuads();
    }
    if (76 < state && state < 91) {
        Grow(l, kSensorGrowth, -1.0);
        if (state == 86)
            l.collidable = 0;
        l.UpdateQuads();
    }
}

void RunSensor(Laser& l, LaserNode& head)
{
    const int32_t flagIndex = SensorFlag(l);
    if (l.age == 1) {
        l.UpdateQuads();
        l.work[7] = 0.0;
        l.trimEnds = 0;
    }
    if (l.age >= 1 && l.age <= 120)
        SweepIn(l, head);
    // The flag is only set while it is clear, so a player who stays on the line does not restart a
    // swell already under way.
    if (l.age >= kSensorArmedAge && gStageState.GetParam(flagIndex) == 0.0 && PlayerOnLine(l, head))
        gStageState.SetParam(flagIndex, 1.0);
    Swell(l, static_cast<int32_t>(l.work[7]), gStageState.GetParam(flagIndex) == 1.0);
    // The counter is read before it is advanced, so Swell sees 0 on the tripping frame and 1, with
    // its sound, on the next.
    if (gStageState.GetParam(flagIndex) != 0.0)
        l.work[7] = l.work[7] + 1.0;
    // At 91, after the shrink, or on any frame the flag is clear, the line returns to rest width
    // and both flag and counter are cleared.
    if (l.work[7] == 91.0 || gStageState.GetParam(flagIndex) == 0.0) {
        MakeThin(l);
        l.UpdateQuads();
        gStageState.SetParam(flagIndex, 0.0);
        l.work[7] = 0.0;
    }
    ++l.age;
}

// ---- The medium robots' lasers ------------------------------------------------

void RunStraight(Laser& l, LaserNode&)
{
    MoveStraightLaser(l);
    // Its age is not advanced here; the line only dies once that age is over 180.
    if (l.age > 180)
        l.dead = 1;
}

// ---- Cross lines -------------------------------------------------------------
// work[5] the sway counter in degrees, work[6] kept at 0.

struct CrossCycle {
    // Ages of one cross line's cycle: the sound, the swell window, collision on, the shrink
    // window, collision off, the return to rest width, and rewindAge, which sends the age back to
    // rewindTo so that the cycle repeats.
    int32_t soundAge;
    int32_t swellFrom, swellTo;
    int32_t onAge;
    int32_t shrinkFrom, shrinkTo;
    int32_t offAge;
    int32_t thinAge;
    int32_t rewindAge, rewindTo;
    double swayParam0;   // the amplitude of param 0's sway
};

// Indexed [blue][lap two].
constexpr CrossCycle kCrossCycles[2][2] = {
    {{121, 121, 180, 165, 301, 360, 345, 360, 480, 121, 96.0},
     {121, 121, 150, 143, 181, 210, 203, 210, 240, 121, 152.0}},
    {{300, 301, 360, 345, 481, 540, 525, 540, 540, 181, 112.0},
     {181, 181, 210, 203, 241, 270, 263, 270, 270, 151, 184.0}},
};
// At the lap-two rate of 2 the red swell takes 30 frames (121 to 150) instead of 60 (121 to 180),
// reaching the same width: 30 × 0.68 = 60 × 0.34.
constexpr Growth kCrossGrowth = {0.34, 0.17, 0.34};
// The sway starts at age 120, one frame before most cycles' first swell.
constexpr int32_t kSwayAge = 120;

// Red lines of param 0 and blue lines of param 1 stand upright and sway
// sideways; the others lie across and sway up and down.
void Sway(Laser& l, bool blue, const CrossCycle& c)
{
    // work[5] is read here as degrees, so with one step a frame the sway repeats every 360 frames.
    const double s = std::sin(l.work[5] * kDegToRad);
    // Upright holds for red lines of param 0 and blue lines of param 1.
    const bool upright = (l.param == 0) != blue;
    double x = 0.0;
    double y = 0.0;
    // Param 0 moves with the sine, scaled by the cycle's amplitude; param 1 moves against it with
    // fixed amplitudes. Only the axis that the orientation selects is used.
    if (l.param == 0) {
        x = kCentreX + c.swayParam0 * s;
        y = kCentreY + c.swayParam0 * s;
    } else {
        x = kCentreX - 152.0 * s;
        y = kCentreY - 184.0 * s;
    }
    // Every node gets the same coordinate, so the line stays straight while it moves.
    for (LaserNode& n : l.nodes) {
        if (upright)
            n.x = x;
        else
            n.y = y;
    }
}

void RunCross(Laser& l, LaserNode& head, bool blue)
{
    const CrossCycle& c = kCrossCycles[blue ? 1 : 0][LapTwo() ? 1 : 0];
    if (l.age == 1) {
        l.UpdateQuads();
        l.trimEnds = 0;
        l.work[6] = 0.0;
        // A blue line starts its counter at the atan2 result for its head about the centre; a red
        // line starts at 0.
        l.work[5] = blue ? std::atan2(head.y - kCentreY, head.x - kCentreX) : 0.0;
    }
    const double rate = LapTwo() ? 2.0 : 1.0;
    if (l.age == c.soundAge)
        gSoundManager.PlayEffect("LVUN", 1.0);
    if (l.age >= c.swellFrom && l.age <= c.swellTo)
        Grow(l, kCrossGrowth, rate);
    if (l.age == c.onAge)
        l.collidable = 1;
    if (l.age >= c.shrinkFrom && l.age <= c.shrinkTo)
        Grow(l, kCrossGrowth, -rate);
    if (l.age == c.offAge)
        l.collidable = 0;
    if (l.age == c.thinAge)
        MakeThin(l);
    if (l.age >= kSwayAge) {
        Sway(l, blue, c);
        l.work[5] = l.work[5] + 1.0;
    }
    // The quads are rebuilt on every frame, after any width or node change.
    l.UpdateQuads();
    // At rewindAge (red, lap one: 480) the age becomes 121 and is then advanced, so the next frame
    // runs at age 122 and the sound at 121 is not played again.
    if (l.age == c.rewindAge)
        l.age = c.rewindTo;
    ++l.age;
}

void RunCrossRed(Laser& l, LaserNode& head)
{
    RunCross(l, head, false);
}

void RunCrossBlue(Laser& l, LaserNode& head)
{
    RunCross(l, head, true);
}

struct Kind {
    std::string_view name;
    void (*run)(Laser&, LaserNode&);
};

// Stage05UpdateLaser matches a laser's behaviour against these names; a laser with no match is
// left as it is.
constexpr Kind kKinds[] = {
    {"SENSOR", RunSensor},
    {"STRAIGHT", RunStraight},
    {"CROSSRED", RunCrossRed},
    {"CROSSBLUE", RunCrossBlue},
};

}  // namespace

// Builds a line at rest width. Its behaviour selects the routine it runs each frame, and param
// selects the sensor's orientation or the cross line's variant.
LaserSpawn Stage05ThinLine(double x, double y, double angle, const char* imageKey, int32_t colour,
                           std::string_view behaviour, int32_t nodes, int32_t param)
{
    LaserSpawn l;
    l.x = x;
    l.y = y;
    l.angle = angle;
    l.uncancellable = 1;
    l.image = gImageRegistry.Get(imageKey);
    l.colour = colour;
    l.additive = 1;
    l.halfWidth = kThinHalfWidth;
    l.behaviour = behaviour;
    l.param = param;
    l.nodeCount = nodes;
    l.imageWidth = 26;
    l.imageHeight = 256;
    return l;
}

void Stage05UpdateLaser(Laser& l)
{
    LaserNode* head = l.Head();
    // Lasers without a head node are skipped before the lookup.
    if (!head)
        return;
    for (const Kind& k : kKinds) {
        if (l.behaviour == k.name) {
            k.run(l, *head);
            return;
        }
    }
}
