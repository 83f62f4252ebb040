#include "platform/kit.h"
#include "services/registries.h"
#include "tests/play/object_helpers.h"

namespace {

constexpr double kPlayerX = 200.0;
constexpr double kPlayerY = 300.0;

class ItemTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        RegisterTestSounds();
        gPlayer.SetTeam(0);
        gPlayer.Reset();
        PlaceAt(kPlayerX, kPlayerY);
        gGameStatus.pointValue = 10000;
    }

    static void PlaceAt(double x, double y)
    {
        gPlayer.x = x;
        gPlayer.y = y;
    }
    // An item that stands still where it is put.
    static Item& Still(int32_t kind, double x, double y)
    {
        gItemManager.Spawn(0, 0, 0.0, 90.0, 0.0, 10.0, kind, 0, 0);
        Item& item = gItemManager.items[gItemManager.itemCount - 1];
        item.x = x;
        item.y = y;
        return item;
    }
    static Item& Rising(double x, double y, int32_t kind = ItemKindShotScore)
    {
        gItemManager.Spawn(static_cast<int32_t>(x), static_cast<int32_t>(y), -3.0, 90.0, 0.05, 10.0, kind, 0, 0);
        return gItemManager.items[gItemManager.itemCount - 1];
    }
};

}  // namespace

TEST_F(ItemTest, SpawnAndTheCap)
{
    gItemManager.Spawn(12, -7, -3.0, 90.0, 0.05, 10.0, ItemKindBomb, 77, 123);
    const Item& item = gItemManager.items[0];
    EXPECT_EQ(item.x, 12.0);
    EXPECT_EQ(item.y, -7.0);
    EXPECT_EQ(item.kind, ItemKindBomb);
    EXPECT_EQ(item.image, 77);
    EXPECT_EQ(item.homing, 0);
    EXPECT_EQ(item.spin, 0.0);
    for (int32_t i = 1; i < kItemCap + 5; ++i)
        gItemManager.Spawn(i, 0, 0.0, 0.0, 0.0, 1.0, ItemKindScore, 0, 0);
    EXPECT_EQ(gItemManager.itemCount, kItemCap);
    EXPECT_EQ(gItemManager.items[kItemCap - 1].x, kItemCap - 1.0);
}

// A score item is worth the point value when the player stands at or above
// y 166 (or the collection line took it), else 25 less per pixel below it:
// at y 300 the point value - 3350. Its figure rises from 15 pixels right.
TEST_F(ItemTest, ScoreItemValues)
{
    struct Case {
        double py;
        uint8_t autoCollected;
        int32_t value;
        const char* effect;
    };
    const Case cases[] = {
        {300.0, 0, 6650, "ITEMSCORE"},  {167.0, 0, 9975, "ITEMSCORE"}, {166.9, 0, 10000, "ITEMSCORE"},
        {166.0, 0, 10000, "ITEMSCOREH"}, {120.0, 0, 10000, "ITEMSCOREH"}, {300.0, 1, 10000, "ITEMSCOREH"},
        {500.0, 0, 1650, "ITEMSCORE"},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gGameStatus.score = 1;
        PlaceAt(kPlayerX, c.py);
        Item& item = Still(ItemKindScore, kPlayerX, c.py);
        item.autoCollected = c.autoCollected;
        gItemManager.Update();
        EXPECT_EQ(gItemManager.itemCount, 0) << c.py;
        EXPECT_EQ(gGameStatus.score, 1 + c.value) << c.py;
        const auto figures = EffectsOfKind(c.effect);
        ASSERT_EQ(figures.size(), 1u) << c.py;
        EXPECT_EQ(figures[0]->x, kPlayerX + 15.0);
        EXPECT_EQ(figures[0]->layer, 8);
        EXPECT_EQ(figures[0]->param, c.value);
    }
    EXPECT_EQ(Plays("ITEMGET"), 7);
}

