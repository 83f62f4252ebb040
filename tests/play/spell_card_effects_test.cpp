// The spell card's display and result, the cut-in, the dialogue's plates
// and pictures, and the teleport flash.
#include "platform/core/text_font.h"
#include "play/boss.h"
#include "play/player.h"
#include "play/spell_name_fonts.h"
#include "play/talk.h"
#include "services/registries.h"
#include "tests/play/effect_kind_fixture.h"

#include <cstring>
#include <utility>

namespace {

using TextAt = std::pair<std::string, int32_t>;

constexpr const char* kCardName = "符「試験」";  // five characters

class SpellCardEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gImageRegistry.Register("SPELLFRAME", 61);
        gBoss.present = 1;
        gBoss.spellActive = 1;
        gBoss.spellName = kCardName;
        gPlayer.y = 400;
    }

    // Texts of every string and format call, with their x, in order.
    static std::vector<TextAt> TextsWithX()
    {
        std::vector<TextAt> texts;
        for (const TraceRecord& r : KitTrace())
            if (r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawFormat)
                texts.emplace_back(r.text, r.IntArg(0));
        return texts;
    }

    static void StartCard()
    {
        Spawn("SPELLFRAME", 8, 0, 61);
        Spawn("SPELLNAME", 8);
    }

    // The y of every draw of the frame and the name (in run order).
    std::vector<int32_t> FrameYs() const
    {
        std::vector<int32_t> ys;
        for (const TraceRecord& r : Calls(KitOp::GfxDrawImageRotated))
            ys.push_back(r.IntArg(1));
        return ys;
    }
    std::vector<int32_t> NameYs() const
    {
        std::vector<int32_t> ys;
        for (const TraceRecord& r : KitTrace())
            if (r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawDefaultString)
                ys.push_back(r.IntArg(1));
        return ys;
    }
};

// Fly-in to (288, 400) in 45 frames, rise to the top over frames 60..109,
// the bonus line from frame 110 on, and the slide out once the card ends.
TEST_F(SpellCardEffectTest, CardDisplayEntersSettlesAndLeaves)
{
    StartCard();
    Run(8, 110);
    EXPECT_EQ(Find("SPELLBONUS"), nullptr);
    auto frame = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(frame.size(), 110u);
    EXPECT_EQ(frame[0].IntArg(0), 34);
    EXPECT_EQ(frame[0].IntArg(1), 433);
    EXPECT_DOUBLE_EQ(frame[0].Arg(2), 3.0);
    EXPECT_EQ(frame[0].state.filter, KitFilterBilinear);
    EXPECT_EQ(frame[45].IntArg(0), 288);
    EXPECT_EQ(frame[45].IntArg(1), 400);
    EXPECT_EQ(frame[59].IntArg(1), 400);
    EXPECT_NEAR(frame[109].IntArg(1), 43, 1);

    KitTraceClear();
    Run(8);
    EXPECT_EQ(Count("SPELLBONUS"), 1);
    frame = Calls(KitOp::GfxDrawImageRotated);
    EXPECT_EQ(frame[0].IntArg(1), 43);
    EXPECT_EQ(frame[0].state.blendParam, 255);  // the name's zoom left alpha 255 set
    gPlayer.y = 100;
    Run(8, 10);
    EXPECT_EQ(Count("SPELLBONUS"), 1);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).back().state.blendParam, 128);

    gBoss.spellActive = 0;
    KitTraceClear();
    EXPECT_EQ(RunsUntilGone("SPELLFRAME", 8), 20);
    EXPECT_EQ(Find("SPELLBONUS"), nullptr);
    EXPECT_EQ(Find("SPELLNAME"), nullptr);
    frame = Calls(KitOp::GfxDrawImageRotated);
    EXPECT_EQ(frame[0].IntArg(0), 288);
    EXPECT_EQ(frame[1].IntArg(0), 300);  // 288 + 12.8
    for (int32_t y : FrameYs())
        EXPECT_EQ(y, 43);
}

