/*
 * Runs the game's MessageDialog in a window of its own. RunMessageDialog starts SDL's video,
 * refuses the offscreen and dummy drivers, opens a window the dialog's size and loops drawing the
 * dialog's picture into the window surface and passing keys, mouse and close events to it until it
 * reports an answer. ShowSdlMessageBox prepares the dialog first and falls back to SDL's own
 * message box when preparing fails.
 */
#include "platform/sdl/sdl_message_box.h"

#include "platform/sdl/video_drivers.h"

namespace {

void Show(SDL_Window* window, MessageDialog& dialog)
{
    // The picture is copied onto the window's software surface.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target)
        return;
    const std::vector<uint32_t>& picture = dialog.Draw();
    // The dialog's pixels are used in place, without a copy; the pitch is the width times 4 bytes
    // of a 32-bit pixel.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(picture.data()), dialog.Width(), dialog.Height(), 32, dialog.Width() * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (source) {
        // Grey first, so any part of the window the picture does not cover is grey.
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 240, 240, 240));
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(window);
}

void OnKeyDown(const SDL_KeyboardEvent& key, MessageDialog& dialog)
{
    // Left and up step one way, right and down the other; Press and Escape ignore key repeat, so a
    // held key acts once.
    switch (key.keysym.sym) {
    case SDLK_LEFT:
    case SDLK_UP:
        dialog.OnKey(DialogKey::Left);
        break;
    case SDLK_RIGHT:
    case SDLK_DOWN:
        dialog.OnKey(DialogKey::Right);
        break;
    case SDLK_TAB:
        dialog.OnKey(key.keysym.mod & KMOD_SHIFT ? DialogKey::BackTab : DialogKey::Tab);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        if (!key.repeat)
            dialog.OnKey(DialogKey::Press);
        break;
    case SDLK_ESCAPE:
        if (!key.repeat)
            dialog.OnKey(DialogKey::Escape);
        break;
    default:
        break;
    }
}

void OnEvent(const SDL_Event& e, SDL_Window* window, MessageDialog& dialog)
{
    switch (e.type) {
    case SDL_KEYDOWN:
        OnKeyDown(e.key, dialog);
        break;
    case SDL_MOUSEMOTION:
        dialog.OnMouseMove(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            dialog.OnMouseDown(e.button.x, e.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            dialog.OnMouseUp(e.button.x, e.button.y);
        break;
    // Quitting the whole application counts as closing the box.
    case SDL_QUIT:
        dialog.OnClose();
        break;
    case SDL_WINDOWEVENT:
        // Events for other windows, such as the parent, are ignored.
        if (e.window.windowID != SDL_GetWindowID(window))
            break;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            dialog.OnClose();
        else if (e.window.event == SDL_WINDOWEVENT_SHOWN)
            SDL_SetWindowInputFocus(window);  // also without a window manager
        break;
    default:
        break;
    }
}

// The box of SDL itself, for a machine without a single font.
bool ShowSystemBox(const char* text, const char* caption, int32_t buttons, int32_t icon, SDL_Window* parent,
                   int32_t& answer)
{
    // The button ids are the WinId values, so the pressed id is the answer itself; Return picks
    // Yes and Escape Cancel, and the single OK takes both keys.
    SDL_MessageBoxButtonData yesNoCancel[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, WinIdYes, "Yes"},
        {0, WinIdNo, "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, WinIdCancel, "Cancel"},
    };
    SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, WinIdOk, "OK"},
    };
    SDL_MessageBoxData data{};
    // Only the warning icon changes the box; a question or no icon shows as information.
    data.flags = icon == WinMbIconWarning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    data.window = parent;
    data.title = caption ? caption : "";
    data.message = text ? text : "";
    data.numbuttons = buttons == WinMbYesNoCancel ? 3 : 1;
    data.buttons = buttons == WinMbYesNoCancel ? yesNoCancel : ok;
    int pressed = -1;
    // A negative id is taken as no answer.
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0)
        return false;
    answer = pressed;
    return true;
}

// SDL falls back to drivers without a screen when no display is reachable;
// nobody could answer a box there.
bool OnAScreen()
{
    // Null when no video driver is running.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

}  // namespace

bool RunMessageDialog(MessageDialog& dialog, SDL_Window* parent, const DialogFrameHook& afterFrame)
{
    // The same driver filter as the backend's, so the box is tried only where a screen can be
    // shown; each later failure undoes this SDL_InitSubSystem.
    ChooseVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (!OnAScreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Window* window = SDL_CreateWindow(dialog.Caption().c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, dialog.Width(), dialog.Height(), 0);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Ties the box to the game's window, so it stays above it.
    if (parent)
        SDL_SetWindowModalFor(window, parent);
    SDL_RaiseWindow(window);
    // Each pass draws, then waits up to 100 ms; on a timeout it draws again, otherwise it handles
    // every pending event but stops once answered, leaving the rest queued.
    while (!dialog.Answered()) {
        Show(window, dialog);
        if (afterFrame)
            afterFrame(window);
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100))
            continue;
        do
            OnEvent(e, window, dialog);
        while (!dialog.Answered() && SDL_PollEvent(&e));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

bool ShowSdlMessageBox(const char* text, const char* caption, int32_t buttons, int32_t icon,
                       SDL_Window* parent, int32_t& answer)
{
    MessageDialog dialog(text, caption, static_cast<WinMsgBoxButtons>(buttons), static_cast<WinMsgBoxIcon>(icon));
    // Falls back to SDL's box only when the dialog cannot be prepared.
    if (!dialog.Prepare())
        return ShowSystemBox(text, caption, buttons, icon, parent, answer);
    // No window could be opened; answer is left unchanged.
    if (!RunMessageDialog(dialog, parent))
        return false;
    answer = dialog.Answer();
    return true;
}