// The other kinds.
TEST_F(ItemTest, PickupKinds)
{
    gGameStatus.pointValue = 49998;
    gGameStatus.bombs = 2;
    gGameStatus.lives = 0;
    Still(ItemKindShotScore, kPlayerX, kPlayerY);
    Still(ItemKindBomb, kPlayerX, kPlayerY);
    Still(ItemKindExtend, kPlayerX, kPlayerY);
    Still(9, kPlayerX, kPlayerY);
    gItemManager.Update();
    EXPECT_EQ(gItemManager.itemCount, 0);
    EXPECT_EQ(gGameStatus.score, 10);
    EXPECT_EQ(gGameStatus.pointValue, 50000);
    EXPECT_EQ(gGameStatus.bombs, 3);
    EXPECT_EQ(gGameStatus.lives, 1);
    EXPECT_EQ(Plays("ITEMGET"), 4);
    EXPECT_EQ(Plays("SPELLGET"), 1);
    EXPECT_EQ(Plays("EXTEND"), 1);
}

// Pickup needs the 128-pixel box and the item's own radius (strictly).
TEST_F(ItemTest, PickupDistance)
{
    Still(9, kPlayerX + 6.0, kPlayerY + 8.0).pickupRadius = 10.0;
    Still(9, kPlayerX + 6.0, kPlayerY + 8.0).pickupRadius = 10.5;
    Still(9, kPlayerX + 64.0, kPlayerY).pickupRadius = 1000.0;
    gItemManager.Update();
    ASSERT_EQ(gItemManager.itemCount, 2);
    EXPECT_EQ(gItemManager.items[0].pickupRadius, 10.0);
}

// A bullet's score item rises while its speed is below 0, along the sine
// of 90 taken as radians, and homes in once its speed passes 0: in frame 61,
// since sixty steps of 0.05 in single precision leave it just below 0.
TEST_F(ItemTest, AShotScoreItemRisesThenHomes)
{
    PlaceAt(kPlayerX, 400.0);
    Item& item = Rising(200.0, 100.0);
    for (int32_t frame = 1; frame <= 60; ++frame) {
        gItemManager.Update();
        ASSERT_EQ(item.homing, 0) << frame;
    }
    gItemManager.Update();
    EXPECT_EQ(item.homing, 1);
    EXPECT_EQ(item.y, 20.925933837890625);
    EXPECT_EQ(item.x, 200.0);
    EXPECT_EQ(item.speed, 0.049998264759778976);
}

// A falling item speeds up while below 2 (one step a frame); a homing one
// while below 10, by 8 times its acceleration, turning toward the player
// once for x and again for y.
TEST_F(ItemTest, FallAndHomingSteps)
{
    PlaceAt(kPlayerX, 400.0);
    Item& falling = Rising(100.0, 100.0, ItemKindScore);
    falling.speed = 0.0;
    for (int32_t frame = 0; frame < 60; ++frame)
        gItemManager.Update();
    EXPECT_EQ(falling.speed, 2.049999237060547);
    EXPECT_EQ(falling.homing, 0);

    gItemManager.Clear();
    PlaceAt(200.0, 300.0);
    Item& homing = Rising(100.0, 100.0, ItemKindScore);
    homing.speed = 0.0;
    homing.homing = 1;
    gItemManager.Update();
    EXPECT_EQ(homing.x, 100.17888641357422);
    EXPECT_EQ(homing.y, 100.35790252685547);
    EXPECT_EQ(homing.speed, 0.4000000059604645);
}

