// The boss record: every midboss and boss in turn, driven phase by phase by
// the stage's boss hook.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t kBossVarCount = 8;
inline constexpr int32_t kBossExtraImages = 3;
inline constexpr int32_t kSpellBackImages = 7;

struct Boss {
    int32_t x = 0;                  // centre, whole pixels
    int32_t y = 0;
    int32_t spriteHandle = 0;
    int32_t freeInt0 = 0;           // free for boss code
    int32_t phasesLeft = 0;
    int32_t spellsLeft = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t time = 0;               // seconds left in the phase
    int32_t timerFrames = 0;
    double timerFraction = 0.0;     // frames left of the current second
    int32_t freeInt1 = 0;           // free for boss code
    int32_t phaseStep = 0;
    int32_t phaseFrame = 0;
    int32_t facing = 0;             // 0 still, 1 right, 2 left; other values are poses
    std::string kind;               // "MIDDLE", "MIDDLE1", "MIDDLE2" or "BOSS"
    const char* displayName = "";   // name over the gauge (static text)
    double circleAngle = 0.0;
    double circleScale = 0.0;
    int32_t circlePulse = 0;
    double lifeCircleAngle = 0.0;
    double lifeCircleScale = 0.0;
    double vars[kBossVarCount] = {};  // shared by boss code and effect kinds
    double moveTarget[2] = {};
    double moveStart[2] = {};
    double moveProgress = 0.0;
    double moveSpeed = 0.0;
    double moveAngle = 0.0;
    double bodyRadius = 0.0;        // against the player's hit radius
    double shotRadius = 0.0;        // against player shots
    uint8_t present = 0;
    uint8_t defeated = 0;
    uint8_t spellActive = 0;
    uint8_t phaseStarted = 0;
    uint8_t moving = 0;
    uint8_t invulnerable = 0;
    uint8_t circleGrown = 0;
    uint8_t hidden = 0;             // no timer, no display, no body contact
    uint8_t cancelToItems = 0;
    uint8_t bossMusicOn = 0;
    uint8_t intangible = 0;         // neither shots nor body contact touch it
    int32_t animTick = 0;
    int32_t animFrame = 0;
    int32_t bobFrames = 0;
    int32_t rightTurnFrames = 0;
    int32_t leftTurnFrames = 0;
    int32_t poseFrames = 0;
    double gaugeX1 = 0.0;
    double gaugeX2 = 0.0;
    double gaugeY = 0.0;
    double gaugeLength1 = 0.0;
    double gaugeLength2 = 0.0;
    int32_t gaugeMode = 0;
    int32_t gaugeColour1 = 0;
    int32_t gaugeColour2 = 0;
    int64_t bonus = 0;
    int32_t bonusFrames = 0;
    int32_t attempts = 0;
    int32_t captures = 0;
    int32_t spellSeconds = 0;
    int32_t spellFrameInSecond = 0;
    int32_t spellClockFrames = 0;
    int32_t startTick = 0;
    int32_t elapsedFraction = 0;
    uint8_t bonusFailed = 0;
    const char* spellName = "";     // the running spell card's name (static text)
    uint8_t bonusFrozen = 0;
    uint64_t connectBonus = 0;
    uint8_t connectPending = 0;
    int32_t deathLatch = 0;
    int32_t guardLatch = 0;
    int32_t auraFrame = 0;
    int32_t extraImages[kBossExtraImages] = {};
    int32_t spellBackImages[kSpellBackImages] = {};
    double spellBackAngle = 0.0;
    double spellBackScroll = 0.0;
    uint8_t spellBackLoaded = 0;
    uint8_t chargeLong = 0;
    uint8_t chargeShort = 0;
    uint8_t chargeStarted = 0;
    int32_t chargeFrames = 0;

    // Prepares the record for a new fight; the caller sets present itself.
    // The move targets, the gauge and the spell name keep their values.
    void Start(int32_t newPhasesLeft, int32_t newSpellsLeft, int32_t sprite, const char* newKind,
               const char* newDisplayName);
    // A new opponent in the same fight: the spell background is dropped.
    void ChangeName(const char* newDisplayName);
    std::string GetKind() const { return kind; }

    // The phase: its gauge, its start, its end (the next phase, or the end
    // of the fight on the last phase and in spell practice).
    void SetLifeGauge(double x1, double x2, double y, double length1, double length2, int32_t colour1,
                      int32_t colour2);
    void BeginPhase(uint8_t isSpell, int32_t newHp, int32_t newTime, double body, double shot,
                    int32_t newGaugeMode, uint64_t newBonus);
    void EndPhase(int32_t lastPhase, int32_t capturesCell, int32_t bigBreak);
    // A card's capture, unless its bonus was lost: "SPELLGET", the bonus
    // paid and, outside playback, the capture counted in capturesCell of
    // Spells.svd (SpellsSP.svd in spell practice).
    void PayCapture(int32_t capturesCell);
    // The card's clear time from startTick: startTick becomes the whole
    // seconds, elapsedFraction the rest in sixtieths.
    void StoreClearTime();
    void ResetPhase();
    // Pays 1.25 times the carried connect bonus into the score.
    void PayConnectBonus();
    // Every frame of a phase: a death, bomb or used guard costs the carried
    // connect bonus first, then the spell bonus.
    void CheckBonusLoss();

    // The clocks, ticked by the play frame.
    void TickTimer();
    void TickSpellClock();
    void DecayBonus();
    // The end of a spell's result: the card, its bonus and its clocks are
    // cleared, also when a new phase has begun meanwhile.
    void ClearBonus();

    // vars[index] for 0..7; other indexes are ignored (Get gives -1.0).
    void SetVar(int32_t index, double value);
    double GetVar(int32_t index) const;
    int64_t GetBonus() const { return bonus; }
    uint64_t GetConnectBonus() const { return connectBonus; }

    // The stage's boss hook, then the body contact with the player.
    void UpdateForStage();
    // The stage's spell-card background hook.
    void DrawSpellBackground();

    // The boss on the play screen. Like every drawer of the play they step
    // their counters only while the game is not paused (unless said); the
    // play screen calls them in its fixed order and under its conditions.
    // The glow behind the boss, tinted by its sprite.
    void DrawAuraGlow();
    // Aura particles on layer 5 (random draws), outside dialogue and pauses.
    void EmitAura();
    // The magic circle grows to 0.9 (also while paused), then pulses.
    void DrawMagicCircle();
    // Scaled by the hit points left; nothing while maxHp is 0.
    void DrawLifeCircle();
    void DrawSprite();
    void DrawCharge();
    // Over the play field: name, spell-card stars, life gauge and timer, half
    // transparent while the player is near the top.
    void DrawName();
    void DrawSpellStars();
    void DrawLifeGauge();
    void DrawTimer();
    // Below the play field, at the boss's x.
    void DrawMarker();

    // The movers (play/movers.h), shared with the small enemies. A move ends
    // on hp below 1 only outside dialogue; with the "NARVDOT" sprite the
    // boss keeps its facing when a move starts.
    void MoveTo(double targetX, double targetY, int32_t frames);
    void MoveAtAngle(double speed, double angle, int32_t frames);
    void Wander(double speed, int32_t frames);
    // A wander that heads toward the player's x and keeps inside x 174..274.
    void WanderNearPlayer(double speed, int32_t frames);
};

extern Boss gBoss;
