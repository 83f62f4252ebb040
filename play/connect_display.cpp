// The connect display over the play field while the connect bonus runs: its
// time left and the bonus so far, glowing.
#include "play/game_status.h"

#include "play/draw_number.h"
#include "play/effect_draw.h"

namespace {

constexpr int32_t kDigitWidth = 24;
constexpr int32_t kDigitSpacing = -5;  // the wide figures overlap

}  // namespace

void GameStatus::DrawConnectScore()
{
    const uint32_t white = GfxColor(255, 255, 255);
    const int32_t font = FontByKey("CSSFONT");
    BlendAdd(112);
    FntDrawFormat(99, 90, white, FontByKey("CSTFONT"), "TIMELIMIT : %ld", static_cast<long>(connectTimer / 60));
    FntDrawString(114, 140, "CONNECTSCORE", white, font, 0);
    DrawNumber64(320, 170, white, font, kDigitWidth, static_cast<uint64_t>(connectBonus), kDigitSpacing);
    BlendOff();
}
