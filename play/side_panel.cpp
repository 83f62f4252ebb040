// The side panel: the frame around the play field and, on the right, the
// run's figures, each row with its caption, its value and a tinted line
// under it. During a boss fight the panel also shows the connect bonus
// carried into the fight, with sparkles while there is one.
#include "play/game_status.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/draw_number.h"
#include "play/effect_draw.h"
#include "play/stage_state.h"
#include "services/rng.h"

namespace {

constexpr int32_t kLineX = 416;
constexpr int32_t kDigitWidth = 10;
constexpr int32_t kDigitSpacing = 1;
constexpr int32_t kIconX = 480;
constexpr int32_t kIconHeight = 15;
constexpr int32_t kLifeCell = 15;
constexpr int32_t kBombCell = 16;
constexpr int32_t kSparkles = 4;
constexpr int32_t kSparkleSpread = 185;
constexpr int32_t kSparkleLayer = 4;
constexpr int32_t kPanelFrameWrap = 200000000;

struct Rgb {
    int32_t r, g, b;
    uint32_t Colour() const { return GfxColor(r, g, b); }
};

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kLavender{192, 192, 255};

// The panel's fonts, looked up once a frame.
struct PanelFonts {
    int32_t frame = FontByKey("FRAMEFONT");
    int32_t score = FontByKey("SCOREFONT");
};

void Text(int32_t x, int32_t y, const char* text, const Rgb& colour, int32_t font, uint32_t edge = 0)
{
    FntDrawString(x, y, text, colour.Colour(), font, edge);
}

// The line under a row, under its tint; full brightness after it.
void Separator(const GameStatus& g, int32_t y, const Rgb& tint)
{
    GfxSetBright(tint.r, tint.g, tint.b);
    GfxDrawImage(kLineX, y, g.lineImage, 1);
    GfxSetBright(255, 255, 255);
}

void DrawLap(const GameStatus& g, const PanelFonts& fonts)
{
    if (gStageState.overdrive != 0) {
        Text(475, 15, "OVERDRIVE", Rgb{255, 0, 0}, fonts.score, kWhite.Colour());
    } else {
        Text(430, 15, "LAP :", kYellow, fonts.frame);
        Text(500, 15, gStageState.lapTwo == 1 ? "2" : "1", kYellow, fonts.score);
    }
    Separator(g, 30, kYellow);
}

// The score line stays at the full brightness the line above left.
void DrawScores(const GameStatus& g, const PanelFonts& fonts)
{
    Text(430, 45, "最高点", kGrey, fonts.frame);
    DrawNumber64(625, 45, kGrey.Colour(), fonts.score, kDigitWidth, static_cast<uint64_t>(g.hiScore),
                 kDigitSpacing);
    Separator(g, 60, kGrey);
    Text(430, 75, "獲得点", kWhite, fonts.frame);
    DrawNumber64(625, 75, kWhite.Colour(), fonts.score, kDigitWidth, static_cast<uint64_t>(g.score),
                 kDigitSpacing);
    GfxDrawImage(kLineX, 90, g.lineImage, 1);
}

// The icon strips: each pass draws the strip one cell longer over the last,
// so n icons take n draws. Lives show one icon fewer than they count.
void DrawStock(const GameStatus& g, const PanelFonts& fonts)
{
    Text(430, 105, "残機", kMagenta, fonts.frame);
    for (int32_t k = 1; k < g.lives; ++k)
        GfxDrawImagePart(kIconX, 105, 0, 0, kLifeCell * k, kIconHeight, g.lifeIcon, 1, 0);
    Separator(g, 120, kMagenta);
    Text(430, 135, "ボム", kGreen, fonts.frame);
    for (int32_t k = 1; k <= g.bombs; ++k)
        GfxDrawImagePart(kIconX, 135, 1, 0, kBombCell * k, kIconHeight, g.bombIcon, 1, 0);
    Separator(g, 150, kGreen);
}

void DrawCounts(const GameStatus& g, const PanelFonts& fonts)
{
    GfxDrawImage(430, 165, g.pointIcon, 1);
    Text(450, 165, "最大得点", kBlue, fonts.frame);
    FntDrawFormat(540, 165, kBlue.Colour(), fonts.score, "%d", g.pointValue);
    Separator(g, 180, kBlue);
    Text(450, 195, "グレイズ", kGrey, fonts.frame);
    DrawNumber(580, 195, kGrey.Colour(), fonts.score, kDigitWidth, g.graze, kDigitSpacing);
    Separator(g, 210, kGrey);
    Text(450, 225, "弾数", kLavender, fonts.frame);
    DrawNumber(580, 225, kLavender.Colour(), fonts.score, kDigitWidth, gBulletManager.bulletCount, kDigitSpacing);
    Separator(g, 240, kLavender);
}

// Sparkles come every other frame while the carried bonus is not 0; they
// are spawned after layer 4 has run, so they first run in the next frame.
void DrawCarriedBonus(GameStatus& g, const PanelFonts& fonts)
{
    if (gBoss.present != 1 || gBoss.defeated != 0)
        return;
    Text(440, 285, "コネクトスコアボーナス", kWhite, FontByKey("SPECAFONT"));
    const bool paused = PlayPaused();
    if (!paused && g.panelFrame % 2 == 0 && gBoss.connectBonus != 0) {
        const int32_t light = ImageByKey("LIGHT");
        for (int32_t i = 0; i < kSparkles; ++i) {
            const int32_t dx = RngNextInt(kSparkleSpread);
            gEffectManager.Spawn(440 + dx, 330, "CLIGHTF", light, kSparkleLayer, 0.0, 0);
        }
    }
    DrawNumber64(585, 315, kWhite.Colour(), fonts.score, kDigitWidth, gBoss.connectBonus, kDigitSpacing);
    if (paused)
        return;
    ++g.panelFrame;
    if (g.panelFrame > kPanelFrameWrap)
        g.panelFrame = 0;
}

}  // namespace

void GameStatus::DrawSidePanel()
{
    const PanelFonts fonts;
    GfxDrawImage(0, 0, frameImage, 1);
    gEffectManager.RunLayer(4);
    DrawLap(*this, fonts);
    DrawScores(*this, fonts);
    DrawStock(*this, fonts);
    DrawCounts(*this, fonts);
    DrawCarriedBonus(*this, fonts);
}