// A card that ends during the fly-in: both go straight to the slide at the
// top, and no bonus line ever appears.
TEST_F(SpellCardEffectTest, CardEndingDuringTheFlyInLeavesAtTheTop)
{
    StartCard();
    Run(8, 30);
    gBoss.spellActive = 0;
    KitTraceClear();
    EXPECT_EQ(RunsUntilGone("SPELLNAME", 8), 20);
    EXPECT_EQ(Find("SPELLFRAME"), nullptr);
    EXPECT_EQ(Find("SPELLBONUS"), nullptr);
    ASSERT_EQ(FrameYs().size(), 20u);
    for (int32_t y : FrameYs())
        EXPECT_EQ(y, 43);
    ASSERT_EQ(NameYs().size(), 20u);
    for (int32_t y : NameYs())
        EXPECT_EQ(y, 38);
}

// The zoom sets the default font and leaves it at size 16: the name and
// everyone else measure in it afterwards. Each zoom run measures twice: at
// its start, and again at its new size, which places the text.
TEST_F(SpellCardEffectTest, NameZoomLeavesTheDefaultFontChanged)
{
    Spawn("SPELLNAME", 8);
    Run(8, 20);
    const auto sizes = Calls(KitOp::FntSetDefaultSize);
    ASSERT_EQ(sizes.size(), 20u);
    EXPECT_EQ(sizes[0].IntArg(0), 45);
    EXPECT_EQ(sizes[1].IntArg(0), 43);
    EXPECT_EQ(sizes.back().IntArg(0), 16);
    EXPECT_EQ(Calls(KitOp::FntSetDefaultFace).back().text, "IPA Pゴシック");
    const auto widths = Calls(KitOp::FntGetDefaultStringWidth);
    ASSERT_EQ(widths.size(), 40u);
    EXPECT_EQ(widths[1].IntArg(0), static_cast<int32_t>(std::strlen(kCardName)));
    const auto zoom = Calls(KitOp::FntDrawDefaultString);
    ASSERT_EQ(zoom.size(), 20u);
    EXPECT_EQ(zoom[0].IntArg(0), 376 - widths[1].result);
    EXPECT_EQ(zoom[19].IntArg(0), static_cast<int32_t>(376 - widths[39].result + 19 * 1.5));
    EXPECT_EQ(zoom[0].state.blendParam, 128);
    EXPECT_EQ(KitTrace().back().op, KitOp::GfxSetBlendMode);
    EXPECT_EQ(KitTrace().back().IntArg(1), 255);

    KitTraceClear();
    Run(8);
    EXPECT_TRUE(Calls(KitOp::FntSetDefaultSize).empty());
    const int32_t width = Calls(KitOp::FntGetDefaultStringWidth)[0].result;
    EXPECT_EQ(width, widths[39].result);
    const auto name = Calls(KitOp::FntDrawString);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].IntArg(0), 411 - width);
    EXPECT_EQ(name[0].IntArg(1), 395);
    EXPECT_EQ(name[0].state.blendParam, 255);  // the zoom's alpha is left set
}

// Opened while loading, so the zoom's twenty sizes open no font in play.
TEST_F(SpellCardEffectTest, NameZoomOpensNoFontAfterLoading)
{
    PrepareSpellNameFonts();
    const int32_t opened = KitTextFontsOpened();
    Spawn("SPELLNAME", 8);
    Run(8, 25);
    EXPECT_EQ(Calls(KitOp::FntSetDefaultSize).size(), 20u);
    EXPECT_EQ(KitTextFontsOpened(), opened);
}

// "History": leading zeros under 10, "99+" from 100 on.
TEST_F(SpellCardEffectTest, BonusLineLayouts)
{
    struct Case {
        int32_t captures, attempts;
        uint8_t failed;
        int64_t bonus;
        std::vector<TextAt> texts;
    };
    const Case cases[] = {
        {5, 12, 0, 123,
         {{"Bonus", 160}, {"3", 280}, {"2", 272}, {"1", 264}, {"History", 295}, {"0", 354},
          {"5", 361}, {"/", 373}, {"2", 387}, {"1", 379}}},
        {100, 150, 1, 123,
         {{"Bonus", 160}, {"Failed", 241}, {"History", 295}, {"99+", 354}, {"/", 380},
          {"99+", 387}}},
        {42, 100, 0, 0,
         {{"Bonus", 160}, {"0", 280}, {"History", 295}, {"2", 361}, {"4", 353}, {"/", 373},
          {"99+", 380}}},
        {0, 3, 0, 7,
         {{"Bonus", 160}, {"7", 280}, {"History", 295}, {"0", 354}, {"0", 361}, {"/", 373},
          {"0", 380}, {"3", 387}}},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        KitTraceClear();
        gBoss.captures = c.captures;
        gBoss.attempts = c.attempts;
        gBoss.bonusFailed = c.failed;
        gBoss.bonus = c.bonus;
        Spawn("SPELLBONUS", 8);
        Run(8);
        EXPECT_EQ(TextsWithX(), c.texts) << c.captures << "/" << c.attempts;
    }
}

