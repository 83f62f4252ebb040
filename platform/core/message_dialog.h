// The game's own message box: its caption, icon, text and buttons laid out
// and drawn with the game's text renderer into a picture, and the keyboard
// and mouse handling that chooses an answer. A window shows the picture
// (platform/sdl/sdl_message_box.h); nothing here needs one.
//
// Keys: Left/Right and Tab/Shift+Tab move the lit button, Return and Space
// press it, Esc and closing the window answer Cancel (OK in an OK box). The
// first button is lit at the start, so Return answers Yes or OK. A click is a
// press and a release on the same button.
#pragma once

#include "platform/winapi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TextFont;

enum class DialogKey { Left, Right, Tab, BackTab, Press, Escape };

struct DialogRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool Contains(int32_t px, int32_t py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

class MessageDialog {
public:
    MessageDialog(const char* text, const char* caption, WinMsgBoxButtons buttons, WinMsgBoxIcon icon);
    ~MessageDialog();

    // Finds a font that draws the texts (the game's own fonts first, then the
    // system's) and lays the box out; false when there is no font at all.
    bool Prepare();

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const std::string& Caption() const { return caption_; }
    // The box as it looks now, 0xAARRGGBB, rows from the top.
    const std::vector<uint32_t>& Draw();

    void OnKey(DialogKey key);
    void OnMouseMove(int32_t x, int32_t y);
    void OnMouseDown(int32_t x, int32_t y);
    void OnMouseUp(int32_t x, int32_t y);
    void OnClose();

    bool Answered() const { return answered_; }
    WinMsgBoxAnswer Answer() const { return answer_; }

    // Layout, for tests: the text's rectangle and each button's.
    const DialogRect& TextRect() const { return textRect_; }
    int32_t ButtonCount() const { return static_cast<int32_t>(buttons_.size()); }
    const DialogRect& ButtonRect(int32_t i) const { return buttons_[i].rect; }
    int32_t Focus() const { return focus_; }
    // The font file drawing the box, and the characters of the caption,
    // text and labels that it lacks.
    const std::string& FontPath() const { return fontPath_; }
    int32_t MissingGlyphs() const { return missing_; }

private:
    struct Button {
        WinMsgBoxAnswer answer;
        std::string label;
        DialogRect rect;
    };

    int32_t ButtonAt(int32_t x, int32_t y) const;
    void Choose(WinMsgBoxAnswer answer);
    void Fill(const DialogRect& r, uint32_t colour);
    void Frame(const DialogRect& r, int32_t thickness, uint32_t colour);
    void DrawIcon();
    void DrawText(TextFont& font, const std::string& text, int32_t x, int32_t y, uint32_t colour);

    std::string text_, caption_;
    WinMsgBoxIcon icon_;
    std::vector<Button> buttons_;
    std::unique_ptr<TextFont> font_, iconFont_;
    int32_t width_ = 0, height_ = 0;
    std::string fontPath_;
    int32_t missing_ = 0;
    DialogRect captionRect_, iconRect_, textRect_;
    std::vector<uint32_t> picture_;
    int32_t focus_ = 0;
    int32_t pressed_ = -1;  // the button under a held mouse press
    int32_t hover_ = -1;
    bool answered_ = false;
    WinMsgBoxAnswer answer_ = WinIdOk;
};
