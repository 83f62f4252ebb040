/*
 * Keeps the debug print's last lines in gKit.debugLines and draws them as text down the top-left
 * corner of the screen. Printing splits text at newlines and continues an unfinished line across
 * calls. Environment variables and the backend decide whether the text is also copied to stderr
 * and whether the lines are drawn.
 */
#include "platform/core/debug_overlay.h"

#include "platform/core/kit_state.h"
#include "platform/core/text_font.h"
#include "platform/core/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kLinesKept = 24;
constexpr int32_t kLeft = 4;
constexpr int32_t kTop = 4;
constexpr int32_t kLineHeight = 14;
KitFont gOverlayFont{"IPA Pゴシック", 12, 6, 19, 1, false};

bool MirrorToStderr()
{
    // A set, non-empty KIT_DEBUG_PRINT decides by its first character alone: any value that does
    // not start with '0' turns copying on, headless or not.
    const char* env = std::getenv("KIT_DEBUG_PRINT");
    if (env && *env)
        return *env != '0';
    return !KitBackend().Headless();
}

bool OverlayOn()
{
    const char* env = std::getenv("KIT_DEBUG_OVERLAY");
    // Only the exact value "0" turns the overlay off, and the headless backend never draws it.
    return !(env && std::strcmp(env, "0") == 0) && !KitBackend().Headless();
}

void AddPiece(const char* begin, size_t length)
{
    // A new line starts when the last one was ended by a newline or when no line is kept yet.
    if (!gKit.debugLineOpen || gKit.debugLines.empty())
        gKit.debugLines.emplace_back();
    gKit.debugLines.back().append(begin, length);
    gKit.debugLineOpen = true;
    // At most 24 lines are kept, and the oldest is dropped first.
    if (gKit.debugLines.size() > kLinesKept)
        gKit.debugLines.pop_front();
}

}  // namespace

void DebugOverlayPrint(const char* text, bool copyToStderr)
{
    if (copyToStderr && MirrorToStderr())
        std::fputs(text, stderr);
    // For "ab\ncd", "ab" goes onto the open line, which is then closed, and "cd" opens a new line
    // for the next print to continue. A lone "\n" after a closed line adds an empty line.
    for (const char* p = text; *p;) {
        const char* newline = std::strchr(p, '\n');
        size_t n = newline ? static_cast<size_t>(newline - p) : std::strlen(p);
        AddPiece(p, n);
        if (!newline)
            break;
        gKit.debugLineOpen = false;
        p = newline + 1;
    }
}

void DebugOverlayDraw()
{
    if (gKit.debugLines.empty() || !OverlayOn())
        return;
    // The overlay draws with its own fixed font look and draws nothing when no text font is found
    // for it.
    TextFont* font = KitTextFontFor(gOverlayFont);
    if (!font)
        return;
    // The call goes straight to the backend with a default DrawState and adds no trace entry.
    DrawCall call;
    call.op = static_cast<int32_t>(KitOp::FntDrawString);
    call.argCount = 5;
    call.args[2] = 0xFFFFFF;  // white, black edge
    call.textFont = font;
    int32_t y = kTop;
    for (const std::string& line : gKit.debugLines) {
        call.args[0] = kLeft;
        call.args[1] = y;
        call.text = line.c_str();
        KitBackend().Draw(call);
        // Lines stack 14 pixels apart starting at y 4, so the 24th line is drawn at y 326.
        y += kLineHeight;
    }
}