// Four sparkles on every even frame while a carried connect bonus counts;
// none, and no frame, while paused. The line dies with the card.
TEST_F(SpellCardEffectTest, BonusLineSparklesWithACarriedConnectBonus)
{
    gImageRegistry.Register("LIGHT", 31);
    gBoss.connectPending = 1;
    gBoss.connectBonus = 5;
    Spawn("SPELLBONUS", 8);
    EXPECT_EQ(DrawsMadeBy([] { Run(8, 4); }), 8);
    EXPECT_EQ(Count("CLIGHTB"), 8);
    for (const Effect& e : gEffectManager.effects) {
        if (e.kind != "CLIGHTB")
            continue;
        EXPECT_GE(e.x, 175);
        EXPECT_LE(e.x, 290);
        EXPECT_EQ(e.y, 70);
        EXPECT_EQ(e.layer, 7);
        EXPECT_EQ(e.image, 31);
    }
    gPauseMenu.paused = 1;
    EXPECT_EQ(DrawsMadeBy([] { Run(8, 4); }), 0);
    EXPECT_EQ(Find("SPELLBONUS")->frame, 4);
    gPauseMenu.paused = 0;
    gBoss.connectBonus = 0;
    EXPECT_EQ(DrawsMadeBy([] { Run(8, 4); }), 0);
    gBoss.present = 0;
    Run(8);
    EXPECT_EQ(Find("SPELLBONUS"), nullptr);
}

// A failed card: no number, but both times; the outcome is taken in the
// first run; after 120 frames the card's bonus state is cleared.
TEST_F(SpellCardEffectTest, FailedResultShowsTheTimesAndClearsTheBonus)
{
    gBoss.bonusFailed = 1;
    gBoss.bonus = 900;
    gBoss.spellSeconds = 12;
    gBoss.spellFrameInSecond = 34;
    gBoss.startTick = 15;
    gBoss.elapsedFraction = 6;
    Spawn("SPELLGET", 8);
    Run(8);
    const std::vector<TextAt> expected = {{"BONUS FAILED...", 104}, {"撃破時間", 144}, {"12.", 244},
                                          {"34s", 284},           {"実時間", 144},   {"15.", 244},
                                          {"6s", 284}};
    EXPECT_EQ(TextsWithX(), expected);
    gBoss.bonusFailed = 0;
    Run(8, 118);
    EXPECT_EQ(TextsWithX()[7].first, "BONUS FAILED...");
    EXPECT_EQ(gBoss.bonus, 900);
    EXPECT_EQ(gBoss.spellActive, 1);
    Run(8);
    EXPECT_EQ(Find("SPELLGET"), nullptr);
    EXPECT_EQ(gBoss.bonus, 0);
    EXPECT_EQ(gBoss.spellActive, 0);
    EXPECT_EQ(gBoss.spellSeconds, 0);
    EXPECT_EQ(gBoss.startTick, 0);
    EXPECT_EQ(gBoss.present, 1);
}

// A capture with a carried connect bonus shows in yellow, and the bonus
// right-aligned at 276 with digits 12 pixels apart.
TEST_F(SpellCardEffectTest, CaptureResultShowsTheBonus)
{
    gBoss.connectPending = 1;
    gBoss.bonus = 4096;
    Spawn("SPELLGET", 8);
    Run(8);
    const TraceRecord* caption = TextCall(KitOp::FntDrawString, "GET SPELL CARD BONUS!!");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(caption->Arg(2)), GfxColor(255, 255, 0));
    EXPECT_EQ(static_cast<uint32_t>(caption->Arg(4)), GfxColor(128, 128, 255));
    const auto texts = TextsWithX();
    const std::vector<TextAt> digits(texts.begin() + 1, texts.begin() + 5);
    EXPECT_EQ(digits, (std::vector<TextAt>{{"6", 276}, {"9", 264}, {"0", 252}, {"4", 240}}));
}

