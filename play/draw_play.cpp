// The drawing pass of one play frame: the stage's background hooks and the
// effect layers at their places in the draw order. The drawers of the play
// objects, the boss display, the side panel and the menus join it as they
// are written.
#include "play/play_scene.h"

#include "play/stage_hooks.h"
#include "shell/registries.h"

namespace {

// The two robot midbosses show no aura, ripple or circles, and their layers
// 5 and 12 do not run.
bool BossShowsAura()
{
    const int32_t sprite = gBoss.spriteHandle;
    return sprite != gImageRegistry.Get("MB1DOT") && sprite != gImageRegistry.Get("MB2DOT");
}

void DrawBossBlock()
{
    if (gBoss.present == 0 || !BossShowsAura())
        return;
    gEffectManager.RunLayer(5);
    gEffectManager.RunLayer(12);
}

}  // namespace

void DrawPlayScreen()
{
    gStageState.DrawBackground();
    if (gBoss.present != 0 && gBoss.spellActive != 0)
        gBoss.DrawSpellBackground();
    gEffectManager.RunLayer(6);
    gEffectManager.RunLayer(1);
    DrawBossBlock();
    gEffectManager.RunLayer(3);
    gEffectManager.RunLayer(0);
    gItemManager.Draw();
    gEffectManager.RunLayer(2);
    gBulletManager.DrawLasers();
    gBulletManager.DrawBullets();
    gEffectManager.RunLayer(7);
    gEffectManager.RunLayer(8);
    gEffectManager.RunLayer(4);  // inside the side panel
    gItemManager.DrawMarkers();
    if (gTalk.active != 0 && gPauseMenu.paused == 0)
        gEffectManager.RunLayer(11);
    gEffectManager.RunLayer(9);
}
