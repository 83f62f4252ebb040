/*
 * Describes, as one ordered catalogue, every image, font and sound effect the Load scene brings
 * in, and loads it. kCatalogue is written compactly through the Cut, Whole, Family, Stored and
 * StoredCut builders. ExpandCatalogue turns it, once, into a flat list of CatalogueLoad steps;
 * each Family row becomes one cut per colour, with that colour's suffix on its key.
 * LoadResourceCatalogue walks the list in order. Each image step loads a sheet unless it shares
 * the previous one, derives a cut when the step is one, and then registers the handle under its
 * key or stores it into a DirectImages field. The font and sound effect steps run at their own
 * place in that list, and PrefetchCatalogueImages hands the list's sheet paths to the graphics
 * layer in one call.
 */
#include "services/resource_catalogue.h"

#include "platform/kit.h"

#include <array>

namespace {

using enum KeyColour;

// ---------------------------------------------------------------------------
// Fonts and sound effects
// ---------------------------------------------------------------------------

constexpr const char* kMincho = "IPA P明朝";
// The face names are shared constants, so each face text is written once and every row using that
// face passes the same pointer.
constexpr const char* kGothic = "IPA Pゴシック";
constexpr const char* kSansman = "Enter Sansman";
constexpr const char* kCheckpoint = "チェックポイントフォント";

// One row per font. CreateFonts creates them in this order when the Fonts step of the expanded
// list comes up, and it registers each handle under the row's key. The numeric fields are passed
// to FntCreate as they stand, followed by a final -1. Since Register keeps the first handle under
// a key, a second row with an existing key would create a font whose handle is then not kept.
constexpr FontEntry kFonts[] = {
    {"LOADLOGO", kMincho, 25, 8, 19, -1, -1, 1},
    {"MENULOGO", kGothic, 25, 8, 19, -1, -1, 0},
    {"SPECAFONT", kGothic, 15, 6, 19, -1, -1, 0},
    {"SCOREFONT", kSansman, 15, 6, 19, 0, -1, 0},
    {"FRAMEFONT", kMincho, 15, 6, 19, -1, -1, 0},
    {"PAUSEFONT", kMincho, 24, 8, 19, -1, -1, 0},
    {"FPSFONT", kGothic, 8, 8, 19, -1, -1, 0},
    {"TIMERFONT", kSansman, 20, 6, 19, 0, -1, 0},
    {"TIMERFONTF", kSansman, 10, 6, 19, 0, -1, 0},
    {"BOSSNAMEFONT", kGothic, 9, 6, 19, -1, -1, 0},
    {"HISTORYFONT", kSansman, 10, 6, 19, 0, -1, 0},
    {"OPTIONLOGO", kMincho, 20, 6, 19, -1, -1, 0},
    {"CSSFONT", kSansman, 24, 8, 19, 0, -1, 0},
    {"CSTFONT", kCheckpoint, 24, 8, 19, -1, -1, 0},
    {"TITLEFONT", kGothic, 40, 6, 19, -1, 5, 0},
    {"TITLEFONT2", kGothic, 20, 6, 19, -1, -1, 0},
    {"TALKFONT", kGothic, 15, 6, 18, -1, -1, 0},
    {"RESULTFONT", kMincho, 16, 6, 19, -1, -1, 0},
    {"TITLELLOGO", kSansman, 50, 8, 19, 0, 1, 1},
    {"TITLELLOGOJ", kCheckpoint, 20, 6, 19, -1, -1, 0},
    {"FUKIDASHIFONT", kGothic, 10, 6, 18, -1, -1, 0},
    {"BGMFONT", kMincho, 12, 6, 19, -1, -1, 0},
    {"SPFONT", kSansman, 15, 6, 19, 0, -1, 0},
    {"SPFONTJ", kCheckpoint, 15, 6, 19, -1, -1, 0},
    {"VIRUSFONT", kGothic, 12, 6, 19, -1, -1, 0},
    {"STAFFLOGO", kSansman, 80, 8, 19, 0, 1, 1},
};

// The key and file of each sound effect, handed in this order to the loadEffect callback at the
// SoundEffects step and exposed by CatalogueSoundEffects. SAW, WATER, BLASER and SLASER also
// appear as texts in kCatalogue, but there they are image keys or family prefixes. Those go to the
// image registry, not through this callback.
constexpr SoundEffectEntry kSoundEffects[] = {
    {"SELECT", "GameData/se/others/select.wav"},
    {"DECIDE", "GameData/se/others/decide.wav"},
    {"CANCEL", "GameData/se/others/cancel.wav"},
    {"PAUSE", "GameData/se/others/pause.wav"},
    {"MISS", "GameData/se/others/miss.wav"},
    {"DAMAGEA", "GameData/se/others/damage1.wav"},
    {"DAMAGEB", "GameData/se/others/damage2.wav"},
    {"PSANDTALK", "GameData/se/others/psandtalk.wav"},
    {"ZBREAK", "GameData/se/others/breakZ.wav"},
    {"BBREAK", "GameData/se/others/breakB.wav"},
    {"BFBREAK", "GameData/se/others/breakBF.wav"},
    {"ITEMGET", "GameData/se/others/ItemGet.wav"},
    {"SPELLGET", "GameData/se/others/SpellGet.wav"},
    {"EXTEND", "GameData/se/others/se1UP.wav"},
    {"GRAZE", "GameData/se/others/Graze.wav"},
    {"CONS", "GameData/se/others/concentrate1.wav"},
    {"CONB", "GameData/se/others/concentrate2.wav"},
    {"TIMER1", "GameData/se/others/timer.wav"},
    {"TIMER2", "GameData/se/others/timer2.wav"},
    {"SPELLATTACK", "GameData/se/others/USC.wav"},
    {"BOMB", "GameData/se/others/bomb.wav"},
    {"PROTECT", "GameData/se/others/protect.wav"},
    {"BEXPLODE", "GameData/se/others/bexplode.wav"},
    {"SEXPLODE", "GameData/se/others/sexplode.wav"},
    {"FAILED", "GameData/se/others/failed.wav"},
    {"LAUGH", "GameData/se/others/laugh_v3.wav"},
    {"KATA", "GameData/se/others/kata.wav"},
    {"CLICK", "GameData/se/others/click.wav"},
    {"WIND", "GameData/se/others/wind.wav"},
    {"CSF", "GameData/se/others/csfinish.wav"},
    {"SHOT", "GameData/se/attack/shot1.wav"},
    {"BELL", "GameData/se/attack/syan.wav"},
    {"LVUN", "GameData/se/attack/vun2.wav"},
    {"BVUN", "GameData/se/attack/vun1.wav"},
    {"WATER", "GameData/se/attack/water.wav"},
    {"DON", "GameData/se/attack/don.wav"},
    {"BLASER", "GameData/se/attack/laser.wav"},
    {"SLASER", "GameData/se/attack/laser2.wav"},
    {"BAN", "GameData/se/attack/ban.wav"},
    {"ROTSAW", "GameData/se/attack/rotsaw.wav"},
    {"SAW", "GameData/se/attack/saw.wav"},
    {"BAKE", "GameData/se/attack/bake.wav"},
    {"BELL2", "GameData/se/attack/syan2.wav"},
    {"UFO", "GameData/se/attack/ufo.wav"},
};

// ---------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------

enum class ItemKind : uint8_t { Image, Family, Fonts, SoundEffects };
// Which way a family's cells run on its sheet. Across moves the cut's x by the cell width for each
// cell, and Down moves its y by the cell height.
enum class Layout : uint8_t { Across, Down };
using SuffixOrder = std::array<KeyColour, 10>;

// The colour of each family cell, counted from cell 0; both a cell's key suffix and its position
// follow this order. For example, TSUBUDAN has 10 by 10 cells laid Across, so cell 4 is LightBlue,
// gets the key TSUBUDANLB and is cut at x 40, y 0.
constexpr SuffixOrder kStandardOrder = {Red, Orange, Yellow, Green, LightBlue,
                                        Blue, DarkBlue, Purple, Pink, White};
// The standard order with Yellow and Orange swapped, used only by KOORIDAN. There, cell 1 with
// 10-wide cells becomes KOORIDANY at x 10, and cell 2 becomes KOORIDANO at x 20.
constexpr SuffixOrder kKooridanOrder = {Red, Yellow, Orange, Green, LightBlue,
                                        Blue, DarkBlue, Purple, Pink, White};
// The standard order with Purple and Pink swapped, used by ONP, KYU and SKULL. For SKULL with
// 30-wide cells, cell 7 is SKULLPI at x 210 and cell 8 is SKULLPU at x 240.
constexpr SuffixOrder kPinkFirstOrder = {Red, Orange, Yellow, Green, LightBlue,
                                         Blue, DarkBlue, Pink, Purple, White};

// One row of the catalogue as written: an image, a whole colour family of
// cells, or the step that creates every font or loads every sound effect.
struct CatalogueItem {
    // Image unless a builder changes it: Step sets one of the two step kinds, and Family sets
    // Family.
    ItemKind kind = ItemKind::Image;
    // ImageLoadOf turns a null key into an empty one, and LoadImageStep reads an empty key as a
    // cue to store the handle into target instead of registering it.
    const char* key = nullptr;  // key or family prefix; null for a stored image
    const char* path = nullptr;
    CatalogueRect cut;          // the cut, or a family's cell size
    KeyColour colour = None;
    // The DirectImages field that receives the handle of an unkeyed row; it stays NoField on keyed
    // rows.
    DirectImage target = DirectImage::NoField;
    // When set, the row cuts from the sheet handle left by the step before it instead of loading
    // path again. Of the rows here, only the second hit-mark cell sets it.
    bool sharesSheet = false;
    // Read only for Family rows, together with order.
    Layout layout = Layout::Across;
    // Kept by address through expansion, so a family's order must be one of the static orders
    // above.
    const SuffixOrder* order = nullptr;
};

// A row with no key, path or cut, standing for the step that creates every font or loads every
// sound effect.
constexpr CatalogueItem Step(ItemKind kind)
{
    CatalogueItem item;
    item.kind = kind;
    return item;
}

// A keyed image cut from its sheet at x, y with size w by h. The colour goes unchanged onto the
// load; a Family replaces it with each cell's own colour.
constexpr CatalogueItem Cut(const char* key, const char* path, int32_t x, int32_t y, int32_t w,
                            int32_t h, KeyColour colour = None)
{
    CatalogueItem item;
    item.key = key;
    item.path = path;
    item.cut = {x, y, w, h};
    item.colour = colour;
    return item;
}

// A keyed image taken from its sheet with an all-zero rect, i.e. Cut at 0, 0 with size 0 by 0.
constexpr CatalogueItem Whole(const char* key, const char* path)
{
    return Cut(key, path, 0, 0, 0, 0);
}

// The cell size goes into cut.w and cut.h, and the origin stays at 0, 0. AppendFamily later
// spreads the row into one cut per colour of order, with the prefix as the start of each key.
constexpr CatalogueItem Family(const char* prefix, const char* path, int32_t w, int32_t h,
                               Layout layout, const SuffixOrder& order)
{
    CatalogueItem item = Cut(prefix, path, 0, 0, w, h);
    item.kind = ItemKind::Family;
    item.layout = layout;
    item.order = &order;
    return item;
}

// An unkeyed cut whose handle lands in the target field. With sharesSheet set, it reuses the sheet
// of the step before it instead of loading path itself.
constexpr CatalogueItem StoredCut(DirectImage target, const char* path, int32_t x, int32_t y,
                                  int32_t w, int32_t h, bool sharesSheet)
{
    CatalogueItem item = Cut(nullptr, path, x, y, w, h);
    item.target = target;
    item.sharesSheet = sharesSheet;
    return item;
}

// An unkeyed row with an all-zero rect whose handle goes to target; it always loads its own sheet.
constexpr CatalogueItem Stored(DirectImage target, const char* path)
{
    return StoredCut(target, path, 0, 0, 0, 0, false);
}

// The places of these two rows in kCatalogue decide which images are already loaded when the fonts
// are created and the sound effects are loaded.
constexpr CatalogueItem kAllFonts = Step(ItemKind::Fonts);
constexpr CatalogueItem kAllSoundEffects = Step(ItemKind::SoundEffects);

using enum DirectImage;

// Sheet paths used by more than one row. Each row that cuts such a sheet still calls GfxLoadImage
// for it on its own, because only sharesSheet skips the load.
constexpr const char* kShotF = "GameData/img/player/others/ShotF.png";
constexpr const char* kOptionTT = "GameData/img/player/others/OptionTT.png";
constexpr const char* kAtari = "GameData/img/player/others/atari.png";
constexpr const char* kEnemy = "GAMEDATA/img/enemy/zako/dots/enemy.png";
constexpr const char* kKedama = "GAMEDATA/img/enemy/zako/dots/kedama.png";
constexpr const char* kOnmyou = "GAMEDATA/img/enemy/zako/dots/onmyou.png";
constexpr const char* kZakoBreak = "GAMEDATA/img/enemy/zako/others/zakobreak.png";
constexpr const char* kHuman = "GAMEDATA/img/system/bullets/human.png";
constexpr const char* kAura = "GAMEDATA/img/system/bullets/Aura.png";
constexpr const char* kRabbit = "GAMEDATA/img/system/bullets/rabbit.png";
constexpr const char* kRabbit2 = "GAMEDATA/img/system/bullets/rabbit2.png";
constexpr const char* kKaku = "GAMEDATA/img/system/bullets/kaku.png";
constexpr const char* kGear = "GAMEDATA/img/system/bullets/gear.png";
constexpr const char* kNames = "GameData/img/System/others/names.png";

// The Load scene's order: front-end images, then the fonts step, character pictures and boss
// sheets, then the sound effects step, and then everything else. Expansion keeps this order. A
// sharesSheet row cuts from whatever the step just before it loaded, so the two hit-mark rows must
// stay adjacent, with the loading one first.
constexpr CatalogueItem kCatalogue[] = {
    // The front end's images, then its panel images.
    Stored(FrontEndLogoA, "GAMEDATA/img/system/title/clogoa.png"),
    Stored(FrontEndLogoB, "GAMEDATA/img/system/title/clogob.png"),
    Stored(FrontEndBackground, "GAMEDATA/img/back/title/back.png"),
    Stored(FrontEndTitleLogo, "GAMEDATA/img/system/title/titlelogo.png"),
    Stored(FrontEndArrow, "GAMEDATA/img/system/title/triicon.png"),
    Stored(FrontEndPanel, "GAMEDATA/img/system/title/IronPlate.png"),
    Stored(FrontEndCursor, "GAMEDATA/img/system/title/MetalDerec.png"),
    Stored(FrontEndClearMark, "GAMEDATA/img/system/title/Clear.png"),

    kAllFonts,

    // Character pictures and boss sprite sheets.
    Whole("TORBPIC", "GAMEDATA/img/player/char/torb01.png"),
    Whole("KESUPIC", "GAMEDATA/img/player/char/kesu01.png"),
    Whole("TAMSUPIC", "GAMEDATA/img/player/char/tamsu01.png"),
    Whole("TOVINPIC", "GAMEDATA/img/player/char/tovin01.png"),
    Whole("FAYLINPIC", "GameData/img/enemy/boss/char/faylin01.png"),
    Whole("QESTAPIC", "GameData/img/enemy/boss/char/qesta01.png"),
    Whole("HOLVINAPIC", "GameData/img/enemy/boss/char/holvina01.png"),
    Whole("TERNIAPIC", "GameData/img/enemy/boss/char/ternia01.png"),
    Whole("SOLKAPIC", "GameData/img/enemy/boss/char/solka01.png"),
    Whole("PEMBAPIC", "GameData/img/enemy/boss/char/pemba01.png"),
    Whole("LUSAVIPIC", "GameData/img/enemy/boss/char/lusavi01.png"),
    Whole("DORWENPIC", "GameData/img/player/char/dorwen.png"),
    Whole("FERATPIC", "GameData/img/enemy/boss/char/ferat01.png"),
    Whole("DALMEPIC", "GameData/img/enemy/boss/char/dalme01.png"),
    Whole("NOLVEPIC", "GameData/img/enemy/boss/char/nolve01.png"),
    Whole("GUSTENPIC", "GameData/img/enemy/boss/char/gusten01.png"),
    Whole("QUELMPIC", "GameData/img/enemy/boss/char/quelm01.png"),
    Whole("OSTRIAPIC", "GameData/img/enemy/boss/char/ostria01.png"),
    Whole("HULVETPIC", "GameData/img/enemy/boss/char/hulvet01.png"),
    Whole("WENDAROPIC", "GameData/img/enemy/boss/char/wendaro01.png"),
    Whole("WENDAROPICA", "GameData/img/enemy/boss/char/wendaro05-2.png"),
    Whole("NARVPIC", "GameData/img/enemy/boss/char/narvosk.png"),
    Whole("FAYLINDOT", "GameData/img/enemy/boss/dots/faylin.png"),
    Whole("QESTADOT", "GameData/img/enemy/boss/dots/qesta.png"),
    Whole("HOLVINADOT", "GameData/img/enemy/boss/dots/holvina.png"),
    Whole("TERNIADOT", "GameData/img/enemy/boss/dots/ternia.png"),
    Whole("SOLKADOT", "GameData/img/enemy/boss/dots/solka.png"),
    Whole("MB1DOT", "GameData/img/enemy/boss/dots/searcher.png"),
    Whole("MB2DOT", "GameData/img/enemy/boss/dots/intercepter.png"),
    Whole("PEMBADOT", "GameData/img/enemy/boss/dots/pemba.png"),
    Whole("LUSAVIDOT", "GameData/img/enemy/boss/dots/lusavi.png"),
    Whole("ETORBDOT", "GameData/img/enemy/boss/dots/torb.png"),
    Whole("EKESUDOT", "GameData/img/enemy/boss/dots/kesu.png"),
    Whole("ETAMSUDOT", "GameData/img/enemy/boss/dots/tamsu.png"),
    Whole("ETOVINDOT", "GameData/img/enemy/boss/dots/tovin.png"),
    Whole("FERATDOT", "GameData/img/enemy/boss/dots/ferat.png"),
    Whole("DALMEDOT", "GameData/img/enemy/boss/dots/dalme.png"),
    Whole("NOLVEDOT", "GameData/img/enemy/boss/dots/nolve.png"),
    Whole("GUSTENDOT", "GameData/img/enemy/boss/dots/gusten.png"),
    Whole("QUELMDOT", "GameData/img/enemy/boss/dots/quelm.png"),
    Whole("OSTRIADOT", "GameData/img/enemy/boss/dots/ostria.png"),
    Whole("HULVETDOT", "GameData/img/enemy/boss/dots/hulvet.png"),
    Whole("HULVETNHDOT", "GameData/img/enemy/boss/dots/hulvetnh.png"),
    Whole("HULVETHDOT", "GameData/img/enemy/boss/dots/hulveth.png"),
    Whole("WENDARODOT", "GameData/img/enemy/boss/dots/wendaro.png"),
    Whole("NARVDOT", "GameData/img/enemy/boss/dots/narvosk.png"),

    kAllSoundEffects,

    // The player's sprites and the two hit-mark cells (one sheet, cut twice).
    Cut("KESUTORBSHOTR", kShotF, 0, 0, 16, 16, Red),
    Cut("KESUTORBSHOTO", kShotF, 16, 0, 16, 16, Orange),
    Cut("KESUTORBSHOTY", kShotF, 32, 0, 16, 16, Yellow),
    Cut("POMTREG", kOptionTT, 0, 0, 32, 32),
    Cut("POMTREY", kOptionTT, 32, 0, 32, 32),
    Cut("POMTREA", kOptionTT, 64, 0, 32, 32),
    Cut("POMTRET", kOptionTT, 96, 0, 32, 32),
    Cut("TOVINS", kOptionTT, 16, 32, 48, 16),
    Cut("LEFFECT", kOptionTT, 64, 32, 16, 16),
    Cut("TOVINOA", kOptionTT, 0, 32, 16, 16),
    Cut("TOVINOU", kOptionTT, 0, 48, 32, 32),
    Whole("TAMSUBOMB", "GameData/img/player/others/tbomb.png"),
    Cut("TOVINBOMB", kOptionTT, 0, 96, 256, 128),
    Whole("DORWEN", "GameData/img/player/others/dorwen.png"),
    StoredCut(PlayerHitbox0, kAtari, 0, 0, 48, 48, false),
    StoredCut(PlayerHitbox1, kAtari, 48, 0, 48, 48, true),

    // Effects, small enemies, boss effects, items and bullets.
    Whole("SHOTEFFECT", "GameData/img/player/others/ShotE.png"),
    Whole("WALLI", "GameData/img/system/others/wall.png"),
    Cut("ZAKOBLUE", kEnemy, 0, 0, 512, 32, Blue),
    Cut("ZAKORED", kEnemy, 0, 32, 512, 32, Red),
    Cut("HIMAWARI", kEnemy, 0, 64, 320, 192),
    Cut("KEDAMAB", kKedama, 0, 0, 32, 32, Blue),
    Cut("KEDAMAR", kKedama, 32, 0, 32, 32, Red),
    Cut("KEDAMAG", kKedama, 64, 0, 32, 32, Green),
    Cut("KARASU", kEnemy, 320, 64, 128, 64),
    Cut("GHOSTBLUE", kEnemy, 1, 385, 256, 64, Blue),
    Cut("GHOSTRED", kEnemy, 1, 449, 256, 64, Red),
    Cut("ONMYOUB", kOnmyou, 0, 0, 32, 64, Blue),
    Cut("ONMYOUR", kOnmyou, 32, 0, 32, 64, Red),
    Cut("ONMYOUG", kOnmyou, 64, 0, 32, 64, Green),
    Cut("USABLUE", kEnemy, 0, 256, 512, 32, Blue),
    Cut("USARED", kEnemy, 0, 288, 512, 32, Red),
    Cut("SROBO", kEnemy, 321, 129, 128, 32),
    Cut("MROBO", kEnemy, 1, 321, 256, 64),
    Cut("ZAKOBREAKR", kZakoBreak, 0, 0, 64, 64, Red),
    Cut("ZAKOBREAKB", kZakoBreak, 64, 0, 64, 64, Blue),
    Cut("ZAKOBREAKG", kZakoBreak, 0, 64, 64, 64, Green),
    Cut("ZAKOBREAKY", kZakoBreak, 64, 64, 64, 64, Yellow),
    Whole("EXPLODE", "GAMEDATA/img/enemy/zako/others/explode.png"),
    Whole("ENERGY", "GAMEDATA/img/enemy/zako/others/energy.png"),
    Cut("MAGICCIRCLE", "GAMEDATA/img/enemy/boss/others/Hex.png", 0, 0, 256, 256),
    Whole("LIFECIRCLE", "GAMEDATA/img/enemy/boss/others/LifeCircle.png"),
    Whole("CHARGE", "GAMEDATA/img/enemy/boss/others/Charge.png"),
    Whole("EMARKER", "GAMEDATA/img/enemy/boss/others/EMarker.png"),
    Whole("SPELLFRAME", "GAMEDATA/img/enemy/boss/others/spellframe.png"),
    Whole("SPELLSTRING", "GAMEDATA/img/enemy/boss/others/spellstring.png"),
    Whole("BOSSBREAK", "GAMEDATA/img/enemy/boss/others/BreakE.png"),
    Whole("AURA1", "GAMEDATA/img/enemy/boss/others/Aura1.png"),
    Whole("AURA2", "GAMEDATA/img/enemy/boss/others/Aura2.png"),
    Whole("RIPPLEAURA", "GAMEDATA/img/enemy/boss/others/RippleAura.png"),
    Whole("FERATOBJ1", "GAMEDATA/img/enemy/boss/others/houou01.png"),
    Whole("FERATOBJ2", "GAMEDATA/img/enemy/boss/others/houou02.png"),
    Whole("FERATOBJ3", "GAMEDATA/img/enemy/boss/others/houou03.png"),
    Whole("FERATOBJ4", "GAMEDATA/img/enemy/boss/others/houou04.png"),
    Whole("GRD", "GAMEDATA/img/enemy/boss/others/grd.png"),
    Whole("GRU", "GAMEDATA/img/enemy/boss/others/gru.png"),
    Whole("GRL", "GAMEDATA/img/enemy/boss/others/grl.png"),
    Whole("GRR", "GAMEDATA/img/enemy/boss/others/grr.png"),
    Whole("SCOREITEM", "GAMEDATA/img/system/item/item03.png"),
    Whole("BOMBITEM", "GAMEDATA/img/system/item/item04.png"),
    Whole("EXTENDITEM", "GAMEDATA/img/system/item/item05.png"),
    Whole("SHOTSCOREITEM", "GAMEDATA/img/system/item/item07.png"),
    Whole("CONECTITEM", "GAMEDATA/img/system/item/item08.png"),
    Whole("ITEMUP", "GAMEDATA/img/system/item/itemup.png"),
    Whole("BULLETEFFECT", "GAMEDATA/img/system/bullets/BulletD.png"),
    Family("TSUBUDAN", "GAMEDATA/img/system/bullets/shot01.png", 10, 10, Layout::Across, kStandardOrder),
    Family("SYOUDAN", "GAMEDATA/img/system/bullets/shot02.png", 22, 22, Layout::Across, kStandardOrder),
    Family("WAKUDAN", "GAMEDATA/img/system/bullets/shot03.png", 24, 24, Layout::Across, kStandardOrder),
    Family("TYUUDAN", "GAMEDATA/img/system/bullets/shot04.png", 30, 30, Layout::Across, kStandardOrder),
    Family("SHINREI", "GAMEDATA/img/system/bullets/shot05.png", 75, 75, Layout::Across, kStandardOrder),
    Family("OODAMA", "GAMEDATA/img/system/bullets/shot06.png", 65, 65, Layout::Across, kStandardOrder),
    Family("KOMEDAN", "GAMEDATA/img/system/bullets/shot07.png", 13, 19, Layout::Across, kStandardOrder),
    Family("MIZUDAN", "GAMEDATA/img/system/bullets/shot08.png", 15, 19, Layout::Across, kStandardOrder),
    Family("KOORIDAN", "GAMEDATA/img/system/bullets/shot09.png", 10, 16, Layout::Across, kKooridanOrder),
    Family("UROKODAN", "GAMEDATA/img/system/bullets/shot10.png", 17, 20, Layout::Across, kStandardOrder),
    Family("DANGAN", "GAMEDATA/img/system/bullets/shot11.png", 14, 22, Layout::Across, kStandardOrder),
    Family("DAEN", "GAMEDATA/img/system/bullets/shot12.png", 17, 35, Layout::Across, kStandardOrder),
    Family("VIRUS", "GAMEDATA/img/system/bullets/shot13.png", 9, 9, Layout::Across, kStandardOrder),
    Family("STAR", "GAMEDATA/img/system/bullets/shot14.png", 18, 18, Layout::Across, kStandardOrder),
    Family("BSTAR", "GAMEDATA/img/system/bullets/shot15.png", 35, 35, Layout::Across, kStandardOrder),
    Family("FUDA", "GAMEDATA/img/system/bullets/shot16.png", 18, 22, Layout::Across, kStandardOrder),
    Family("YADAN", "GAMEDATA/img/system/bullets/shot17.png", 15, 30, Layout::Across, kStandardOrder),
    Family("KUNAIDAN", "GAMEDATA/img/system/bullets/shot18.png", 14, 22, Layout::Across, kStandardOrder),
    Family("KNIFE", "GAMEDATA/img/system/bullets/shot19.png", 20, 30, Layout::Across, kStandardOrder),
    Family("TYOUDAN", "GAMEDATA/img/system/bullets/shot20.png", 30, 30, Layout::Across, kStandardOrder),
    Family("HANTEN", "GAMEDATA/img/system/bullets/shot22.png", 12, 24, Layout::Across, kStandardOrder),
    Family("KOUDAN", "GAMEDATA/img/system/bullets/shot23.png", 160, 36, Layout::Down, kStandardOrder),
    Family("SWORD", "GAMEDATA/img/system/bullets/shot26.png", 20, 30, Layout::Across, kStandardOrder),
    Cut("HITOO", kHuman, 0, 32, 66, 32, Orange),
    Cut("HITOW", kHuman, 0, 288, 66, 32, White),
    Cut("AURAY", kAura, 64, 0, 32, 32, Yellow),
    Cut("AURALB", kAura, 128, 0, 32, 32, LightBlue),
    Whole("AURAWAKU", "GAMEDATA/img/system/bullets/AuraWaku.png"),
    Whole("AURASPARK", "GAMEDATA/img/system/bullets/AuraSpark.png"),
    Cut("USAGIY", kRabbit, 0, 0, 96, 32, Yellow),
    Cut("USAGIW", kRabbit, 0, 32, 96, 32, White),
    Cut("USAGIY2", kRabbit2, 0, 0, 96, 32, Yellow),
    Cut("USAGIW2", kRabbit2, 0, 32, 96, 32, White),
    Whole("ANCHOR", "GAMEDATA/img/system/bullets/anchor.png"),
    Whole("ANCEFFECT", "GAMEDATA/img/system/bullets/anceffect.png"),
    Whole("SAW", "GAMEDATA/img/system/bullets/saw.png"),
    Whole("NOKOGIRI", "GAMEDATA/img/system/bullets/nokogiri.png"),
    Cut("KAKUR", kKaku, 0, 0, 256, 256, Red),
    Cut("KAKUY", kKaku, 256, 0, 256, 256, Yellow),
    Cut("KAKUG", kKaku, 512, 0, 256, 256, Green),
    Cut("KAKUB", kKaku, 768, 0, 256, 256, Blue),
    Family("ONP", "GAMEDATA/img/system/bullets/onp.png", 84, 32, Layout::Down, kPinkFirstOrder),
    Family("KYU", "GAMEDATA/img/system/bullets/kyh.png", 16, 32, Layout::Across, kPinkFirstOrder),
    Family("SKULL", "GAMEDATA/img/system/bullets/skull.png", 30, 30, Layout::Across, kPinkFirstOrder),
    Whole("DRUM", "GAMEDATA/img/system/bullets/drum.png"),
    Whole("MINE", "GAMEDATA/img/system/bullets/mine.png"),
    Whole("HOLLB", "GAMEDATA/img/system/bullets/hollb.png"),
    Whole("HOLLR", "GAMEDATA/img/system/bullets/hollr.png"),
    Cut("GEARR", kGear, 0, 0, 384, 128, Red),
    Cut("GEARB", kGear, 0, 128, 384, 128, Blue),
    Family("SLASER", "GAMEDATA/img/system/bullets/laser01.png", 26, 256, Layout::Across, kStandardOrder),
    Family("BLASER", "GAMEDATA/img/system/bullets/laser02.png", 16, 256, Layout::Across, kStandardOrder),
    Family("HLASER", "GAMEDATA/img/system/bullets/laser03.png", 16, 256, Layout::Across, kStandardOrder),
    Family("HOUTOU", "GAMEDATA/img/system/bullets/hoto.png", 40, 256, Layout::Across, kStandardOrder),
    Family("HROOT", "GAMEDATA/img/system/bullets/hotoroot.png", 384, 192, Layout::Down, kStandardOrder),
    Whole("WHITE", "GAMEDATA/img/system/others/white.png"),

    // The side panel's images, the pause gear and the dialogue balloon.
    Stored(StatusFrame, "GameData/img/System/stgframe/frameimg.png"),
    Stored(StatusBombIcon, "GameData/img/System/stgframe/frame_star.png"),
    Stored(StatusLifeIcon, "GameData/img/System/stgframe/frame_heart.png"),
    Stored(StatusPointIcon, "GameData/img/System/item/item03.png"),
    Stored(StatusLine, "GameData/img/System/stgframe/STGLine.png"),
    Whole("ITEMLINE", "GameData/img/System/stgframe/ItemLine.png"),
    Stored(PauseGear, "GameData/img/System/others/gear.png"),
    Stored(TalkBalloon, "GameData/img/enemy/boss/talk/talkframe.png"),

    // Dialogue, ending and credits; the player dot sheets and effects.
    Whole("TKGEARL", "GameData/img/enemy/boss/talk/gearL.png"),
    Whole("TKGEARR", "GameData/img/enemy/boss/talk/gearR.png"),
    Whole("TKNAME", "GameData/img/enemy/boss/talk/name.png"),
    Whole("LIGHT", "GameData/img/system/others/light.png"),
    Whole("DEFENSE", "GameData/img/enemy/boss/others/Defense.png"),
    Whole("WATER", "GameData/img/enemy/boss/others/Water.png"),
    Whole("BABBLE", "GameData/img/enemy/boss/others/Babble.png"),
    Whole("WLINE", "GameData/img/system/others/WLine.png"),
    Whole("FIRERING", "GameData/img/enemy/boss/others/firering.png"),
    Whole("CANNON", "GameData/img/enemy/zako/others/cannon.png"),
    Whole("CANNONL", "GameData/img/enemy/zako/others/cannonlaser.png"),
    Whole("SEARCH", "GameData/img/enemy/boss/others/search.png"),
    Whole("SEARCH2", "GameData/img/enemy/boss/others/search2.png"),
    Whole("TARGET", "GameData/img/enemy/boss/others/target.png"),
    Whole("OMEGA01", "GameData/img/enemy/boss/others/omega01.png"),
    Whole("OMEGA02", "GameData/img/enemy/boss/others/omega02.png"),
    Whole("OMEGA03", "GameData/img/enemy/boss/others/omega03.png"),
    Whole("OMEGA04", "GameData/img/enemy/boss/others/omega04.png"),
    Whole("WENDARO01", "GameData/img/enemy/boss/others/wendaro01.png"),
    Whole("WENDARO02", "GameData/img/enemy/boss/others/wendaro02.png"),
    Whole("WENDARO022", "GameData/img/enemy/boss/others/wendaro02_2.png"),
    Whole("WENDARO03", "GameData/img/enemy/boss/others/wendaro03.png"),
    Whole("WENDARO04", "GameData/img/enemy/boss/others/wendaro04.png"),
    Whole("QUZ1-1", "GameData/img/System/others/quz1-1.png"),
    Whole("QUZ1-2", "GameData/img/System/others/quz1-2.png"),
    Whole("QUZ2-1", "GameData/img/System/others/quz2-1.png"),
    Whole("QUZ2-2", "GameData/img/System/others/quz2-2.png"),
    Whole("EDBACK", "GameData/img/System/others/edback.png"),
    Whole("EDGEAR01", "GameData/img/System/others/edgear01.png"),
    Whole("EDGEAR02", "GameData/img/System/others/edgear02.png"),
    Cut("NAMEGRA", kNames, 0, 0, 360, 212),
    Cut("NAMEPRO", kNames, 0, 212, 360, 142),
    Cut("NAMEMU", kNames, 0, 354, 360, 142),
    Cut("NAMESE", kNames, 0, 496, 360, 142),
    Cut("NAMEWE", kNames, 0, 638, 360, 142),
    Cut("NAMEDI", kNames, 0, 780, 360, 142),
    Cut("NAMEST", kNames, 0, 922, 360, 142),
    Cut("NAMEOT1", kNames, 0, 1064, 360, 70),
    Cut("NAMEOT2", kNames, 0, 1134, 360, 70),
    Whole("TORBDP", "GameData/img/player/dots/torb_dot.png"),
    Whole("KESUDP", "GameData/img/player/dots/kesu_dot.png"),
    Whole("TAMSUDP", "GameData/img/player/dots/tamsu_dot.png"),
    Whole("TOVINDP", "GameData/img/player/dots/tovin_dot.png"),
    Whole("OPTIONPRC", "GameData/img/player/others/Option.png"),
    Whole("KESUTORBDP", "GameData/img/player/others/DotKT.png"),
    Whole("GRAZEFIRE", "GameData/img/player/others/Grazefire.png"),
    Whole("CONNECTCIRCLE", "GameData/img/player/others/ConnectCircle.png"),
    Whole("CONNECTSHADOW", "GameData/img/player/others/shadow.png"),
};

// A load with only its step set; every other field keeps CatalogueLoad's defaults, so it carries
// no key, path or cut.
CatalogueLoad StepLoad(CatalogueStep step)
{
    CatalogueLoad load;
    load.step = step;
    return load;
}

// Copies an image row into a load, field by field, leaving step at CatalogueLoad's default. A null
// key becomes the empty string, which is how LoadImageStep later tells stored images from keyed
// ones.
CatalogueLoad ImageLoadOf(const CatalogueItem& item)
{
    CatalogueLoad load;
    load.key = item.key ? item.key : "";
    load.target = item.target;
    load.path = item.path;
    load.cut = item.cut;
    load.sharesSheet = item.sharesSheet;
    load.colour = item.colour;
    return load;
}

void AppendFamily(const CatalogueItem& family, std::vector<CatalogueLoad>& out)
{
    // One load per colour of the order, and every order here has ten colours. Cell i gets the
    // colour's suffix on its key and is moved i cells from the origin along the layout. For
    // example, KOUDAN with 160 by 36 cells laid Down in the standard order gives, for cell 2,
    // Yellow, the key KOUDANY and the cut 0, 72, 160 by 36.
    for (int32_t i = 0; i < static_cast<int32_t>(family.order->size()); ++i) {
        KeyColour colour = (*family.order)[i];
        // Starts from the family row itself, so each cell inherits its path, cell size and zero
        // origin, with the prefix as the start of its key.
        CatalogueLoad load = ImageLoadOf(family);
        load.key += KeyColourSuffix(colour);
        load.colour = colour;
        load.familyCell = i;
        // Only one coordinate moves; the other stays at the family origin of 0.
        if (family.layout == Layout::Across)
            load.cut.x = i * family.cut.w;
        else
            load.cut.y = i * family.cut.h;
        out.push_back(std::move(load));
    }
}

// Flattens kCatalogue while keeping its row order. An image row gives one load, a family row gives
// ten, and each step row gives one step load.
std::vector<CatalogueLoad> ExpandCatalogue()
{
    std::vector<CatalogueLoad> out;
    for (const CatalogueItem& item : kCatalogue) {
        switch (item.kind) {
        case ItemKind::Image:
            out.push_back(ImageLoadOf(item));
            break;
        case ItemKind::Family:
            AppendFamily(item, out);
            break;
        case ItemKind::Fonts:
            out.push_back(StepLoad(CatalogueStep::Fonts));
            break;
        case ItemKind::SoundEffects:
            out.push_back(StepLoad(CatalogueStep::SoundEffects));
            break;
        }
    }
    return out;
}

// Creates each font of kFonts in table order and registers its handle under its key. Because
// Register keeps the first handle, a key that is already present keeps its old font.
void CreateFonts(FontRegistry& fonts)
{
    for (const FontEntry& f : kFonts)
        fonts.Register(f.key, FntCreate(f.face, f.size, f.thickness, f.type, f.charset, f.edgeSize,
                                        f.italic, -1));
}

// One image step; sheet is the handle of the last sheet loaded.
void LoadImageStep(const CatalogueLoad& load, int32_t& sheet, ImageRegistry& images,
                   DirectImages& direct)
{
    // sheet lives in the caller across every step. A loading step replaces it, and a sharesSheet
    // step cuts from whatever the previous loading step left there.
    if (!load.sharesSheet)
        sheet = GfxLoadImage(load.path, 0);
    // A cut derives a sub-image of the sheet at the given rect; otherwise the sheet handle itself
    // becomes the image.
    int32_t handle = load.IsCut() ? GfxDeriveImage(load.cut.x, load.cut.y, load.cut.w, load.cut.h, sheet)
                                  : sheet;
    // A keyed step goes to the registry, where the first handle under a key stays. An unkeyed one
    // is written into its DirectImages field, and when Field gives nullptr the handle is not
    // stored anywhere.
    if (!load.key.empty())
        images.Register(load.key, handle);
    else if (int32_t* field = direct.Field(load.target))
        *field = handle;
}

}  // namespace