// What makes an item home in: the player above y 166 (which also gives the
// full value), a bomb, or a focused player within the collection radius
// inside the 128-pixel box. A dying player lets homing items fall again.
TEST_F(ItemTest, Attraction)
{
    struct Case {
        const char* what;
        double py;
        uint8_t bombing, focused;
        double dx, dy;
        uint8_t homing, autoCollected;
    };
    const Case cases[] = {
        {"below the line", 300.0, 0, 0, 0.0, -150.0, 0, 0},
        {"above the line", 165.9, 0, 0, 200.0, 200.0, 1, 1},
        {"bomb", 300.0, 1, 0, 200.0, 150.0, 1, 0},
        {"focused near", 300.0, 0, 1, 50.0, -20.0, 1, 0},
        {"focused, out of the box", 300.0, 0, 1, 64.0, 0.0, 0, 0},
        {"focused, out of reach", 300.0, 0, 1, 60.0, -60.0, 0, 0},
    };
    for (const Case& c : cases) {
        gItemManager.Clear();
        PlaceAt(kPlayerX, c.py);
        gPlayer.bombing = c.bombing;
        gPlayer.focused = c.focused;
        Item& item = Still(ItemKindScore, kPlayerX + c.dx, c.py + c.dy);
        gItemManager.Update();
        EXPECT_EQ(item.homing, c.homing) << c.what;
        EXPECT_EQ(item.autoCollected, c.autoCollected) << c.what;
    }

    gItemManager.Clear();
    Item& flying = Still(ItemKindScore, kPlayerX + 50.0, 100.0);
    flying.homing = 1;
    flying.autoCollected = 1;
    gPlayer.dying = 1;
    gItemManager.Update();
    EXPECT_EQ(flying.homing, 0);
    EXPECT_EQ(flying.autoCollected, 0);
    EXPECT_EQ(flying.speed, 2.0);
}

TEST_F(ItemTest, OffScreenItemsGoExceptAboveTheScreen)
{
    PlaceAt(kPlayerX, 1000.0);
    Still(ItemKindScore, -48.5, 100.0);
    Still(ItemKindScore, -48.0, 100.0);
    Still(ItemKindScore, 496.5, 100.0);
    Still(ItemKindScore, 100.0, 544.5);
    Still(ItemKindScore, 100.0, -5000.0);
    gItemManager.Update();
    ASSERT_EQ(gItemManager.itemCount, 2);
    EXPECT_EQ(gItemManager.items[0].x, -48.0);
    EXPECT_EQ(gItemManager.items[1].y, -5000.0);
}

// The first connect item starts the bonus at the point value for 600
// frames; later ones add 300 frames (up to 1260) and grow it by 1.25,
// rounded to single precision and cut to whole points; score items grow a
// running bonus by 1.01 the same way.
TEST_F(ItemTest, ConnectItems)
{
    gImageRegistry.Register("CONNECTCIRCLE", 31);
    Still(ItemKindConnect, kPlayerX, kPlayerY);
    gItemManager.Update();
    EXPECT_EQ(gGameStatus.connectActive, 1);
    EXPECT_EQ(gGameStatus.connectTimer, 600);
    EXPECT_EQ(gGameStatus.connectBonus, 10000);
    const auto circles = EffectsOfKind("CONNECTCIRCLE");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->x, 224.0);
    EXPECT_EQ(circles[0]->y, 240.0);
    EXPECT_EQ(circles[0]->layer, 6);
    EXPECT_EQ(circles[0]->image, 31);

    struct Case {
        int32_t kind;
        int32_t timer, timerAfter;
        int64_t bonus, bonusAfter;
    };
    const Case cases[] = {
        {ItemKindConnect, 900, 1200, 10000, 12500},
        {ItemKindConnect, 1000, 1260, 16777217, 20971522},  // 20971521.25 exactly
        {ItemKindScore, 500, 500, 16777219, 16944992},      // 16944991.19 exactly
        {ItemKindScore, 500, 500, 123457, 124691},
    };
    for (const Case& c : cases) {
        gGameStatus.connectTimer = c.timer;
        gGameStatus.connectBonus = c.bonus;
        Still(c.kind, kPlayerX, kPlayerY);
        gItemManager.Update();
        EXPECT_EQ(gGameStatus.connectTimer, c.timerAfter) << c.bonus;
        EXPECT_EQ(gGameStatus.connectBonus, c.bonusAfter) << c.bonus;
    }
    EXPECT_EQ(EffectsOfKind("CONNECTCIRCLE").size(), 1u);
}

