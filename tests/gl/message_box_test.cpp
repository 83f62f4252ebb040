// The game's message boxes in a real window on the X display: their Japanese
// text drawn (read back from the display), and the answers that keys, clicks
// and closing the window give.
#include "platform/core/message_dialog.h"
#include "platform/sdl/sdl_message_box.h"
#include "tests/gl/x11_grab.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

struct Box {
    const char* text;
    const char* caption;
    WinMsgBoxButtons buttons;
    WinMsgBoxIcon icon;
};

const Box kQuestion{"フルスクリーンモードで起動しますか？", "スクリーン設定", WinMbYesNoCancel, WinMbIconQuestion};
const Box kNoConfig{"コンフィグファイルが存在しません", "エラー", WinMbOk, WinMbIconWarning};
const Box kSecondCopy{"Velmoriaの多重起動はできません", "エラー", WinMbOk, WinMbIconWarning};

bool Ink(uint32_t rgb)
{
    return ((rgb >> 16) & 0xFF) < 96 && ((rgb >> 8) & 0xFF) < 96 && (rgb & 0xFF) < 96;
}

// The 4-pixel columns of a rectangle that hold dark pixels.
std::set<int32_t> InkColumns(const XPicture& p, const DialogRect& r)
{
    std::set<int32_t> columns;
    for (int32_t y = r.y; y < r.y + r.h && y < p.height; ++y)
        for (int32_t x = r.x; x < r.x + r.w && x < p.width; ++x)
            if (Ink(p.At(x, y)))
                columns.insert((x - r.x) / 4);
    return columns;
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Mouse(Uint32 type, const DialogRect& r, int32_t dx = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = r.x + r.w / 2 + dx;
    e.button.y = r.y + r.h / 2;
    return e;
}

// A press and a release in the middle of a rectangle.
std::vector<SDL_Event> Click(const DialogRect& r)
{
    return {Mouse(SDL_MOUSEBUTTONDOWN, r), Mouse(SDL_MOUSEBUTTONUP, r)};
}

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no display (run through scripts/test.sh)";
        // Held for the whole test, so that the boxes do not connect again each.
        ASSERT_TRUE(StartX11Video()) << SDL_GetError();
        videoHeld = true;
    }

    void TearDown() override
    {
        if (videoHeld)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Shows the box; on its second picture reads the window back and sends the
    // events that input() gives for the laid-out box.
    WinMsgBoxAnswer Run(const Box& box, const std::function<std::vector<SDL_Event>(const MessageDialog&)>& input,
                        XPicture* shown = nullptr)
    {
        MessageDialog dialog(box.text, box.caption, box.buttons, box.icon);
        EXPECT_TRUE(dialog.Prepare());
        int32_t frames = 0;
        bool ran = RunMessageDialog(dialog, nullptr, [&](SDL_Window* window) {
            if (++frames != 2)
                return;
            if (shown) {
                EXPECT_TRUE(GrabWindow(window, *shown));
            }
            for (SDL_Event e : input(dialog)) {
                if (e.type == SDL_WINDOWEVENT || e.type == SDL_KEYDOWN)
                    e.window.windowID = SDL_GetWindowID(window);
                else
                    e.button.windowID = SDL_GetWindowID(window);
                SDL_PushEvent(&e);
            }
        });
        EXPECT_TRUE(ran) << SDL_GetError();
        return dialog.Answer();
    }

    TempDir dir;  // no game fonts here: the system's draw the box
    bool videoHeld = false;
};

