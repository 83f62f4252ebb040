// The game kit: every window, drawing, text, sound, input, movie and timing
// operation the game uses, under one prefix per area.
//
// Handles are 32-bit signed numbers from one table shared by every kind of
// resource (images, cut cells, created images, movies, sounds, fonts, pixel
// shaders). 0 means "none" and -1 is what a failed load returns; both, and
// handles that were already released, are harmless everywhere: draws draw
// nothing and return -1, plays play nothing, deletes do nothing. A released
// number is never handed out again.
//
// Drawing state (blend mode and parameter, brightness, filter) is global and
// sticky. Positions are whole pixels unless a function says otherwise.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------

inline constexpr int32_t KitScreenBack = -2;  // GfxSetDrawScreen: the back buffer
inline constexpr int KitScreenWidth = 640;
inline constexpr int KitScreenHeight = 480;

// Blend modes of GfxSetBlendMode.
enum KitBlend : int32_t {
    KitBlendNone = 0,
    KitBlendAlpha = 1,
    KitBlendAdd = 2,
    KitBlendSubtract = 3,
    KitBlendMultiply = 4,
    KitBlendMultiplyAlpha = 11,
};

// Filters of GfxSetFilterMode.
enum KitFilter : int32_t {
    KitFilterNearest = 0,
    KitFilterBilinear = 1,
};

// GfxFilterImage: the one image filter the game uses.
inline constexpr int32_t KitImageFilterInvert = 5;

// SndPlay play types.
inline constexpr int32_t KitPlayOnce = 1;
inline constexpr int32_t KitPlayLoop = 3;

// GfxDrawShaderPrimitives primitive type.
inline constexpr int32_t KitPrimitiveTriangleList = 4;

// Keyboard codes of InpGetKeyboardState / InpIsKeyDown (256 codes).
enum KitKey : int32_t {
    KitKeyEscape = 1,
    KitKey1 = 2, KitKey2 = 3, KitKey3 = 4, KitKey4 = 5, KitKey5 = 6,
    KitKey6 = 7, KitKey7 = 8, KitKey8 = 9, KitKey9 = 10, KitKey0 = 11,
    KitKeyMinus = 12, KitKeyEquals = 13, KitKeyBack = 14, KitKeyTab = 15,
    KitKeyQ = 16, KitKeyW = 17, KitKeyE = 18, KitKeyR = 19, KitKeyT = 20,
    KitKeyY = 21, KitKeyU = 22, KitKeyI = 23, KitKeyO = 24, KitKeyP = 25,
    KitKeyLBracket = 26, KitKeyRBracket = 27, KitKeyReturn = 28, KitKeyLControl = 29,
    KitKeyA = 30, KitKeyS = 31, KitKeyD = 32, KitKeyF = 33, KitKeyG = 34,
    KitKeyH = 35, KitKeyJ = 36, KitKeyK = 37, KitKeyL = 38,
    KitKeySemicolon = 39, KitKeyApostrophe = 40, KitKeyGrave = 41, KitKeyLShift = 42,
    KitKeyBackslash = 43,
    KitKeyZ = 44, KitKeyX = 45, KitKeyC = 46, KitKeyV = 47, KitKeyB = 48,
    KitKeyN = 49, KitKeyM = 50, KitKeyComma = 51, KitKeyPeriod = 52, KitKeySlash = 53,
    KitKeyRShift = 54, KitKeyMultiply = 55, KitKeyLAlt = 56, KitKeySpace = 57,
    KitKeyCapital = 58,
    KitKeyF1 = 59, KitKeyF2 = 60, KitKeyF3 = 61, KitKeyF4 = 62, KitKeyF5 = 63,
    KitKeyF6 = 64, KitKeyF7 = 65, KitKeyF8 = 66, KitKeyF9 = 67, KitKeyF10 = 68,
    KitKeyF11 = 87, KitKeyF12 = 88,
    KitKeyNumpadEnter = 156, KitKeyRControl = 157, KitKeyRAlt = 184,
    KitKeyHome = 199, KitKeyUp = 200, KitKeyPrior = 201, KitKeyLeft = 203,
    KitKeyRight = 205, KitKeyEnd = 207, KitKeyDown = 208, KitKeyNext = 209,
    KitKeyInsert = 210, KitKeyDelete = 211,
};

