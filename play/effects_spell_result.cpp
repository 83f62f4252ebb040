// The bonus and history line under a running card, and the result caption
// with the defeat times once a card has ended.
#include "play/boss.h"
#include "play/draw_number.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/player.h"
#include "services/rng.h"

namespace {

constexpr int32_t kHistoryY = 57;
constexpr int32_t kFrameWrap = 200000001;
constexpr int32_t kResultFrames = 120;

void HistoryText(int32_t x, const char* text, uint32_t colour)
{
    DrawText(x, kHistoryY, text, colour, "HISTORYFONT");
}

void HistoryNumber(int32_t x, int32_t value)
{
    DrawNumber(x, kHistoryY, GfxColor(255, 255, 255), FontByKey("HISTORYFONT"), 7, value, 1);
}

// "History c/a": each count below 10 gets a leading 0, each from 100 on
// shows as "99+".
void DrawHistory()
{
    const uint32_t white = GfxColor(255, 255, 255);
    HistoryText(295, "History", GfxColor(85, 255, 255));
    const int32_t c = gBoss.captures;
    if (c / 10 == 0)
        HistoryText(354, "0", white);
    if (c < 100) {
        HistoryNumber(361, c);
        HistoryText(373, "/", white);
    } else {
        HistoryText(354, "99+", white);
        HistoryText(380, "/", white);
    }
    const int32_t a = gBoss.attempts;
    if (a / 10 == 0)
        HistoryText(380, "0", white);
    if (a < 100)
        HistoryNumber(387, a);
    else
        HistoryText(c < 100 ? 380 : 387, "99+", white);
}

// Sparkles on every other frame while a carried connect bonus is part of
// the card's bonus.
void SpawnBonusLights(const Effect& e)
{
    if (e.frame % 2 != 0 || gBoss.connectPending != 1 || gBoss.connectBonus == 0)
        return;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t x = 175 + RngNextInt(115);
        gEffectManager.Spawn(x, 70, "CLIGHTB", ImageByKey("LIGHT"), 7, 0, 0);
    }
}

// Lives as long as the card.
void RunSpellBonus(Effect& e)
{
    if (gPlayer.y < 136)
        BlendAlpha(128);
    HistoryText(160, "Bonus", GfxColor(85, 255, 255));
    if (gBoss.bonusFailed == 1)
        HistoryText(241, "Failed", GfxColor(255, 255, 255));
    else
        DrawNumber64(280, kHistoryY, GfxColor(255, 255, 255), FontByKey("HISTORYFONT"), 7,
                     static_cast<uint64_t>(gBoss.bonus), 1);
    DrawHistory();
    BlendOff();
    if (!PlayPaused()) {
        SpawnBonusLights(e);
        ++e.frame;
    }
    if (e.frame == kFrameWrap)
        e.frame = 0;
    if (gBoss.present == 0 || gBoss.spellActive == 0)
        e.dead = true;
}

// The spell clock in white, the real time in grey.
void DrawResultTimes()
{
    const uint32_t white = GfxColor(255, 255, 255);
    const uint32_t grey = GfxColor(128, 128, 128);
    const int32_t timer = FontByKey("TIMERFONT");
    const int32_t timerFraction = FontByKey("TIMERFONTF");
    DrawText(144, 230, "撃破時間", white, "OPTIONLOGO");
    FntDrawFormat(244, 230, white, timer, "%d.", gBoss.spellSeconds);
    FntDrawFormat(284, 238, white, timerFraction, "%ds", gBoss.spellFrameInSecond);
    DrawText(144, 255, "実時間", grey, "OPTIONLOGO");
    FntDrawFormat(244, 255, grey, timer, "%d.", gBoss.startTick);
    FntDrawFormat(284, 263, grey, timerFraction, "%ds", gBoss.elapsedFraction);
}

// scratch[1]: the outcome, taken in the first run: -1 failed, 1 captured
// with a carried connect bonus, 0 captured.
void DrawResultCaption(const Effect& e)
{
    const uint32_t black = GfxColor(0, 0, 0);
    if (e.scratch[1] == -1) {
        DrawText(104, 120, "BONUS FAILED...", GfxColor(196, 196, 196), "CSSFONT", black);
        return;
    }
    if (e.scratch[1] == 1)
        DrawText(33, 120, "GET SPELL CARD BONUS!!", GfxColor(255, 255, 0), "CSSFONT",
                 GfxColor(128, 128, 255));
    else
        DrawText(33, 120, "GET SPELL CARD BONUS!!", GfxColor(128, 128, 255), "CSSFONT", black);
    DrawNumber64(276, 160, GfxColor(255, 255, 255), FontByKey("SCOREFONT"), 15,
                 static_cast<uint64_t>(gBoss.bonus), -3);
}

// Shows the result for 120 frames, then clears the card's bonus state.
void RunSpellGet(Effect& e)
{
    if (e.scratch[0] == 0) {
        e.scratch[1] = gBoss.connectPending == 1 ? 1 : 0;
        if (gBoss.bonusFailed == 1)
            e.scratch[1] = -1;
        e.scratch[0] = 1;
    }
    DrawResultCaption(e);
    DrawResultTimes();
    e.AdvanceFrame();
    if (e.frame >= kResultFrames) {
        gBoss.ClearBonus();
        e.dead = true;
    }
}

}  // namespace

void RegisterSpellResultEffects(EffectKindTable& table)
{
    table.Register("SPELLBONUS", RunSpellBonus);
    table.Register("SPELLGET", RunSpellGet);
}
