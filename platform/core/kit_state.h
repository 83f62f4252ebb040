// The kit's own state behind its operations: the handle space and the live
// resources of every kind, textures, drawing state and settings.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/draw_state.h"
#include "platform/core/handles.h"

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

// A texture of the backend, shared by every image cut from it.
struct KitTexture {
    uint32_t backendId = 0;
    int32_t width = 0;      // size of the texture itself
    int32_t height = 0;
    int32_t refs = 0;
    std::string cacheKey;   // upper-case path of a loaded file, else ""
};

struct KitImage {
    uint32_t texture = 0;   // key into KitState::textures (0 for a movie without picture)
    int32_t x = 0;          // the image's rectangle in its texture
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool created = false;   // made by GfxCreateImage
    bool movie = false;
    // Movie clock: position at the last start or seek, and the tick then.
    bool moviePlaying = false;
    int32_t movieBaseMs = 0;
    int64_t movieBaseTick = 0;
    int32_t movieLengthMs = 0;
};

struct KitSound {
    std::vector<uint8_t> data;  // the file as loaded (empty when it could not be read)
    bool music = false;         // an Ogg stream
    bool playing = false;
    bool looping = false;
    int32_t volume = 255;
    int32_t loopMs = 0;
};

struct KitFont {
    std::string face;
    int32_t size = 16;
    int32_t thickness = 6;
    int32_t type = 19;
    int32_t edgeSize = -1;
    bool italic = false;
    // The font that draws this look, kept from its first use (KitTextFontFor).
    TextFont* drawnBy = nullptr;
    int32_t drawnEpoch = -1;
};

struct KitShader {
    std::string name;      // the file's name: "ripple", "mosaic", "gauss", ...
    uint32_t program = 0;  // the backend's program
};

struct KitState {
    HandleSpace space;
    HandleMap<KitImage> images;
    HandleMap<KitSound> sounds;
    HandleMap<KitFont> fonts;
    HandleMap<KitShader> shaders;

    std::unordered_map<uint32_t, KitTexture> textures;
    std::unordered_map<std::string, uint32_t> textureByPath;
    uint32_t nextTextureKey = 1;

    DrawState draw;
    WindowSettings window;
    bool started = false;
    bool closed = false;
    bool logFile = true;
    bool runWhileInactive = false;
    double padDeadZone = 0.6;

    int32_t pixelShader = 0;
    int32_t shaderTexture = 0;
    float shaderConstants[4] = {};

    KitFont defaultFont{"IPA Pゴシック", 16, 6, 19, -1, false};

    std::deque<std::string> debugLines;  // the debug print's last lines
    bool debugLineOpen = false;          // the last line has no "\n" yet
};

extern KitState gKit;

// Resets every resource and setting (tests, and SysShutdown).
void KitResetState();

// The backend's view of a live image, or null.
const KitImage* KitFindImage(int32_t handle);
ImageView KitImageView(const KitImage& image);
