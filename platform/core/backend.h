// What a kit backend provides: the window and its events, the clock, raw
// input, textures and the drawing device. The kit's operations (platform/core)
// keep handles, drawing state and the trace, and hand the backend only what
// it has to carry out. Two backends exist: SDL2 + OpenGL, and the headless one.
#pragma once

#include "platform/core/draw_state.h"

#include <cstdint>
#include <string>

class TextFont;
struct ShaderVertex;

struct WindowSettings {
    int32_t width = 640;
    int32_t height = 480;
    int32_t bits = 32;
    int32_t refreshRate = 60;
    double scaleX = 1.0;
    double scaleY = 1.0;
    bool windowed = false;
    std::string title;
};

// One image as the backend sees it: a texture and the rectangle of it that
// the image covers.
struct ImageView {
    uint32_t texture = 0;
    int32_t texWidth = 0;   // size of the texture
    int32_t texHeight = 0;
    int32_t x = 0;          // the image's rectangle in the texture
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// One drawing call, with the image resolved and the arguments as the game
// passed them (numbers in declared order).
struct DrawCall {
    int32_t op = 0;  // KitOp
    ImageView image;
    double args[14] = {};
    int32_t argCount = 0;
    DrawState state;
    const char* text = nullptr;  // text draws: the UTF-8 text
    int32_t font = 0;            // text draws: the font handle (0 = the default font)
    TextFont* textFont = nullptr;  // text draws: the font to draw with (null: none found)
};

// One GfxDrawShaderPrimitives call with its program, texture and constants.
struct ShaderDrawCall {
    const ShaderVertex* vertices = nullptr;
    int32_t vertexCount = 0;
    uint32_t program = 0;   // what CreatePixelShader returned
    ImageView texture;      // stage 0; sampled as a whole with coordinates 0..1
    float constants[4] = {};  // register 0
    DrawState state;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    virtual bool Headless() const = 0;

    // The backend's libraries without a window: from here on devices that use
    // them may open beside Init on other threads. False when the kit cannot
    // start. Init starts them itself when Start was not called.
    virtual bool Start() { return true; }
    // Whether a window of the backend can be seen; false, with the reason,
    // when no display can be reached.
    virtual bool DisplayReachable(std::string& /*why*/) { return true; }
    // Window and device. Init returns false when the kit cannot start; the
    // caller then shuts the backend down.
    virtual bool Init(const WindowSettings& settings) = 0;
    virtual void Shutdown() = 0;
    // Pumps events; true once the window has been closed (sticky).
    virtual bool PumpEvents() = 0;
    virtual void SetRunWhileInactive(bool on) = 0;
    virtual void Present() = 0;

    // Monotonic milliseconds and sleeping on the same clock.
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int32_t ms) = 0;

    // Raw input after the last pump: 256 key codes, 16 pad bits.
    virtual void GetKeyboard(uint8_t keys[256]) = 0;
    virtual uint32_t GetPadBits(double deadZone) = 0;

    // Textures. rgba may be null (a cleared texture). Returns 0 on failure.
    // Whether pixels are needed at all: the headless backend only wants sizes.
    virtual bool WantsPixels() const = 0;
    // A texture made without pixels is cleared to transparent black.
    virtual uint32_t CreateTexture(int32_t w, int32_t h, const uint8_t* rgba) = 0;
    // Replaces a w x h rectangle of a texture (rgba tightly packed).
    virtual void UpdateTexture(uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h,
                               const uint8_t* rgba) = 0;
    virtual void DeleteTexture(uint32_t texture) = 0;

    // Pixel shaders: GLSL fragment source, or "" for the built-in program of
    // that name ("ripple", "mosaic", "gauss"). Returns 0 when neither works.
    virtual uint32_t CreatePixelShader(const std::string& name, const std::string& glsl) = 0;
    virtual void DeletePixelShader(uint32_t program) = 0;

    // Drawing. Draw takes image, primitive and text draws, screen copies
    // (GfxCopyScreenToImage) and image filters (GfxFilterImage).
    virtual bool Clear() = 0;
    virtual void Draw(const DrawCall& call) = 0;
    virtual void DrawShader(const ShaderDrawCall& call) = 0;

    // A message box with a window; false when none can be shown.
    virtual bool ShowMessageBox(const char* text, const char* caption, int32_t buttons,
                                int32_t icon, int32_t& answer) = 0;
};

// The backend in use: KIT_BACKEND=null selects the headless one, anything
// else SDL. Chosen on first use.
Backend& KitBackend();
// Replaces the backend (tests); the kit does not own it.
void KitSetBackend(Backend* backend);
