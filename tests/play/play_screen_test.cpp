// The play screen's drawing pass as a whole: the order of its steps with
// every kind of object on the screen, the blend modes each drawer leaves
// behind, a paused pass that moves nothing, and the places of the dialogue
// and of the endings' blackout.
#include "play/item.h"
#include "play/play_scene.h"
#include "tests/play/object_helpers.h"
#include "tests/play/screen_fixture.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Nothing is loaded: the handles under the keys only mark the draw calls.
enum Handle : int32_t {
    kBackground = 9001, kSpellBack, kGlow, kMagicCircle, kLifeCircle, kBossSprite, kCharge,
    kEnemy, kBomb, kPartner, kOptionUnder, kOptionOver, kShot, kItem, kBullet,
    kHitbox0, kHitbox1, kFrame, kLine, kLifeIcon, kBombIcon, kPointIcon,  // the panel's in this order
    kItemUp, kMarker,
    kLayerMark = 9100,  // + the layer
    kNameFont = 9201, kTimerFont, kTimerFractionFont, kConnectTimeFont, kConnectFont,
    kFrameFont, kScoreFont, kCaptionFont,
    kRippleShader = 9300,
};

using Runs = std::vector<std::pair<std::string, int32_t>>;

void RunMark(Effect& e)
{
    GfxDrawImage(0, 0, kLayerMark + e.layer, 1);
}

class PlayScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        gEffectKinds.Register("SCREENMARK", RunMark);
        RegisterKeys();
    }
    void TearDown() override
    {
        gEffectKinds.Unregister("SCREENMARK");
        ScreenTest::TearDown();
    }

    static void RegisterKeys()
    {
        for (const auto& [key, handle] : kImageKeys)
            gImageRegistry.Register(key, handle);
        for (const auto& [key, handle] : kFontKeys)
            gGame.fonts.Register(key, handle);
    }

    // Every kind of object the screen draws, and one marking effect on each
    // of the 13 layers.
    void BuildScene()
    {
        gStageState.stage = 1;
        gStageHooks[0].drawBackground = [](StageState&) { GfxDrawImage(0, 0, kBackground, 0); };
        gStageHooks[0].drawSpellBackground = [](Boss&) { GfxDrawImage(32, 16, kSpellBack, 0); };
        gRippleEnabled = 1;
        gStageState.rippleShader = kRippleShader;
        BuildStatus();
        BuildBoss();
        BuildPlayer();
        gEnemyManager.Spawn(100, 100, "E", kEnemy, 0, 0, 0, 0, 0);
        gPlayerShotManager.Spawn(224, 300, 0, 0, 0, 0, 0, 0, 0, 1.0, 1, kShot, "NORMAL");
        gItemManager.Spawn(150, 200, 0, 0, 0, 0, ItemKindBomb, kItem, 0);
        gItemManager.Spawn(160, 0, 0, 0, 0, 0, ItemKindScore, kItem, 0);  // above the top: a marker
        // The laser cuts its strips from a real image (a created one).
        LaserArgs laser;
        laser.image = GfxCreateImage(16, 100, 0);
        for (const LaserNode& node : SpawnLaser(laser)->nodes)
            labels_[node.image] = "laser";
        BulletArgs bullet;
        bullet.image = kBullet;
        SpawnReadyBullet(bullet);
        for (int32_t layer = 0; layer < kEffectLayerCount; ++layer)
            gEffectManager.Spawn(0, 0, "SCREENMARK", 0, layer, 0, 0);
    }

    static void BuildStatus()
    {
        SetPanelImages(kFrame);
        GameStatus& g = gGameStatus;
        g.lives = 3;
        g.bombs = 2;
        g.pointValue = 10000;
        g.connectActive = 1;
        g.connectTimer = 600;
    }

    static void BuildBoss()
    {
        Boss& b = gBoss;
        b.present = 1;
        b.spriteHandle = kBossSprite;
        b.x = 224;
        b.y = 120;
        b.hp = 50;
        b.maxHp = 100;
        b.time = 20;
        b.spellActive = 1;
        b.spellsLeft = 3;
        b.displayName = "Boss";
        b.SetLifeGauge(40, 300, 20, 250, 100, 0, 1);
        b.gaugeMode = 1;
        b.chargeShort = 1;
    }

    static void BuildPlayer()
    {
        Player& p = gPlayer;
        p.team = 1;
        p.x = 224;
        p.y = 400;
        p.partnerImage = kPartner;
        p.hitboxImage[0] = kHitbox0;
        p.hitboxImage[1] = kHitbox1;
        p.focused = 1;
        p.vulnerable = 1;
        p.bombing = 1;
        const double box[8] = {100, 100, 300, 100, 100, 300, 300, 300};
        std::copy(std::begin(box), std::end(box), p.bombBox);
    }

    // What a traced call shows of the screen, with its blend mode; empty for
    // calls that mark nothing.
    std::string Label(const TraceRecord& r) const
    {
        std::string what;
        const int32_t image = DrawnImage(r);
        if (image >= kLayerMark && image < kLayerMark + kEffectLayerCount) {
            what = "L" + std::to_string(image - kLayerMark);
        } else if (image >= 0) {
            auto it = labels_.find(image);
            what = it == labels_.end() ? "" : it->second;
        } else if (r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawFormat) {
            auto it = kFontLabels.find(r.IntArg(3));
            what = it == kFontLabels.end() ? "" : it->second;
        } else if (r.op == KitOp::GfxDrawBox) {
            what = r.IntArg(2) == 640 ? "blackout" : r.IntArg(0) == 32 && r.IntArg(3) == 464 ? "veil" : "gauge";
        } else if (r.op == KitOp::GfxDrawShaderPrimitives) {
            what = "ripple";
        }
        return what.empty() ? what : what + "/" + std::to_string(r.state.blend);
    }

    // The labels of the last pass, with runs of one label counted together.
    Runs LabelRuns() const
    {
        Runs runs;
        for (const TraceRecord& r : KitTrace()) {
            const std::string label = Label(r);
            if (label.empty())
                continue;
            if (!runs.empty() && runs.back().first == label)
                ++runs.back().second;
            else
                runs.emplace_back(label, 1);
        }
        return runs;
    }

    static const TraceRecord& FirstDrawOf(int32_t image)
    {
        static TraceRecord none;
        for (const TraceRecord& r : KitTrace())
            if (DrawnImage(r) == image)
                return r;
        ADD_FAILURE() << "no draw of " << image;
        return none;
    }

    static inline const std::vector<std::pair<const char*, int32_t>> kImageKeys = {
        {"RIPPLEAURA", kGlow}, {"MAGICCIRCLE", kMagicCircle}, {"LIFECIRCLE", kLifeCircle},
        {"FAYLINDOT", kBossSprite}, {"CHARGE", kCharge}, {"TAMSUBOMB", kBomb},
        {"TOVINOU", kOptionUnder}, {"TOVINOA", kOptionOver}, {"ITEMUP", kItemUp}, {"EMARKER", kMarker},
        {"MB1DOT", 9401}, {"MB2DOT", 9402},
    };
    static inline const std::vector<std::pair<const char*, int32_t>> kFontKeys = {
        {"BOSSNAMEFONT", kNameFont}, {"TIMERFONT", kTimerFont}, {"TIMERFONTF", kTimerFractionFont},
        {"CSTFONT", kConnectTimeFont}, {"CSSFONT", kConnectFont}, {"FRAMEFONT", kFrameFont},
        {"SCOREFONT", kScoreFont}, {"SPECAFONT", kCaptionFont},
    };
    std::map<int32_t, std::string> labels_ = {
        {kBackground, "background"}, {kSpellBack, "spell background"}, {kGlow, "glow"},
        {kMagicCircle, "magic circle"}, {kLifeCircle, "life circle"}, {kBossSprite, "boss"},
        {kCharge, "charge"}, {kEnemy, "enemy"}, {kBomb, "bomb"}, {kPartner, "player"},
        {kOptionUnder, "options"}, {kOptionOver, "options"}, {kShot, "shot"}, {kItem, "item"},
        {kBullet, "bullet"}, {kHitbox0, "hit mark"}, {kHitbox1, "hit mark"},
        {kFrame, "frame"}, {kLine, "panel"}, {kLifeIcon, "panel"}, {kBombIcon, "panel"},
        {kPointIcon, "panel"}, {kItemUp, "item marker"}, {kMarker, "marker"},
    };
    static inline const std::map<int32_t, std::string> kFontLabels = {
        {kNameFont, "name"}, {kTimerFont, "timer"}, {kTimerFractionFont, "timer"},
        {kConnectTimeFont, "connect"}, {kConnectFont, "connect"}, {kFrameFont, "panel"},
        {kScoreFont, "panel"}, {kCaptionFont, "panel"},
    };
};

