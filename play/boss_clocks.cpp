// The boss: the phase timer, the spell clock and the bonus decay, ticked
// by the play frame.
#include "play/boss.h"

#include "services/sound_manager.h"

namespace {

constexpr int32_t kFramesPerSecond = 60;
constexpr int32_t kDecayDelayFrames = 300;
constexpr int64_t kDecayPerFrame = 140;

}  // namespace

// The hook begins a phase after this tick, so the first second of a phase
// ends 59 frames after its start.
void Boss::TickTimer()
{
    if (timerFrames % kFramesPerSecond == 0 && hp >= 0) {
        --time;
        if (hp != 0) {
            if (time >= 5 && time <= 9)
                gSoundManager.PlayEffect("TIMER1", 1.0);
            else if (time < 5)
                gSoundManager.PlayEffect("TIMER2", 1.0);
        }
    }
    ++timerFrames;
    timerFraction -= 1.0;
    if (timerFraction <= 0.0)
        timerFraction = 60.0;
}

void Boss::TickSpellClock()
{
    if (spellClockFrames % kFramesPerSecond == 0)
        ++spellSeconds;
    if (++spellFrameInSecond > kFramesPerSecond - 1)
        spellFrameInSecond = 0;
    ++spellClockFrames;
}

// The bonus has no floor: a long spell goes negative.
void Boss::DecayBonus()
{
    if (bonusFrozen != 0)
        return;
    if (bonusFrames >= kDecayDelayFrames)
        bonus -= kDecayPerFrame;
    ++bonusFrames;
}
