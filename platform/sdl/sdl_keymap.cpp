/*
 * Maps SDL scancodes to the kit's key codes and a game controller's state to the kit's pad bits.
 * kKeys lists the pairs, and KeyTable expands them during compilation into an array indexed by
 * scancode, so a lookup is one range check and one read; unlisted scancodes give 0.
 * PadBitsFromController sets four direction bits from the d-pad or the left stick, then bits 4 to
 * 15 from the buttons in kButtons.
 */
#include "platform/sdl/sdl_keymap.h"

#include "platform/kit.h"

namespace {

struct KeyPair {
    SDL_Scancode scancode;
    int32_t key;
};

constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_ESCAPE, KitKeyEscape}, {SDL_SCANCODE_1, KitKey1}, {SDL_SCANCODE_2, KitKey2},
    {SDL_SCANCODE_3, KitKey3}, {SDL_SCANCODE_4, KitKey4}, {SDL_SCANCODE_5, KitKey5},
    {SDL_SCANCODE_6, KitKey6}, {SDL_SCANCODE_7, KitKey7}, {SDL_SCANCODE_8, KitKey8},
    {SDL_SCANCODE_9, KitKey9}, {SDL_SCANCODE_0, KitKey0}, {SDL_SCANCODE_MINUS, KitKeyMinus},
    {SDL_SCANCODE_EQUALS, KitKeyEquals}, {SDL_SCANCODE_BACKSPACE, KitKeyBack},
    {SDL_SCANCODE_TAB, KitKeyTab}, {SDL_SCANCODE_Q, KitKeyQ}, {SDL_SCANCODE_W, KitKeyW},
    {SDL_SCANCODE_E, KitKeyE}, {SDL_SCANCODE_R, KitKeyR}, {SDL_SCANCODE_T, KitKeyT},
    {SDL_SCANCODE_Y, KitKeyY}, {SDL_SCANCODE_U, KitKeyU}, {SDL_SCANCODE_I, KitKeyI},
    {SDL_SCANCODE_O, KitKeyO}, {SDL_SCANCODE_P, KitKeyP}, {SDL_SCANCODE_LEFTBRACKET, KitKeyLBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KitKeyRBracket}, {SDL_SCANCODE_RETURN, KitKeyReturn},
    {SDL_SCANCODE_LCTRL, KitKeyLControl}, {SDL_SCANCODE_A, KitKeyA}, {SDL_SCANCODE_S, KitKeyS},
    {SDL_SCANCODE_D, KitKeyD}, {SDL_SCANCODE_F, KitKeyF}, {SDL_SCANCODE_G, KitKeyG},
    {SDL_SCANCODE_H, KitKeyH}, {SDL_SCANCODE_J, KitKeyJ}, {SDL_SCANCODE_K, KitKeyK},
    {SDL_SCANCODE_L, KitKeyL}, {SDL_SCANCODE_SEMICOLON, KitKeySemicolon},
    {SDL_SCANCODE_APOSTROPHE, KitKeyApostrophe}, {SDL_SCANCODE_GRAVE, KitKeyGrave},
    {SDL_SCANCODE_LSHIFT, KitKeyLShift}, {SDL_SCANCODE_BACKSLASH, KitKeyBackslash},
    {SDL_SCANCODE_Z, KitKeyZ}, {SDL_SCANCODE_X, KitKeyX}, {SDL_SCANCODE_C, KitKeyC},
    {SDL_SCANCODE_V, KitKeyV}, {SDL_SCANCODE_B, KitKeyB}, {SDL_SCANCODE_N, KitKeyN},
    {SDL_SCANCODE_M, KitKeyM}, {SDL_SCANCODE_COMMA, KitKeyComma}, {SDL_SCANCODE_PERIOD, KitKeyPeriod},
    {SDL_SCANCODE_SLASH, KitKeySlash}, {SDL_SCANCODE_RSHIFT, KitKeyRShift},
    {SDL_SCANCODE_KP_MULTIPLY, KitKeyMultiply}, {SDL_SCANCODE_LALT, KitKeyLAlt},
    {SDL_SCANCODE_SPACE, KitKeySpace}, {SDL_SCANCODE_CAPSLOCK, KitKeyCapital},
    {SDL_SCANCODE_F1, KitKeyF1}, {SDL_SCANCODE_F2, KitKeyF2}, {SDL_SCANCODE_F3, KitKeyF3},
    {SDL_SCANCODE_F4, KitKeyF4}, {SDL_SCANCODE_F5, KitKeyF5}, {SDL_SCANCODE_F6, KitKeyF6},
    {SDL_SCANCODE_F7, KitKeyF7}, {SDL_SCANCODE_F8, KitKeyF8}, {SDL_SCANCODE_F9, KitKeyF9},
    {SDL_SCANCODE_F10, KitKeyF10}, {SDL_SCANCODE_F11, KitKeyF11}, {SDL_SCANCODE_F12, KitKeyF12},
    {SDL_SCANCODE_KP_ENTER, KitKeyNumpadEnter}, {SDL_SCANCODE_RCTRL, KitKeyRControl},
    {SDL_SCANCODE_RALT, KitKeyRAlt}, {SDL_SCANCODE_HOME, KitKeyHome}, {SDL_SCANCODE_UP, KitKeyUp},
    {SDL_SCANCODE_PAGEUP, KitKeyPrior}, {SDL_SCANCODE_LEFT, KitKeyLeft},
    {SDL_SCANCODE_RIGHT, KitKeyRight}, {SDL_SCANCODE_END, KitKeyEnd}, {SDL_SCANCODE_DOWN, KitKeyDown},
    {SDL_SCANCODE_PAGEDOWN, KitKeyNext}, {SDL_SCANCODE_INSERT, KitKeyInsert},
    {SDL_SCANCODE_DELETE, KitKeyDelete},
};

