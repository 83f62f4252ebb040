// The catalogue of named resources: every font, sound effect and image that
// the Load scene registers by key, and the few images it stores straight into
// the objects that draw them, in the order they are loaded.
//
// The tables are plain data so that the stand-in data generator and the tests
// read the same list the game loads.
#pragma once

#include "services/registries.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct FontEntry {
    const char* key;
    const char* face;
    int32_t size;
    int32_t thickness;
    int32_t type;      // 19 anti-aliased with edge, 18 anti-aliased without
    int32_t charset;   // -1: the kit's default
    int32_t edgeSize;  // -1: the kit's default
    int32_t italic;
};

struct SoundEffectEntry {
    const char* key;
    const char* path;
};

// The colour a key names: the suffix of a bullet family, or the colour word
// of a smaller coloured set. None for keys that name no colour.
enum class KeyColour : uint8_t {
    None, Red, Orange, Yellow, Green, LightBlue, Blue, DarkBlue, Purple, Pink, White,
};

// The object fields that Load fills with an image handle instead of a key.
enum class DirectImage : uint8_t {
    NoField,
    FrontEndLogoA, FrontEndLogoB, FrontEndBackground, FrontEndTitleLogo, FrontEndArrow,
    FrontEndPanel, FrontEndCursor, FrontEndClearMark,
    PlayerHitbox0, PlayerHitbox1,
    StatusFrame, StatusBombIcon, StatusLifeIcon, StatusPointIcon, StatusLine,
    PauseGear, TalkBalloon,
};

// The handles Load stores straight into objects, grouped by their owners.
struct DirectImages {
    struct {
        int32_t logoImageA = 0;
        int32_t logoImageB = 0;
        int32_t backgroundImage = 0;   // the title background
        int32_t titleLogoImage = 0;
        int32_t arrowImage = 0;        // the triangle icon
        int32_t panelImage = 0;        // the menus' panels
        int32_t cursorImage = 0;
        int32_t clearMarkImage = 0;
    } frontEnd;
    struct {
        int32_t hitboxImage[2] = {0, 0};
    } player;
    struct {
        int32_t frameImage = 0;
        int32_t bombIcon = 0;
        int32_t lifeIcon = 0;
        int32_t pointIcon = 0;
        int32_t lineImage = 0;
    } gameStatus;
    struct {
        int32_t gearImage = 0;
    } pauseMenu;
    struct {
        int32_t balloonImage = 0;
    } talk;

    // The field of one target; null for NoField.
    int32_t* Field(DirectImage target);
};

// What one step of the catalogue does.
enum class CatalogueStep : uint8_t {
    Image,         // load one image (whole file or cut) and register or store it
    Fonts,         // create every font of CatalogueFonts(), in order
    SoundEffects,  // load every effect of CatalogueSoundEffects(), in order
};

struct CatalogueRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;  // 0: the whole file
    int32_t h = 0;
};

// One step in load order, with every family expanded to its cells.
struct CatalogueLoad {
    CatalogueStep step = CatalogueStep::Image;
    std::string key;                          // "" for an image stored into an object
    DirectImage target = DirectImage::NoField;   // the object field when key is ""
    const char* path = nullptr;
    CatalogueRect cut;
    bool sharesSheet = false;                 // cut from the sheet the previous step loaded
    KeyColour colour = KeyColour::None;
    int32_t familyCell = -1;                  // index of the cell in its family sheet

    bool IsCut() const { return cut.w > 0; }
};

std::span<const FontEntry> CatalogueFonts();
std::span<const SoundEffectEntry> CatalogueSoundEffects();
// The whole catalogue in load order (built once).
const std::vector<CatalogueLoad>& CatalogueLoads();

// The suffix a family appends for a colour ("R", "LB", ...), "" for None.
const char* KeyColourSuffix(KeyColour colour);

// Names the catalogue's image files to the kit before it starts, so that
// they decode while the window opens.
void PrefetchCatalogueImages();

// Loads the catalogue against the kit in its order: each image with
// GfxLoadImage (a sheet once more for every cut, as the kit shares the
// texture per file) and GfxDeriveImage, each font with FntCreate, each sound
// effect through loadEffect(key, path). Nothing is checked: a failed load
// leaves the kit's failure value under its key or in its field.
void LoadResourceCatalogue(ImageRegistry& images, FontRegistry& fonts,
                           const std::function<void(const char* key, const char* path)>& loadEffect,
                           DirectImages& direct);
