// The events a play checker reports.
#include "tools/playcheck/play_events.h"

#include "play/boss_fight.h"
#include "play/stage_hooks.h"
#include "services/front_end.h"
#include "services/game.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>

namespace {

__attribute__((format(printf, 2, 3))) void Note(std::vector<std::string>& lines, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    lines.emplace_back(text);
}

bool StageClearShown()
{
    for (const Effect& e : gEffectManager.effects)
        if (e.kind == "STAGECLEAR")
            return true;
    return false;
}

}  // namespace

PlayEventWatcher::Seen PlayEventWatcher::Now()
{
    Seen s;
    s.present = gBoss.present != 0;
    s.defeated = gBoss.defeated != 0;
    s.phasesLeft = gBoss.phasesLeft;
    s.phaseStarted = gBoss.phaseStarted != 0;
    s.spellActive = gBoss.spellActive != 0;
    s.declarations = SpellDeclarationCount();
    s.talk = gTalk.active != 0;
    s.gameOver = gPauseMenu.gameOver != 0;
    s.inPlay = gGame.sceneState == SceneState::Play;
    return s;
}

void PlayEventWatcher::Look(std::vector<std::string>& lines)
{
    Seen now = Now();
    // A restart ends the play's card unresolved.
    now.card = gGame.sceneState == SceneState::StartPlay ? -1 : last_.card;
    LookAtBoss(now, lines);
    LookAtPlay(now, lines);
    last_ = now;
}

// A phase is a card when a spell was active as it began (the previous
// card's result display may clear the flag later on). A card is over when
// its phase is: the phase count moved on, or the fight ended; its bonus
// stays for the result display.
void PlayEventWatcher::LookAtBoss(Seen& now, std::vector<std::string>& lines)
{
    const Seen& was = last_;
    const bool phaseMovedOn = now.phasesLeft != was.phasesLeft || !now.present;
    if (was.card >= 0 && was.phaseStarted && phaseMovedOn) {
        if (gBoss.bonusFailed == 0)
            Note(lines, "spell captured k=%d bonus=%" PRId64, was.card, gBoss.bonus);
        else
            Note(lines, "spell failed k=%d", was.card);
        now.card = -1;
    }
    if (now.present && !was.present)
        Note(lines, "boss start kind=%s phases=%d spells=%d name=%s", gBoss.kind.c_str(), gBoss.phasesLeft,
             gBoss.spellsLeft, gBoss.displayName);
    const bool newPhase = !was.present || !was.phaseStarted || now.phasesLeft != was.phasesLeft;
    const bool declared = now.declarations != was.declarations;
    if (now.present && now.phaseStarted && newPhase) {
        now.card = now.spellActive && declared ? LastDeclaredSpellCard() : -1;
        if (now.card >= 0) {
            Note(lines, "phase start phase=%d spell k=%d", now.phasesLeft, now.card);
            Note(lines, "spell declared k=%d name=%s", now.card, gBoss.spellName);
        } else if (now.spellActive) {
            Note(lines, "phase start phase=%d spell", now.phasesLeft);
        } else {
            Note(lines, "phase start phase=%d attack", now.phasesLeft);
        }
    } else if (now.present && now.spellActive && declared && now.card < 0) {
        // A card that waits before it is declared (a survival card).
        now.card = LastDeclaredSpellCard();
        Note(lines, "spell declared k=%d name=%s", now.card, gBoss.spellName);
    }
    if (now.defeated && !was.defeated)
        Note(lines, "boss defeated");
}

void PlayEventWatcher::LookAtPlay(const Seen& now, std::vector<std::string>& lines)
{
    const Seen& was = last_;
    if (now.talk != was.talk)
        Note(lines, now.talk ? "dialogue start" : "dialogue end");
    if (!cleared_ && StageClearShown()) {
        cleared_ = true;
        Note(lines, "stage clear");
    }
    if (now.gameOver && !was.gameOver)
        Note(lines, "game over");
    if (was.inPlay && !now.inPlay && gGame.sceneState == SceneState::StartPlay)
        Note(lines, "play restarted");
    else if (was.inPlay && !now.inPlay)
        Note(lines, "play left for front-end screen %d", gFrontEnd.screen);
}
