// The headless backend: no window, no device, a clock that moves only when
// the game sleeps, and input from a script. Tests reach it to steer a run.
#pragma once

#include "platform/core/backend.h"
#include "platform/null/input_script.h"

#include <vector>

class NullBackend final : public Backend {
public:
    const char* Name() const override { return "null"; }
    bool Headless() const override { return true; }

    bool Init(const WindowSettings& settings) override;
    void Shutdown() override;
    bool PumpEvents() override;
    void SetRunWhileInactive(bool) override {}
    void Present() override { ++presents_; }

    int64_t NowMs() override { return clockMs_; }
    void SleepMs(int32_t ms) override;

    void GetKeyboard(uint8_t keys[256]) override;
    uint32_t GetPadBits(double deadZone) override { return pad_; }

    bool WantsPixels() const override { return false; }
    uint32_t CreateTexture(int32_t w, int32_t h, const uint8_t* rgba) override;
    void UpdateTexture(uint32_t, int32_t, int32_t, int32_t, int32_t, const uint8_t*) override {}
    void DeleteTexture(uint32_t) override {}

    // Nothing is compiled: every program the kit asks for exists.
    uint32_t CreatePixelShader(const std::string&, const std::string&) override { return 1; }
    void DeletePixelShader(uint32_t) override {}

    bool Clear() override { return true; }
    void Draw(const DrawCall&) override {}
    void DrawShader(const ShaderDrawCall&) override {}

    bool ShowMessageBox(const char*, const char*, int32_t, int32_t, int32_t&) override
    {
        return false;
    }

    // Steering for tests.
    void SetFrameLimit(int64_t pumps) { frameLimit_ = pumps; }
    void SetScript(std::vector<InputScriptStep> steps);
    // Keys for the next pump only, in place of what the script gives it; the
    // pump after it reads the script again.
    void PressOnNextPump(const uint8_t keys[256], uint32_t pad);
    void SetInput(const uint8_t keys[256], uint32_t pad);
    int64_t Pumps() const { return pumps_; }
    int64_t Presents() const { return presents_; }
    void SetClock(int64_t ms) { clockMs_ = ms; }

private:
    void ApplyScript();

    int64_t clockMs_ = 1000;
    int64_t pumps_ = 0;
    int64_t presents_ = 0;
    int64_t frameLimit_ = 0;   // 0: no limit
    std::vector<InputScriptStep> script_;
    size_t scriptPos_ = 0;
    bool pressPending_ = false;      // PressOnNextPump's keys wait for the next pump
    bool pressApplied_ = false;      // the last pump read them: the next puts the script's back
    uint8_t pressKeys_[256] = {};
    uint32_t pressPad_ = 0;
    uint8_t scriptKeys_[256] = {};   // what the script gave the pressed pump
    uint32_t scriptPad_ = 0;
    uint8_t keys_[256] = {};
    uint32_t pad_ = 0;
    uint32_t nextTexture_ = 1;
};

// The process's headless backend.
NullBackend& TheNullBackend();
