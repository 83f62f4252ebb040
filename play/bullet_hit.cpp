// The bullet's graze, hit and off-screen test.
#include "play/bullet.h"

#include "play/graze.h"
#include "play/player_contact.h"

namespace {

constexpr double kHitBox = 32.0;
constexpr int32_t kGrazePoints = 20;
// The kill rectangle: the play field and a margin of 32 pixels above and below.
constexpr double kKillTop = -16.0;
constexpr double kKillBottom = 496.0;
constexpr double kKillLeft = 0.0;
constexpr double kKillRight = 448.0;

}  // namespace

// Looks the sheets up for this one bullet; a loop over many bullets can look them up once and pass
// them in.
void Bullet::CheckHit()
{
    CheckHit(BulletSheets::Lookup());
}

void Bullet::CheckHit(const BulletSheets& sheets)
{
    // Grazing and hitting need a touchable player, a collidable bullet whose appearance has ended,
    // and a passed box pre-test.
    if (PlayerTouchable() && collidable != 0 && appearing == 0 &&
        (InPlayerBox(x, y, kHitBox) || sheets.IsKaku(image))) {
        const double d2 = PlayerDistanceSquared(x, y);
        const double s = scaled != 0 ? scale : 1.0;
        // Reaches are compared squared, with no square root: a scale of 2, a graze radius of 5 and
        // a player graze radius of 20 give 30, so d2 must be under 900.
        const double grazeReach = s * grazeRadius + gPlayer.grazeRadius;
        // grazed makes the graze count only once per bullet.
        if (grazed == 0 && d2 < grazeReach * grazeReach) {
            GrazeAt(x, y, colour, kGrazePoints);
            ++grazed;
        }
        const double hitReach = s * hitRadius + gPlayer.hitRadius;
        if (gPlayer.vulnerable == 1 && d2 < hitReach * hitReach)
            HitPlayer();
    }
    // The off-screen test runs even when the hit tests were skipped.
    if (killOffscreen != 0 && (y < kKillTop || y > kKillBottom || x < kKillLeft || x > kKillRight))
        dead = 1;
}
