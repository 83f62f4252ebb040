// The spell card's frame and name: they fly in and rise to the top of the
// play field, stay there while the card is on, and slide out to the right
// when it ends. REFRAME and RENAME show a card outside a spell until their
// end frame.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/spell_name_fonts.h"
#include "platform/core/utf8.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// Scratch values.
constexpr int kRise = 0;         // distance risen
constexpr int kRiseSpeed = 1;
constexpr int kExitSlide = 3;
constexpr int kBonusSpawned = 4;

// A card shown outside a spell ends at param, or at this frame for 0.
constexpr int32_t kDefaultEndFrame = 350;
// The settled card is half transparent while the player is above this.
constexpr double kCardFadeY = 136;
constexpr double kOutsideCardFadeY = 100;

// The name of the card that the stage-9 boss revives.
constexpr const char* kRevivalCardName = "「再起動・鋼の心」";

bool CardOn()
{
    return gBoss.present == 1 && gBoss.spellActive == 1;
}

int32_t EndFrame(const Effect& e)
{
    return e.param == 0 ? kDefaultEndFrame : Trunc(e.param);
}

// Frames 60..109: 358 pixels up in 50 frames, accelerating then braking.
void Rise(Effect& e)
{
    if (PlayPaused())
        return;
    e.scratch[kRise] += e.scratch[kRiseSpeed] * 7.16;
    e.scratch[kRiseSpeed] += e.frame < 85 ? 0.08 : -0.08;
}

// 12.8 pixels a frame to the right; gone after 256.
void Slide(Effect& e)
{
    if (!PlayPaused())
        e.scratch[kExitSlide] += 12.8;
    if (e.scratch[kExitSlide] >= 256)
        e.dead = true;
}

// --- the frame -----------------------------------------------------------

void DrawFrameExit(Effect& e)
{
    DrawRotated(Trunc(e.scratch[kExitSlide] + 288), 43, 1, 0, e.image);
    BlendOff();
    Slide(e);
}

// From (34, 433) at scale 3 to (288, 400) at scale 1 in 45 frames, a rest,
// then the rise; false from frame 110 on, when nothing is drawn here.
bool DrawFrameEntrance(Effect& e)
{
    const int32_t f = e.frame;
    if (f < 45) {
        Bilinear();
        DrawRotated(Trunc(f * 5.644444444444445 + 34), Trunc(433 - f * 0.7333333333333333),
                    3 - f * 0.044444444444444446, 0, e.image);
        Nearest();
    } else if (f < 60) {
        DrawRotated(288, 400, 1, 0, e.image);
    } else if (f < 110) {
        DrawRotated(288, Trunc(400 - e.scratch[kRise]), 1, 0, e.image);
        Rise(e);
    } else {
        return false;
    }
    return true;
}

void DrawFrameSettled(const Effect& e, double fadeAboveY)
{
    if (gPlayer.y < fadeAboveY)
        BlendAlpha(128);
    DrawRotated(288, 43, 1, 0, e.image);
    BlendOff();
}

void RunSpellFrame(Effect& e)
{
    if (!CardOn())
        DrawFrameExit(e);
    else if (!DrawFrameEntrance(e))
        DrawFrameSettled(e, kCardFadeY);
    e.AdvanceFrame();
}

// param: the end frame.
void RunReFrame(Effect& e)
{
    if (!DrawFrameEntrance(e)) {
        if (e.frame < EndFrame(e))
            DrawFrameSettled(e, kOutsideCardFadeY);
        else
            DrawFrameExit(e);
    }
    e.AdvanceFrame();
}

// --- the name --------------------------------------------------------------
// Measured in the default font as it stands at each run. The zoom of the
// first 20 frames sets that font and nothing puts it back, so from then on
// every measurement (this card's and anyone's later) uses it.

int32_t MeasureName(const char* text)
{
    return FntGetDefaultStringWidth(text, static_cast<int32_t>(std::strlen(text)), 0);
}

void DrawName(int32_t x, int32_t y, const char* text)
{
    DrawText(x, y, text, GfxColor(255, 255, 255), "SPECAFONT");
}

