// The digest of the play state: FNV-1a over the fields, doubles by their bits.
#include "tools/harness/play_state_hash.h"

#include "play/stage_hooks.h"
#include "services/rng.h"

#include <cstring>
#include <string>

namespace {

// Accumulates a 64-bit FNV-1a hash. Every value is fed as eight bytes, lowest first, through
// shifts, so the digest is the same on hosts of either byte order.
class Digest {
public:
    // Integers of every width end up here as eight bytes, so a uint8_t 3 and an int64_t 3 feed the
    // same bytes.
    void Add(uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            // XOR in one byte, then multiply by the 64-bit FNV prime; the product wraps modulo
            // 2^64.
            value_ ^= (v >> (8 * i)) & 0xFF;
            value_ *= 0x100000001B3ull;
        }
    }
    void Add(int64_t v) { Add(static_cast<uint64_t>(v)); }
    // The cast goes through uint32_t first, so a negative value is not sign-extended: -1 feeds FF
    // FF FF FF 00 00 00 00.
    void Add(int32_t v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void Add(uint8_t v) { Add(static_cast<uint64_t>(v)); }
    // Doubles go in by bit pattern, not by value: 0.0 and -0.0 give different digests, and a NaN
    // counts by its exact bits.
    void Add(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
    // The length goes in before the characters, so "ab","c" and "a","bc" feed different byte
    // streams.
    void Add(const std::string& s)
    {
        Add(static_cast<uint64_t>(s.size()));
        for (unsigned char c : s)
            Add(static_cast<uint64_t>(c));
    }
    template <class T, size_t N>
    void Add(const T (&values)[N])
    {
        for (const T& v : values)
            Add(v);
    }
    // A comma fold adds the values left to right, so the argument order is part of the digest.
    template <class... T>
    void All(const T&... values)
    {
        (Add(values), ...);
    }
    uint64_t Value() const { return value_; }

private:
    // The FNV-1a 64-bit offset basis.
    uint64_t value_ = 0xCBF29CE484222325ull;
};

void AddStatus(Digest& d)
{
    const GameStatus& g = gGameStatus;
    d.All(g.score, g.lives, g.bombs, g.pointValue, g.graze, g.bulletsToItems, g.connectActive, g.panelFrame);
    // The connect timer and bonus enter only while a connect runs, so their values at any other
    // time leave the digest unchanged.
    if (g.connectActive != 0)
        d.All(g.connectTimer, g.connectBonus);
    const StageState& s = gStageState;
    d.All(s.stage, s.stageClock, s.waveTimer, s.holdClock, s.param, s.lapTwo, s.backgroundSwitch);
    d.All(gTalk.active, gTalk.pictureMode, gTalk.lineIndex, gTalk.lineFrames, gTalk.stepFrames);
    d.All(gPauseMenu.paused, gPauseMenu.gameOver, gFadeLock);
}

void AddPlayer(Digest& d)
{
    const Player& p = gPlayer;
    d.All(p.x, p.y, p.moveState, p.stateTimer, p.bombTimer, p.shotTimer, p.shotPhase, p.bombShrink,
          p.bombPhase, p.focused, p.invincible, p.hit, p.dying, p.bombing, p.forceFast, p.forceFocus,
          p.focusInverted, p.vulnerable, p.guardState);
    // Team 1's bomb box is placed afresh by each bomb frame and read only
    // while a bomb runs; between bombs, and across a restart, it holds the
    // last bomb's box, which nothing reads.
    if (p.bombing != 0)
        d.Add(p.bombBox);
}

void AddBoss(Digest& d)
{
    const Boss& b = gBoss;
    d.All(b.x, b.y, b.phasesLeft, b.spellsLeft, b.hp, b.maxHp, b.time, b.timerFrames, b.timerFraction,
          b.phaseStep, b.phaseFrame, b.facing, b.vars, b.moveProgress, b.moveSpeed, b.moveAngle,
          b.bodyRadius, b.shotRadius, b.auraFrame);
    d.All(b.present, b.defeated, b.spellActive, b.phaseStarted, b.moving, b.invulnerable, b.hidden,
          b.intangible, b.bonus, b.bonusFrames, b.bonusFailed, b.bonusFrozen, b.connectBonus,
          b.connectPending, b.spellClockFrames);
}

void AddLists(Digest& d)
{
    // Each list's count goes in ahead of the records its loop walks.
    d.Add(gBulletManager.bulletCount);
    for (const Bullet& b : gBulletManager.bullets)
        d.All(b.x, b.y, b.speed, b.angle, b.turned, b.appearing, b.appearTimer, b.grazed, b.age, b.work,
              b.id);
    d.Add(gBulletManager.laserCount);
    // A laser adds its age and work, then each node's fields, so the order of the nodes counts.
    for (const Laser& l : gBulletManager.lasers) {
        d.All(l.age, l.work);
        for (const LaserNode& n : l.nodes)
            d.All(n.x, n.y, n.speed, n.angle, n.inactive);
    }
    d.Add(gEnemyManager.enemyCount);
    for (const Enemy& e : gEnemyManager.enemies)
        d.All(e.x, e.y, e.hp, e.state, e.stateTimer, e.work, e.moveProgress);
    d.Add(gItemManager.itemCount);
    for (const Item& i : gItemManager.items)
        d.All(i.x, i.y, i.kind, i.speed, i.homing);
    d.Add(gPlayerShotManager.shotCount);
    for (const PlayerShot& s : gPlayerShotManager.shots)
        d.All(s.x, s.y, s.angle, s.age, s.work);
    d.Add(gEffectManager.effects.Size());
    for (const Effect& e : gEffectManager.effects)
        d.All(e.kind, e.x, e.y, e.frame, e.sub, e.scratch, e.param);
}

// The counters that only the drawers read: sprite cells, spins, blinking,
// the boss's circles, the backgrounds' scroll and turn.
void AddLooks(Digest& d)
{
    const Player& p = gPlayer;
    d.All(p.blinkCounter, p.animTick, p.animFrame, p.optionAngle, p.hitboxAngle, p.rightTurnFrames,
          p.leftTurnFrames);
    const Boss& b = gBoss;
    d.All(b.animTick, b.animFrame, b.bobFrames, b.rightTurnFrames, b.leftTurnFrames, b.poseFrames,
          b.circleAngle, b.circleScale, b.circleGrown, b.circlePulse, b.lifeCircleAngle, b.spellBackAngle,
          b.spellBackScroll);
    d.Add(gStageState.rippleFrame);
    // Bullets, enemies and items feed every record here too, walked in the same order as in the
    // play digest.
    for (const Bullet& bullet : gBulletManager.bullets)
        d.All(bullet.spin, bullet.animTick, bullet.animFrame);
    for (const Enemy& e : gEnemyManager.enemies)
        d.All(e.animTick, e.animFrame, e.rightTurnFrames, e.leftTurnFrames, e.poseFrames, e.bobFrames);
    for (const Item& i : gItemManager.items)
        d.Add(i.spin);
}

}  // namespace

PlayDigests PlayStateDigests()
{
    // Status, player, boss and lists go in that fixed order, and the random draw count comes last.
    Digest play;
    AddStatus(play);
    AddPlayer(play);
    AddBoss(play);
    AddLists(play);
    play.Add(RngDrawCount());
    // The looks go into a digest of their own, so a drawer-only counter never changes the play
    // digest.
    Digest looks;
    AddLooks(looks);
    return {play.Value(), looks.Value()};
}

uint64_t PlayStateHash()
{
    return PlayStateDigests().play;
}