TEST_F(SpellCardEffectTest, CutInLifetimes)
{
    gImageRegistry.Register("SPELLSTRING", 62);
    struct Case {
        const char* kind;
        int32_t runs;
    };
    for (const Case& c : {Case{"CUTIN", 161}, Case{"CUTINDB", 161}, Case{"CUTINBARS", 156}}) {
        gEffectManager.Clear();
        Spawn(c.kind, 5, 88, 63);
        gPauseMenu.paused = 1;
        Run(5, 3);
        gPauseMenu.paused = 0;
        EXPECT_EQ(Find(c.kind)->frame, 0) << c.kind;
        EXPECT_EQ(RunsUntilGone(c.kind, 5), c.runs) << c.kind;
    }
    gEffectManager.Clear();
    Spawn("CUTIN", 5, 0, 63);
    Run(5, 2);
    EXPECT_EQ(Count("CUTINBARS"), 1);
    EXPECT_EQ(Find("CUTINBARS")->image, 62);
}

// The portrait moves before it is drawn: 416 x 448 pixels, full bright
// until it darkens in its last frames.
TEST_F(SpellCardEffectTest, CutInPortraitSlides)
{
    Spawn("CUTIN", 5, 0, 63);
    Run(5, 161);
    const auto draws = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(draws.size(), 161u);
    EXPECT_EQ(draws[0].IntArg(0), 402);
    EXPECT_EQ(draws[0].IntArg(1), -92);
    EXPECT_EQ(draws[0].IntArg(2), 818);
    EXPECT_EQ(draws[0].IntArg(3), 356);
    EXPECT_EQ(draws[0].state.brightR, 255);
    EXPECT_EQ(draws[0].state.filter, KitFilterBilinear);
    EXPECT_EQ(draws[160].state.brightR, 255 - (33 * 4 - 28 * 4));

    gEffectManager.Clear();
    KitTraceClear();
    Spawn("CUTINDB", 5, 88, 63);
    Run(5);
    const auto pair = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_GE(pair.size(), 2u);
    EXPECT_EQ(pair[0].IntArg(4), 63);
    EXPECT_EQ(pair[0].IntArg(1), -161);  // trunc(12 - 173.44)
    EXPECT_EQ(pair[1].IntArg(4), 88);
    EXPECT_EQ(pair[1].IntArg(1), 641);
}

// Four rings of eight mirrored copies and ten rows of six bars; the alpha
// rises over 15 frames and falls from frame 141.
TEST_F(SpellCardEffectTest, CutInBarsDrawRingsAndBars)
{
    Spawn("CUTINBARS", 5, 0, 62);
    Run(5);
    const auto draws = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(draws.size(), 92u);
    EXPECT_EQ(draws[0].IntArg(0), 182);
    EXPECT_EQ(draws[0].IntArg(1), 86);
    EXPECT_DOUBLE_EQ(draws[0].Arg(2), 0.625);
    EXPECT_EQ(draws[0].IntArg(6), 1);
    EXPECT_EQ(draws[32].IntArg(0), 32);
    EXPECT_EQ(draws[32].IntArg(1), 464);
    EXPECT_DOUBLE_EQ(draws[32].Arg(3), 5.694136640522629);
    EXPECT_EQ(draws[32].IntArg(6), 0);
    EXPECT_EQ(draws[33].IntArg(1), 399);
    EXPECT_EQ(draws[62].IntArg(0), 416);
    EXPECT_EQ(draws[62].IntArg(1), 182);
    EXPECT_EQ(draws[0].state.blendParam, 0);
    Run(5, 14);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).back().state.blendParam, 149);
    Run(5, 127);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).back().state.blendParam, 160);
    Run(5, 14);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).back().state.blendParam, 10);
    EXPECT_EQ(Find("CUTINBARS"), nullptr);
}