void DrawNameExit(Effect& e, const char* text, int32_t width)
{
    DrawName(Trunc(411 - width + e.scratch[kExitSlide]), 38, text);
    BlendOff();
    Slide(e);
}

constexpr const char* kZoomFace = "IPA Pゴシック";
constexpr int32_t kZoomType = 19;
constexpr int32_t kZoomThickness = 6;
constexpr int32_t kZoomFrames = 20;

int32_t ZoomSize(int32_t frame)
{
    return Trunc(45 - frame * 1.5);
}

// Zooms in the default font, shrinking from size 45 to 16.
void DrawNameZoom(const Effect& e, const char* text)
{
    const int32_t f = e.frame;
    FntSetDefaultFace(kZoomFace, -1);
    FntSetDefaultType(kZoomType);
    FntSetDefaultThickness(kZoomThickness);
    BlendAlpha(Trunc(f * 6.4 + 128));
    FntSetDefaultSize(ZoomSize(f));
    const int32_t width = MeasureName(text);
    FntDrawDefaultString(Trunc(376 - width + f * 1.5), 395, text, GfxColor(255, 255, 255), 0);
    BlendAlpha(255);
}

// As the frame's entrance, ending on the right edge at x 411.
bool DrawNameEntrance(Effect& e, const char* text, int32_t width)
{
    const int32_t f = e.frame;
    if (f < 20) {
        DrawNameZoom(e, text);
    } else if (f < 60) {
        DrawName(411 - width, 395, text);
    } else if (f < 110) {
        DrawName(411 - width, Trunc(395 - e.scratch[kRise]), text);
        Rise(e);
    } else {
        return false;
    }
    return true;
}

void DrawNameSettled(const char* text, int32_t width, double fadeAboveY)
{
    if (gPlayer.y < fadeAboveY)
        BlendAlpha(128);
    DrawName(411 - width, 38, text);
    BlendOff();
}

// Once settled it starts the bonus line under it, also while paused.
void RunSpellName(Effect& e)
{
    const char* text = gBoss.spellName ? gBoss.spellName : "";
    const int32_t width = MeasureName(text);
    if (!CardOn()) {
        DrawNameExit(e, text, width);
    } else if (!DrawNameEntrance(e, text, width)) {
        DrawNameSettled(text, width, kCardFadeY);
        if (e.scratch[kBonusSpawned] == 0) {
            gEffectManager.Spawn(0, 0, "SPELLBONUS", 0, 8, 0, 0);
            e.scratch[kBonusSpawned] = 1;
        }
    }
    e.AdvanceFrame();
}

// param: the end frame. No bonus line.
void RunReName(Effect& e)
{
    const char* text = kRevivalCardName;
    const int32_t width = MeasureName(text);
    if (!DrawNameEntrance(e, text, width)) {
        if (e.frame < EndFrame(e))
            DrawNameSettled(text, width, kOutsideCardFadeY);
        else
            DrawNameExit(e, text, width);
    }
    e.AdvanceFrame();
}

// Printable ASCII and every character of the card names, each once.
std::string NameCharacters()
{
    std::set<uint32_t> points;
    for (uint32_t c = 0x20; c < 0x7f; ++c)
        points.insert(c);
    auto add = [&points](const char* name) {
        Utf8Reader reader(name, -1);
        for (uint32_t cp; reader.Next(cp);)
            points.insert(cp);
    };
    add(kRevivalCardName);
    for (int32_t k = 0; k < kSpellCardCount; ++k)
        if (const SpellCard* card = SpellCardAt(k); card && card->name)
            add(card->name);
    std::string text;
    for (uint32_t cp : points)
        AppendUtf8(text, cp);
    return text;
}

}  // namespace

void PrepareSpellNameFonts()
{
    const std::string text = NameCharacters();
    for (int32_t f = 0; f < kZoomFrames; ++f)
        FntPrepareDefault(kZoomFace, kZoomType, kZoomThickness, ZoomSize(f), text.c_str());
    FntPrepareCreated();
}

void RegisterSpellCardEffects(EffectKindTable& table)
{
    table.Register("SPELLFRAME", RunSpellFrame);
    table.Register("SPELLNAME", RunSpellName);
    table.Register("REFRAME", RunReFrame);
    table.Register("RENAME", RunReName);
}