// Pad bits 0..3 of InpGetPadBits are the four directions.
inline constexpr int KitPadDown = 0;
inline constexpr int KitPadLeft = 1;
inline constexpr int KitPadRight = 2;
inline constexpr int KitPadUp = 3;
inline constexpr int KitPadButtonCount = 16;

// One vertex of GfxDrawShaderPrimitives: pre-transformed pixel position,
// packed colours (bytes blue, green, red, alpha in memory) and two pairs of
// texture coordinates. 40 bytes.
struct ShaderVertex {
    float x, y, z, rhw;
    uint32_t diffuse;
    uint32_t specular;
    float u, v;
    float su, sv;
};
static_assert(sizeof(ShaderVertex) == 40, "ShaderVertex is 40 bytes");

// ---------------------------------------------------------------------------
// Gfx: images, drawing, screen copies and pixel shaders
// ---------------------------------------------------------------------------

// Loads a PNG image, or a movie (.wmv, .avi, .mpg, .mp4) as an image for the
// Mov operations. Returns the handle, or -1 on failure. The second argument
// is kept for the game's calls and ignored.
int32_t GfxLoadImage(const char* path, int32_t flags);
// Before SysInit: these PNG images are decoded on worker threads while the
// window starts; GfxLoadImage of one of them then uses those pixels. Only
// with a backend that draws pixels; after SysInit it does nothing.
void GfxPrefetchImages(const char* const* paths, int32_t count);
// Starts opening the movie at path on a worker thread; the next GfxLoadImage
// of it takes the opened movie, waiting for the rest if the worker is not
// done. A later call for another movie drops this one; a path that names no
// movie is ignored.
void GfxPrefetchMovie(const char* path);
// Loads the libraries that play movies on a worker thread, once a process,
// so that the first movie opens without waiting for them. wait 1 returns
// once they are loaded (for tools that start a play without the menus).
void GfxPrepareMovies(int32_t wait);
// A rectangle of an image, sharing its pixels. Parts outside the source clip.
int32_t GfxDeriveImage(int32_t x, int32_t y, int32_t w, int32_t h, int32_t source);
// A blank opaque image that receives screen copies.
int32_t GfxCreateImage(int32_t w, int32_t h, int32_t flags);
// Releases any kit handle: images of every kind, movies, sounds, fonts.
int32_t GfxDeleteHandle(int32_t handle, int32_t flags);

int32_t GfxSetScreenMode(int32_t width, int32_t height, int32_t bits, int32_t refreshRate);
int32_t GfxSetDrawScreen(int32_t screen);
int32_t GfxClearScreen();
int32_t GfxPresent();

// 0x00RRGGBB.
uint32_t GfxColor(int32_t r, int32_t g, int32_t b);
// 0xAARRGGBB (bytes B, G, R, A in memory).
uint32_t GfxPackColor(int32_t r, int32_t g, int32_t b, int32_t a);

void GfxSetBlendMode(int32_t mode, int32_t param);
void GfxSetBright(int32_t r, int32_t g, int32_t b);
void GfxSetFilterMode(int32_t mode);

// Every image draw returns 0, or -1 when the handle is not a live image.
// trans 0 draws the image opaque (its alpha ignored).
int32_t GfxDrawImage(int32_t x, int32_t y, int32_t image, int32_t trans);
int32_t GfxDrawImageMirrored(int32_t x, int32_t y, int32_t image, int32_t trans);
int32_t GfxDrawImagePart(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t w, int32_t h,
                         int32_t image, int32_t trans, int32_t mirror);
// Corner 1 to corner 2; reversed corners turn the image over.
int32_t GfxDrawImageStretched(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image,
                              int32_t trans);
