// The resource loader of the Load scene: every font, image and sound effect
// of the catalogue into the registries, and the images that their drawers
// keep themselves; the fonts are opened with the glyphs play shows.
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/spell_name_fonts.h"
#include "play/talk.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/resource_catalogue.h"
#include "services/sound_manager.h"

namespace {

void StoreDirectImages(const DirectImages& d)
{
    gFrontEnd.logoImageA = d.frontEnd.logoImageA;
    gFrontEnd.logoImageB = d.frontEnd.logoImageB;
    gFrontEnd.backgroundImage = d.frontEnd.backgroundImage;
    gFrontEnd.titleLogoImage = d.frontEnd.titleLogoImage;
    gFrontEnd.arrowImage = d.frontEnd.arrowImage;
    gFrontEnd.panelImage = d.frontEnd.panelImage;
    gFrontEnd.cursorImage = d.frontEnd.cursorImage;
    gFrontEnd.clearMarkImage = d.frontEnd.clearMarkImage;
    gPlayer.hitboxImage[0] = d.player.hitboxImage[0];
    gPlayer.hitboxImage[1] = d.player.hitboxImage[1];
    gGameStatus.frameImage = d.gameStatus.frameImage;
    gGameStatus.bombIcon = d.gameStatus.bombIcon;
    gGameStatus.lifeIcon = d.gameStatus.lifeIcon;
    gGameStatus.pointIcon = d.gameStatus.pointIcon;
    gGameStatus.lineImage = d.gameStatus.lineImage;
    gPauseMenu.gearImage = d.pauseMenu.gearImage;
    gTalk.balloonImage = d.talk.balloonImage;
}

}  // namespace

void Game::LoadResources()
{
    DirectImages direct;
    LoadResourceCatalogue(
        gImageRegistry, fonts,
        [](const char* key, const char* path) { gSoundManager.LoadEffect(key, path); }, direct);
    StoreDirectImages(direct);
    PrepareSpellNameFonts();
}
