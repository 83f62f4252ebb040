// The kit's own state behind its operations: the handle space and the live
// resources of every kind, textures, drawing state and settings.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/draw_state.h"
#include "platform/core/handles.h"
#include "platform/core/movie_decoder.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// A texture of the backend, shared by every image cut from it.
struct KitTexture {
    uint32_t backendId = 0; // 0 while it waits, or when the backend refused it
    int32_t width = 0;      // size of the texture itself
    int32_t height = 0;
    int32_t refs = 0;
    std::string cacheKey;   // upper-case path of a loaded file, else ""
    // Loaded while the game starts and decoded ahead (image_prefetch.h): its
    // pixels are not handed to the backend yet (KitUploadWaitingTextures).
    bool waiting = false;
};

// Stopped after loading; Ended is a playing movie whose clock has reached
// its length (it is never stored).
enum class MovieState : uint8_t { Stopped, Playing, Paused, Ended };

struct KitImage {
    uint32_t texture = 0;   // key into KitState::textures (0 for a movie without picture)
    // That texture as the backend knows it (0 until it is up), and its size.
    mutable uint32_t backendTexture = 0;
    int32_t texWidth = 0;
    int32_t texHeight = 0;
    int32_t x = 0;          // the image's rectangle in its texture
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool created = false;   // made by GfxCreateImage
    bool movie = false;
    // Movie clock: the state, the position at the last start, pause or seek,
    // and the tick then.
    MovieState movieState = MovieState::Stopped;
    int32_t movieBaseMs = 0;
    int64_t movieBaseTick = 0;
    int32_t movieLengthMs = 0;
    uint32_t movieKey = 0;  // key into KitState::movies (0: none)
};

// The decoder of a movie image and what the renderer last took from it.
struct KitMovie {
    std::unique_ptr<MovieDecoder> decoder;
    int64_t drawnFrameMs = -1;  // start of the picture handed out last (-1: none yet)
};

// A sound as the game thread sees it; the mixer holds the samples. Each of
// its voices is one play that may overlap the others.
struct KitSoundVoice {
    bool playing = false;   // cleared by a stop, or when the mixer reports its end
    uint32_t serial = 0;    // of the play that started it
    uint64_t startedAt = 0; // order of plays, to find the oldest
};

struct KitSound {
    std::vector<KitSoundVoice> voices;  // bufferCount of them
    int32_t current = 0;                // the voice of the last play
    bool music = false;                 // an Ogg stream, decoded while it plays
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
    std::deque<uint32_t> waitingTextures;  // keys, in the order they were loaded
    std::unordered_map<uint32_t, KitMovie> movies;
    uint32_t nextMovieKey = 1;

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
// Its texture is handed to the backend first when it still waits.
ImageView KitImageView(const KitImage& image);
// The textures of the images the game loads while it starts go to the backend
// after the first frames, here for up to budgetMs after each present, so that
// the first frames do not wait for them; one drawn before is handed over then.
void KitUploadWaitingTextures(int64_t budgetMs);
