#include "platform/sdl/sdl_backend.h"

#include "platform/kit.h"
#include "platform/sdl/sdl_keymap.h"
#include "platform/winapi.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

bool SdlBackend::Init(const WindowSettings& settings)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int w = static_cast<int>(std::lround(settings.width * settings.scaleX));
    int h = static_cast<int>(std::lround(settings.height * settings.scaleY));
    if (w <= 0 || h <= 0) {
        w = settings.width;
        h = settings.height;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | (settings.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               w, h, flags);
    if (!window_) {
        SDL_Quit();
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
        return false;
    }
    SDL_GL_SetSwapInterval(0);
    OpenFirstPad();
    closed_ = false;
    focused_ = true;
    return true;
}

void SdlBackend::Shutdown()
{
    if (pad_)
        SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    if (gl_)
        SDL_GL_DeleteContext(gl_);
    gl_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
}

void SdlBackend::OpenFirstPad()
{
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
        if (SDL_IsGameController(i))
            pad_ = SDL_GameControllerOpen(i);
}

bool SdlBackend::HandleEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            closed_ = true;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            focused_ = false;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            focused_ = true;
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (!pad_)
            OpenFirstPad();
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_ && !SDL_GameControllerGetAttached(pad_)) {
            SDL_GameControllerClose(pad_);
            pad_ = nullptr;
            OpenFirstPad();
        }
        break;
    default:
        break;
    }
    return closed_;
}

bool SdlBackend::PumpEvents()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
    // An inactive window holds the game until it is active again.
    while (!closed_ && !focused_ && !runWhileInactive_) {
        if (SDL_WaitEventTimeout(&e, 100))
            HandleEvent(e);
    }
    return closed_;
}

void SdlBackend::Present()
{
    SDL_GL_SwapWindow(window_);
}

int64_t SdlBackend::NowMs()
{
    return static_cast<int64_t>(SDL_GetTicks64()) + 1000;
}

void SdlBackend::SleepMs(int32_t ms)
{
    if (ms > 0)
        SDL_Delay(static_cast<Uint32>(ms));
}

void SdlBackend::GetKeyboard(uint8_t keys[256])
{
    std::memset(keys, 0, 256);
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int s = 0; s < count; ++s)
        if (state[s])
            if (int32_t key = KitKeyFromScancode(static_cast<SDL_Scancode>(s)))
                keys[key] = 1;
}

uint32_t SdlBackend::GetPadBits(double deadZone)
{
    return PadBitsFromController(pad_, deadZone);
}

uint32_t SdlBackend::CreateTexture(int32_t w, int32_t h, const uint8_t* rgba)
{
    GLuint tex = 0;
    glGenTextures(1, &tex);
    if (tex == 0)
        return 0;
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return tex;
}

void SdlBackend::DeleteTexture(uint32_t texture)
{
    GLuint tex = texture;
    if (tex && gl_)
        glDeleteTextures(1, &tex);
}

bool SdlBackend::Clear()
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void SdlBackend::Draw(const DrawCall&)
{
}

bool SdlBackend::ShowMessageBox(const char* text, const char* caption, int32_t buttons,
                                int32_t icon, int32_t& answer)
{
    SDL_MessageBoxButtonData yesNoCancel[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, WinIdYes, "はい"},
        {0, WinIdNo, "いいえ"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, WinIdCancel, "キャンセル"},
    };
    SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, WinIdOk, "OK"},
    };
    SDL_MessageBoxData data{};
    data.flags = icon == WinMbIconWarning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    data.window = window_;
    data.title = caption ? caption : "";
    data.message = text ? text : "";
    data.numbuttons = buttons == WinMbYesNoCancel ? 3 : 1;
    data.buttons = buttons == WinMbYesNoCancel ? yesNoCancel : ok;
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0)
        return false;
    answer = pressed;
    return true;
}

SdlBackend& TheSdlBackend()
{
    static SdlBackend backend;
    return backend;
}
