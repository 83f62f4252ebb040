// The team choice. The pictures of the two teams come from the CharP screen
// effect, which follows the cursor.
#include "services/front_end.h"

#include "platform/kit.h"
#include "play/player.h"
#include "services/game.h"

void FrontEnd::UpdatePlayerSelect()
{
    if (TakeMove(InputAction::Right, MenuRepeat::FirstFrame) ||
        TakeMove(InputAction::Left, MenuRepeat::FirstFrame)) {
        cursor = cursor == 0 ? 1 : 0;
    } else if (DecidePressed()) {
        AcceptWith("DECIDE");
        const double* s = kPlayerSpeeds;
        gPlayer.SetSpeeds(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
        gPlayer.SetTeam(cursor);
        frameCounter = 0;
        screen = FrontEndScreenStageSelect;
        cursor = 0;
    } else if (CancelPressed()) {
        // Back to the title through the wait that closes the doors again.
        AcceptWith("CANCEL");
        frameCounter = 1;
        screen = FrontEndScreenTitle;
        gameStartPending = 1;
        returnPending = 1;
        cursor = 0;
    }
}

void FrontEnd::DrawPlayerSelect()
{
    DrawHeading("PLAYER SELECT", "搭乗者選択");
    GfxDrawImageStretched(344, 320, 570, 410, panelImage, 1);
    const int32_t font = gGame.fonts.Get("TITLEFONT2");
    FntDrawString(350, 340, "自機によって選べる", GfxColor(255, 255, 255), font, GfxColor(255, 0, 0));
    FntDrawString(350, 370, "ステージが変わります", GfxColor(255, 255, 255), font, GfxColor(255, 0, 0));
}
