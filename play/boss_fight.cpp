// The steps every boss hook shares.
#include "play/boss_fight.h"

#include "platform/kit.h"
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr int32_t kSpellFrameLayer = 8;
constexpr int32_t kCutInLayer = 5;
constexpr int32_t kSpellGaugeMode = 2;
constexpr int32_t kOverdriveSeconds = 99;
// This value is above the int32 range and is passed to BeginPhase as uint64_t.
constexpr uint64_t kOverdriveBonus = 9999999999ull;
// For example, stage 3 gives card 148, whose save cells are 296 and 297.
constexpr int32_t kOverdriveIndexBase = 145;

constexpr int32_t kScoreRingItems = 16;
// 16 steps of 22.5 degrees make one full turn.
constexpr double kScoreRingStep = 22.5;
constexpr double kScoreRingRadius = 50.0;

constexpr int32_t kMidbossDropItems = 20;

// This stays -1 until the first declaration, and it survives from fight to fight for the whole
// process.
int32_t gLastDeclaredCard = -1;
int32_t gSpellDeclarations = 0;

const char* SpellsFile()
{
    // The file is chosen again on every call, following the current practice flag.
    return gGameStatus.practice != 0 ? kSpellsPracticeFile : kSpellsFile;
}

}  // namespace

void StartBossFight(int32_t phases, int32_t spells, int32_t sprite, const char* kind, const char* displayName)
{
    // The flag is set only around ClearAll, so only this clear turns bullets into items.
    gGameStatus.bulletsToItems = 1;
    gBulletManager.ClearAll();
    gGameStatus.bulletsToItems = 0;
    gBoss.Start(phases, spells, sprite, kind, displayName);
    // This comes after Start, which zeroes present.
    gBoss.present = 1;
}

bool HoldForDialogue()
{
    // Only the value 1 holds the phase; any other value lets it run.
    if (gTalk.active != 1)
        return false;
    gBoss.invulnerable = 1;
    return true;
}

void SetBossGauge(const LifeGauge& gauge)
{
    gBoss.SetLifeGauge(gauge.x1, gauge.x2, gauge.y, gauge.length1, gauge.length2, gauge.colour1, gauge.colour2);
}

void StartAttack(const LifeGauge* gauge, const AttackPhase& phase, uint64_t bonus)
{
    if (gauge)
        SetBossGauge(*gauge);
    gBoss.BeginPhase(0, phase.hp, phase.time, phase.bodyRadius, phase.shotRadius, phase.gaugeMode, bonus);
}

void DeclareSpellCard(const CardPhase& card, int32_t portrait, bool gaugeAlways)
{
    // The gauge has to be set before BeginPhase starts the phase.
    if (gaugeAlways || gGameStatus.practice != 0)
        SetBossGauge(kSingleGauge);
    gBoss.BeginPhase(1, card.hp, card.time, card.bodyRadius, card.shotRadius, kSpellGaugeMode, card.bonus);
    DeclareSpell(SpellCardAt(card.index)->name, card.index, portrait);
}

void DeclareSpell(const char* name, int32_t cardIndex, int32_t portrait)
{
    DeclareSpellWithCutIn(name, cardIndex, "CUTIN", portrait, 0);
}

void DeclareSpellWithCutIn(const char* name, int32_t cardIndex, const char* cutIn, int32_t portrait,
                           int32_t secondPortrait)
{
    gLastDeclaredCard = cardIndex;
    // The counter is not bounded; SpellDeclarationCount reports it as it stands.
    ++gSpellDeclarations;
    gBoss.spellName = name ? name : "";
    gSoundManager.PlayEffect("SPELLATTACK", 1.0);
    gEffectManager.Spawn(0.0, 0.0, "SPELLFRAME", gImageRegistry.Get("SPELLFRAME"), kSpellFrameLayer, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "SPELLNAME", 0, kSpellFrameLayer, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, cutIn, portrait, kCutInLayer, secondPortrait, 0);
    gBoss.startTick = SysGetTickMs();
    // Card k reads attempts from cell 2k and captures from cell 2k + 1; for example, card 5 uses
    // cells 10 and 11.
    gBoss.attempts = gSaveFile.ReadInt(SpellsFile(), 2 * cardIndex);
    gBoss.captures = gSaveFile.ReadInt(SpellsFile(), 2 * cardIndex + 1);
    // The history line counts this attempt too; a playback counts none.
    if (gGameStatus.replaying == 0) {
        WrapIncrement(gBoss.attempts);
        gSaveFile.WriteInt(SpellsFile(), 2 * cardIndex, gBoss.attempts);
    }
}

int32_t LastDeclaredSpellCard()
{
    return gLastDeclaredCard;
}