// Maps each DirectImage to the int it fills in frontEnd, player, gameStatus, pauseMenu or talk.
// NoField, and any value that is not listed, gives nullptr.
int32_t* DirectImages::Field(DirectImage target)
{
    switch (target) {
    case FrontEndLogoA: return &frontEnd.logoImageA;
    case FrontEndLogoB: return &frontEnd.logoImageB;
    case FrontEndBackground: return &frontEnd.backgroundImage;
    case FrontEndTitleLogo: return &frontEnd.titleLogoImage;
    case FrontEndArrow: return &frontEnd.arrowImage;
    case FrontEndPanel: return &frontEnd.panelImage;
    case FrontEndCursor: return &frontEnd.cursorImage;
    case FrontEndClearMark: return &frontEnd.clearMarkImage;
    case PlayerHitbox0: return &player.hitboxImage[0];
    case PlayerHitbox1: return &player.hitboxImage[1];
    case StatusFrame: return &gameStatus.frameImage;
    case StatusBombIcon: return &gameStatus.bombIcon;
    case StatusLifeIcon: return &gameStatus.lifeIcon;
    case StatusPointIcon: return &gameStatus.pointIcon;
    case StatusLine: return &gameStatus.lineImage;
    case PauseGear: return &pauseMenu.gearImage;
    case TalkBalloon: return &talk.balloonImage;
    case DirectImage::NoField: break;
    }
    return nullptr;
}

