// The captions of a stage: the flashing item-collection line, the title of
// the music sliding in, and the stage-clear tally.
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/game_status.h"

#include <cstdint>

namespace {

// The titles of music tracks 1..24 (param).
constexpr const char* kMusicTitles[] = {
    "BGM. Luminescence", "BGM. Fluorite",       "BGM. Asymptote",  "BGM. Buoyancy",
    "BGM. Osmosis",      "BGM. Anthocyan",      "BGM. Gradient",   "BGM. Probability",
    "BGM. Thrust",       "BGM. Acrylonitrile",  "BGM. Recursion",  "BGM. Selene",
    "BGM. Basis",        "BGM. System",         "BGM. Formula",    "BGM. Dissipation",
    "BGM. Optics",       "BGM. Alloy",          "BGM. Frequency",  "BGM. Contrapositive",
    "BGM. Topology",     "BGM. Perturbation",   "BGM. Space",      "BGM. Force",
};
constexpr int32_t kMusicTitleCount = sizeof kMusicTitles / sizeof kMusicTitles[0];

// Reddened in frames 11..20, 31..40, ..., 131..140.
bool ItemLineFlashes(int32_t frame)
{
    return frame >= 11 && frame <= 140 && (frame - 1) % 20 >= 10;
}

// Lives 150 frames; the death test comes before the count.
void RunItemLine(Effect& e)
{
    BlendAdd(255);
    if (ItemLineFlashes(e.frame))
        GfxSetBright(255, 128, 128);
    GfxDrawImage(32, 150, e.image, 1);
    BrightFull();
    BlendOff();
    if (e.frame == 150)
        e.dead = true;
    e.AdvanceFrame();
}

const char* MusicTitle(double param)
{
    const int32_t index = Trunc(param);
    return index >= 1 && index <= kMusicTitleCount ? kMusicTitles[index - 1] : nullptr;
}

// Slides left 2.9 pixels a frame for 60 frames, stays, and from frame 241
// sinks a quarter pixel a frame; an index without a title draws nothing.
void RunMusicTitle(Effect& e)
{
    if (const char* title = MusicTitle(e.param))
        DrawText(Trunc(416 - e.scratch[0] * 2.9), Trunc(e.scratch[1] * 0.25 + 451), title,
                 GfxColor(255, 255, 255), "BGMFONT");
    if (!PlayPaused()) {
        if (e.frame < 60)
            e.scratch[0] += 1;
        if (e.frame >= 241 && e.frame < 301)
            e.scratch[1] += 1;
    }
    e.AdvanceFrame(300);
}

// The value as 32-bit arithmetic would leave it (wrapped, not undefined).
int32_t Wrap32(int64_t v)
{
    return static_cast<int32_t>(v);
}

// param: the bombs left. The figures are the clear bonus's two terms.
void RunStageClear(Effect& e)
{
    BlendAlpha(e.frame >= 30 ? 255 : Trunc(e.frame * 8.5));
    DrawText(124, 120, "STAGE CLEAR", GfxColor(255, 128, 128), "CSSFONT", GfxColor(0, 0, 0));
    const uint32_t white = GfxColor(255, 255, 255);
    DrawText(54, 170, "LIFE×10000000", white, "TITLEFONT2");
    DrawText(54, 200, "BOMB×1000000", white, "TITLEFONT2");
    const int32_t font = FontByKey("TITLEFONT2");
    const int64_t lives = gGameStatus.lives;
    const int64_t bombs = Trunc(e.param);
    FntDrawFormat(241, 170, white, font, " = %d", Wrap32(lives * 10000000 - 10000000));
    FntDrawFormat(241, 200, white, font, " = %d", Wrap32(bombs * 1000000));
    BlendOff();
    e.AdvanceFrame(181);
}

}  // namespace

void RegisterCaptionEffects(EffectKindTable& table)
{
    table.Register("ITEMLINE", RunItemLine);
    table.Register("BGMNAME", RunMusicTitle);
    table.Register("STAGECLEAR", RunStageClear);
}
