// Stage 16's bomb charges: a charge shrinks onto its point and leaves a
// large bomb bullet, whose colour the integer given as image chooses. The
// charges of the attacks vanish when a card is declared, those of a card
// when it ends.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "stages/stage_effect_groups.h"
#include "services/sound_manager.h"

#include <string_view>

namespace {

struct BombColour {
    const char* imageKey;
    int32_t colour;
};
constexpr BombColour kBombColours[] = {{"KAKUR", 0}, {"KAKUY", 2}, {"KAKUB", 5}, {"KAKUG", 3}};

void DropBomb(const Effect& e, std::string_view behaviour)
{
    if (e.image < 0 || e.image > 3)
        return;
    const BombColour& c = kBombColours[e.image];
    gBulletManager.Spawn({.x = e.x, .y = e.y, .uncancellable = 1, .image = ImageByKey(c.imageKey),
                          .colour = c.colour, .additive = 1, .hitRadius = 70.0, .grazeRadius = 105.0,
                          .scaled = 1, .behaviour = behaviour, .param = 45, .killOffscreen = 0});
}

// param: the charge's frames. Ends with its bomb once they have passed.
void RunCharge(Effect& e, std::string_view behaviour, bool livesInCard)
{
    BlendAdd(192);
    DrawRotated(Trunc(e.x), Trunc(e.y), 1.5 - 1.5 / e.param * e.frame, 0.0, ImageByKey("CHARGE"));
    if (!PlayPaused())
        ++e.frame;
    if (e.frame >= e.param) {
        gSoundManager.PlayEffect("BAN", 1.0);
        DropBomb(e, behaviour);
        e.dead = true;
    }
    BlendOff();
    if ((gBoss.spellActive == 1) != livesInCard)
        e.dead = true;
}

void RunBombCharge(Effect& e)
{
    RunCharge(e, "BOMB", false);
}

void RunMiniBombCharge(Effect& e)
{
    RunCharge(e, "MINIBOMB", false);
}

void RunCardMiniBombCharge(Effect& e)
{
    RunCharge(e, "MINIBOMB", true);
}

}  // namespace

void RegisterStage16BombEffects(EffectKindTable& table)
{
    table.Register("PANDB", RunBombCharge);
    table.Register("PANDBMINI", RunMiniBombCharge);
    table.Register("PANDBMINIS", RunCardMiniBombCharge);
}