// The bonus pays out when its timer runs out, even on the first frame of a
// boss (paid once, nothing handed over); with time left a present boss takes
// it over. The play frame ticks it only outside dialogue.
TEST_F(ItemTest, ConnectTimerPaysOrHandsOver)
{
    GameStatus& g = gGameStatus;
    g.connectActive = 1;
    g.connectTimer = 2;
    g.connectBonus = 5000;
    g.TickConnect();
    EXPECT_EQ(g.connectActive, 1);
    g.TickConnect();
    EXPECT_EQ(g.connectActive, 0);
    EXPECT_EQ(g.score, 5000);
    EXPECT_EQ(Plays("CSF"), 1);

    gBoss.present = 1;
    g.connectActive = 1;
    g.connectTimer = 1;
    g.TickConnect();
    EXPECT_EQ(g.score, 10000);
    EXPECT_EQ(gBoss.connectPending, 0);
    EXPECT_EQ(gBoss.connectBonus, 0u);

    g.connectActive = 1;
    g.connectTimer = 100;
    g.connectBonus = 777;
    g.TickConnect();
    EXPECT_EQ(g.connectActive, 0);
    EXPECT_EQ(gBoss.connectPending, 1);
    EXPECT_EQ(gBoss.connectBonus, 777u);
    EXPECT_EQ(g.score, 10000);

    gBoss.present = 0;
    g.connectActive = 1;
    g.connectTimer = 100;
    gTalk.active = 1;
    PlayScene::Update();
    EXPECT_EQ(g.connectTimer, 100);
    gTalk.active = 0;
    PlayScene::Update();
    EXPECT_EQ(g.connectTimer, 99);
}

// Items: additive for bullet score items, else alpha; homing ones upright
// and centred, falling bullet score items by their top-left corner, the rest
// turning by their spin, which grows by 32 a draw up to 1440 and stands
// while paused.
TEST_F(ItemTest, Drawing)
{
    const int32_t image = GfxCreateImage(16, 16, 0);
    Item& homing = Still(ItemKindScore, 100.5, 100.0);
    homing.homing = 1;
    homing.image = image;
    Still(ItemKindShotScore, 50.9, 60.0).image = image;
    Item& spinning = Still(ItemKindBomb, 70.0, 80.0);
    spinning.image = image;
    spinning.spin = 1420.0;
    KitTraceClear();
    gItemManager.Draw();

    const auto rotated = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(rotated.size(), 2u);
    EXPECT_EQ(rotated[0].IntArg(0), 100);
    EXPECT_EQ(rotated[0].Arg(3), 0.0);
    EXPECT_EQ(rotated[0].state.blend, KitBlendAlpha);
    EXPECT_EQ(rotated[1].Arg(3), 24.783674240112305);  // 1420 degrees
    const auto plain = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].IntArg(0), 43);
    EXPECT_EQ(plain[0].IntArg(1), 52);
    EXPECT_EQ(plain[0].state.blend, KitBlendAdd);
    EXPECT_EQ(plain[0].state.blendParam, 255);
    EXPECT_EQ(KitTrace().back().state.blend, KitBlendNone);
    EXPECT_EQ(spinning.spin, 1452.0);
    gItemManager.Draw();
    EXPECT_EQ(spinning.spin, 1452.0);
    EXPECT_EQ(homing.spin, 64.0);
    gPauseMenu.paused = 1;
    gItemManager.Draw();
    EXPECT_EQ(homing.spin, 64.0);
}

// Score and connect items above y 8 show a marker on the top edge.
TEST_F(ItemTest, MarkersAboveTheTopEdge)
{
    const int32_t sheet = GfxCreateImage(36, 12, 0);
    gImageRegistry.Register("ITEMUP", sheet);
    Still(ItemKindScore, 100.9, 8.0);
    Still(ItemKindConnect, 300.0, -200.0);
    Still(ItemKindScore, 50.0, 8.5);
    Still(ItemKindBomb, 60.0, 0.0);
    KitTraceClear();
    gItemManager.DrawMarkers();
    const auto parts = Calls(KitOp::GfxDrawImagePart);
    ASSERT_EQ(parts.size(), 2u);
    const std::vector<int32_t> first = {94, 0, 12, 0, 12, 12, sheet};
    const std::vector<int32_t> second = {294, 0, 24, 0, 12, 12, sheet};
    for (size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(parts[0].IntArg(static_cast<int>(k)), first[k]) << k;
        EXPECT_EQ(parts[1].IntArg(static_cast<int>(k)), second[k]) << k;
    }
}
