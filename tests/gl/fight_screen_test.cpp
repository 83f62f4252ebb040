// Screenshots of the stages' fights, played frame by frame and drawn by the
// real backend from the stand-in data: stage 1's LAP 1 lights card and its
// OVERDRIVE card, a water card of stage 2, stage 3's pair card and stage 4's
// moon card, stage 6's ball card and its LAP 2 spiral card, a card of each
// lap of stage 7, stage 8's blood and stone cards, stage 9's phoenix and
// bell cards, stage 10's marker ring card and its LAP 2 lattice card, and
// stage 11's band card and its LAP 2 giant-saw card (PNGs under the build
// tree's screenshots folder).
#include "play/fighter_names.h"
#include "play/play_scene.h"
#include "play/spell_cards.h"
#include "play/stage_hooks.h"
#include "services/game.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage01/stage01_boss.h"
#include "stages/stage02/stage02_boss.h"
#include "stages/stage03/stage03_boss.h"
#include "stages/stage04/stage04_boss.h"
#include "stages/stage05/stage05_boss.h"
#include "stages/stage06/stage06.h"
#include "stages/stage06/stage06_boss.h"
#include "stages/stage07/stage07.h"
#include "stages/stage07/stage07_boss.h"
#include "stages/stage08/stage08_boss.h"
#include "stages/stage09/stage09_boss.h"
#include "stages/stage10/stage10_boss.h"
#include "stages/stage11/stage11_boss.h"
#include "stages/common/stage_common.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage01/stage01_test_hooks.h"
#include "tests/stages/stage02/stage02_test_hooks.h"

#include <algorithm>

namespace {

bool Purple(const Rgb& c)
{
    return c.r > 100 && c.b > 100 && c.g < 80;
}

bool Orange(const Rgb& c)
{
    return c.r > 180 && c.g > 110 && c.g < 200 && c.b < 90;
}

bool White(const Rgb& c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}

// The lights card after its first mark: the two turrets in the top corners,
// star shots spreading from the boss, the card's name at the top.
TEST_F(FightScreenTest, LapOneLightsCard)
{
    StartFight(3, 2);
    Play(181 + 420);
    Shoot("stage01_lap1_lights_card");
    EXPECT_STREQ(gBoss.spellName, "灯符「見張りの灯」");
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(gBulletManager.bulletCount, 20);
    EXPECT_GT(Lit({80, 32, 112, 64}), 100);    // the turret at (96, 48)
    EXPECT_GT(Lit({336, 32, 368, 64}), 100);   // and at (352, 48)
}

// The OVERDRIVE card: its own picture slides in, then eight turrets ring the
// field and the double spiral turns around the boss.
TEST_F(FightScreenTest, OverdriveCard)
{
    gGameStatus.practice = 1;
    gStageState.lapTwo = 1;
    gStageState.overdrive = 1;
    StartFight(99, 1);
    Play(60);
    Shoot("stage01_overdrive_cut_in");
    EXPECT_GT(CountOnField(Orange), 5000);  // the stand-in picture's colour

    Play(181 + 400 - 60);
    Shoot("stage01_overdrive_card");
    EXPECT_GT(gBulletManager.bulletCount, 200);
    EXPECT_GT(CountOnField(Purple), 200);  // the purple turrets and pink spiral
    for (const Box& turret : {Box{32, 16, 64, 48}, Box{384, 16, 416, 48}, Box{208, 432, 240, 464}})
        EXPECT_GT(Lit(turret), 100) << turret.x1 << "," << turret.y1;
}

// Stage 3's pair card as its cut-in shows both sisters: Holvina stands
// above Ternia, the card's name at the top. Only the stage's fight and its
// bullets and spell background run, not its script.
TEST_F(FightScreenTest, StageThreePairCard)
{
    KeepOnlyTheFight(3);
    gBoss.Start(1, 1, gImageRegistry.Get("TERNIADOT"), "BOSS", FighterGroupName(FighterGroup::Sisters));
    gBoss.present = 1;
    Play(301 + 50);
    Shoot("stage03_lap1_pair_card");
    EXPECT_STREQ(gBoss.spellName, "双符「姉妹の照準線」");
    EXPECT_STREQ(gBoss.displayName, FighterGroupName(FighterGroup::Sisters));
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);         // the two portraits of the cut-in
}