// Centred at (cx, cy); angle in radians on the y-down screen.
int32_t GfxDrawImageRotated(int32_t cx, int32_t cy, double scale, double angle, int32_t image,
                            int32_t trans, int32_t mirror);
// The image's pivot lands on (x, y); rotation and scale are about the pivot.
int32_t GfxDrawImageRotatedAbout(int32_t x, int32_t y, int32_t pivotX, int32_t pivotY,
                                 double scale, double angle, int32_t image, int32_t trans);
int32_t GfxDrawImagePartRotated(int32_t cx, int32_t cy, int32_t srcX, int32_t srcY, int32_t w,
                                int32_t h, double scale, double angle, int32_t image,
                                int32_t trans, int32_t mirror);
int32_t GfxDrawImagePartRotatedAbout(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t w,
                                     int32_t h, int32_t pivotX, int32_t pivotY, double scale,
                                     double angle, int32_t image, int32_t trans);
// As GfxDrawImagePartRotated, with a position that is not cut to whole pixels.
int32_t GfxDrawImagePartRotatedF(double cx, double cy, int32_t srcX, int32_t srcY, int32_t w,
                                 int32_t h, double scale, double angle, int32_t image,
                                 int32_t trans, int32_t mirror);
// Corners top-left, top-right, bottom-right, bottom-left.
int32_t GfxDrawImageQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                         int32_t x4, int32_t y4, int32_t image, int32_t trans);
// A fill covers x1 <= x < x2, y1 <= y < y2; an outline is that rectangle's border.
int32_t GfxDrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, int32_t fill);
int32_t GfxDrawCircle(int32_t cx, int32_t cy, int32_t r, uint32_t color, int32_t fill);
int32_t GfxDrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color,
                    int32_t thickness);

// Copies what was drawn so far this frame in the rectangle into the image at (0, 0).
int32_t GfxCopyScreenToImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image);
int32_t GfxFilterImage(int32_t image, int32_t filter);

int32_t GfxLoadPixelShader(const char* path);
void GfxDeleteAllShaders();
void GfxSetPixelShader(int32_t shader);
void GfxSetShaderTexture(int32_t stage, int32_t image);
// Writes count components (x, y, z, w) of constant register reg.
void GfxSetShaderConstant(int32_t reg, const float* values, int32_t count);
int32_t GfxDrawShaderPrimitives(const ShaderVertex* vertices, int32_t vertexCount,
                                int32_t primitiveType);

// ---------------------------------------------------------------------------
// Fnt: fonts and text (UTF-8)
// ---------------------------------------------------------------------------

// Never fails: a face that is not installed falls back to a font we have.
int32_t FntCreate(const char* face, int32_t size, int32_t thickness, int32_t type, int32_t charset,
                  int32_t edgeSize, int32_t italic, int32_t handleHint);
int32_t FntDrawString(int32_t x, int32_t y, const char* text, uint32_t color, int32_t font,
                      uint32_t edgeColor);
