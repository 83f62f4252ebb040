// The result screen: the teams' total scores on page 0, the spell-card
// history of normal play per team and lap on pages 1..4, and the play count
// and play time under every page. It shows the copies the title's RESULT
// entry read.
#include "services/front_end.h"

#include "frontend/area_texts.h"
#include "frontend/result_cards.h"
#include "platform/kit.h"
#include "play/draw_number.h"
#include "services/game.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kLastPage = 4;
constexpr int32_t kCardsPerPage = 10;
constexpr int32_t kFramesPerHour = 216000;
constexpr int32_t kFramesPerMinute = 3600;
constexpr int32_t kFramesPerSecond = 60;
constexpr const char* kUnknownCardName = "？？？？？？？？？？？？？？？？？？？？？";

uint32_t CardColour(int32_t captures, int32_t attempts)
{
    if (captures > 0)
        return GfxColor(128, 255, 255);
    if (attempts > 0)
        return GfxColor(255, 255, 255);
    return GfxColor(128, 128, 128);
}

// The marks of the two selectors: left and right of the team, above and
// below the lap.
void DrawSelectorArrows(int32_t arrow)
{
    GfxDrawImageRotated(30, 107, 1.0, 3.1415927410125732, arrow, 1, 0);
    GfxDrawImageRotated(165, 107, 1.0, 0.0, arrow, 1, 0);
    GfxDrawImageRotated(320, 80, 1.0, 4.71238899230957, arrow, 1, 0);
    GfxDrawImageRotated(320, 135, 1.0, 1.5707963705062866, arrow, 1, 0);
}

}  // namespace

// On page 0 a move ends the frame without acting; a decide is refused only
// by the repeat lock and sets no lock.
void FrontEnd::UpdateResult()
{
    const bool lapMove = MovePressed(InputAction::Up, MenuRepeat::FirstFrame) ||
                         MovePressed(InputAction::Down, MenuRepeat::FirstFrame);
    const bool teamMove = !lapMove && (MovePressed(InputAction::Left, MenuRepeat::FirstFrame) ||
                                       MovePressed(InputAction::Right, MenuRepeat::FirstFrame));
    if (lapMove || teamMove) {
        if (subState == 0)
            return;
        gSoundManager.PlayEffect("SELECT", 1.0);
        repeatLock = 1;
        int32_t& selector = lapMove ? cursor : subCursor;
        selector = selector == 0 ? 1 : 0;
    } else if (repeatLock == 0 && gInputState.GetHeldFrames(InputAction::Shot) == 1) {
        gSoundManager.PlayEffect("DECIDE", 1.0);
        subState = subState >= kLastPage ? 0 : subState + 1;
    } else if (CancelPressed()) {
        AcceptWith("CANCEL");
        ReturnToTitle(TitleMenuResult);
        subCursor = 0;
        subState = 0;
    }
}

void FrontEnd::DrawResult()
{
    DrawHeading("RESULT", "アーカイブ");
    if (subState == 0)
        DrawResultTotals();
    else
        DrawResultCards();
    DrawResultFooter();
}

void FrontEnd::DrawResultTotals()
{
    const int32_t font = gGame.fonts.Get("TITLEFONT2");
    const uint32_t white = GfxColor(255, 255, 255);
    const uint32_t black = GfxColor(0, 0, 0);
    FntDrawString(50, 100, TeamTotalLabel(0), white, font, black);
    DrawNumber64(400, 140, white, font, 10, static_cast<uint64_t>(teamTotals[0]), 4);
    FntDrawString(50, 180, TeamTotalLabel(1), white, font, black);
    DrawNumber64(400, 230, white, font, 10, static_cast<uint64_t>(teamTotals[1]), 4);
    FntDrawString(50, 270, "両チームのトータルスコア", white, font, black);
    DrawNumber64(400, 310, white, font, 10, static_cast<uint64_t>(bothTeamsTotal), 4);
}

// Ten cards a page of the chosen team's list on the chosen lap.
void FrontEnd::DrawResultCards()
{
    const int32_t font = gGame.fonts.Get("RESULTFONT");
    const uint32_t white = GfxColor(255, 255, 255);
    FntDrawString(283, 100, cursor == 0 ? "LAP　1" : "LAP　2", white, font, 0);
    FntDrawString(50, 100, TeamPilotNames(subCursor), white, font, 0);
    const int32_t rowFont = gGame.fonts.Get("SPECAFONT");
    const std::vector<ResultCard> cards = ResultCardList(subCursor, cursor);
    for (int32_t i = 0; i < kCardsPerPage; ++i) {
        const size_t entry = static_cast<size_t>(kCardsPerPage * (subState - 1) + i);
        if (entry >= cards.size())
            continue;
        const ResultCard& card = cards[entry];
        const int32_t captures = spellCaptures[card.index];
        const int32_t attempts = spellAttempts[card.index];
        const uint32_t colour = CardColour(captures, attempts);
        const int32_t y = 150 + 20 * i;
        FntDrawFormat(50, y, colour, rowFont, "No.%d", card.number);
        FntDrawString(120, y, attempts > 0 ? card.name.c_str() : kUnknownCardName, colour, rowFont, 0);
        FntDrawFormat(500, y, colour, rowFont, "%d", captures);
        FntDrawString(530, y, "/", colour, rowFont, 0);
        FntDrawFormat(545, y, colour, rowFont, "%d", attempts);
    }
    DrawSelectorArrows(arrowImage);
}

// Hours, minutes and seconds of the play time, without leading zeros.
void FrontEnd::DrawResultFooter()
{
    const int32_t font = gGame.fonts.Get("RESULTFONT");
    const uint32_t white = GfxColor(255, 255, 255);
    FntDrawFormat(220, 380, white, font, "総プレイ回数　%d", playCount);
    FntDrawFormat(220, 400, white, font, "プレイ時間　%d:%d:%d", playTimeFrames / kFramesPerHour,
                  playTimeFrames / kFramesPerMinute % 60, playTimeFrames / kFramesPerSecond % 60);
    FntDrawString(140, 430, "決定ボタン:スコア/スペルカード切り替え", white, font, 0);
}