// Stage 4's moon card once the moon has risen: the card's name at the top,
// the moon at the boss and the rings of rabbits around it, with the stage's
// own row of hooks.
TEST_F(FightScreenTest, StageFourMoonCard)
{
    KeepOnlyTheFight(4);
    gBoss.Start(4, 3, gImageRegistry.Get("SOLKADOT"), "BOSS", FighterName(Fighter::Solka));
    gBoss.present = 1;
    Play(181 + 180);
    Shoot("stage04_lap1_moon_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage04MoonCard)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_EQ(gBulletManager.bulletCount, 1 + 2 + 4 + 5 + 6 + 7 + 8 + 9 + 10);
    EXPECT_GT(CountOnField(White), 500);  // the white rabbits of the rings
}

// Stage 2's LAP 1 water-storage card: pairs of rings turning out of the
// boss, water pouring in at the top corners, the card's name at the top.
TEST_F(FightScreenTest, StageTwoWaterCard)
{
    InstallStage02FightHooks();
    gStageState.stage = 2;
    gBoss.Start(3, 2, gImageRegistry.Get("QESTADOT"), "BOSS", " ");
    gBoss.present = 1;
    Play(181 + 400);
    Shoot("stage02_lap1_water_card");
    EXPECT_STREQ(gBoss.spellName, "水符「溜まりゆく潮」");
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(gBulletManager.bulletCount, 60);
    EXPECT_GT(CountOnField(Purple), 200);  // the purple rings
}

// The last card of each LAP 2 boss fight of stages 2 to 4, started at its
// phase with only the fight, its bullets and its spell background running:
// the card's name from the table at the top.
TEST_F(FightScreenTest, LapTwoLastCards)
{
    struct Case {
        int32_t stage;
        const char* sprite;
        const char* picture;
        int32_t frames;
    };
    for (const Case c : {Case{2, "QESTADOT", "stage02_lap2_last_card", 180 + 181 + 240},
                         Case{3, "TERNIADOT", "stage03_lap2_last_card", 301 + 240},
                         Case{4, "SOLKADOT", "stage04_lap2_last_card", 181 + 240}}) {
        const int32_t k = SpellCardIndex(c.stage, 1, SpellCardBoss, 1);
        ASSERT_GE(k, 0) << c.stage;
        gBulletManager.ClearAll();
        gEffectManager.Clear();
        KeepOnlyTheFight(c.stage);
        gStageState.lapTwo = 1;
        gBoss.Start(1, 1, gImageRegistry.Get(c.sprite), "BOSS", "Boss");
        gBoss.present = 1;
        Play(c.frames);
        Shoot(c.picture);
        EXPECT_STREQ(gBoss.spellName, SpellCardAt(k)->name) << c.stage;
        EXPECT_GT(Count({32, 16, 416, 120}, White), 40) << c.stage;  // the name over the field
    }
}

bool Watery(const Rgb& c)
{
    return c.b > 120 && c.b > c.r + 40;
}

// Stage 5's first flood on LAP 1 and second flood on LAP 2, after the water
// has risen: the card's name at the top, the water over the field, the air
// gauge over the player; on LAP 2 the shield line under the boss and
// shells rising from below.
TEST_F(FightScreenTest, StageFiveFloodCards)
{
    struct Case {
        uint8_t lapTwo;
        int32_t phase;
        int32_t card;
        int32_t frames;
        const char* picture;
    };
    for (const Case c : {Case{0, 4, kStage05FirstFloodCard, 181 + 330, "stage05_lap1_first_flood_card"},
                         Case{1, 2, kStage05SecondFloodCardLapTwo, 181 + 300, "stage05_lap2_second_flood_card"}}) {
        gBulletManager.ClearAll();
        gEffectManager.Clear();
        KeepOnlyTheFight(5);
        gStageState.lapTwo = c.lapTwo;
        gBoss.Start(c.phase, 3, gImageRegistry.Get("PEMBADOT"), "BOSS", FighterName(Fighter::Pemba));
        gBoss.present = 1;
        Play(c.frames);
        Shoot(c.picture);
        EXPECT_STREQ(gBoss.spellName, SpellCardAt(c.card)->name) << c.picture;
        EXPECT_GT(Count({32, 16, 416, 120}, White), 40) << c.picture;  // the name over the field
        EXPECT_GT(CountOnField(Watery), 5000) << c.picture;
        EXPECT_GT(gBulletManager.bulletCount, 5) << c.picture;
        EXPECT_EQ(gPauseMenu.gameOver, 0) << c.picture;
    }
}

bool Green(const Rgb& c)
{
    return c.g > 150 && c.r < 120 && c.b < 120;
}

// Stage 6's LAP 1 ball card: two columns of green balls down the field's
// sides, the aimed fans from the boss, the card's name at the top, over
// the boss's spell background.
TEST_F(FightScreenTest, StageSixLapOneBallCard)
{
    KeepOnlyTheFight(6);
    gBoss.Start(5, 3, gImageRegistry.Get("LUSAVIDOT"), "BOSS", FighterName(Fighter::Lusavi));
    gBoss.present = 1;
    Play(181 + 300);
    Shoot("stage06_lap1_ball_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage06BallCard)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(Count({48, 40, 80, 440}, Green), 200);   // the left column of balls
    EXPECT_GT(Count({368, 40, 400, 440}, Green), 200);  // and the right one
}

// Stage 6's LAP 2 spiral card: mirrored spirals of green rice grains
// widening round the boss, who stands where the attack before left her.
TEST_F(FightScreenTest, StageSixLapTwoSpiralCard)
{
    KeepOnlyTheFight(6);
    gStageState.lapTwo = 1;
    gBoss.Start(3, 3, gImageRegistry.Get("LUSAVIDOT"), "BOSS", FighterName(Fighter::Lusavi));
    gBoss.present = 1;
    gBoss.x = 224;
    gBoss.y = 136;
    Play(181 + 200);
    Shoot("stage06_lap2_spiral_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage06SpiralCardLapTwo)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);
    EXPECT_EQ(gBulletManager.bulletCount, 4 * 20);  // four volleys, each a pair of ten
    EXPECT_GT(CountOnField(Green), 200);
}

// Stage 7's LAP 1 box card: the music notes kept inside the box that grows
// from the midboss (the box picture stretched round her) and outside it,
// over the scrolling spell background; the card's name at the top. Only the
// fight, its bullets and its spell background run.
TEST_F(FightScreenTest, StageSevenBoxCard)
{
    KeepOnlyTheFight(7);
    gBoss.Start(1, 1, gImageRegistry.Get("ETAMSUDOT"), "MIDDLE", FighterName(Fighter::Tamsu));
    gBoss.present = 1;
    Play(181 + 300);
    Shoot("stage07_lap1_box_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage07MidbossCard)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_EQ(EffectsOfKind("SCALE1").size(), 1u);
    EXPECT_GT(gBulletManager.bulletCount, 40);
}

// Stage 7's LAP 2 aura card: rings of auras with their dark rings and
// sparks around Tovin, Dorwen (the partner, run by the small-enemy hook)
// hovering over the player with her shadow.
TEST_F(FightScreenTest, StageSevenLapTwoAuraCard)
{
    KeepOnlyTheFight(7);
    gStageHooks[6].updateZako = Stage07UpdateZako;
    gStageState.lapTwo = 1;
    gBoss.Start(5, 3, gImageRegistry.Get("ETOVINDOT"), "BOSS", FighterGroupName(FighterGroup::TovinDorwen));
    gBoss.x = 224;
    gBoss.y = 166;
    gBoss.present = 1;
    Play(181 + 300);
    Shoot("stage07_lap2_aura_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage07AuraCardLapTwo)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_EQ(gEnemyManager.enemyCount, 1);
    EXPECT_GT(EffectsOfKind("AURAWAKU").size(), 20u);
}

// Stage 8's LAP 1 midboss card as its blood rings creep out: the drifting
// tiles and streaks of the midboss's spell background, the card's name at
// the top.
TEST_F(FightScreenTest, StageEightLapOneBloodCard)
{
    KeepOnlyTheFight(8);
    gPlayer.SetTeam(1);
    gGame.SetupTeamSprites();
    gBoss.Start(1, 1, gImageRegistry.Get("ETORBDOT"), "MIDDLE", FighterName(Fighter::Torb));
    gBoss.present = 1;
    Play(181 + 200);
    Shoot("stage08_lap1_blood_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage08MidbossCard)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_EQ(gBulletManager.bulletCount, 10 * 10);   // ten pairs of rings by 200
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);         // the spell background
}

// Stage 8's LAP 2 survival card once the five stones stand and fire: the
// purple veil over the field, the ring round the player and the count of
// the bullets in it above her.
TEST_F(FightScreenTest, StageEightLapTwoStoneCard)
{
    KeepOnlyTheFight(8);
    gStageState.lapTwo = 1;
    gPlayer.SetTeam(1);
    gGame.SetupTeamSprites();
    gBoss.Start(1, 1, gImageRegistry.Get("EKESUDOT"), "BOSS", FighterName(Fighter::Kesu));
    gBoss.present = 1;
    Play(121 + 180 + 1200);
    Shoot("stage08_lap2_stone_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage08StoneCardLapTwo)->name);
    EXPECT_EQ(gBoss.y, -9999);
    EXPECT_GT(gBulletManager.bulletCount, 50);
    EXPECT_GT(CountOnField(Purple), 1000);  // the veil
}

// Stage 9's LAP 1 phoenix card once the winged object hovers behind the
// boss: sparks raining and flowing round the first big fireball, the
// turning spell background, the card's name at the top.
TEST_F(FightScreenTest, StageNineLapOnePhoenixCard)
{
    KeepOnlyTheFight(9);
    gBoss.Start(6, 1, gImageRegistry.Get("FERATDOT"), "BOSS", FighterName(Fighter::Ferat));
    gBoss.present = 1;
    gBoss.x = 224;
    gBoss.y = 136;
    Play(181 + 400);
    Shoot("stage09_lap1_phoenix_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage09PhoenixCard)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(gBulletManager.bulletCount, 20);
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);         // the spell background
}

// Stage 9's LAP 2 last card: the boss revived at (224, 180) over the still
// outline of the bell, sparks leaping from its mouth and small shots
// raining from the top.
TEST_F(FightScreenTest, StageNineLapTwoBellCard)
{
    KeepOnlyTheFight(9);
    gStageState.lapTwo = 1;
    gBoss.Start(1, 1, gImageRegistry.Get("FERATDOT"), "BOSS", FighterName(Fighter::Ferat));
    gBoss.present = 1;
    gBoss.y = -9999;
    Play(241 + 180 + 300);
    Shoot("stage09_lap2_bell_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage09BellCardLapTwo)->name);
    EXPECT_EQ(gBoss.y, 180);
    EXPECT_GT(gBulletManager.bulletCount, 253);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);
}

// Stage 10's LAP 1 marker ring card: two rings of white orbs circling the
// field's centre in opposite senses and a fan of lasers crossing them, gone
// dark where they touch; the card's name at the top.
TEST_F(FightScreenTest, StageTenLapOneMarkerRingCard)
{
    KeepOnlyTheFight(10);
    gPlayer.SetTeam(1);
    gGame.SetupTeamSprites();
    gBoss.Start(4, 2, gImageRegistry.Get("DALMEDOT"), "BOSS", FighterName(Fighter::Dalme));
    gBoss.present = 1;
    gBoss.x = 224;
    gBoss.y = 166;
    Play(181 + 260);
    Shoot("stage10_lap1_marker_ring_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage10RingCard)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GE(gBulletManager.bulletCount, 16);         // the two rings, and stars
    EXPECT_EQ(gBulletManager.laserCount, 8);
}

// Stage 10's LAP 2 lattice card: an upright and a lying beam with the bars
// they spread across the field, the roots under them.
TEST_F(FightScreenTest, StageTenLapTwoLatticeCard)
{
    KeepOnlyTheFight(10);
    gStageState.lapTwo = 1;
    gPlayer.SetTeam(1);
    gGame.SetupTeamSprites();
    gBoss.Start(2, 2, gImageRegistry.Get("DALMEDOT"), "BOSS", FighterName(Fighter::Dalme));
    gBoss.present = 1;
    gBoss.x = 224;
    gBoss.y = 166;
    Play(181 + 280);
    Shoot("stage10_lap2_lattice_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage10LatticeCardLapTwo)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);
    EXPECT_GT(gBulletManager.laserCount, 10);
    EXPECT_EQ(EffectsOfKind("HOTOROOT").size(), 2u);
}

bool Red(const Rgb& c)
{
    return c.r > 180 && c.g < 60 && c.b < 60;
}

// Stage 11's LAP 1 band card once its first band sweeps down: red and blue
// shots spraying from Nolve over the turning wheel of his spell background,
// the band across the field, the card's name at the top.
TEST_F(FightScreenTest, StageElevenBandCard)
{
    KeepOnlyTheFight(11);
    gBoss.Start(7, 4, gImageRegistry.Get("NOLVEDOT"), "BOSS", FighterName(Fighter::Nolve));
    gBoss.present = 1;
    Play(181 + 420);
    Shoot("stage11_lap1_band_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage11BandCard)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_EQ(EffectsOfKind("COLORFULT").size(), 1u);
    EXPECT_GT(gBulletManager.bulletCount, 100);
}

// Stage 11's LAP 2 giant-saw card as the saw has risen and the curling fans
// fly: the saw at the bottom of the field, the fans slowing round Nolve.
TEST_F(FightScreenTest, StageElevenLapTwoGiantSawCard)
{
    KeepOnlyTheFight(11);
    gStageState.lapTwo = 1;
    gBoss.Start(5, 3, gImageRegistry.Get("NOLVEDOT"), "BOSS", FighterName(Fighter::Nolve));
    gBoss.x = 224;
    gBoss.y = 240;
    gBoss.present = 1;
    Play(181 + 420);
    Shoot("stage11_lap2_giant_saw_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage11SawCard + kStage11LapTwoOffset)->name);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_EQ(EffectsOfKind("NOKOGIRI").size(), 1u);
    EXPECT_GT(gBulletManager.bulletCount, 40);
}

}  // namespace