// The font table as a read-only view over the constexpr array, valid for the whole run.
std::span<const FontEntry> CatalogueFonts()
{
    return kFonts;
}

// The sound effect table, likewise a read-only view over the constexpr array.
std::span<const SoundEffectEntry> CatalogueSoundEffects()
{
    return kSoundEffects;
}

// Expanded on the first call and kept afterwards. A function-local static is initialised once,
// even when first calls come in concurrently, so every caller sees the same list and the same
// order.
const std::vector<CatalogueLoad>& CatalogueLoads()
{
    static const std::vector<CatalogueLoad> loads = ExpandCatalogue();
    return loads;
}

// The key suffix of each colour. None, and any value not listed, give the empty string, so a key
// built with it stays the bare prefix.
const char* KeyColourSuffix(KeyColour colour)
{
    switch (colour) {
    case Red: return "R";
    case Orange: return "O";
    case Yellow: return "Y";
    case Green: return "G";
    case LightBlue: return "LB";
    case Blue: return "B";
    case DarkBlue: return "DB";
    case Purple: return "PU";
    case Pink: return "PI";
    case White: return "W";
    case None: break;
    }
    return "";
}

// Collects, in load order, the path of every image step that loads a sheet of its own. Steps with
// sharesSheet load nothing and are skipped, as are step loads. A path used by several rows is
// listed once per row, and all of them are passed in one call.
void PrefetchCatalogueImages()
{
    std::vector<const char*> paths;
    for (const CatalogueLoad& load : CatalogueLoads()) {
        if (load.step == CatalogueStep::Image && !load.sharesSheet && load.path)
            paths.push_back(load.path);
    }
    GfxPrefetchImages(paths.data(), static_cast<int32_t>(paths.size()));
}

// Runs the expanded list in order. sheet starts at 0 and carries the last loaded sheet from one
// image step to the next, so image steps depend on their order. Fonts are created, and sound
// effects handed to loadEffect, only when their steps come up.
void LoadResourceCatalogue(ImageRegistry& images, FontRegistry& fonts,
                           const std::function<void(const char* key, const char* path)>& loadEffect,
                           DirectImages& direct)
{
    int32_t sheet = 0;
    for (const CatalogueLoad& load : CatalogueLoads()) {
        switch (load.step) {
        case CatalogueStep::Image:
            LoadImageStep(load, sheet, images, direct);
            break;
        case CatalogueStep::Fonts:
            CreateFonts(fonts);
            break;
        case CatalogueStep::SoundEffects:
            // Each sound effect goes to the callback in table order, as a key and a path; what is
            // done with it is left to the caller.
            for (const SoundEffectEntry& e : kSoundEffects)
                loadEffect(e.key, e.path);
            break;
        }
    }
}
