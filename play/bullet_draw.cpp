// Drawing the bullets. Drawing moves them on too: it ends the appearance
// (which lets the bullet collide), turns the spinning sprites and steps the
// animated sheets, all only while the game is not paused.
#include "play/bullet.h"

#include "platform/kit.h"
#include "play/pause_menu.h"
#include "services/numeric.h"

#include <cmath>

namespace {

constexpr int32_t kTrans = 1;

// The sprite's turn: the heading plus the spin, or the heading alone (the
// sheets are drawn pointing up, the heading 0 points right).
double SpriteAngle(const Bullet& b)
{
    if (b.spinSprite != 0)
        return b.angle + (b.spin + 90.0) * kDegToRad;
    return b.angle + kQuarterTurn;
}

// One column of a sheet of cells in a row, centred on the bullet.
void DrawCell(const Bullet& b, int32_t w, int32_t h, int32_t columns, double scale, double angle)
{
    const int32_t column = b.animFrame % columns;
    GfxDrawImagePartRotated(ToInt32(b.x), ToInt32(b.y), column * w, 0, w, h, scale, angle, b.image, kTrans, 0);
}

void DrawAnimated(const Bullet& b, const BulletSheets& sheets, double scale, bool appearing)
{
    const double theta = SpriteAngle(b);
    if (sheets.IsHito(b.image))
        DrawCell(b, 22, 32, 3, scale, theta);
    else if (sheets.IsUsagi(b.image))
        DrawCell(b, 32, 32, 3, scale, b.angle + kHalfTurn);
    else if (sheets.IsGear(b.image))
        DrawCell(b, 128, 128, 3, scale, theta);
    else if (appearing)
        DrawCell(b, 32, 36, 5, scale, theta);
    else
        GfxDrawImagePart(ToInt32(b.x - 16.0), ToInt32(b.y - 18.0), (b.animFrame % 5) * 32, 0, 32, 36, b.image,
                         kTrans, 0);
}

void DrawSprite(const Bullet& b, const BulletSheets& sheets, double scale, bool appearing)
{
    const int32_t x = ToInt32(b.x);
    const int32_t y = ToInt32(b.y);
    if (b.offPivot != 0 && b.animated != 0) {
        const int32_t column = (b.animFrame % 6) / 2;
        GfxDrawImagePartRotatedAbout(x, y, column * 28, 0, 28, 32, 14, 24, scale, 0.0, b.image, kTrans);
    } else if (b.offPivot != 0) {
        GfxDrawImageRotatedAbout(x, y, 8, 6, scale, SpriteAngle(b), b.image, kTrans);
    } else if (b.animated != 0) {
        DrawAnimated(b, sheets, scale, appearing);
    } else if (sheets.IsSkull(b.image)) {
        GfxDrawImageRotated(x, y, scale, 0.0, b.image, kTrans, 0);
    } else {
        GfxDrawImageRotated(x, y, scale, SpriteAngle(b), b.image, kTrans, 0);
    }
}

// The appearance ends on the first draw that finds its timer past its
// length; the timer counts only while the game runs.
void StepAppearance(Bullet& b, bool paused)
{
    if (b.appearing == 0)
        return;
    if (b.appearFrames < b.appearTimer) {
        b.appearing = 0;
        b.appearTimer = 0.0;
    }
    if (!paused && b.appearing != 0)
        b.appearTimer = b.appearTimer + 1.0;
}

void StepCounters(Bullet& b, const BulletSheets& sheets)
{
    b.spin = b.spin + b.spinSpeed;
    if (b.animated == 0)
        return;
    WrapIncrement(b.animTick);
    const int32_t period = sheets.AnimatesSlowly(b.image) ? 7 : 4;
    if (b.animTick % period == 0)
        WrapIncrement(b.animFrame);
}

// What the list has set of the drawing state: a bullet sets the brightness
// and the blend only where they differ from what the bullet before it set,
// so a run of like bullets sets them once; every sprite is still drawn under
// its own bullet's state.
class StateRun {
public:
    void Bright(int32_t r, int32_t g, int32_t b)
    {
        if (brightSet_ && r == r_ && g == g_ && b == b_)
            return;
        GfxSetBright(r, g, b);
        brightSet_ = true;
        r_ = r;
        g_ = g;
        b_ = b;
    }
    void Blend(int32_t mode, int32_t param)
    {
        if (blendSet_ && mode == mode_ && param == param_)
            return;
        GfxSetBlendMode(mode, param);
        blendSet_ = true;
        mode_ = mode;
        param_ = param;
    }

private:
    bool brightSet_ = false, blendSet_ = false;
    int32_t r_ = 0, g_ = 0, b_ = 0, mode_ = 0, param_ = 0;
};

int32_t NormalBlend(const Bullet& b)
{
    return b.additive != 0 ? KitBlendAdd : KitBlendAlpha;
}

void DrawNormal(const Bullet& b, const BulletSheets& sheets)
{
    DrawSprite(b, sheets, b.scaled != 0 ? b.scale : 1.0, false);
}

// The appearance shrinks the sprite from three times its size (from its
// scale + 2 when scaled) to its size. An appearance of 0 frames would divide
// by 0 on its one draw: a scale that is not a number draws nothing.
void DrawAppearance(const Bullet& b, const BulletSheets& sheets)
{
    const double start = b.scaled != 0 ? b.scale + 2.0 : 3.0;
    const double s = start - 2.0 * b.appearTimer / b.appearFrames;
    if (std::isfinite(s))
        DrawSprite(b, sheets, s, true);
}

void DrawOne(Bullet& b, const BulletSheets& sheets, bool paused, StateRun& run)
{
    StepAppearance(b, paused);
    run.Bright(b.red, b.green, b.blue);
    if (b.appearing != 0) {
        run.Blend(KitBlendAdd, 255);
        DrawAppearance(b, sheets);
    } else {
        run.Blend(NormalBlend(b), b.alpha);
        DrawNormal(b, sheets);
    }
    if (!paused)
        StepCounters(b, sheets);
}

}  // namespace

void Bullet::Draw(const BulletSheets& sheets)
{
    GfxSetBlendMode(NormalBlend(*this), alpha);
    DrawNormal(*this, sheets);
}

void Bullet::DrawAppearing(const BulletSheets& sheets)
{
    GfxSetBlendMode(KitBlendAdd, 255);
    DrawAppearance(*this, sheets);
}

// The list leaves blend mode 0 and brightness 254.
void BulletManager::DrawBullets()
{
    if (bullets.Empty())
        return;
    const BulletSheets sheets = BulletSheets::Lookup();
    const bool paused = PlayPaused();
    GfxSetFilterMode(KitFilterBilinear);
    StateRun run;
    for (Bullet& bullet : bullets)
        DrawOne(bullet, sheets, paused, run);
    GfxSetBlendMode(KitBlendNone, 0);
    GfxSetBright(254, 254, 254);
    GfxSetFilterMode(KitFilterNearest);
}