// Layers 6, 1, [5, 12], 3, 0, 2, 7, 8, 4 inside the panel, 9; 10 never
// runs, 11 only with a dialogue. Each drawer sets its own blend mode and
// puts mode 0 back, so whatever follows draws unblended.
TEST_F(PlayScreenTest, OneFrameWithEveryKindOfObject)
{
    BuildScene();
    KitTraceClear();
    DrawPlayScreen();
    const Runs expected = {
        {"background/0", 1}, {"spell background/0", 1}, {"veil/1", 1}, {"L6/0", 1}, {"L1/0", 1},
        {"glow/2", 1}, {"glow/3", 1}, {"ripple/0", 1}, {"magic circle/1", 1}, {"life circle/1", 1},
        {"L5/0", 1}, {"L12/0", 1}, {"boss/0", 1}, {"charge/2", 1}, {"L3/0", 1}, {"enemy/0", 1},
        {"bomb/0", 1}, {"player/0", 1}, {"options/0", 8}, {"shot/1", 1}, {"L0/0", 1}, {"item/1", 2},
        {"L2/0", 1}, {"laser/1", 10}, {"bullet/1", 1}, {"hit mark/0", 2}, {"L7/0", 1}, {"connect/2", 3},
        {"L8/0", 1}, {"name/0", 3}, {"gauge/0", 2}, {"timer/0", 2}, {"frame/0", 1}, {"L4/0", 1},
        {"panel/0", 29}, {"item marker/0", 1}, {"marker/2", 1}, {"L9/0", 1},
    };
    EXPECT_EQ(LabelRuns(), expected);

    // The glow is tinted by the sprite and leaves the resting brightness
    // (254, not 255) to the sprite; the gauge leaves full brightness.
    const DrawState glow = FirstDrawOf(kGlow).state;
    EXPECT_EQ((std::vector<int32_t>{glow.brightR, glow.brightG, glow.brightB}), (std::vector<int32_t>{255, 255, 0}));
    EXPECT_EQ(FirstDrawOf(kBossSprite).state.brightR, 254);
    EXPECT_EQ(FirstDrawOf(kFrame).state.brightB, 255);
    EXPECT_EQ(FirstDrawOf(kMagicCircle).state.filter, KitFilterBilinear);
    EXPECT_EQ(FirstDrawOf(kBossSprite).state.filter, KitFilterNearest);
    const TraceRecord& last = KitTrace().back();
    EXPECT_EQ(last.state.blend, KitBlendNone);
}

