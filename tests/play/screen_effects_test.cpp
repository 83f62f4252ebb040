// The front end's screen effects: the list's walk, the fades, the logo
// reveal, the title doors with their smoke and the team portraits.
#include "play/game_status.h"
#include "play/screen_effects.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "tests/play/effect_kind_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr int32_t kDoorOffset = 2;
constexpr int32_t kDoorGearAngle = 7;

class ScreenEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gGame.sceneState = SceneState::FrontEnd;
    }

    static void SpawnScreen(const char* name, int32_t layer, int32_t param = 0, int32_t image = 0)
    {
        gScreenEffectList.Spawn(0, 0, name, image, layer, param);
    }

    // One front-end pass of the screen effects: layer 1, then layer 0.
    static void Pass()
    {
        gScreenEffectList.RunLayer(1);
        gScreenEffectList.RunLayer(0);
    }

    static ScreenEffect* FindScreen(const std::string& name)
    {
        for (ScreenEffect& e : gScreenEffectList.effects)
            if (e.name == name)
                return &e;
        return nullptr;
    }

    static int32_t CountScreen(const std::string& name)
    {
        int32_t n = 0;
        for (const ScreenEffect& e : gScreenEffectList.effects)
            n += e.name == name ? 1 : 0;
        return n;
    }

    // Images at every path the screen effects load, so each gets its own handle.
    void WriteScreenImages() const
    {
        for (const char* path :
             {"GAMEDATA/img/back/title/doorL.png", "GAMEDATA/img/back/title/doorR.png",
              "GAMEDATA/img/system/title/gears.png", "GAMEDATA/img/system/title/kemuri.png",
              "GAMEDATA/img/system/title/PlayerY.png", "GAMEDATA/img/system/title/PlayerK.png"}) {
            const std::filesystem::path file = std::filesystem::path(dir->Path()) / path;
            std::filesystem::create_directories(file.parent_path());
            ASSERT_TRUE(WriteTestPng(file.string(), 8, 8));
        }
    }

    // The handles loaded so far, in order.
    std::vector<int32_t> Loaded() const
    {
        std::vector<int32_t> handles;
        for (const TraceRecord& r : Calls(KitOp::GfxLoadImage))
            handles.push_back(r.result);
        return handles;
    }

    std::vector<int32_t> Deleted() const
    {
        std::vector<int32_t> handles;
        for (const TraceRecord& r : Calls(KitOp::GfxDeleteHandle))
            handles.push_back(r.IntArg(0));
        return handles;
    }

    // A DOOR spawned (alone) while this screen shows, after its first run.
    static ScreenEffect* DoorOn(int32_t screen)
    {
        gScreenEffectList = ScreenEffectList();
        gFrontEnd.screen = screen;
        SpawnScreen("DOOR", 1);
        gScreenEffectList.RunLayer(1);
        return FindScreen("DOOR");
    }

    // Per pass of the title's wait: the puffs blown in it (each has run its
    // first frame in that pass) and the door's offset after it.
    struct Wait {
        std::vector<int32_t> puffs;
        std::vector<double> offsets;
    };

    // Runs the title's wait of 64 counting frames (the timer 1..64) and the
    // frame that ends it (timer 0), one pass each.
    static Wait TitleWait(const ScreenEffect& door, bool returning)
    {
        gFrontEnd.screen = FrontEndScreenTitle;
        gFrontEnd.returnPending = returning ? 1 : 0;
        Wait wait;
        for (int32_t timer = 1; timer <= 65; ++timer) {
            gFrontEnd.titleTransitionTimer = timer <= 64 ? timer : 0;
            gScreenEffectList.RunLayer(1);
            int32_t fresh = 0;
            for (const ScreenEffect& e : gScreenEffectList.effects)
                fresh += e.name == "SMOKE" && e.frame == 1 ? 1 : 0;
            wait.puffs.push_back(fresh);
            wait.offsets.push_back(door.state[kDoorOffset]);
        }
        return wait;
    }
};

// Effects run in list order, only on their layer; a finished one leaves at
// once, and one of another kind's name stays for good.
TEST_F(ScreenEffectTest, LayersRunInListOrderAndKeepTheirCounts)
{
    SpawnScreen("FADEOUT", 0, 2);
    SpawnScreen("WIPE", 1);
    SpawnScreen("FADEIN", 0, 0);
    EXPECT_EQ(gScreenEffectList.layerCount[0], 2);
    EXPECT_EQ(gScreenEffectList.layerCount[1], 1);
    gScreenEffectList.RunLayer(0);
    const auto boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].state.blendParam, 255);  // FADEOUT's first frame
    EXPECT_EQ(boxes[1].state.blendParam, 0);    // FADEIN of 0 frames: one clear run
    EXPECT_EQ(gScreenEffectList.layerCount[0], 1);
    EXPECT_EQ(FindScreen("FADEIN"), nullptr);

    Pass();
    Pass();
    EXPECT_EQ(gScreenEffectList.layerCount[0], 0);
    EXPECT_EQ(gScreenEffectList.layerCount[1], 1);
    ASSERT_EQ(gScreenEffectList.effects.size(), 1u);
    EXPECT_EQ(gScreenEffectList.effects[0].frame, 0);
}