int32_t SpellDeclarationCount()
{
    return gSpellDeclarations;
}

int32_t OverdriveCardIndex(int32_t stage)
{
    return kOverdriveIndexBase + stage;
}

namespace {

void BeginOverdrive(int32_t hp)
{
    SetBossGauge(kSingleGauge);
    gBoss.BeginPhase(1, hp, kOverdriveSeconds, kBossBodyRadius, kBossShotRadius, kSpellGaugeMode,
                     kOverdriveBonus);
}

}  // namespace

void DeclareOverdrive(int32_t stage, int32_t hp, const char* picturePath)
{
    BeginOverdrive(hp);
    // The picture is loaded first because its handle becomes the cut-in portrait.
    gBoss.extraImages[0] = GfxLoadImage(picturePath, 0);
    const int32_t k = OverdriveCardIndex(stage);
    DeclareSpell(SpellCardAt(k)->name, k, gBoss.extraImages[0]);
}

void DeclareOverdriveWithPortrait(int32_t stage, int32_t hp, int32_t portrait)
{
    BeginOverdrive(hp);
    const int32_t k = OverdriveCardIndex(stage);
    DeclareSpell(SpellCardAt(k)->name, k, portrait);
}

bool RunIntro(const IntroStep& intro)
{
    if (intro.moves)
        gBoss.MoveTo(intro.x, intro.y, intro.moveFrames);
    if (intro.shields)
        gBoss.invulnerable = 1;
    // With length 60 and countsFirst set, the 60th frame counts phaseFrame to 60, the intro ends,
    // and the attack starts at 0. With countsFirst clear, the test sees 0 to 60, the intro ends on
    // the 61st frame, and the increment below leaves phaseFrame at 1.
    if (intro.countsFirst)
        ++gBoss.phaseFrame;
    const bool ends = gBoss.phaseFrame >= intro.length;
    if (ends) {
        gBoss.moving = 0;
        gBoss.invulnerable = 0;
        // Step 3 is the attack step; RunOverdriveCard dispatches on it.
        gBoss.phaseStep = 3;
        gBoss.phaseFrame = 0;
    }
    if (!intro.countsFirst)
        ++gBoss.phaseFrame;
    return ends;
}

bool StartCharge(bool longCharge)
{
    // chargeStarted stays set until other code clears it, so repeated calls play no sound.
    if (gBoss.chargeStarted != 0)
        return false;
    gSoundManager.PlayEffect(longCharge ? "CONB" : "CONS", 1.0);
    if (longCharge)
        gBoss.chargeLong = 1;
    else
        gBoss.chargeShort = 1;
    gBoss.chargeStarted = 1;
    return true;
}

bool BossPhaseOver()
{
    // The exact 1.0 test holds only on the last frame of a second, because timerFraction steps
    // down by whole units from 60.0.
    return gBoss.hp <= 0 || (gBoss.time <= 0 && gBoss.timerFraction == 1.0);
}

void EndSpell(int32_t lastPhase, int32_t cardIndex, int32_t bigBreak)
{
    // The capture cell is 2k + 1, the second of the card's two save cells.
    gBoss.EndPhase(lastPhase, 2 * cardIndex + 1, bigBreak);
    DropScoreRing(gBoss.x, gBoss.y);
}

void EndSurvivalCard(int32_t cardIndex, int32_t ringX, int32_t ringY)
{
    gSoundManager.PlayEffect("BFBREAK", 1.0);
    // The capture is paid before the clear time is stored, and both happen before the counts go
    // down.
    gBoss.PayCapture(2 * cardIndex + 1);
    gBoss.StoreClearTime();
    --gBoss.phasesLeft;
    --gBoss.spellsLeft;
    DropScoreRing(ringX, ringY);
    // cancelToItems is raised only for this ClearAll, in the same way bulletsToItems is in
    // StartBossFight.
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
    gEffectManager.Spawn(0.0, 0.0, "SPELLGET", 0, kSpellFrameLayer, 0.0, 0);
    gEffectManager.Spawn(ringX, ringY, "BOSSBREAKB", gImageRegistry.Get("BOSSBREAK"), kSpellFrameLayer, 0.0, 0);
    // Clearing present ends the fight; the connect bonus is paid last.
    gBoss.present = 0;
    gBoss.defeated = 1;
    gBoss.spellActive = 0;
    gBoss.PayConnectBonus();
}

void EndOverdrive(int32_t stage)
{
    gPlayer.focusInverted = 0;
    // Only the capture cell is passed; lastPhase and bigBreak are 0.
    gBoss.EndPhase(0, 2 * OverdriveCardIndex(stage) + 1, 0);
}

