// The pilots of the team under the cursor, shown while the team is chosen.
#include "play/effect_draw.h"
#include "play/screen_effect_kinds.h"
#include "services/front_end.h"

namespace {

struct TeamPicture {
    const char* first;
    int32_t firstX;
    const char* second;
    int32_t secondX;
};

constexpr TeamPicture kTeams[2] = {
    {"TORBPIC", 110, "KESUPIC", 240},
    {"TAMSUPIC", 80, "TOVINPIC", 210},
};

constexpr double kPortraitScale = 0.75;

}  // namespace

// state[0], state[1]: the titles of team 0 and team 1, released when team
// selection is left.
void RunTeamPortraits(ScreenEffect& e)
{
    if (e.frame == 0) {
        e.state[0] = GfxLoadImage("GAMEDATA/img/system/title/PlayerY.png", 0);
        e.state[1] = GfxLoadImage("GAMEDATA/img/system/title/PlayerK.png", 0);
    }
    const int32_t team = gFrontEnd.cursor == 0 ? 0 : 1;
    const TeamPicture& t = kTeams[team];
    Bilinear();
    DrawRotated(t.firstX, 240, kPortraitScale, 0, ImageByKey(t.first));
    DrawRotated(t.secondX, 290, kPortraitScale, 0, ImageByKey(t.second));
    GfxDrawImage(220, 50, Trunc(e.state[team]), 1);
    Nearest();
    ++e.frame;
    if (gFrontEnd.screen != FrontEndScreenPlayerSelect) {
        GfxDeleteHandle(Trunc(e.state[0]), 0);
        GfxDeleteHandle(Trunc(e.state[1]), 0);
        e.finished = 1;
    }
}
