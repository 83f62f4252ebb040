// Stage 16's spell background: a still picture, drifting tiles and two
// turning overlays, the second one added.
#include "stages/stage16/stage16.h"

#include "platform/kit.h"
#include "play/play_field.h"
#include "services/numeric.h"

namespace {

constexpr const char* kSpellBackPaths[] = {
    "GAMEDATA/img/back/spell/back16-1.png", "GAMEDATA/img/back/spell/back16-2.png",
    "GAMEDATA/img/back/spell/back16-3.png", "GAMEDATA/img/back/spell/back16-4.png"};
constexpr double kTileSize = 512.0;
constexpr double kDrift = 0.75;
constexpr double kTurn = 0.0125;  // radians per frame; it never wraps

// Draws four copies of the tile image on a 2-by-2 grid. The x origins are 0 and 512 minus the
// scroll, and the y origins are 0 and -512 plus it. With scroll 100 the tiles sit at x -100 and
// 412 and y 100 and -412, so the grid slides left and down.
void DrawTiles(const Boss& boss)
{
    const double s = boss.spellBackScroll;
    for (double x0 : {0.0, kTileSize}) {
        for (double y0 : {0.0, -kTileSize})
            GfxDrawImage(ToInt32(x0 - s), ToInt32(y0 + s), boss.spellBackImages[1], 1);
    }
}

}  // namespace

void Stage16DrawSpellBackground(Boss& boss)
{
    if (boss.kind != "BOSS")
        return;
    DrawSpellPicture(boss, kSpellBackPaths, 4, 0);
    DrawTiles(boss);
    // This overlay turns against the angle at full rate; the additive one below turns with it at
    // half rate.
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, 1.0, -boss.spellBackAngle, boss.spellBackImages[2], 1, 0);
    GfxSetBlendMode(KitBlendAdd, 255);
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, 1.0, boss.spellBackAngle * 0.5, boss.spellBackImages[3], 1, 0);
    // Blending is reset so that later drawing is not added.
    GfxSetBlendMode(KitBlendNone, 0);
    // Both counters advance after drawing, so each frame shows the previous frame's values.
    AdvanceUnlessPaused(boss.spellBackScroll, kDrift, kTileSize);
    AdvanceUnlessPaused(boss.spellBackAngle, kTurn, kNeverWraps);
}
