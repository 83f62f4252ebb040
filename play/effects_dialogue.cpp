// The dialogue's effects: a speaker's name plate between two gears, and a
// picture shown for one dialogue line.
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/talk.h"

namespace {

constexpr int32_t kPlateFrames = 360;
constexpr int32_t kPlateRowHeight = 24;

// param: the plate's row in the sheet. Runs (and draws) only while the
// pause menu is closed; the game-over menu does not stop it.
void RunTalkName(Effect& e)
{
    if (gPauseMenu.paused != 0)
        return;
    BlendAlpha(PlateAlpha(e.frame));
    const int32_t y = Trunc(e.y);
    DrawRotated(Trunc(e.x + 30), y, 1, e.scratch[0] * 0.1, ImageByKey("TKGEARL"));
    DrawRotated(Trunc(e.x + 80), y, 1, -e.scratch[0] * 0.15, ImageByKey("TKGEARR"));
    DrawCell(Trunc(e.x), Trunc(e.y - 64 + e.scratch[0] * 0.5333333333333333), 0,
             Trunc(e.param * kPlateRowHeight), 192, kPlateRowHeight, ImageByKey("TKNAME"));
    BlendOff();
    ++e.frame;
    if (PlateMoving(e.frame))
        e.scratch[0] += 1;
    if (e.frame >= kPlateFrames || gTalk.active == 0)
        e.dead = true;
}

// image: a picture the dialogue loaded for this effect, which owns it and
// releases it once the dialogue has moved past line param.
void RunTalkBack(Effect& e)
{
    BlendAdd(255);
    GfxDrawImage(Trunc(e.x), Trunc(e.y), e.image, 1);
    BlendOff();
    if (gTalk.lineIndex != e.param) {
        GfxDeleteHandle(e.image, 0);
        e.dead = true;
    }
    e.AdvanceFrame();
}

}  // namespace

void RegisterDialogueEffects(EffectKindTable& table)
{
    table.Register("TALKNAME", RunTalkName);
    table.Register("TALKBACK", RunTalkBack);
}
