// The screen heading every menu screen draws.
#include "services/front_end.h"

#include "platform/kit.h"
#include "services/game.h"

// The English title is drawn grey with a white edge at the corner, and the Japanese one white with
// a grey edge 50 pixels lower, each in its own font.
void FrontEnd::DrawHeading(const char* english, const char* japanese)
{
    FntDrawString(0, 0, english, GfxColor(155, 155, 155), gGame.fonts.Get("TITLELLOGO"),
                  GfxColor(255, 255, 255));
    FntDrawString(10, 50, japanese, GfxColor(255, 255, 255), gGame.fonts.Get("TITLELLOGOJ"),
                  GfxColor(155, 155, 155));
}

