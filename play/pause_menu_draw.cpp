// The pause and game-over menu drawn over the frozen play field: a blue
// backdrop, the swaying gear and the entries or the yes/no question.
#include "platform/kit.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "services/game.h"

#include <cmath>

namespace {

constexpr double kDegree = 0.01745329238474369;
constexpr int32_t kGearFrameLimit = 200000000;

struct MenuText {
    const char* text;
    int32_t y;
};

constexpr MenuText kPauseEntries[] = {{"一時停止を解除する", 260}, {"タイトルへ戻る", 300}, {"最初からやり直す", 340}};
constexpr MenuText kGameOverEntries[] = {{"タイトルへ戻る", 260}, {"最初からやり直す", 300}};
constexpr MenuText kAnswers[] = {{"はい", 380}, {"いいえ", 420}};

uint32_t White()
{
    return GfxColor(255, 255, 255);
}

void DrawText(int32_t x, int32_t y, const char* text, uint32_t colour)
{
    FntDrawString(x, y, text, colour, gGame.fonts.Get("PAUSEFONT"), GfxColor(0, 0, 0));
}

// The highlighted entry is white, the others grey.
template <size_t N>
void DrawChoices(const MenuText (&choices)[N], int32_t cursor)
{
    for (size_t i = 0; i < N; ++i)
        DrawText(100, choices[i].y, choices[i].text,
                 static_cast<int32_t>(i) == cursor ? White() : GfxColor(128, 128, 128));
}

// The pause menu's heading, or the game over's (none in spell practice).
void DrawHeading(const PauseMenu& m, int32_t y)
{
    if (m.gameOver == 0)
        DrawText(50, y, "一時停止", White());
    else if (gGameStatus.practice == 0)
        DrawText(50, y, "満身創痍", White());
}

void DrawGear(const PauseMenu& m)
{
    const double angle = std::sin(m.gearFrame * 2.5 * kDegree) * 0.1 + 0.0;
    GfxSetFilterMode(KitFilterBilinear);
    GfxDrawImageRotated(100, 300, 1.0, angle, m.gearImage, 1, 0);
    GfxSetFilterMode(KitFilterNearest);
}

void DrawTexts(const PauseMenu& m)
{
    if (m.confirmStep == 0) {
        DrawHeading(m, 210);
        if (m.gameOver == 0)
            DrawChoices(kPauseEntries, m.cursor);
        else
            DrawChoices(kGameOverEntries, m.cursor);
        return;
    }
    DrawHeading(m, 250);
    DrawText(100, 300, "本当に良いですか？", White());
    DrawChoices(kAnswers, m.cursor);
}

}  // namespace

void PauseMenu::Draw()
{
    GfxSetBlendMode(KitBlendAlpha, fade * 8);
    GfxDrawBox(27, 13, 419, 465, GfxColor(0, 128, 255), 1);
    GfxSetBlendMode(KitBlendNone, 0);
    if (closing == 0) {
        DrawGear(*this);
        DrawTexts(*this);
    }
    if (++gearFrame > kGearFrameLimit)
        gearFrame = 0;
}