void DropBossItem(int32_t x, int32_t y, int32_t kind, int32_t image)
{
    gItemManager.Spawn(x, y, kDropSpeed, kDropAngle, kDropAccel, kDropPickupRadius, kind, image, 0);
}

void DropScoreRing(int32_t x, int32_t y)
{
    const int32_t image = gImageRegistry.Get("SCOREITEM");
    // Counting from 1 puts the first item at 22.5 degrees and the last at 360, where 0 degrees
    // would be.
    for (int32_t i = 1; i <= kScoreRingItems; ++i) {
        const double a = kScoreRingStep * i * kDegToRad;
        // ToInt32 rounds each offset point to a whole pixel for DropBossItem.
        DropBossItem(ToInt32(x + kScoreRingRadius * std::cos(a)), ToInt32(y + kScoreRingRadius * std::sin(a)),
                     ItemKindScore, image);
    }
}

void EndPlainPhase(void (*drop)())
{
    gSoundManager.PlayEffect("BBREAK", 1.0);
    --gBoss.phasesLeft;
    // The drop runs after the phase count has gone down, so it sees the new count.
    if (drop)
        drop();
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
    // The phase is reset before the connect bonus is paid.
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}

void DeclarePairCard(const CardPhase& card, int32_t portrait, int32_t secondPortrait)
{
    gBoss.BeginPhase(1, card.hp, card.time, card.bodyRadius, card.shotRadius, kSpellGaugeMode, card.bonus);
    DeclareSpellWithCutIn(SpellCardAt(card.index)->name, card.index, "CUTINDB", portrait, secondPortrait);
}

void DeclarePairOverdrive(int32_t stage, int32_t hp, const char* picturePath, const char* secondPicturePath)
{
    BeginOverdrive(hp);
    // Index [0] holds the second picture and [1] the first, which is why the cut-in receives [1]
    // as its portrait and [0] as its second one.
    gBoss.extraImages[0] = GfxLoadImage(secondPicturePath, 0);
    gBoss.extraImages[1] = GfxLoadImage(picturePath, 0);
    const int32_t k = OverdriveCardIndex(stage);
    DeclareSpellWithCutIn(SpellCardAt(k)->name, k, "CUTINDB", gBoss.extraImages[1], gBoss.extraImages[0]);
}

bool WanderThenRestart(Boss& boss, int32_t f, int32_t from, int32_t frames)
{
    // Before frame `from` the boss does not move and the cycle does not restart.
    if (f < from)
        return false;
    boss.WanderNearPlayer(1.5, frames);
    return boss.moving == 0;
}

void RunMidbossExit(const ExitStep& exit, uint64_t bonus)
{
    // On the first frame the phase begins without touching the gauge, and the boss is hidden from
    // then on.
    if (gBoss.phaseStarted == 0) {
        StartAttack(nullptr, exit.phase, bonus);
        gBoss.hidden = 1;
    }
    // The test is strict: with waitFrames 30, the move starts once phaseFrame reaches 31.
    if (gBoss.phaseFrame > exit.waitFrames)
        gBoss.MoveTo(exit.x, exit.y, exit.moveFrames);
    ++gBoss.phaseFrame;
    // The shield is set on every frame, so nothing clears it while the exit runs.
    gBoss.invulnerable = 1;
    if (gBoss.phaseFrame >= exit.length) {
        gBoss.present = 0;
        gBoss.defeated = 1;
    }
}

void DropMidbossItems()
{
    const int32_t score = gImageRegistry.Get("SCOREITEM");
    for (int32_t i = 0; i < kMidbossDropItems; ++i) {
        // y is drawn before x; swapping the two draws would change the values each item gets from
        // the generator.
        const int32_t dy = RngNextInt(60);
        const int32_t dx = RngNextInt(60);
        DropBossItem(209 + dx, 165 + dy, ItemKindScore, score);
    }
    DropBossItem(224, 180, ItemKindBomb, gImageRegistry.Get("BOMBITEM"));
}

void RunOverdriveCard(Boss& boss, const OverdriveCard& card)
{
    // phaseStarted is 0 only on the phase's first frame, which is where the card is declared.
    if (boss.phaseStarted == 0)
        DeclareOverdrive(card.stage, card.hp, card.picturePath);
    // Only step 0 (intro) and step 3 (attack) run anything; other steps do nothing here.
    if (boss.phaseStep == 0) {
        if (RunIntro(card.intro))
            card.introEnd(boss);
    } else if (boss.phaseStep == 3) {
        card.attack(boss);
    }
    // The end test runs on every frame, including the intro frames.
    if (BossPhaseOver())
        EndOverdrive(card.stage);
}
