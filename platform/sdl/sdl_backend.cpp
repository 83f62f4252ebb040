/*
 * Implements the game's Backend over SDL2 with an OpenGL 3.3 core context and a GlRenderer. Start
 * initializes SDL after choosing video drivers; Init then makes the window, context and renderer,
 * opens a controller and reads KIT_MAX_FRAMES and KIT_RUN_INACTIVE, and Shutdown undoes all of it.
 * PumpEvents drains SDL's queue through HandleEvent, which keeps closed_, focused_, the pad and
 * the pixel size current. Drawing and texture calls forward to the renderer and do nothing, or
 * return 0 or false, while there is none, before Init or after Shutdown.
 */
#include "platform/sdl/sdl_backend.h"

#include "platform/core/screen_layout.h"
#include "platform/core/startup_trace.h"
#include "platform/kit.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_keymap.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/video_drivers.h"
#include "platform/sdl/window_size.h"
#include "platform/winapi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// True when the variable is set, non-empty and not exactly "0": "1" and "yes" turn it on, "" and
// "0" do not.
bool EnvFlag(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

// Base-10 count clamped at 0: unset, empty, "abc" and "-5" all give 0, "12x" gives 12.
int64_t EnvCount(const char* name)
{
    const char* v = std::getenv(name);
    return (v && *v) ? std::max<int64_t>(std::strtoll(v, nullptr, 10), 0) : 0;
}

}  // namespace

// Whatever this backend shows first (a message box, the window) may lose its
// display.
SdlBackend::SdlBackend()
{
    WatchForDisplayLoss();
}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::CreateWindowAndContext(const WindowSettings& settings)
{
    // SDL takes these attributes when the window and context are made, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    WindowSizeFor(KitScreenWidth, KitScreenHeight, settings.scaleX, settings.scaleY, askedW_, askedH_);
    fullScreen_ = !settings.windowed;
    // Full screen: made the size of the display at its corner, so that it
    // covers the display also where no window manager makes it full screen.
    SDL_Rect at{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, askedW_, askedH_};
    Uint32 flags = SDL_WINDOW_OPENGL;
    // On success the display's rectangle replaces the centered one; if SDL_GetDisplayBounds fails
    // the window is made at the asked size without the full-screen flags, while fullScreen_ stays
    // true.
    if (fullScreen_ && SDL_GetDisplayBounds(0, &at) == 0)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    window_ = SDL_CreateWindow(settings.title.c_str(), at.x, at.y, at.w, at.h, flags);
    // Returns without undoing anything; Shutdown null-checks each member, so it also cleans up a
    // half-built window.
    if (!window_) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return false;
    }
    StartupTraceMark("window");
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        std::fprintf(stderr, "OpenGL 3.3: %s\n", SDL_GetError());
        return false;
    }
    StartupTraceMark("context");
    // The game paces itself; waiting for the display would fight it.
    SDL_GL_SetSwapInterval(0);
    renderer_ = std::make_unique<GlRenderer>();
    // Read once here; later window events refresh it.
    WindowPixelSize(window_, pixelW_, pixelH_);
    // The window and context stay even when the renderer fails.
    bool ok = renderer_->Init(KitScreenWidth, KitScreenHeight);
    StartupTraceMark("renderer");
    return ok;
}

bool SdlBackend::DisplayReachable(std::string& why)
{
    return StartVideoOnADisplay(why);
}

// Drivers are chosen on every call, but SDL_Init runs only until it has succeeded once, so a
// second Start returns true without initializing again.
bool SdlBackend::Start()
{
    ChooseVideoDrivers();
    if (!started_)
        started_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) == 0;
    StartupTraceMark("sdl-init");
    return started_;
}

bool SdlBackend::Init(const WindowSettings& settings)
{
    if (!Start() || !CreateWindowAndContext(settings))
        return false;
    OpenFirstPad();
    StartupTraceMark("pad");
    // Reset on every Init, so a backend started again after Shutdown begins open, focused and with
    // no pumps counted.
    closed_ = false;
    focused_ = true;
    pumps_ = 0;
    // With KIT_MAX_FRAMES=3, pumps_ reaches 4 on the fourth PumpEvents, which then reports closed.
    frameLimit_ = EnvCount("KIT_MAX_FRAMES");
    forceRunWhileInactive_ = EnvFlag("KIT_RUN_INACTIVE");
    return true;
}

