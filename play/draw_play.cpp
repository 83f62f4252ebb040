// The drawing pass of one play frame: the stage's background hooks, the
// effect layers, the drawers of the play objects, the boss display, the side
// panel and the menus, in one fixed order. Drawing moves the play on: the
// layers run their effects, the drawers step their animations, and the boss
// and the panel spawn effects with random draws. While a menu is up all is
// drawn and nothing moves.
#include "play/play_scene.h"

#include "play/stage_hooks.h"
#include "services/numeric.h"
#include "services/registries.h"

namespace {

// The two robot midbosses show no aura, ripple or circles, and their layers
// 5 and 12 do not run.
bool BossShowsAura()
{
    const int32_t sprite = gBoss.spriteHandle;
    return sprite != gImageRegistry.Get("MB1DOT") && sprite != gImageRegistry.Get("MB2DOT");
}

// The field darkens while a bomb runs.
void DrawBombVeil()
{
    if (gPlayer.bombing == 0)
        return;
    GfxSetBlendMode(KitBlendAlpha, 128);
    GfxDrawBox(32, 16, 416, 464, GfxColor(0, 0, 0), 1);
    GfxSetBlendMode(KitBlendNone, 0);
}

void DrawEnemies()
{
    RecordList<Enemy>& enemies = gEnemyManager.enemies;
    const int32_t n = gEnemyManager.enemyCount < enemies.Size() ? gEnemyManager.enemyCount : enemies.Size();
    for (int32_t i = 0; i < n; ++i)
        enemies[i].Draw();
}

// Steady while the player can be hit; half transparent during team 0's
// bomb; otherwise blinking five draws on, five off (the options stay).
void DrawPlayerAndOptions()
{
    Player& p = gPlayer;
    if (p.dying == 0 && p.invincible == 0 && p.bombing == 0) {
        p.Draw();
        p.DrawOptions();
    } else if (p.team == 0 && p.bombing != 0) {
        GfxSetBlendMode(KitBlendAlpha, 128);
        p.Draw();
        p.DrawOptions();
        GfxSetBlendMode(KitBlendNone, 0);
    } else {
        if (static_cast<uint32_t>(p.blinkCounter) % 10 < 5)
            p.Draw();
        if (!PlayPaused())
            WrapIncrement(p.blinkCounter);
        p.DrawOptions();
    }
}

// Behind everything else of the boss: the glow, the ripple, the circles and
// the aura's layers (none of them for the robot midbosses); then the sprite.
void DrawBossBody()
{
    if (gBoss.present == 0)
        return;
    if (BossShowsAura()) {
        gBoss.DrawAuraGlow();
        gStageState.DrawRipple();
        if (gBoss.hidden == 0 && gTalk.active == 0) {
            gBoss.DrawMagicCircle();
            gBoss.DrawLifeCircle();
            gBoss.EmitAura();
        }
        gEffectManager.RunLayer(5);
        gEffectManager.RunLayer(12);
    }
    gBoss.DrawSprite();
    gBoss.DrawCharge();
}

// The boss's figures are hidden during dialogue.
void DrawBossFigures()
{
    if (gBoss.present == 0 || gBoss.hidden != 0 || gTalk.active != 0)
        return;
    gBoss.DrawName();
    gBoss.DrawSpellStars();
    gBoss.DrawLifeGauge();
    gBoss.DrawTimer();
}

// The endings of the last two stages black out all but the dialogue.
void DrawEndingBlackout()
{
    if (gStageState.InEnding())
        GfxDrawBox(0, 0, KitScreenWidth, KitScreenHeight, GfxColor(0, 0, 0), 1);
}

// The pause menu hides the dialogue; the game-over menu does not.
void DrawDialogue()
{
    if (gTalk.active == 0 || gPauseMenu.paused != 0)
        return;
    gEffectManager.RunLayer(11);
    gTalk.Draw();
}

}  // namespace

void DrawPlayScreen()
{
    gStageState.DrawBackground();
    if (gBoss.present != 0 && gBoss.spellActive != 0)
        gBoss.DrawSpellBackground();
    DrawBombVeil();
    gEffectManager.RunLayer(6);
    gEffectManager.RunLayer(1);
    DrawBossBody();
    gEffectManager.RunLayer(3);
    DrawEnemies();
    if (gPlayer.bombing != 0)
        gPlayer.DrawBomb();
    DrawPlayerAndOptions();
    gPlayerShotManager.Draw();
    gEffectManager.RunLayer(0);
    gItemManager.Draw();
    gEffectManager.RunLayer(2);
    gBulletManager.DrawLasers();
    gBulletManager.DrawBullets();
    if (gPlayer.focused != 0)
        gPlayer.DrawHitbox();
    gEffectManager.RunLayer(7);
    if (gGameStatus.connectActive != 0)
        gGameStatus.DrawConnectScore();
    gEffectManager.RunLayer(8);
    DrawBossFigures();
    if (PlayPaused())
        gPauseMenu.Draw();
    gGameStatus.DrawSidePanel();
    gItemManager.DrawMarkers();
    if (gBoss.present != 0 && gBoss.hidden == 0)
        gBoss.DrawMarker();
    DrawEndingBlackout();
    DrawDialogue();
    gEffectManager.RunLayer(9);
}