// A paused pass draws the same screen again and again, and moves nothing:
// no counter, no effect, no random draw. The magic circle, grown, holds
// still too.
TEST_F(PlayScreenTest, PausedPassesDrawTheSameAndMoveNothing)
{
    BuildScene();
    gBoss.circleGrown = 1;
    gBoss.connectBonus = 500;
    gBoss.auraFrame = 1;  // no aura particle in its first frame (it draws random numbers even paused)
    gPlayer.moveState = 0;
    DrawPlayScreen();
    gPauseMenu.paused = 1;
    // The grown circle's scale follows its pulse one pass late.
    DrawPlayScreen();

    auto counters = [] {
        const Player& p = gPlayer;
        const Boss& b = gBoss;
        const Bullet& bullet = gBulletManager.bullets[0];
        const Enemy& e = gEnemyManager.enemies[0];
        return std::vector<double>{
            double(p.blinkCounter), double(p.animTick), double(p.animFrame), p.optionAngle,
            double(p.hitboxAngle), double(e.animTick), double(e.animFrame), bullet.spin,
            double(bullet.animTick), gItemManager.items[0].spin, b.circleAngle, b.circleScale,
            double(b.circlePulse), b.lifeCircleAngle, double(b.animTick), double(b.bobFrames),
            double(b.auraFrame), double(b.chargeFrames), double(gStageState.rippleFrame),
            double(gGameStatus.panelFrame), double(gEffectManager.effects.Size()),
        };
    };
    // The image, box and shader calls with their arguments (but the screen
    // copy's handle, new in every pass). A sparkle's first run has no scale
    // yet (not a number): it counts as equal to itself.
    auto drawn = [] {
        std::vector<std::vector<double>> calls;
        for (const TraceRecord& r : KitTrace()) {
            const int32_t count = r.op == KitOp::GfxDrawShaderPrimitives ? 3 : r.argCount;
            if (DrawnImage(r) < 0 && r.op != KitOp::GfxDrawBox && r.op != KitOp::GfxDrawShaderPrimitives)
                continue;
            std::vector<double> args(r.args, r.args + count);
            for (double& a : args)
                a = std::isnan(a) ? -1e300 : a;
            calls.push_back(args);
        }
        return calls;
    };

    // The menu's own gear turns while it is up: each pass starts it from
    // the same place.
    auto pausedPass = [] {
        gPauseMenu.gearFrame = 0;
        DrawPlayScreen();
    };
    const std::vector<double> before = counters();
    KitTraceClear();
    EXPECT_EQ(DrawsMadeBy(pausedPass), 0);
    const auto first = drawn();
    KitTraceClear();
    EXPECT_EQ(DrawsMadeBy(pausedPass), 0);
    EXPECT_EQ(drawn(), first);
    EXPECT_EQ(counters(), before);
}

// The dialogue's layer 11 comes after the blackout and before layer 9; the
// pause menu hides it, the game-over menu does not. The endings of stages
// 15 and 16 black out all but the dialogue and layer 9.
TEST_F(PlayScreenTest, DialogueAndEndingBlackout)
{
    struct Case {
        const char* name;
        int32_t stage, clock;
        uint8_t talk, paused, gameOver;
        std::vector<std::string> tail;  // the labels after the item marker
    };
    const Case cases[] = {
        {"dialogue", 1, 5000, 1, 0, 0, {"L11/0", "L9/0"}},
        {"dialogue under the pause menu", 1, 100, 1, 1, 0, {"L9/0"}},
        {"dialogue over the game-over menu", 1, 100, 1, 0, 1, {"L11/0", "L9/0"}},
        {"stage 15 at its ending", 15, 3401, 1, 0, 0, {"blackout/0", "L11/0", "L9/0"}},
        {"stage 16 before it", 16, 3400, 0, 0, 0, {"L9/0"}},
        {"stage 14", 14, 5000, 0, 0, 0, {"L9/0"}},
    };
    for (const Case& c : cases) {
        ResetPlayObjects();
        RegisterKeys();
        BuildScene();
        gBoss.present = 0;
        gStageState.stage = c.stage;
        gStageState.stageClock = c.clock;
        gTalk.active = c.talk;
        gPauseMenu.paused = c.paused;
        gPauseMenu.gameOver = c.gameOver;
        KitTraceClear();
        DrawPlayScreen();
        std::vector<std::string> tail;
        bool after = false;
        for (const auto& [label, count] : LabelRuns()) {
            if (after)
                tail.push_back(label);
            after = after || label == "item marker/0";
        }
        EXPECT_EQ(tail, c.tail) << c.name;
    }
}

}  // namespace