// Runs in reverse order of creation; the renderer shuts down while the GL context it drew with
// still exists.
void SdlBackend::Shutdown()
{
    if (pad_)
        SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    if (renderer_)
        renderer_->Shutdown();
    renderer_.reset();
    if (gl_)
        SDL_GL_DeleteContext(gl_);
    gl_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
    // started_ is cleared so the next Start initializes SDL again.
    SDL_Quit();
    started_ = false;
}

void SdlBackend::OpenFirstPad()
{
    // An open that fails leaves pad_ null, so the loop goes on to the next index; it stops at the
    // first controller opened.
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
        if (SDL_IsGameController(i))
            pad_ = SDL_GameControllerOpen(i);
}

bool SdlBackend::HandleEvent(const SDL_Event& e)
{
    // Returns closed_ as it stands after this event, including any close seen earlier.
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
        else if (window_)
            WindowPixelSize(window_, pixelW_, pixelH_);  // resized, shown, moved: ask again
        break;
    // Only taken when no pad is open, and then the first usable controller is opened, which need
    // not be the one just added.
    case SDL_CONTROLLERDEVICEADDED:
        if (!pad_)
            OpenFirstPad();
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // The removal may concern another controller, so the open pad is dropped only once SDL
        // reports it detached; then another is looked for.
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
    while (!closed_ && !focused_ && !runWhileInactive_ && !forceRunWhileInactive_) {
        // Each wake, or each 100 ms timeout, handles at most one event and then checks again, so
        // focus coming back or a close ends the wait.
        if (SDL_WaitEventTimeout(&e, 100))
            HandleEvent(e);
    }
    // pumps_ is counted only while a limit is set.
    if (frameLimit_ > 0 && ++pumps_ > frameLimit_)
        closed_ = true;
    return closed_;
}

void SdlBackend::Present()
{
    if (!renderer_)
        return;
    // Full screen shows the screen's own shape; a window the shape it was asked for.
    if (fullScreen_)
        renderer_->Present(pixelW_, pixelH_, KitScreenWidth, KitScreenHeight);
    else
        renderer_->Present(pixelW_, pixelH_, askedW_, askedH_);
    SDL_GL_SwapWindow(window_);
}

int64_t SdlBackend::NowMs()
{
    // SDL's milliseconds since initialization plus 1000, so every reading is at least 1000.
    return static_cast<int64_t>(SDL_GetTicks64()) + 1000;
}

void SdlBackend::SleepMs(int32_t ms)
{
    // Zero or negative durations return at once.
    if (ms > 0)
        SDL_Delay(static_cast<Uint32>(ms));
}

void SdlBackend::GetKeyboard(uint8_t keys[256])
{
    // Scancodes without a kit key map to 0 and are skipped, so their entries stay 0.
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
    return renderer_ ? renderer_->CreateTexture(w, h, rgba) : 0;
}

void SdlBackend::UpdateTexture(uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h,
                               const uint8_t* rgba)
{
    // Texture 0 is what CreateTexture returns without a renderer, and is ignored here.
    if (renderer_ && texture)
        renderer_->UpdateTexture(texture, x, y, w, h, rgba);
}

void SdlBackend::DeleteTexture(uint32_t texture)
{
    if (renderer_ && texture)
        renderer_->DeleteTexture(texture);
}

uint32_t SdlBackend::CreatePixelShader(const std::string& name, const std::string& glsl)
{
    return renderer_ ? renderer_->CreatePixelShader(name, glsl) : 0;
}

void SdlBackend::DeletePixelShader(uint32_t program)
{
    if (renderer_)
        renderer_->DeletePixelShader(program);
}

bool SdlBackend::Clear()
{
    // false tells the caller that nothing could be cleared.
    if (!renderer_)
        return false;
    renderer_->Clear();
    return true;
}

void SdlBackend::Draw(const DrawCall& call)
{
    if (renderer_)
        renderer_->Draw(call);
}

void SdlBackend::DrawShader(const ShaderDrawCall& call)
{
    if (renderer_)
        renderer_->DrawShader(call);
}

bool SdlBackend::ReadScreen(std::vector<uint8_t>& rgba)
{
    if (!renderer_)
        return false;
    renderer_->ReadScreen(rgba);
    return true;
}

bool SdlBackend::ShowMessageBox(const char* text, const char* caption, int32_t buttons,
                                int32_t icon, int32_t& answer)
{
    // Before Init window_ is null and the box has no parent.
    return ShowSdlMessageBox(text, caption, buttons, icon, window_, answer);
}

SdlBackend& TheSdlBackend()
{
    // Made on first call, and its constructor starts watching for display loss then.
    static SdlBackend backend;
    return backend;
}
