// The spell-practice screen: the choices of the current level and the
// history panel of the chosen row, whose lines also decide which game modes
// the next frame's decide accepts.
#include "services/front_end.h"

#include "frontend/area_texts.h"
#include "frontend/spell_practice.h"
#include "platform/kit.h"
#include "play/draw_number.h"
#include "play/screen_effects.h"
#include "play/spell_cards.h"
#include "services/game.h"
#include "services/registries.h"
#include "services/save_file.h"

#include <cstdio>
#include <string>

namespace {

// Indexed by area, which is the cursor: the list shows every entry, and once an area is chosen its
// name becomes the heading.
constexpr const char* kAreaNames[kAreaCount] = {"AREA01", "AREA02", "AREA03", "AREA04",
                                                "AREA05", "AREA06", "AREA07", "FINAL AREA"};
// The first index is the team, 0 or 1 as DrawSpellPractice derives it from subCursor. The second
// index picks the picture drawn on the left (0) or on the right (1).
constexpr const char* kPilotPictures[2][2] = {{"TORBPIC", "KESUPIC"}, {"TAMSUPIC", "TOVINPIC"}};
// Shown both when SpellCardAt finds no card and when a card's name is still locked.
constexpr const char* kUnknownName = "？？？？？？？？？？？？？？？？？？？？？";
constexpr const char* kOverdriveOffered = "オーバードライブモード挑戦可能！";
// Indexed by mode, as are kPanelY and kCaptionY. Entry 2 is reached only when the chosen row is
// the stage's OVERDRIVE row.
constexpr const char* kModeCaptions[3] = {"LAP 1", "LAP 2", "OVERDRIVE"};
constexpr int32_t kPanelX = 240;
constexpr int32_t kPanelY[3] = {170, 215, 260};
constexpr int32_t kCaptionX = 260;
constexpr int32_t kCaptionY[3] = {190, 235, 280};
constexpr int32_t kEntryFadeFrames = 30;

// Colours of a panel line by state: captured and current, captured, current,
// neither.
constexpr uint8_t kCardColours[4][3] = {{128, 255, 255}, {64, 128, 128}, {255, 255, 255}, {128, 128, 128}};
// Same state order as kCardColours, but used for the HISTORY count line under each card.
constexpr uint8_t kHistoryColours[4][3] = {{128, 255, 255}, {96, 192, 192}, {192, 192, 192}, {128, 128, 128}};

uint32_t Grey(int32_t level)
{
    return GfxColor(level, level, level);
}

// The state picks the row of the table. For example, a card that is captured but not current takes
// index 1, which is {64, 128, 128} in kCardColours.
uint32_t StateColour(const uint8_t (&set)[4][3], bool captured, bool current)
{
    const uint8_t* c = set[captured ? (current ? 0 : 1) : (current ? 2 : 3)];
    return GfxColor(c[0], c[1], c[2]);
}

// "No." and N: three spaces before a one-digit number, two before a
// two-digit one, none before three digits ("No.   4", "No.  15", "No.147").
std::string CardLabel(int32_t k)
{
    const int32_t number = SpellCardNumber(k);
    const char* pad = number < 10 ? "   " : number < 100 ? "  " : "";
    return std::string("No.") + pad + std::to_string(number);
}

const char* CardName(int32_t k)
{
    const SpellCard* card = SpellCardAt(k);
    // Without a card at k there is no name to show, so the row of question marks stands in.
    return card ? card->name : kUnknownName;
}

void DrawPilots(int32_t team)
{
    // Bilinear filtering is for the pictures scaled to 0.75 and dimmed to half brightness. Both
    // settings are put back afterwards so that later drawing is unaffected.
    GfxSetFilterMode(KitFilterBilinear);
    GfxSetBright(128, 128, 128);
    GfxDrawImageRotated(370, 240, 0.75, 0.0, gImageRegistry.Get(kPilotPictures[team][0]), 1, 0);
    GfxDrawImageRotated(500, 290, 0.75, 0.0, gImageRegistry.Get(kPilotPictures[team][1]), 1, 0);
    GfxSetBright(254, 254, 254);
    GfxSetFilterMode(KitFilterNearest);
}

// "HISTORY" or "GAMEMODE" with captures / attempts.
void DrawCounts(int32_t x, int32_t y, const char* caption, int32_t captures, int32_t attempts, uint32_t colour)
{
    const int32_t font = gGame.fonts.Get("HISTORYFONT");
    FntDrawString(x + 150, y, caption, colour, font, 0);
    DrawNumber(x + 260, y, colour, font, 7, captures, 1);
    FntDrawString(x + 270, y, "/", colour, font, 0);
    DrawNumber(x + 300, y, colour, font, 7, attempts, 1);
}

}  // namespace

// Cell by cell: -1 for a file that cannot be opened, 0 past its end.
void FrontEnd::LoadPracticeHistory()
{
    // Attempts sit in the even cell 2k and captures in the odd cell 2k + 1. For example, card 5
    // reads cells 10 and 11.
    for (int32_t k = 0; k < kSpellCards; ++k) {
        practiceAttempts[k] = gSaveFile.ReadInt(kSpellsPracticeFile, 2 * k);
        practiceCaptures[k] = gSaveFile.ReadInt(kSpellsPracticeFile, 2 * k + 1);
    }
}