// 5000 at most; a spawn beyond is dropped, as is one on a layer the list
// does not count.
TEST_F(ScreenEffectTest, SpawnsBeyondTheCapAreDropped)
{
    for (int32_t i = 0; i < kScreenEffectCap; ++i)
        SpawnScreen("WIPE", 1);
    SpawnScreen("FADEOUT", 0, 30);
    EXPECT_EQ(gScreenEffectList.effects.size(), static_cast<size_t>(kScreenEffectCap));
    EXPECT_EQ(gScreenEffectList.layerCount[0], 0);
    gScreenEffectList = ScreenEffectList();
    SpawnScreen("FADEOUT", kScreenEffectLayerCount, 30);
    SpawnScreen("FADEOUT", -1, 30);
    EXPECT_TRUE(gScreenEffectList.effects.empty());
}

// Alpha 255 on the first front-end frame and 0 on the 31st for FADEOUT (the
// screen comes into view), the other way round for FADEIN; gone on the 32nd.
TEST_F(ScreenEffectTest, FadesDrawParamPlusOneFrames)
{
    for (const bool in : {false, true}) {
        gScreenEffectList = ScreenEffectList();
        KitTraceClear();
        SpawnScreen(in ? "FADEIN" : "FADEOUT", 0, 30);
        for (int32_t pass = 1; pass <= 32; ++pass)
            Pass();
        EXPECT_TRUE(gScreenEffectList.effects.empty());
        const auto boxes = Calls(KitOp::GfxDrawBox);
        ASSERT_EQ(boxes.size(), 31u);
        std::vector<int32_t> alpha;
        for (const TraceRecord& r : boxes)
            alpha.push_back(r.state.blendParam);
        const int32_t clear15 = ToInt32(255 - 255.0 / 30 * 15);
        EXPECT_EQ(alpha[0], in ? 0 : 255);
        EXPECT_EQ(alpha[15], in ? 255 - clear15 : clear15);
        EXPECT_EQ(alpha[30], in ? 255 : 0);
        EXPECT_EQ(boxes[0].state.blend, KitBlendAlpha);
        EXPECT_EQ(boxes[0].IntArg(2), KitScreenWidth);
        EXPECT_EQ(boxes[0].IntArg(3), KitScreenHeight);
        EXPECT_EQ(KitTrace().back().op, KitOp::GfxSetBlendMode);
        EXPECT_EQ(KitTrace().back().state.blend, KitBlendNone);
    }
}

// The first logo grows up from y 368 by 2.8 rows a frame; the second shows
// from the 62nd run, 0 rows high, then 4, growing 4.3 a run; both images go
// when the logo screen is left.
TEST_F(ScreenEffectTest, CircleLogoRevealsBothLogos)
{
    SpawnScreen("CIRCLELOGO", 1, 22, 21);
    for (int32_t run = 1; run <= 64; ++run)
        gScreenEffectList.RunLayer(1);
    const auto stretched = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(stretched.size(), 64u);
    EXPECT_EQ(stretched[0].IntArg(1), 368);
    EXPECT_EQ(stretched[1].IntArg(1), 365);  // trunc(368 - 2.8)
    EXPECT_EQ(stretched[0].IntArg(4), 21);
    const auto parts = Calls(KitOp::GfxDrawImagePart);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].IntArg(5), 0);
    EXPECT_EQ(parts[1].IntArg(5), 4);
    EXPECT_EQ(parts[2].IntArg(5), 8);  // trunc(8.6)
    EXPECT_EQ(parts[0].IntArg(0), 192);
    EXPECT_EQ(parts[0].IntArg(1), 112);
    EXPECT_EQ(parts[0].IntArg(4), 256);
    EXPECT_EQ(parts[0].IntArg(6), 22);
    EXPECT_TRUE(Deleted().empty());

    gFrontEnd.screen = FrontEndScreenTitle;
    gScreenEffectList.RunLayer(1);
    EXPECT_TRUE(gScreenEffectList.effects.empty());
    EXPECT_EQ(Deleted(), (std::vector<int32_t>{21, 22}));
}

