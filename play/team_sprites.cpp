// The sprites of the chosen team.
#include "platform/kit.h"
#include "play/player.h"
#include "services/game.h"
#include "services/registries.h"

namespace {

constexpr int32_t kOptionCell = 16;
constexpr int32_t kComboCell = 75;

// Team 0's option and bomb cells are cut anew at every start; the cells of
// the last start are released first.
void CutTeamZeroCells()
{
    for (int32_t i = 0; i < 2; ++i) {
        GfxDeleteHandle(gPlayer.optionImage[i], 0);
        GfxDeleteHandle(gPlayer.comboImage[i], 0);
    }
    const int32_t options = gImageRegistry.Get("OPTIONPRC");
    gPlayer.optionImage[0] = GfxDeriveImage(0, 0, kOptionCell, kOptionCell, options);
    gPlayer.optionImage[1] = GfxDeriveImage(0, kOptionCell, kOptionCell, kOptionCell, options);
    const int32_t combo = gImageRegistry.Get("KESUTORBDP");
    gPlayer.comboImage[0] = GfxDeriveImage(kComboCell, 0, kComboCell, kComboCell, combo);
    gPlayer.comboImage[1] = GfxDeriveImage(0, 0, kComboCell, kComboCell, combo);
}

}  // namespace

void Game::SetupTeamSprites()
{
    if (gPlayer.team != 0) {
        gPlayer.pilotImage = gImageRegistry.Get("TAMSUDP");
        gPlayer.partnerImage = gImageRegistry.Get("TOVINDP");
        return;
    }
    gPlayer.pilotImage = gImageRegistry.Get("TORBDP");
    gPlayer.partnerImage = gImageRegistry.Get("KESUDP");
    CutTeamZeroCells();
}
