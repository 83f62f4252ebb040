// Stage 15's midboss: the phase by the phases left, its bullets' common
// values and the frame of its two cards that fly in first.
#include "stages/stage15/stage15_midboss.h"

#include "play/boss.h"
#include "services/registries.h"
#include "stages/stage15/stage15_midboss_phases.h"
#include "stages/common/stage_behaviours.h"

namespace Stage15Fight {

namespace {

// Picks the midboss's phase by phasesLeft (5 lattice, 4 mine card, 3 rings, 2 cloud card, 1 target
// card, anything else nothing) and builds its bullets from PlainShot placed at the boss.
// RunMidbossCard is the frame shared by the cards: it declares the card with the portrait before
// the phase starts, flies the boss to the card's point over 180 frames in step 0, runs the card's
// attack in step 3, and ends the spell when BossPhaseOver reports it.
constexpr int32_t kSpinSpeed = 150;
constexpr int32_t kCardMoveFrames = 180;

int32_t PembaPortrait()
{
    return gImageRegistry.Get("PEMBAPIC");
}

}  // namespace

void RunMidboss(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 5: MidbossLattice(boss); break;
    case 4: MidbossMineCard(boss); break;
    case 3: MidbossRings(boss); break;
    case 2: MidbossCloudCard(boss); break;
    case 1: MidbossTargetCard(boss); break;
    default: break;
    }
}

BulletSpawn MidbossShot(const Boss& boss, const char* imageKey, int32_t colour, double hitRadius,
                        double grazeRadius, double appearFrames)
{
    BulletSpawn s = PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
    s.x = boss.x;
    s.y = boss.y;
    return s;
}

BulletSpawn MidbossSpinningShot(const Boss& boss, const char* imageKey, int32_t colour, double hitRadius,
                                double grazeRadius, double appearFrames)
{
    // Built on MidbossShot, so the spinning shot also starts at the boss.
    BulletSpawn s = MidbossShot(boss, imageKey, colour, hitRadius, grazeRadius, appearFrames);
    s.spinSprite = 1;
    s.spinSpeed = kSpinSpeed;
    return s;
}

void RunMidbossCard(Boss& boss, const MidbossCard& c)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(c.card, PembaPortrait(), false);
    if (boss.phaseStep == 0) {
        const IntroStep intro{true, c.x, c.y, kCardMoveFrames, true, kCardMoveFrames, false};
        // When the intro finishes, cards with keepsShield leave the boss invulnerable.
        if (RunIntro(intro)) {
            boss.facing = 0;
            if (c.keepsShield)
                boss.invulnerable = 1;
        }
    } else if (boss.phaseStep == 3) {
        c.attack(boss);
    }
    if (BossPhaseOver())
        EndSpell(0, c.card.index, 0);
}

}  // namespace Stage15Fight