// Choosing team selection from the title: 16 bursts of 7 puffs on the even
// counts 0..30, then the doors slide open 10 pixels a frame from count 32,
// fully open at count 63 with the gears at 1351.5 degrees. Every puff runs
// its first frame in the pass that blew it (one draw for the puff, three
// for the smoke).
TEST_F(ScreenEffectTest, DoorsOpenForTeamSelection)
{
    ScreenEffect* door = DoorOn(FrontEndScreenTitle);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->state[kDoorOffset], 0);
    EXPECT_EQ(door->state[kDoorGearAngle], 0);

    Wait wait;
    const int32_t draws = DrawsMadeBy([&] { wait = TitleWait(*door, false); });
    for (int32_t c = 0; c < 65; ++c) {
        EXPECT_EQ(wait.puffs[c], c < 32 && c % 2 == 0 ? 7 : 0) << c;
        EXPECT_EQ(wait.offsets[c], c < 32 ? 0 : std::min(10 * (c - 31), 320)) << c;
    }
    EXPECT_EQ(draws, 16 * 7 * 4);
    EXPECT_EQ(door->state[kDoorGearAngle], 1351.5);
    EXPECT_EQ(door->state[5], 0);  // the wait is over

    // The doors drawn open, the gears outside the screen with them.
    KitTraceClear();
    gScreenEffectList.RunLayer(1);
    const auto doors = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0].IntArg(0), -320);
    EXPECT_EQ(doors[1].IntArg(0), 320);
    const auto gears = Calls(KitOp::GfxDrawImagePartRotated);
    ASSERT_EQ(gears.size(), 4u);
    EXPECT_EQ(gears[0].IntArg(0), 107 - 320);
    EXPECT_EQ(gears[0].IntArg(1), 327);
    EXPECT_EQ(gears[2].IntArg(0), 584 + 320);
    EXPECT_EQ(gears[2].IntArg(2), 64);
    EXPECT_EQ(gears[2].IntArg(3), 64);
    EXPECT_EQ(gears[0].Arg(7), static_cast<float>(-1351.5 * kDegToRad));
    EXPECT_EQ(gears[3].Arg(7), static_cast<float>(1351.5 * kDegToRad));
}

// Cancelling team selection: the doors close 10 pixels a frame, from 320
// to 0 in 32 frames, 40 puffs burst at count 33 and the gears end at 0.
TEST_F(ScreenEffectTest, DoorsCloseBackToTheTitle)
{
    ScreenEffect* door = DoorOn(FrontEndScreenPlayerSelect);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->state[kDoorOffset], 320);
    EXPECT_EQ(door->state[kDoorGearAngle], 1351.5);

    const Wait wait = TitleWait(*door, true);
    for (int32_t c = 0; c < 65; ++c) {
        EXPECT_EQ(wait.puffs[c], c == 33 ? 40 : 0) << c;
        EXPECT_EQ(wait.offsets[c], c < 32 ? 310 - 10 * c : 0) << c;
    }
    EXPECT_EQ(door->state[kDoorGearAngle], 0);
}

// The doors start closed on the title, the replay list and spell practice,
// open elsewhere (the save-replay question among them).
TEST_F(ScreenEffectTest, DoorsStartClosedOnlyBehindThreeScreens)
{
    for (int32_t screen = 0; screen < kFrontEndScreenCount; ++screen) {
        const bool closed = screen == FrontEndScreenTitle || screen == FrontEndScreenReplaySelect ||
                            screen == FrontEndScreenSpellPractice;
        EXPECT_EQ(DoorOn(screen)->state[kDoorOffset], closed ? 0 : 320) << screen;
    }
}

// A replay stopped by Pause: the fade and the doors wait at frame 0 through
// the rest of the play pass and first run when the front end shows the
// replay list, the doors closed and the screen black.
TEST_F(ScreenEffectTest, EffectsSpawnedInPlayWaitForTheFrontEnd)
{
    gGame.sceneState = SceneState::Play;
    gGameStatus.replaying = 1;
    Hold(InputAction::Pause, 3);
    Frame();
    ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd);
    ASSERT_EQ(gScreenEffectList.effects.size(), 2u);
    const ScreenEffect& fade = gScreenEffectList.effects[0];
    const ScreenEffect& door = gScreenEffectList.effects[1];
    EXPECT_EQ(fade.name, "FADEOUT");
    EXPECT_EQ(fade.layer, 0);
    EXPECT_EQ(fade.param, 30);
    EXPECT_EQ(door.name, "DOOR");
    EXPECT_EQ(door.layer, 1);
    EXPECT_EQ(fade.frame, 0);
    EXPECT_EQ(door.frame, 0);

    KitTraceClear();
    Pass();
    EXPECT_EQ(door.state[kDoorOffset], 0);
    const auto boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].state.blendParam, 255);
}

