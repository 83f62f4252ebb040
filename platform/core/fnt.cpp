// Fonts and text.
#include "platform/core/font_measure_ahead.h"
#include "platform/core/kit_state.h"
#include "platform/core/text_font.h"
#include "platform/core/trace.h"
#include "platform/core/utf8.h"
#include "platform/kit.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Shared by the three string draws: resolves the font look, records the call in the trace, then
// hands a DrawCall to the backend. Font 0 means the default font; any other handle is looked up in
// gKit.fonts.
int32_t SubmitText(KitOp op, int32_t x, int32_t y, const char* text, uint32_t color, int32_t font,
                   uint32_t edgeColor)
{
    KitFont* look = font == 0 ? &gKit.defaultFont : gKit.fonts.Find(font);
    // A null text, or a handle for which Find gives no font, fails with -1 and is still traced
    // with that result.
    bool ok = text && look;
    KitTraceAdd(op, ok ? 0 : -1, {double(x), double(y), double(color), double(font), double(edgeColor)},
                text);
    if (!ok)
        return -1;
    Backend& backend = KitBackend();
    if (backend.Headless())
        return 0;  // nothing is drawn: the trace is all there is
    DrawCall call;
    call.op = static_cast<int32_t>(op);
    call.args[0] = x;
    call.args[1] = y;
    call.args[2] = color;
    call.args[3] = font;
    call.args[4] = edgeColor;
    call.argCount = 5;
    // The blend and brightness go with the call as they stand at this moment.
    call.state = gKit.draw;
    call.text = text;
    call.font = font;
    // May be null when no text font is found for the look; the backend gets the call all the same.
    call.textFont = KitTextFontFor(*look);
    backend.Draw(call);
    return 0;
}

// Without any font file, a text is taken to be half the size wide per character.
int32_t EstimatedWidth(const char* text, int32_t byteLength, int32_t size)
{
    // Counts code points rather than bytes: "aé" (3 bytes) at size 16 gives 2 * 16 / 2 = 16, and
    // three characters at size 15 give 22 after integer division.
    int32_t n = 0;
    Utf8Reader reader(text, byteLength);
    for (uint32_t cp; reader.Next(cp);)
        ++n;
    return n * size / 2;
}

}  // namespace

int32_t FntCreate(const char* face, int32_t size, int32_t thickness, int32_t type, int32_t charset,
                  int32_t edgeSize, int32_t italic, int32_t handleHint)
{
    // A null face is stored as "". Charset and handleHint go only into the trace and are not kept
    // with the font.
    KitFont font{face ? face : "", size, thickness, type, edgeSize, italic != 0};
    int32_t h = gKit.fonts.Add(gKit.space, font);
    // The trace records the handle that Add returned as the call's result.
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
    // vsnprintf cuts formatted text off at 1023 bytes, and a null format gives empty text. This
    // call always passes an edge colour of 0.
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
    // Each of the four default-font setters also resets gKit.defaultFont.drawnEpoch to -1.
    gKit.defaultFont.drawnEpoch = -1;
    KitTraceAdd(KitOp::FntSetDefaultFace, 0, {double(handleHint)}, face);
}

void FntSetDefaultType(int32_t type)
{
    gKit.defaultFont.type = type;
    gKit.defaultFont.drawnEpoch = -1;
    KitTraceAdd(KitOp::FntSetDefaultType, 0, {double(type)});
}

void FntSetDefaultThickness(int32_t thickness)
{
    gKit.defaultFont.thickness = thickness;
    gKit.defaultFont.drawnEpoch = -1;
    KitTraceAdd(KitOp::FntSetDefaultThickness, 0, {double(thickness)});
}

void FntSetDefaultSize(int32_t size)
{
    gKit.defaultFont.size = size;
    gKit.defaultFont.drawnEpoch = -1;
    KitTraceAdd(KitOp::FntSetDefaultSize, 0, {double(size)});
}

int32_t FntDrawDefaultString(int32_t x, int32_t y, const char* text, uint32_t color,
                             uint32_t edgeColor)
{
    return SubmitText(KitOp::FntDrawDefaultString, x, y, text, color, 0, edgeColor);
}

int32_t FntGetDefaultStringWidth(const char* text, int32_t byteLength, int32_t vertical)
{
    int32_t width = 0;
    // A null text measures 0 and is still traced.
    if (text) {
        TextFont* font = KitTextFontFor(gKit.defaultFont);
        // With a text font the width comes from its layout; without one it is estimated from the
        // default font's size.
        width = font ? font->Layout(text, byteLength, nullptr)
                     : EstimatedWidth(text, byteLength, gKit.defaultFont.size);
    }
    KitTraceAdd(KitOp::FntGetDefaultStringWidth, width, {double(byteLength), double(vertical)}, text);
    return width;
}

void FntPrepareCreated()
{
    // Headless runs draw no text, so no fonts are opened for them.
    if (KitBackend().Headless())
        return;
    // Opens a text font for the look of each created font ahead of any drawing.
    for (auto& [handle, look] : gKit.fonts)
        KitTextFontOpenFor(look);
}

void FntPrepareDefault(const char* face, int32_t type, int32_t thickness, int32_t size, const char* text)
{
    // Works on a copy, so gKit.defaultFont itself is left unchanged; the copy's drawnEpoch is
    // reset as the setters reset the default's.
    KitFont look = gKit.defaultFont;
    look.face = face ? face : "";
    look.type = type;
    look.thickness = thickness;
    look.size = size;
    look.drawnEpoch = -1;
    TextFont* font = KitTextFontOpenFor(look);
    // Without an opened font or a text there is nothing to measure.
    if (!font || !text)
        return;
    // Measured while loading and the first screens go on.
    MeasureAhead(font, text);
}
