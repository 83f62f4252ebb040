// The real backend: an SDL2 window with an OpenGL 3.3 core context.
#pragma once

#include "platform/core/backend.h"

#include <SDL.h>

class SdlBackend final : public Backend {
public:
    const char* Name() const override { return "sdl"; }
    bool Headless() const override { return false; }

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
    void DeleteTexture(uint32_t texture) override;

    bool Clear() override;
    void Draw(const DrawCall& call) override;

    bool ShowMessageBox(const char* text, const char* caption, int32_t buttons, int32_t icon,
                        int32_t& answer) override;

private:
    bool HandleEvent(const SDL_Event& e);
    void OpenFirstPad();

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    SDL_GameController* pad_ = nullptr;
    bool closed_ = false;
    bool focused_ = true;   // active until a focus-lost event arrives
    bool runWhileInactive_ = false;
};

SdlBackend& TheSdlBackend();
