// The boss: the start of a fight.
#include "play/boss.h"

#include "platform/kit.h"

// The one boss record the whole play shares; Start and ChangeName reset it in place between fights
// and opponents.
Boss gBoss;

namespace {

// Released handles are zeroed so that no later start releases them again.
void ReleaseImages(int32_t* images, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        GfxDeleteHandle(images[i], 0);
        images[i] = 0;
    }
}

}  // namespace

// The move targets, the drawing counters other than bobbing and the aura,
// the gauge and the spell name keep their values.
void Boss::Start(int32_t newPhasesLeft, int32_t newSpellsLeft, int32_t sprite, const char* newKind,
                 const char* newDisplayName)
{
    // Every fight starts at x 224 and y -100, above the top of the play field.
    x = 224;
    y = -100;
    phasesLeft = newPhasesLeft;
    spellsLeft = newSpellsLeft;
    spriteHandle = sprite;
    kind = newKind ? newKind : "";
    displayName = newDisplayName ? newDisplayName : "";
    // TickTimer takes 1.0 off each frame and refills at 0, so from 60.0 it runs 59, 58, ..., 1.0;
    // BossPhaseOver's exact test against 1.0 relies on these whole steps.
    timerFraction = 60.0;
    hp = maxHp = time = timerFrames = 0;
    freeInt1 = 0;
    phaseStep = phaseFrame = facing = 0;
    for (double& v : vars)
        v = 0.0;
    moveProgress = moveSpeed = moveAngle = 0.0;
    bodyRadius = shotRadius = 0.0;
    present = defeated = spellActive = phaseStarted = moving = invulnerable = 0;
    // With circleGrown 0 and circleScale 0, DrawMagicCircle adds 0.03 per draw and reaches 0.9
    // after 30 draws.
    circleGrown = hidden = cancelToItems = bossMusicOn = intangible = 0;
    circleAngle = circleScale = 0.0;
    circlePulse = 0;
    lifeCircleAngle = lifeCircleScale = 0.0;
    bobFrames = auraFrame = 0;
    bonus = 0;
    bonusFrames = 0;
    bonusFailed = bonusFrozen = 0;
    attempts = captures = 0;
    spellSeconds = spellFrameInSecond = spellClockFrames = 0;
    startTick = elapsedFraction = 0;
    connectBonus = 0;
    connectPending = 0;
    deathLatch = guardLatch = 0;
    spellBackAngle = spellBackScroll = 0.0;
    spellBackLoaded = 0;
    chargeLong = chargeShort = chargeStarted = 0;
    chargeFrames = 0;
    // This frees the cut-in pictures that DeclareOverdrive and DeclarePairOverdrive loaded into
    // extraImages during the previous fight.
    ReleaseImages(spellBackImages, kSpellBackImages);
    ReleaseImages(extraImages, kBossExtraImages);
}

void Boss::ChangeName(const char* newDisplayName)
{
    displayName = newDisplayName ? newDisplayName : "";
    // The flag is cleared along with the handles, so it is never left set for images that have
    // just been released.
    spellBackAngle = spellBackScroll = 0.0;
    spellBackLoaded = 0;
    ReleaseImages(spellBackImages, kSpellBackImages);
}

void Boss::SetVar(int32_t index, double value)
{
    // Only indexes 0..7 are written; for example, SetVar(8, x) changes nothing.
    if (index >= 0 && index < kBossVarCount)
        vars[index] = value;
}

double Boss::GetVar(int32_t index) const
{
    if (index >= 0 && index < kBossVarCount)
        return vars[index];
    // A stored -1.0 reads the same as an index out of range.
    return -1.0;
}