int32_t FntDrawFormat(int32_t x, int32_t y, uint32_t color, int32_t font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void FntSetDefaultFace(const char* face, int32_t handleHint);
void FntSetDefaultType(int32_t type);
void FntSetDefaultThickness(int32_t thickness);
void FntSetDefaultSize(int32_t size);
int32_t FntDrawDefaultString(int32_t x, int32_t y, const char* text, uint32_t color,
                             uint32_t edgeColor);
int32_t FntGetDefaultStringWidth(const char* text, int32_t byteLength, int32_t vertical);
// Loading ahead, so that no frame waits for a font: opens the font of every
// handle made so far (nothing on the headless backend, which draws no text).
void FntPrepareCreated();
// Opens the look the default font takes after FntSetDefaultFace, ...Type,
// ...Thickness and ...Size with these values and measures the glyphs of text
// in it on a worker thread (a lookup of that look waits for it), leaving the
// default font as it is.
void FntPrepareDefault(const char* face, int32_t type, int32_t thickness, int32_t size, const char* text);

// ---------------------------------------------------------------------------
// Snd: sound effects and music
// ---------------------------------------------------------------------------

// The sound commands of one frame take effect together at the start of the
// next main-loop pass (SysProcessMessages), so a stop and a play in one frame
// join without a gap and sounds started in one frame start on the same sample.

// WAV (PCM 8/16-bit) effects and Ogg Vorbis music, told apart by content.
// Up to bufferCount plays of the sound can overlap. -1 when the file is
// missing or not a sound we can play; like every dead handle it plays nothing.
int32_t SndLoad(const char* path, int32_t bufferCount, int32_t handleHint);
// playType KitPlayOnce or KitPlayLoop. fromStart 1 starts a new play (on a
// free buffer, else restarting the oldest play); 0 resumes the last play
// where it stopped.
int32_t SndPlay(int32_t sound, int32_t playType, int32_t fromStart);
// Stops every play of the sound; each keeps its position.
int32_t SndStop(int32_t sound);
// 1 while a play of the sound runs. A play that ends by itself counts as
// running until the main-loop pass after its end.
int32_t SndIsPlaying(int32_t sound);
// 0 (silent) .. 255 (full), on a squared curve; other values clamp. Applies
// to the playing sound at once.
int32_t SndSetVolume(int32_t sound, int32_t volume);
// Where looped sound continues after its end, in ms from the start (the
// frame floor(ms * rate / 1000) of the file's own rate).
int32_t SndSetLoopPosition(int32_t sound, int32_t ms);

// ---------------------------------------------------------------------------
// Inp: keyboard and pad
// ---------------------------------------------------------------------------

// Fills 256 entries, 1 for each key held down.
int32_t InpGetKeyboardState(uint8_t* keys256);
int32_t InpIsKeyDown(int32_t key);
// Bits 0..15 of the pad's buttons; 0 with no pad.
int32_t InpGetPadBits(int32_t pad);
// Fraction 0..1 of the stick's travel that counts as centred.
void InpSetPadDeadZone(int32_t pad, double zone);

// ---------------------------------------------------------------------------
// Mov: movies loaded with GfxLoadImage
// ---------------------------------------------------------------------------
// A loaded movie stands at 0 ms. MovPlay starts it (a playing movie is left
// as it is), MovPause holds it where it is, MovSeek moves it and keeps it
// playing or not. MovTell gives the position in ms, held at the movie's
// length, where the last picture stays; a movie never loops by itself.
// Anything but a live movie handle is ignored: -1, and MovTell gives 0.

int32_t MovPlay(int32_t movie, int32_t background, int32_t flags);
int32_t MovPause(int32_t movie, int32_t flags);
int32_t MovSeek(int32_t movie, int32_t ms);
int32_t MovTell(int32_t movie);

// ---------------------------------------------------------------------------
// Sys: start-up, window, message pump, time
// ---------------------------------------------------------------------------

void SysSetLogFile(int32_t enabled);
// These two belong to the asset archive layer.
void SysSetUseArchives(int32_t flag);
void SysSetArchiveExtension(const char* extension);
void SysSetWindowScale(double x, double y);
void SysSetWindowed(int32_t windowed);
void SysSetWindowTitle(const char* title);
// Before anything is shown: 0 when the game's window can be seen (a display
// is reachable, the player named SDL_VIDEODRIVER, or the backend is the
// headless one); otherwise -1, after one line on stderr saying why.
int32_t SysCheckDisplay();
// Starts the kit: window, drawing, sound, input. 0 or -1.
int32_t SysInit();
void SysShutdown();
// Pumps window messages; non-zero once the window has been closed.
int32_t SysProcessMessages();
void SysSetRunWhileInactive(int32_t flag);
// Monotonic milliseconds, never 0.
int32_t SysGetTickMs();
// The game's debug text: drawn over the screen, and copied to stderr
// (platform/core/debug_overlay.h says when).
void SysDebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same text on the screen only, for a failure that stderr has been told
// of already in a line of its own.
void SysDebugPrintOnScreen(const char* text);