TEST_F(MessageBoxTest, JapaneseTextAndButtonsAreDrawnOnTheDisplay)
{
    for (const Box& box : {kQuestion, kNoConfig, kSecondCopy}) {
        MessageDialog layout(box.text, box.caption, box.buttons, box.icon);
        ASSERT_TRUE(layout.Prepare());
        EXPECT_EQ(layout.MissingGlyphs(), 0) << box.text;

        XPicture shown;
        Run(box, [](const MessageDialog&) { return std::vector<SDL_Event>{Key(SDLK_ESCAPE)}; }, &shown);
        ASSERT_EQ(shown.width, layout.Width());
        ASSERT_EQ(shown.height, layout.Height());
        // One glyph per character across the line: ink in most columns of the text.
        const DialogRect& text = layout.TextRect();
        EXPECT_GE(InkColumns(shown, text).size(), size_t(text.w / 4) * 3 / 5) << box.text;
        for (int32_t i = 0; i < layout.ButtonCount(); ++i) {
            DialogRect label = layout.ButtonRect(i);
            label.x += 3, label.y += 3, label.w -= 6, label.h -= 6;  // inside the frame
            EXPECT_GE(InkColumns(shown, label).size(), 3u) << box.text << " button " << i;
        }
        // Nothing dark outside the text, the buttons, the icon and the caption bar.
        DialogRect gap{layout.TextRect().x, layout.TextRect().y + layout.TextRect().h + 2, layout.TextRect().w, 6};
        EXPECT_TRUE(InkColumns(shown, gap).empty()) << box.text;
    }
}

TEST_F(MessageBoxTest, KeysClicksAndClosingGiveTheAnswers)
{
    using Input = std::vector<SDL_Event>;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    const struct Case {
        const char* what;
        const Box* box;
        std::function<Input(const MessageDialog&)> input;
        WinMsgBoxAnswer answer;
    } cases[] = {
        {"Return", &kQuestion, [](auto&) { return Input{Key(SDLK_RETURN)}; }, WinIdYes},
        {"Right Return", &kQuestion, [](auto&) { return Input{Key(SDLK_RIGHT), Key(SDLK_RETURN)}; }, WinIdNo},
        {"Right Right Space", &kQuestion,
         [](auto&) { return Input{Key(SDLK_RIGHT), Key(SDLK_RIGHT), Key(SDLK_SPACE)}; }, WinIdCancel},
        {"Left wraps", &kQuestion, [](auto&) { return Input{Key(SDLK_LEFT), Key(SDLK_KP_ENTER)}; }, WinIdCancel},
        {"Tab Tab Shift+Tab", &kQuestion,
         [](auto&) { return Input{Key(SDLK_TAB), Key(SDLK_TAB), Key(SDLK_TAB, KMOD_LSHIFT), Key(SDLK_RETURN)}; },
         WinIdNo},
        {"Esc", &kQuestion, [](auto&) { return Input{Key(SDLK_ESCAPE)}; }, WinIdCancel},
        {"close", &kQuestion, [&](auto&) { return Input{close}; }, WinIdCancel},
        {"click No", &kQuestion, [](const MessageDialog& d) { return Click(d.ButtonRect(1)); }, WinIdNo},
        {"press Yes, release on Cancel, then Esc", &kQuestion,
         [](const MessageDialog& d) {
             return Input{Mouse(SDL_MOUSEBUTTONDOWN, d.ButtonRect(0)), Mouse(SDL_MOUSEBUTTONUP, d.ButtonRect(2)),
                          Key(SDLK_ESCAPE)};
         },
         WinIdCancel},
        {"click beside the buttons, then Return", &kQuestion,
         [](const MessageDialog& d) {
             DialogRect r = d.ButtonRect(0);
             return Input{Mouse(SDL_MOUSEBUTTONDOWN, r, -r.w), Mouse(SDL_MOUSEBUTTONUP, r, -r.w), Key(SDLK_RETURN)};
         },
         WinIdYes},
        {"OK box Esc", &kNoConfig, [](auto&) { return Input{Key(SDLK_ESCAPE)}; }, WinIdOk},
        {"OK box close", &kSecondCopy, [&](auto&) { return Input{close}; }, WinIdOk},
        {"OK box click", &kSecondCopy, [](const MessageDialog& d) { return Click(d.ButtonRect(0)); }, WinIdOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(*c.box, c.input), c.answer) << c.what;
}

}  // namespace
