// The ripple around the boss: the 256 x 256 square of the screen around it,
// as drawn so far this frame, is copied and drawn back through the ripple
// pixel shader. The square keeps inside the screen, so near an edge the boss
// is off its centre. Nothing is kept from one frame to the next.
#include "play/stage_state.h"

#include "play/boss.h"
#include "play/pause_menu.h"
#include "play/play_field.h"
#include "services/numeric.h"
#include "services/startup_config.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kSquare = 256;
constexpr int32_t kHalfSquare = 128;
constexpr int32_t kMaxLeft = 192;
constexpr int32_t kMaxTop = 224;
// The ripple's pi is this ten-digit double, not the single-precision kHalfTurn.
constexpr double kPi = 3.141592654;

bool RippleShown(const Boss& boss)
{
    return gRippleEnabled == 1 && boss.y >= 0 && boss.x >= kFieldLeft && boss.x <= kFieldRight;
}

// Strength 0.03..0.07 (in texture units) over 150 frames, wave number
// 10 pi..30 pi over 240 frames.
void SetRippleConstants(int32_t frame)
{
    float c0[2] = {};
    c0[0] = static_cast<float>(0.05 + 0.02 * std::sin((frame % 150) * kPi / 75));
    GfxSetShaderConstant(0, c0, 1);
    c0[1] = static_cast<float>((20 + 10 * std::sin((frame % 240) * kPi / 120)) * kPi);
    GfxSetShaderConstant(0, c0, 2);
}

}  // namespace

void StageState::DrawRipple()
{
    if (!RippleShown(gBoss))
        return;
    if (!PlayPaused())
        WrapIncrement(rippleFrame);
    const int32_t left = std::clamp(gBoss.x - kHalfSquare, 0, kMaxLeft);
    const int32_t top = std::clamp(gBoss.y - kHalfSquare, 0, kMaxTop);
    const int32_t copy = GfxCreateImage(kSquare, kSquare, 0);
    GfxCopyScreenToImage(left, top, left + kSquare, top + kSquare, copy);
    const float corners[4][2] = {{float(left), float(top)},
                                 {float(left + kSquare), float(top)},
                                 {float(left), float(top + kSquare)},
                                 {float(left + kSquare), float(top + kSquare)}};
    for (int32_t i = 0; i < 4; ++i) {
        rippleVertices[i].x = corners[i][0];
        rippleVertices[i].y = corners[i][1];
        rippleVertices[i].z = 0.0f;
    }
    rippleVertices[4] = rippleVertices[2];
    rippleVertices[5] = rippleVertices[1];
    SetRippleConstants(rippleFrame);
    GfxSetShaderTexture(0, copy);
    GfxSetPixelShader(rippleShader);
    GfxDrawShaderPrimitives(rippleVertices, kRippleVertexCount, KitPrimitiveTriangleList);
    GfxDeleteHandle(copy, 0);
}
