// Turns the kit's drawing calls into quads for the sprite batch.
//
// Screen pixels have their edges at whole coordinates and y grows downwards.
// An unscaled draw at (x, y) puts texel (i, j) of the picture on pixel
// (x + i, y + j). A turn by a positive angle is clockwise on the screen:
// an offset (u, v) from the centre or pivot lands at
// (cx + s(u cos a - v sin a), cy + s(u sin a + v cos a)); mirroring negates u
// first. Source rectangles that reach beyond the image are clipped, and the
// picture loses the same strip on the screen rather than being stretched.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/sprite_batch.h"

#include <cstdint>
#include <vector>

// Appends the quads of one image, primitive or text call to out and says what
// the batch must provide. False when the call draws nothing.
bool BuildSpriteQuads(const DrawCall& call, std::vector<SpriteVertex>& out, BatchKey& need);

// Corners top-left, top-right, bottom-right, bottom-left of a quad on the screen.
struct QuadCorners {
    double x[4];
    double y[4];
};

// Where an image draw puts its picture: corner i of the quad shows corner i
// of the source rectangle (top-left, top-right, bottom-right, bottom-left),
// so a mirrored or turned-over picture has its corners swapped on screen.
struct PictureQuad {
    QuadCorners at;
    int32_t srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // in the image, clipped
    bool transparent = false;
};

// The picture of an image draw; false when nothing of it is drawn.
bool ImageQuadFor(const DrawCall& call, PictureQuad& out);

// The quads of a box, circle or line draw (all of one colour), appended to out.
void PrimitiveQuadsFor(const DrawCall& call, std::vector<QuadCorners>& out);

// Appends one quad's four vertices.
struct QuadLook {
    uint8_t tint[4];
    uint8_t color[4];
    uint8_t edge[4];
    uint32_t flags;
};
void PushQuad(std::vector<SpriteVertex>& out, const QuadCorners& at, const float u[4],
              const float v[4], const float clamp[4], const QuadLook& look);

// The tint and flags every quad of a call shares.
QuadLook LookFor(const DrawState& state, SpriteKind kind, bool transparent);

// 0x00RRGGBB as bytes r, g, b, 255.
void UnpackColor(uint32_t rgb, uint8_t out[4]);

// Appends the glyph quads of a text draw (text_quads.cpp).
bool BuildTextQuads(const DrawCall& call, std::vector<SpriteVertex>& out, BatchKey& need);