// codes starts all zero, so only listed scancodes get a key; if a scancode appeared twice, the
// later pair would win.
struct KeyTable {
    int32_t codes[SDL_NUM_SCANCODES] = {};
    constexpr KeyTable()
    {
        for (const KeyPair& p : kKeys)
            codes[p.scancode] = p.key;
    }
};

// Built while compiling, so lookups need no setup at start.
constexpr KeyTable kTable;

// Buttons 4..15 of the pad bits, in order. The game's default bindings
// (Shot 5, Bomb 4, Slow 11, Pause 7, Skip 13) land on A, B, the right
// shoulder, Start and Back.
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_MISC1,
};

}  // namespace

int32_t KitKeyFromScancode(SDL_Scancode scancode)
{
    // Negative and too-large scancodes give 0 instead of reading outside the table.
    return (scancode >= 0 && scancode < SDL_NUM_SCANCODES) ? kTable.codes[scancode] : 0;
}

uint32_t PadBitsFromController(SDL_GameController* pad, double deadZone)
{
    if (!pad)
        return 0;
    // The dead zone is a fraction of full deflection: 0.25 gives a limit of about 8192, so an axis
    // at 10000 counts as pressed and one at 8000 does not.
    const double limit = deadZone * 32767.0;
    const double ax = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const double ay = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    auto held = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    uint32_t bits = 0;
    // The d-pad and the stick are ORed; SDL's Y axis grows downwards, so a positive Y beyond the
    // limit means down.
    if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > limit) bits |= 1u << KitPadDown;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -limit) bits |= 1u << KitPadLeft;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > limit) bits |= 1u << KitPadRight;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -limit) bits |= 1u << KitPadUp;
    // Button i lands on bit 4 + i: A, at index 1, is bit 5, and the twelve entries fill bits 4 to
    // 15.
    for (size_t i = 0; i < sizeof kButtons / sizeof kButtons[0]; ++i)
        if (held(kButtons[i]))
            bits |= 1u << (4 + i);
    return bits;
}
