// Fonts and text.
#include "platform/core/kit_state.h"
#include "platform/core/trace.h"
#include "platform/kit.h"

#include <cstdarg>
#include <cstdio>

namespace {

int32_t SubmitText(KitOp op, int32_t x, int32_t y, const char* text, uint32_t color, int32_t font,
                   uint32_t edgeColor)
{
    bool ok = text && (font == 0 || gKit.fonts.Find(font));
    KitTraceAdd(op, ok ? 0 : -1, {double(x), double(y), double(color), double(font), double(edgeColor)},
                text);
    if (!ok)
        return -1;
    DrawCall call;
    call.op = static_cast<int32_t>(op);
    call.args[0] = x;
    call.args[1] = y;
    call.args[2] = color;
    call.args[3] = font;
    call.args[4] = edgeColor;
    call.argCount = 5;
    call.state = gKit.draw;
    call.text = text;
    call.font = font;
    KitBackend().Draw(call);
    return 0;
}

// Code points of a UTF-8 text, up to byteLength bytes (all of it when negative).
int32_t CountCodePoints(const char* text, int32_t byteLength)
{
    int32_t n = 0;
    for (int32_t i = 0; text[i] && (byteLength < 0 || i < byteLength); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

int32_t FntCreate(const char* face, int32_t size, int32_t thickness, int32_t type, int32_t charset,
                  int32_t edgeSize, int32_t italic, int32_t handleHint)
{
    KitFont font{face ? face : "", size, thickness, type, edgeSize, italic != 0};
    int32_t h = gKit.fonts.Add(gKit.space, font);
    KitTraceAdd(KitOp::FntCreate, h,
                {double(size), double(thickness), double(type), double(charset), double(edgeSize),
                 double(italic), double(handleHint)},
                face);
    return h;
}

int32_t FntDrawString(int32_t x, int32_t y, const char* text, uint32_t color, int32_t font,
                      uint32_t edgeColor)
{
    return SubmitText(KitOp::FntDrawString, x, y, text, color, font, edgeColor);
}

int32_t FntDrawFormat(int32_t x, int32_t y, uint32_t color, int32_t font, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    return SubmitText(KitOp::FntDrawFormat, x, y, text, color, font, 0);
}

void FntSetDefaultFace(const char* face, int32_t handleHint)
{
    gKit.defaultFont.face = face ? face : "";
    KitTraceAdd(KitOp::FntSetDefaultFace, 0, {double(handleHint)}, face);
}

void FntSetDefaultType(int32_t type)
{
    gKit.defaultFont.type = type;
    KitTraceAdd(KitOp::FntSetDefaultType, 0, {double(type)});
}

void FntSetDefaultThickness(int32_t thickness)
{
    gKit.defaultFont.thickness = thickness;
    KitTraceAdd(KitOp::FntSetDefaultThickness, 0, {double(thickness)});
}

void FntSetDefaultSize(int32_t size)
{
    gKit.defaultFont.size = size;
    KitTraceAdd(KitOp::FntSetDefaultSize, 0, {double(size)});
}

int32_t FntDrawDefaultString(int32_t x, int32_t y, const char* text, uint32_t color,
                             uint32_t edgeColor)
{
    return SubmitText(KitOp::FntDrawDefaultString, x, y, text, color, 0, edgeColor);
}

int32_t FntGetDefaultStringWidth(const char* text, int32_t byteLength, int32_t vertical)
{
    int32_t width = text ? CountCodePoints(text, byteLength) * gKit.defaultFont.size / 2 : 0;
    KitTraceAdd(KitOp::FntGetDefaultStringWidth, width, {double(byteLength), double(vertical)}, text);
    return width;
}
