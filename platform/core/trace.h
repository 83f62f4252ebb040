// The kit's call trace: tests read what the game asked the kit to do.
//
// When enabled, every drawing, text, sound, input-mode, movie and shader call
// appends one record: the operation, its arguments (numbers in declared
// order, text separately), its result and the drawing state in force.
#pragma once

#include "platform/core/draw_state.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

enum class KitOp : uint16_t {
    GfxLoadImage, GfxDeriveImage, GfxCreateImage, GfxDeleteHandle, GfxSetScreenMode,
    GfxSetDrawScreen, GfxClearScreen, GfxPresent, GfxSetBlendMode, GfxSetBright,
    GfxSetFilterMode, GfxDrawImage, GfxDrawImageMirrored, GfxDrawImagePart,
    GfxDrawImageStretched, GfxDrawImageRotated, GfxDrawImageRotatedAbout,
    GfxDrawImagePartRotated, GfxDrawImagePartRotatedAbout, GfxDrawImagePartRotatedF,
    GfxDrawImageQuad, GfxDrawBox, GfxDrawCircle, GfxDrawLine, GfxCopyScreenToImage,
    GfxFilterImage, GfxLoadPixelShader, GfxDeleteAllShaders, GfxSetPixelShader,
    GfxSetShaderTexture, GfxSetShaderConstant, GfxDrawShaderPrimitives,
    FntCreate, FntDrawString, FntDrawFormat, FntSetDefaultFace, FntSetDefaultType,
    FntSetDefaultThickness, FntSetDefaultSize, FntDrawDefaultString, FntGetDefaultStringWidth,
    SndLoad, SndPlay, SndStop, SndSetVolume, SndSetLoopPosition,
    InpSetPadDeadZone,
    MovPlay, MovPause, MovSeek, MovTell,
    SysDebugPrintf,
    Count
};

const char* KitOpName(KitOp op);

struct TraceRecord {
    static constexpr int kMaxArgs = 14;
    KitOp op = KitOp::Count;
    int32_t result = 0;
    int32_t argCount = 0;
    double args[kMaxArgs] = {};  // every numeric argument, in declared order
    std::string text;            // the text or path argument, if any
    DrawState state;

    double Arg(int i) const { return i < argCount ? args[i] : 0.0; }
    int32_t IntArg(int i) const { return static_cast<int32_t>(static_cast<int64_t>(Arg(i))); }
};

// Records every call (on) or none (off).
void KitTraceEnable(bool on);
// Records only calls of these operations: a long run keeps what a test reads
// and no more.
void KitTraceOnly(std::initializer_list<KitOp> ops);
// True when any call is recorded.
bool KitTraceEnabled();
void KitTraceClear();
const std::vector<TraceRecord>& KitTrace();

// Appends a record when the operation is traced (used by the kit's operations).
void KitTraceRecord(KitOp op, int32_t result, std::initializer_list<double> args, const char* text);
// Whether any operation is traced: with none, a call costs one test.
extern bool gKitTraceAny;
inline void KitTraceAdd(KitOp op, int32_t result, std::initializer_list<double> args,
                        const char* text = nullptr)
{
    if (gKitTraceAny)
        KitTraceRecord(op, result, args, text);
}