// The doors go in the pass that starts a play, releasing their four images;
// the puffs stay (they wait for the front end) and draw nothing once the
// smoke image is gone.
TEST_F(ScreenEffectTest, DoorsEndWhenAPlayStarts)
{
    WriteScreenImages();
    gFrontEnd.screen = FrontEndScreenTitle;
    SpawnScreen("DOOR", 1);
    gFrontEnd.titleTransitionTimer = 1;
    gScreenEffectList.RunLayer(1);
    EXPECT_EQ(CountScreen("SMOKE"), 7);
    const std::vector<int32_t> loaded = Loaded();
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(gScreenEffectList.effects[1].image, loaded[3]);

    gGame.sceneState = SceneState::StartPlay;
    gScreenEffectList.RunLayer(1);
    EXPECT_EQ(FindScreen("DOOR"), nullptr);
    EXPECT_EQ(Deleted(), loaded);
    EXPECT_EQ(CountScreen("SMOKE"), 7);
    EXPECT_EQ(gScreenEffectList.layerCount[1], 7);
}

// A puff: direction, speed and scale drawn in its first run (speed and
// scale in tenths, whole-number divisions); 30 frames fading 8.5 a frame,
// its position cut to whole pixels every frame.
TEST_F(ScreenEffectTest, SmokeDriftsAndFades)
{
    RngSeed(99);
    const int32_t direction = RngNextInt(360);
    const int32_t speed = RngNextInt(35);
    const int32_t scale = RngNextInt(10);
    RngSeed(99);
    gScreenEffectList.Spawn(300, 200, "SMOKE", 17, 1, 0);
    int32_t runs = 0;
    while (!gScreenEffectList.effects.empty() && runs < 100) {
        gScreenEffectList.RunLayer(1);
        ++runs;
    }
    EXPECT_EQ(runs, 30);
    const double angle = direction * kDegToRad;
    const double step = speed / 10 + 0.5;
    const auto draws = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(draws.size(), 30u);
    int32_t x = 300, y = 200;
    for (int32_t f = 0; f < 30; ++f) {
        EXPECT_EQ(draws[f].IntArg(0), x) << f;
        EXPECT_EQ(draws[f].IntArg(1), y) << f;
        EXPECT_EQ(draws[f].state.blendParam, ToInt32(255 - f * 8.5)) << f;
        x = ToInt32(x + std::cos(angle) * step);
        y = ToInt32(y + std::sin(angle) * step);
    }
    EXPECT_DOUBLE_EQ(draws[0].Arg(2), scale / 10 + 0.5);
    EXPECT_EQ(draws[0].state.filter, KitFilterBilinear);
    EXPECT_EQ(draws[0].IntArg(4), 17);
    EXPECT_EQ(DrawsMadeBy([] {
                  gScreenEffectList.Spawn(0, 0, "SMOKE", 0, 1, 0);
                  for (int32_t i = 0; i < 40; ++i)
                      gScreenEffectList.RunLayer(1);
              }),
              3);
}

// The pilots of the team under the cursor at 0.75 with the team's title;
// both titles are loaded first and released when team selection is left.
TEST_F(ScreenEffectTest, TeamPortraitsFollowTheCursor)
{
    WriteScreenImages();
    gImageRegistry.Register("TORBPIC", 901);
    gImageRegistry.Register("KESUPIC", 902);
    gImageRegistry.Register("TAMSUPIC", 903);
    gImageRegistry.Register("TOVINPIC", 904);
    gFrontEnd.screen = FrontEndScreenPlayerSelect;
    SpawnScreen("CharP", 1);
    gScreenEffectList.RunLayer(1);
    gFrontEnd.cursor = 1;
    gScreenEffectList.RunLayer(1);
    const std::vector<int32_t> titles = Loaded();
    ASSERT_EQ(titles.size(), 2u);
    const auto portraits = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(portraits.size(), 4u);
    const int32_t expected[4][3] = {
        {110, 240, 901}, {240, 290, 902}, {80, 240, 903}, {210, 290, 904}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(portraits[i].IntArg(0), expected[i][0]);
        EXPECT_EQ(portraits[i].IntArg(1), expected[i][1]);
        EXPECT_DOUBLE_EQ(portraits[i].Arg(2), 0.75);
        EXPECT_EQ(portraits[i].IntArg(4), expected[i][2]);
        EXPECT_EQ(portraits[i].state.filter, KitFilterBilinear);
    }
    const auto shown = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].IntArg(2), titles[0]);
    EXPECT_EQ(shown[1].IntArg(2), titles[1]);
    EXPECT_EQ(shown[1].IntArg(0), 220);
    EXPECT_EQ(shown[1].IntArg(1), 50);

    gFrontEnd.screen = FrontEndScreenStageSelect;
    gScreenEffectList.RunLayer(1);
    EXPECT_TRUE(gScreenEffectList.effects.empty());
    EXPECT_EQ(Deleted(), titles);
    EXPECT_EQ(KitTrace().back().op, KitOp::GfxDeleteHandle);
}

}  // namespace