void FrontEnd::DrawSpellPractice()
{
    // The counter is 0 only on the first frame after something resets it. ChooseTitleEntry leaves
    // it running when it opens this screen, so the doors and the reload happen only on the way
    // back from a practice play.
    if (frameCounter == 0) {
        // Back from a practice play: the doors, and the history just made.
        gScreenEffectList.Spawn(0, 0, "FADEOUT", 0, 0, kEntryFadeFrames);
        gScreenEffectList.Spawn(0, 0, "DOOR", 0, 1, 0);
        LoadPracticeHistory();
    }
    // Any nonzero subCursor selects team 1.
    const int32_t team = subCursor != 0 ? 1 : 0;
    DrawPilots(team);
    FntDrawString(430, 380, TeamPilotNames(team), Grey(255), gGame.fonts.Get("SPFONTJ"), Grey(155));
    DrawHeading("SPELL PRACTICE", "個別訓練");
    const int32_t font = gGame.fonts.Get("SPFONT");
    // With subState 0 the area list is shown. Any other state shows the chosen area alone and that
    // area's rows and modes.
    if (subState == 0) {
        for (int32_t area = 0; area < kAreaCount; ++area)
            FntDrawString(50, 120 + 20 * area, kAreaNames[area], Grey(area == cursor ? 255 : 128), font, 0);
        FntDrawString(390, 416, "左右キーでチームを変更", GfxColor(255, 128, 128), gGame.fonts.Get("SPFONTJ"), 0);
    } else {
        FntDrawString(50, 120, kAreaNames[cursor], Grey(255), font, 0);
        // For example, area 2 with team 1 gives stage 2·2 + 1 + 1 = 6.
        DrawPracticeChoices(PracticeStage(cursor, team));
    }
    ++frameCounter;
}

// The row captions, the mode captions and the panel of the chosen row.
void FrontEnd::DrawPracticeChoices(int32_t stage)
{
    const int32_t font = gGame.fonts.Get("SPFONT");
    char caption[24];
    // In subState 2 only the chosen row is drawn, at y 150. Otherwise the rows stack 20 pixels
    // apart and the chosen one is brighter.
    for (int32_t row = 0; row < SpellCardRowCount(stage); ++row) {
        if (subState == 2 && row != practiceSpell)
            continue;
        std::snprintf(caption, sizeof caption, "SPELLCARD %d", row + 1);
        const int32_t y = subState == 2 ? 150 : 150 + 20 * row;
        FntDrawString(75, y, caption, Grey(row == practiceSpell ? 255 : 128), font, 0);
    }
    // OVERDRIVE is a third mode only on the stage's OVERDRIVE row. When the stage has no such
    // card, PracticeOverdriveRow gives -1 and no row matches.
    const int32_t modes = practiceSpell == PracticeOverdriveRow(stage) ? 3 : 2;
    for (int32_t mode = 0; mode < modes; ++mode) {
        const bool current = subState == 2 && mode == practiceMode;
        FntDrawString(kCaptionX, kCaptionY[mode], kModeCaptions[mode], Grey(current ? 255 : 192), font, 0);
    }
    for (int32_t mode = 0; mode < modes; ++mode) {
        const int32_t k = SpellCardIndexAtRow(stage, practiceSpell, mode);
        // A negative index means the row has no card in this mode, so "Nothing ..." takes the
        // panel's place.
        if (k < 0) {
            FntDrawString(kPanelX, kPanelY[mode], "Nothing ...", Grey(128), gGame.fonts.Get("SPECAFONT"), 0);
            continue;
        }
        // The temporary string from CardLabel lives until the end of this full expression, so its
        // c_str pointer stays valid for the whole call.
        DrawPracticeHistory(CardLabel(k).c_str(), CardName(k), kPanelX, kPanelY[mode], mode, k);
    }
}

void FrontEnd::DrawPracticeHistory(const char* label, const char* name, int32_t x, int32_t y, int32_t mode,
                                   int32_t k)
{
    // The stage is recomputed from cursor and subCursor exactly as DrawSpellPractice computes it.
    const int32_t stage = PracticeStage(cursor, subCursor != 0 ? 1 : 0);
    const bool overdriveOffered = PracticeOverdriveOffered(practiceCaptures, stage);
    // Drawing writes the availability flags that the next frame's decide reads. Entry 2 is
    // rewritten for every mode drawn, and entries 0 and 1 only when their own lap line is drawn.
    practiceModeAvailable[2] = overdriveOffered ? 1 : 0;
    const bool captured = practiceCaptures[k] > 0;
    const bool current = subState == 2 && practiceMode == mode;
    const uint32_t cardColour = StateColour(kCardColours, captured, current);
    const int32_t font = gGame.fonts.Get("SPECAFONT");
    FntDrawString(x, y, label, cardColour, font, 0);
    // The OVERDRIVE name stays hidden until every regular card of the stage is captured in
    // practice. Once offered, it shows the challenge text until the card has been tried once.
    if (mode == SpellCardOverdrive) {
        if (!overdriveOffered)
            FntDrawString(x + 70, y, kUnknownName, Grey(current ? 255 : 128), font, 0);
        else
            FntDrawString(x + 70, y, practiceAttempts[k] > 0 ? name : kOverdriveOffered, cardColour, font, 0);
    } else {
        // A lap mode is offered only after the card has been attempted in the game itself, which
        // is the spellAttempts count from the Spells file.
        const bool met = PracticeLapOffered(spellAttempts, k);
        practiceModeAvailable[mode] = met ? 1 : 0;
        FntDrawString(x + 70, y, met ? name : kUnknownName, cardColour, font, 0);
    }
    // HISTORY at y + 18 shows the practice counts. GAMEMODE at y + 28 shows the game-mode counts
    // and is left out for OVERDRIVE.
    DrawCounts(x, y + 18, "HISTORY", practiceCaptures[k], practiceAttempts[k],
               StateColour(kHistoryColours, captured, current));
    if (mode != SpellCardOverdrive)
        DrawCounts(x, y + 28, "GAMEMODE", spellCaptures[k], spellAttempts[k],
                   spellCaptures[k] > 0 ? GfxColor(64, 128, 128) : Grey(128));
}
