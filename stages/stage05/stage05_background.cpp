// Stage 5's backgrounds: a still picture of the works scrolling down the
// field until, under the white flash before the boss, the boss's room
// replaces it; behind the spell cards a picture with water sliding down
// over it.
#include "stages/stage05/stage05.h"

#include "platform/kit.h"
#include "play/game_status.h"
#include "play/play_field.h"
#include "services/numeric.h"

namespace {

constexpr const char* kWorksPath = "GameData/movie/stage05.png";
constexpr const char* kRoomPath = "GameData/movie/Stage05-2.png";
constexpr int32_t kLoadClock = 1;
constexpr int32_t kRoomClock = 6612;
constexpr int32_t kWorksHeight = 448;
constexpr const char* kSpellBackPaths[] = {"GAMEDATA/img/back/spell/back5-1.png",
                                           "GAMEDATA/img/back/spell/back5-2.png"};
constexpr double kWaterPeriod = 512.0;

// The works' scroll, kept for the whole run of the game.
int32_t gWorksScroll = 0;

void LoadInto(StageState& stage, const char* path)
{
    GfxDeleteHandle(stage.movie, 0);
    stage.movie = GfxLoadImage(path, 0);
}

void DrawWorks(StageState& stage)
{
    if (stage.stageClock == kLoadClock) {
        stage.movie = GfxLoadImage(kWorksPath, 0);
        gWorksScroll = 0;
    }
    GfxDrawImage(kFieldLeft, gWorksScroll - (kWorksHeight - kFieldTop), stage.movie, 0);
    GfxDrawImage(kFieldLeft, gWorksScroll + kFieldTop, stage.movie, 0);
    if (PlayPaused())
        return;
    ++gWorksScroll;
    if (gWorksScroll == kWorksHeight)
        gWorksScroll = 0;
}

}  // namespace

void Stage05DrawBackground(StageState& stage)
{
    const bool room = gGameStatus.practice != 0 || stage.backgroundSwitch != 0;
    if (!room) {
        DrawWorks(stage);
        return;
    }
    const int32_t loadClock = gGameStatus.practice != 0 ? kLoadClock : kRoomClock;
    if (stage.stageClock == loadClock)
        LoadInto(stage, kRoomPath);
    GfxDrawImage(kFieldLeft, kFieldTop, stage.movie, 0);
}

void Stage05DrawSpellBackground(Boss& boss)
{
    DrawSpellPicture(boss, kSpellBackPaths, 2, 1);
    GfxSetBlendMode(KitBlendMultiplyAlpha, 255);
    const double s = boss.spellBackScroll;
    GfxDrawImage(kFieldLeft, ToInt32(s - 496.0), boss.spellBackImages[1], 1);
    GfxDrawImage(kFieldLeft, ToInt32(s + kFieldTop), boss.spellBackImages[1], 1);
    GfxSetBlendMode(KitBlendNone, 0);
    AdvanceUnlessPaused(boss.spellBackScroll, 1.0, kWaterPeriod);
}
