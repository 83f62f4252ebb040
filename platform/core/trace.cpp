/*
 * Records the kit's calls for tests: a bitset picks which operations are recorded, and each
 * recorded call appends one TraceRecord with its numbers, text, result and the drawing state then
 * in force. KitTraceEnable and KitTraceOnly rewrite the bitset and refresh gKitTraceAny, the flag
 * the inline KitTraceAdd tests before it calls KitTraceRecord, so that flag must change whenever
 * the set changes. Records pile up in gTrace until KitTraceClear.
 */
#include "platform/core/trace.h"
#include "platform/core/kit_state.h"

#include <algorithm>
#include <bitset>

namespace {

// Indexed by KitOp value, so the names must stay in the enum's order; the static_assert below
// checks only the count.
const char* const kOpNames[] = {
    "GfxLoadImage", "GfxDeriveImage", "GfxCreateImage", "GfxDeleteHandle", "GfxSetScreenMode",
    "GfxSetDrawScreen", "GfxClearScreen", "GfxPresent", "GfxSetBlendMode", "GfxSetBright",
    "GfxSetFilterMode", "GfxDrawImage", "GfxDrawImageMirrored", "GfxDrawImagePart",
    "GfxDrawImageStretched", "GfxDrawImageRotated", "GfxDrawImageRotatedAbout",
    "GfxDrawImagePartRotated", "GfxDrawImagePartRotatedAbout", "GfxDrawImagePartRotatedF",
    "GfxDrawImageQuad", "GfxDrawBox", "GfxDrawCircle", "GfxDrawLine", "GfxCopyScreenToImage",
    "GfxFilterImage", "GfxLoadPixelShader", "GfxDeleteAllShaders", "GfxSetPixelShader",
    "GfxSetShaderTexture", "GfxSetShaderConstant", "GfxDrawShaderPrimitives",
    "FntCreate", "FntDrawString", "FntDrawFormat", "FntSetDefaultFace", "FntSetDefaultType",
    "FntSetDefaultThickness", "FntSetDefaultSize", "FntDrawDefaultString",
    "FntGetDefaultStringWidth",
    "SndLoad", "SndPlay", "SndStop", "SndSetVolume", "SndSetLoopPosition",
    "InpSetPadDeadZone",
    "MovPlay", "MovPause", "MovSeek", "MovTell",
    "SysDebugPrintf",
};
static_assert(sizeof kOpNames / sizeof kOpNames[0] == static_cast<size_t>(KitOp::Count));

std::bitset<static_cast<size_t>(KitOp::Count)> gTraced;
std::vector<TraceRecord> gTrace;

}  // namespace

const char* KitOpName(KitOp op)
{
    // Values at or past Count give "?".
    return op < KitOp::Count ? kOpNames[static_cast<size_t>(op)] : "?";
}

bool gKitTraceAny = false;

void KitTraceEnable(bool on)
{
    if (on)
        gTraced.set();
    else
        gTraced.reset();
    gKitTraceAny = gTraced.any();
}

void KitTraceOnly(std::initializer_list<KitOp> ops)
{
    gTraced.reset();
    // Operations at or past Count are skipped, and an empty list turns recording off because
    // gKitTraceAny then becomes false.
    for (KitOp op : ops)
        if (op < KitOp::Count)
            gTraced.set(static_cast<size_t>(op));
    gKitTraceAny = gTraced.any();
}

bool KitTraceEnabled() { return gTraced.any(); }
void KitTraceClear() { gTrace.clear(); }
const std::vector<TraceRecord>& KitTrace() { return gTrace; }

void KitTraceRecord(KitOp op, int32_t result, std::initializer_list<double> args, const char* text)
{
    // Tested again here because gKitTraceAny says only that some operation is traced.
    if (op >= KitOp::Count || !gTraced.test(static_cast<size_t>(op)))
        return;
    TraceRecord& r = gTrace.emplace_back();
    r.op = op;
    r.result = result;
    // Arguments past kMaxArgs are dropped: a call with 16 numbers records the first 14, with
    // argCount 14.
    r.argCount = static_cast<int32_t>(std::min<size_t>(args.size(), TraceRecord::kMaxArgs));
    std::copy_n(args.begin(), r.argCount, r.args);
    if (text)
        r.text = text;
    // Copies the drawing state in force at the moment of the call from the kit's global state.
    r.state = gKit.draw;
}
