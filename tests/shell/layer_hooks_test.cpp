// What the game's entry hands down: the play engine and the services call
// nothing above them, so whatever they run of the stages and the front end
// comes through the hooks installed here.
#include "frontend/spell_practice.h"
#include "play/effect_kinds.h"
#include "services/front_end.h"
#include "services/sound_manager.h"
#include "shell/layer_hooks.h"
#include "stages/stage01/stage01.h"
#include "stages/stage07/stage07.h"
#include "stages/stage09/stage09.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/common/stage_common.h"
#include "stages/stage_effect_kinds.h"
#include "tests/play/play_fixture.h"

#include <algorithm>
#include <iterator>

namespace {

// The effect kinds of the stages' own objects, stage by stage.
const char* const kStageEffectKinds[] = {
    "TUIBI", "FLOODSP1", "FLOODSP2", "FLOODSP2OD", "FLOODSP3", "BUBBLE", "BUBBLE2",                       // 5
    "SETSHOT", "TRANS", "SCALE1", "SCALE2", "AURAWAKU", "AURASPARK", "DORWENS", "DORWENM", "POISONS",    // 7, 8
    "FIRERING", "FIRELINE", "FIRELINE2", "FERATOBJ", "FERATOBJS",                                       // 9
    "ITEMSHOT", "HOTOROOT", "BORDOR", "BORDORFIXED", "SPHERE",                                          // 10
    "SAWFRAME1", "SAWFRAME2", "SAWFRAME3", "SAWFRAME4", "SAWFRAME5", "COLORFULT", "COLORFULY",           // 11
    "NOKOGIRI", "HOTPRESS",                                                                             // 11
    "VIRUS", "HIT", "ITEMSHOT2", "BLOCK", "BWALL", "NOKOYOKO", "NOKOROTA", "NOKOROTAH",                  // 14
    "HEAD1", "HEAD2", "HEAD3", "HEAD4",                                                                 // 14
    "MINEC", "TARGET", "AREAEDGE", "POINT", "DARKR", "BHOLLB", "BHOLLR", "ATARI", "WENDAROEFFECT", "JET",  // 15
    "PANDB", "PANDBMINI", "PANDBMINIS", "WALLSHOT", "WBLOCK", "FACTORYB", "WALLPRE", "EVACEXP",         // 16
    "EVACEXP2", "GRAVR", "TARGETTIME", "TARGETSNIPE", "OMEGAEFFECT", "OMEGAOBJS",                       // 16
};

// The engine's own, the talk scene's walk-in among them.
const char* const kEngineEffectKinds[] = {"FADEIN", "SPELLGET", "STAFFROLL", "MOSAIC", "BRUN1", "LIGHT3"};

class LayerHooksTest : public PlayTest {
protected:
    // The play fixture puts the hook table back; the rest is kept here.
    void SetUp() override
    {
        PlayTest::SetUp();
        script_ = gPracticeScript;
        steps_ = gFrontEndSteps;
    }

    void TearDown() override
    {
        gPracticeScript = script_;
        gFrontEndSteps = steps_;
        PlayTest::TearDown();
    }

    // As at process start, before the game's entry has run.
    static void ForgetEveryHook()
    {
        std::fill(std::begin(gStageHooks), std::end(gStageHooks), StageHooks{});
        gPracticeScript = nullptr;
        gFrontEndSteps = FrontEndSteps{};
    }

private:
    ScriptHook script_ = nullptr;
    FrontEndSteps steps_;
};

}  // namespace

// A new table knows the engine's kinds and none of the stages'; the stages
// add every one of theirs, and the game's table holds the same behaviours.
TEST_F(LayerHooksTest, TheStagesBringTheirOwnEffectKinds)
{
    EffectKindTable table;
    for (const char* kind : kEngineEffectKinds)
        EXPECT_NE(table.Find(kind), nullptr) << kind;
    for (const char* kind : kStageEffectKinds)
        EXPECT_EQ(table.Find(kind), nullptr) << kind;
    RegisterStageEffectKinds(table);
    for (const char* kind : kStageEffectKinds) {
        EXPECT_NE(table.Find(kind), nullptr) << kind;
        EXPECT_EQ(gEffectKinds.Find(kind), table.Find(kind)) << kind;
    }
}

// Every row of the hook table, the practice script and the front end's
// steps are in place after the one call, each the right one.
TEST_F(LayerHooksTest, TheOneCallFillsEveryHookFromAbove)
{
    ForgetEveryHook();
    InstallLayerHooks();
    for (int32_t s = 0; s < kStageCount; ++s) {
        const StageHooks& row = gStageHooks[s];
        EXPECT_TRUE(row.updateBullet && row.updateLaser && row.script && row.drawBackground &&
                    row.drawSpellBackground && row.updateZako && row.updateBoss)
            << "stage " << s + 1;
    }
    // Each row is its own stage's, the shared and empty hooks where the
    // table has them.
    EXPECT_EQ(gStageHooks[0].script, &Stage01Script);
    EXPECT_EQ(gStageHooks[7].drawBackground, &Stage07DrawBackground);
    EXPECT_EQ(gStageHooks[8].updateBullet, &Stage09UpdateBullet);
    EXPECT_EQ(gStageHooks[8].updateLaser, static_cast<LaserHook>(EmptyStageHook));
    EXPECT_EQ(gStageHooks[14].drawBackground, static_cast<BackgroundHook>(EmptyStageHook));
    EXPECT_EQ(gStageHooks[15].updateBoss, &Stage16UpdateBoss);
    EXPECT_EQ(gPracticeScript, &SpellPracticeScript);

    gFrontEnd.screen = FrontEndScreenMusicRoom;
    gFrontEndSteps.playTitleMusic();
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenMusicRoom);
    ASSERT_EQ(Calls(KitOp::SndLoad).size(), 1u);
    EXPECT_EQ(Calls(KitOp::SndLoad)[0].text, kTitleMusicPath);
    gFrontEndSteps.loadScoreTotals();
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenLogo);
    EXPECT_EQ(Calls(KitOp::SndLoad).size(), 1u);
}
