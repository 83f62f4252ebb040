// The real backend: an SDL2 window with an OpenGL 3.3 core context.
//
// KIT_MAX_FRAMES=N reports the window closed after N message pumps;
// KIT_RUN_INACTIVE=1 keeps the game running while the window is inactive.
#pragma once

#include "platform/core/backend.h"

#include <SDL.h>

#include <memory>
#include <vector>

class GlRenderer;

class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    const char* Name() const override { return "sdl"; }
    bool Headless() const override { return false; }

    bool Start() override;
    bool DisplayReachable(std::string& why) override;
    bool Init(const WindowSettings& settings) override;
    void Shutdown() override;
    bool PumpEvents() override;
    void SetRunWhileInactive(bool on) override { runWhileInactive_ = on; }
    void Present() override;

    int64_t NowMs() override;
    void SleepMs(int32_t ms) override;

    void GetKeyboard(uint8_t keys[256]) override;
    uint32_t GetPadBits(double deadZone) override;

    bool WantsPixels() const override { return true; }
    uint32_t CreateTexture(int32_t w, int32_t h, const uint8_t* rgba) override;
    void UpdateTexture(uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h,
                       const uint8_t* rgba) override;
    void DeleteTexture(uint32_t texture) override;

    uint32_t CreatePixelShader(const std::string& name, const std::string& glsl) override;
    void DeletePixelShader(uint32_t program) override;

    bool Clear() override;
    void Draw(const DrawCall& call) override;
    void DrawShader(const ShaderDrawCall& call) override;

    bool ShowMessageBox(const char* text, const char* caption, int32_t buttons, int32_t icon,
                        int32_t& answer) override;

    // Tests: the screen as drawn so far (RGBA, row 0 at the top), and the window.
    bool ReadScreen(std::vector<uint8_t>& rgba);
    SDL_Window* Window() const { return window_; }

private:
    bool HandleEvent(const SDL_Event& e);
    void OpenFirstPad();
    bool CreateWindowAndContext(const WindowSettings& settings);

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    SDL_GameController* pad_ = nullptr;
    bool fullScreen_ = false;
    int32_t askedW_ = 0, askedH_ = 0;  // the window's size from the scale factors
    int32_t pixelW_ = 0, pixelH_ = 0;  // the size it really has (window events update it)
    bool started_ = false;  // SDL_Init done
    bool closed_ = false;
    bool focused_ = true;   // active until a focus-lost event arrives
    bool runWhileInactive_ = false;
    bool forceRunWhileInactive_ = false;
    int64_t pumps_ = 0;
    int64_t frameLimit_ = 0;  // 0: none
};

SdlBackend& TheSdlBackend();
