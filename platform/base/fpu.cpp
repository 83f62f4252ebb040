/*
 * Sets and reads the calling thread's x87 control word, and reads its SSE control register, so
 * that single-precision rounding can be established and then checked.
 */
#include "platform/base/fpu.h"

#include <fpu_control.h>
#include <xmmintrin.h>

void FpuSetGameMode()
{
    fpu_control_t cw;
    _FPU_GETCW(cw);
    // This clears the precision and rounding bits first, so that single precision and round to
    // nearest are set cleanly.
    cw = static_cast<fpu_control_t>((cw & ~_FPU_EXTENDED & ~_FPU_RC_ZERO) | _FPU_SINGLE | _FPU_RC_NEAREST);
    _FPU_SETCW(cw);
}

uint16_t FpuControlWord()
{
    fpu_control_t cw;
    _FPU_GETCW(cw);
    return static_cast<uint16_t>(cw);
}

bool FpuIsGameMode()
{
    return (FpuControlWord() & _FPU_EXTENDED) == _FPU_SINGLE;
}

uint32_t FpuSseControl()
{
    return _mm_getcsr();
}