// REFRAME and RENAME show a card outside a spell until their end frame,
// then slide out; the name is the revived card's, and no bonus line comes.
TEST_F(SpellCardEffectTest, CardShownOutsideASpellEndsAtItsEndFrame)
{
    gBoss.present = 0;
    gBoss.spellActive = 0;
    Spawn("REFRAME", 8, 160, 61);
    Spawn("RENAME", 8, 160);
    Run(8, 160);
    EXPECT_EQ(Count("REFRAME"), 1);
    EXPECT_EQ(Find("SPELLBONUS"), nullptr);
    EXPECT_EQ(Calls(KitOp::FntDrawString).back().text, "「再起動・鋼の心」");
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).back().IntArg(1), 43);
    EXPECT_EQ(RunsUntilGone("REFRAME", 8), 20);
    EXPECT_EQ(Find("RENAME"), nullptr);

    gEffectManager.Clear();
    Spawn("REFRAME", 8, 0, 61);
    EXPECT_EQ(RunsUntilGone("REFRAME", 8), 350 + 20);
}

// The name plate runs only while the pause menu is closed (the game-over
// menu does not stop it), and ends with the dialogue or after 360 frames.
TEST_F(SpellCardEffectTest, TalkNamePlate)
{
    gImageRegistry.Register("TKNAME", 64);
    gTalk.active = 1;
    Spawn("TALKNAME", 9, 3, 0, 100, 300);
    Run(9);
    gPauseMenu.paused = 1;
    Run(9, 5);
    EXPECT_EQ(Find("TALKNAME")->frame, 1);
    EXPECT_EQ(Calls(KitOp::GfxDrawImagePart).size(), 1u);
    gPauseMenu.paused = 0;
    gPauseMenu.gameOver = 1;
    Run(9, 2);
    EXPECT_EQ(Find("TALKNAME")->frame, 3);
    const auto plates = Calls(KitOp::GfxDrawImagePart);
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(plates[2].IntArg(0), 100);
    EXPECT_EQ(plates[2].IntArg(1), 237);  // 300 - 64 + 2 x 0.533
    EXPECT_EQ(plates[2].IntArg(3), 72);
    EXPECT_EQ(plates[2].IntArg(6), 64);
    EXPECT_EQ(plates[2].state.blendParam, 8);
    EXPECT_EQ(RunsUntilGone("TALKNAME", 9), 357);

    Spawn("TALKNAME", 9, 0);
    gTalk.active = 0;
    Run(9);
    EXPECT_EQ(Count("TALKNAME"), 0);
}

// The picture is the effect's own: released when the dialogue moves on.
TEST_F(SpellCardEffectTest, TalkBackReleasesItsPictureWithItsLine)
{
    gTalk.lineIndex = 3;
    Spawn("TALKBACK", 11, 3, 99, 32, 16);
    Run(11, 5);
    EXPECT_TRUE(Calls(KitOp::GfxDeleteHandle).empty());
    EXPECT_EQ(Calls(KitOp::GfxDrawImage).size(), 5u);
    gTalk.lineIndex = 4;
    Run(11);
    EXPECT_EQ(Find("TALKBACK"), nullptr);
    const auto deletes = Calls(KitOp::GfxDeleteHandle);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].IntArg(0), 99);
}

// Param 60 runs 61 times; the last run draws at alpha 0 and scale 0.
TEST_F(SpellCardEffectTest, WarpFlashRunsParamPlusOneTimes)
{
    Spawn("WARPBOSS", 3, 60, 65, 224, 120);
    EXPECT_EQ(RunsUntilGone("WARPBOSS", 3), 61);
    const auto draws = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(draws.size(), 122u);
    EXPECT_DOUBLE_EQ(draws[0].Arg(2), 0.5);
    EXPECT_EQ(draws[0].state.blendParam, 255);
    EXPECT_EQ(draws[0].IntArg(5), 0);
    EXPECT_EQ(draws.back().state.blendParam, 0);
    EXPECT_NEAR(draws.back().Arg(2), 0.0, 1e-6);
    EXPECT_NEAR(draws.back().Arg(3), -120 * 0.01745329238474369, 1e-6);
}

}  // namespace
