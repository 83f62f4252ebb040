// Phase 99, the stage's OVERDRIVE card (spell practice only): Tamsu joins
// the pair as a second partner throwing echoing rings, Dorwen fires as in
// the mirror card, and Tovin waits above the field letting swaying rows of
// shots fall; she comes down, firing knives and scattered shots, only
// while Dorwen is broken.
#include "stages/stage07/stage07_boss_phases.h"

#include "platform/kit.h"
#include "play/boss.h"
#include "play/effect.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage07/stage07.h"

namespace Stage07 {

namespace {

constexpr int32_t kStage = 7;
constexpr int32_t kOverdriveHp = 150;
constexpr const char* kTamsuPicture = "GameData/img/player/char/tamsu09.png";
constexpr const char* kDorwenPicture = "GameData/img/player/char/dorwen03.png";
constexpr const char* kTovinPicture = "GameData/img/player/char/tovin06.png";
constexpr int32_t kCutInLayer = 5;
constexpr int32_t kRowPeriod = 5;

// The pair cut-in with Tamsu and Dorwen, Tovin's own after it, then the two
// partners from above the field.
void Declare()
{
    DeclarePairOverdrive(kStage, kOverdriveHp, kTamsuPicture, kDorwenPicture);
    gBoss.extraImages[2] = GfxLoadImage(kTovinPicture, 0);
    gEffectManager.Spawn(0.0, 0.0, "CUTIN", gBoss.extraImages[2], kCutInLayer, 0.0, 0);
    const int32_t x = ToInt32(kAboveFieldX);
    const int32_t y = ToInt32(kAboveFieldY);
    SpawnEnemy(x, y, "DORWENOD", "DORWEN", 8, EnemyBreakBlue, 0, 0, 0);
    SpawnEnemy(x, y, "TAMSUOD", "ETAMSUDOT", 8, EnemyBreakBlue, 0, 0, 0);
}

// Seven shots a row, swaying 2 pixels a row one way and then the other
// (var 6 turning every 200 frames, var 7 the sway), each row faster.
void FireRow(Boss& boss)
{
    BulletSpawn shot = Stage07Shot("DAENPI", 8, 0.0, 3.75, 7.5);
    shot.angle = 90.0;
    shot.speed = 1.5 + 0.125 * boss.vars[4];
    for (int32_t j = 0; j < 7; ++j) {
        const double x = RngNextInt(20) + 64 * j + boss.vars[7] - 15;
        SpawnShot(x, 0.0, shot);
    }
    boss.vars[4] += 1.0;
    boss.vars[7] += boss.vars[6] == 0.0 ? 2.0 : -2.0;
}

void WaitAbove(Boss& boss, int32_t f)
{
    if (!WaitAboveField(boss, f))
        return;
    if (f % kRowsBlock == kRowsHalf)
        boss.vars[6] = 1.0 - boss.vars[6];
    if (f % kRowsBlock < kRowsHalf) {
        boss.vars[4] = 0.0;
        boss.vars[7] = 0.0;
    } else if (f % kRowPeriod == 0) {
        FireRow(boss);
    }
}

// While Dorwen is down: a fan of knives at the player every other frame
// and two scattered shots every frame, each drawing its heading, then its
// speed.
void FireWhileBroken(Boss& boss)
{
    if (ToInt32(boss.vars[5]) % 2 == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        BulletSpawn knife = Stage07Shot("KNIFEDB", 6, 5.0, 2.625, 5.25);
        knife.speed = 4.0;
        knife.angle = AimAtPlayer(boss.x, boss.y) - 80;
        SpawnShotFan(boss.x, boss.y, knife, 17, 10);
    }
    struct Sort {
        const char* image;
        int32_t colour;
    };
    for (const Sort s : {Sort{"KOORIDANG", 3}, Sort{"KOORIDANLB", 4}}) {
        BulletSpawn shot = Stage07Shot(s.image, s.colour, 5.0, 2.25, 4.5);
        shot.angle = RngNextInt(360);
        shot.speed = RngNextInt(10) / 10.0 + 2;
        SpawnShot(boss.x, boss.y, shot);
    }
    boss.vars[5] += 1.0;
}

void Attack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (boss.vars[0] == 0.0) {
        WaitAbove(boss, f);
    } else if (boss.vars[0] == 1.0) {
        FireWhileBroken(boss);
        RunBrokenPartnerCycle(boss, f);
        if (f == 241)
            boss.vars[5] = 0.0;
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

// The intro ends with the boss still invulnerable: the attack decides.
void OverdriveCard(Boss& boss)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            Declare();
        if (RunIntro(SpellIntro(128.0, 136.0, 180))) {
            boss.invulnerable = 1;
            for (int32_t i = 0; i < 5; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == kAttackStep) {
        Attack(boss);
    }
    if (BossPhaseOver())
        EndOverdrive(kStage);
}

}  // namespace Stage07
