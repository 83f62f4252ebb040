/*
 * Lays out a message box, paints it into an opaque ARGB pixel buffer, and turns key and mouse
 * events into an answer. The constructor fixes the set of buttons. Prepare picks a font that
 * covers the characters shown, measures the caption, text and labels, and sizes the box and every
 * rectangle. Draw then repaints the whole buffer from those rectangles and the current focus,
 * hover and press state. The event handlers only change focus_, hover_ and pressed_ or record the
 * answer, so Prepare must succeed before Draw, and Draw must run again after events to show their
 * effect.
 */
#include "platform/core/message_dialog.h"

#include "platform/core/font_resolve.h"
#include "platform/core/kit_state.h"
#include "platform/core/text_font.h"
#include "platform/base/fs.h"

#include <algorithm>

namespace {

// Glyph height in pixels; Prepare also takes it as the height of one text line and uses it to
// centre labels vertically.
constexpr int32_t kTextSize = 16;
constexpr int32_t kIconSize = 32;
constexpr int32_t kMargin = 16;
constexpr int32_t kCaptionHeight = 28;
constexpr int32_t kButtonHeight = 28;
constexpr int32_t kButtonMinWidth = 88;
constexpr int32_t kButtonGap = 8;
constexpr int32_t kMinWidth = 280;

// Colours are 0xAARRGGBB, all fully opaque.
constexpr uint32_t kBackground = 0xFFF0F0F0;
constexpr uint32_t kCaptionBar = 0xFF3A4A68;
constexpr uint32_t kCaptionText = 0xFFFFFFFF;
constexpr uint32_t kText = 0xFF101010;
constexpr uint32_t kButtonFace = 0xFFE1E1E1;
constexpr uint32_t kButtonHover = 0xFFE5F1FB;
constexpr uint32_t kButtonPressed = 0xFFCCE4F7;
constexpr uint32_t kButtonBorder = 0xFFADADAD;
constexpr uint32_t kButtonLit = 0xFF0078D7;
constexpr uint32_t kBorder = 0xFF3A4A68;
constexpr uint32_t kQuestionIcon = 0xFF2E6CC0;
constexpr uint32_t kWarningIcon = 0xFFE0A000;

// Font files the game ships that draw Japanese, looked for in its data
// directory before the system's fonts.
constexpr const char* kOwnFonts[] = {"GAMEDATA/font/ipagp.ttf", "GAMEDATA/font/ipamp.ttf",
                                     "GAMEDATA/font/CP Font.ttf"};

// Every font here has no edge style; callers treat a null result as a file that cannot be used.
std::unique_ptr<TextFont> OpenFont(const FontFile& file, int32_t size, int32_t thickness)
{
    KitFont look;
    look.size = size;
    look.thickness = thickness;
    look.type = 0;  // no edge
    return TextFont::Open(file, look);
}

// The first font that has every character of the texts, else the one that
// lacks the fewest. The system's fonts are searched only when the game's own
// lack characters.
bool ChooseFont(const std::string& texts, FontFile& chosen)
{
    // Fewest missing characters seen so far; it stays -1 until some font opens.
    int32_t best = -1;
    auto fits = [&](const FontFile& file) {
        std::unique_ptr<TextFont> font = OpenFont(file, kTextSize, 6);
        if (!font)
            return false;
        int32_t missing = font->MissingGlyphs(texts.c_str());
        // The strict comparison keeps the earliest font on ties, so one of the game's own fonts
        // beats the system face when both lack the same count.
        if (best < 0 || missing < best) {
            best = missing;
            chosen = file;
        }
        return missing == 0;
    };
    for (const char* path : kOwnFonts) {
        std::string resolved = FsResolveExisting(path);
        // An empty resolved path means the file is absent, and it is skipped.
        if (!resolved.empty() && fits({resolved, 0}))
            return true;
    }
    FontFile system;
    // The system face is reached only when no own font covers everything. It replaces the chosen
    // font only if it lacks fewer characters.
    if (ResolveFontFace("IPA Pゴシック", system))
        fits(system);
    // True once any font opened, even an incomplete one; Prepare records the shortfall in
    // missing_.
    return best >= 0;
}

// Blends each colour channel linearly by coverage 0..255 with rounding and forces the result
// opaque. For example, under 0, over 255 and coverage 128 give (0*127 + 255*128 + 127) / 255 =
// 128.
uint32_t Mix(uint32_t under, uint32_t over, uint32_t coverage)
{
    uint32_t out = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
        out |= ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
    }
    return out;
}

}  // namespace

MessageDialog::MessageDialog(const char* text, const char* caption, WinMsgBoxButtons buttons,
                             WinMsgBoxIcon icon)
    : text_(text ? text : ""), caption_(caption ? caption : ""), icon_(icon)
{
    // Any other button value gets a single OK button. Yes comes first, so the initial focus of 0
    // lights Yes.
    if (buttons == WinMbYesNoCancel)
        buttons_ = {{WinIdYes, "はい", {}}, {WinIdNo, "いいえ", {}}, {WinIdCancel, "キャンセル", {}}};
    else
        buttons_ = {{WinIdOk, "OK", {}}};
}

MessageDialog::~MessageDialog() = default;

bool MessageDialog::Prepare()
{
    // The icon marks are added so the font choice and the missing count also cover the icon
    // glyphs.
    std::string texts = text_ + caption_ + "?!";
    for (const Button& b : buttons_)
        texts += b.label;
    FontFile file;
    if (!ChooseFont(texts, file) || !(font_ = OpenFont(file, kTextSize, 6)))
        return false;
    // A larger, thicker font for the icon mark. If it fails to open, the icon is left out rather
    // than failing Prepare.
    iconFont_ = OpenFont(file, 24, 8);
    fontPath_ = file.path;
    missing_ = font_->MissingGlyphs(texts.c_str());

    const bool icon = icon_ != WinMbIconNone && iconFont_;
    const int32_t textW = font_->Layout(text_.c_str(), -1, nullptr);
    // The height assumes kTextSize pixels for each newline-separated line, e.g. two newlines give
    // 3 * 16 = 48.
    const int32_t lines = 1 + static_cast<int32_t>(std::count(text_.begin(), text_.end(), '\n'));
    const int32_t textH = lines * kTextSize;
    // The body starts below the caption bar: 28 + 16 + 4 = 48.
    const int32_t bodyTop = kCaptionHeight + kMargin + 4;
    const int32_t bodyH = std::max(textH, icon ? kIconSize : 0);
    iconRect_ = {kMargin, bodyTop, icon ? kIconSize : 0, icon ? kIconSize : 0};
    // With an icon, text starts at 16 + 32 + 12 = 60; without one, at 16.
    const int32_t textX = kMargin + (icon ? kIconSize + 12 : 0);
    // The text is centred against the icon. One line of 16 pixels beside a 32-pixel icon sits 8
    // pixels lower.
    textRect_ = {textX, bodyTop + (bodyH - textH) / 2, textW, textH};

    int32_t buttonsW = 0;
    for (Button& b : buttons_) {
        // Label width plus 24 pixels of padding, but never narrower than 88.
        b.rect.w = std::max(kButtonMinWidth, font_->Layout(b.label.c_str(), -1, nullptr) + 24);
        b.rect.h = kButtonHeight;
        // The gap is added only between buttons: three 88-pixel buttons give 88 + 96 + 96 = 280.
        buttonsW += b.rect.w + (buttonsW ? kButtonGap : 0);
    }
    const int32_t captionW = font_->Layout(caption_.c_str(), -1, nullptr) + 2 * 10;
    // The widest need wins. Three 88-pixel buttons need 280 + 32 = 312 pixels.
    width_ = std::max({kMinWidth, textX + textW + kMargin + 8, buttonsW + 2 * kMargin, captionW});
    // With a one-line text and an icon, buttons sit at 48 + 32 + 24 = 104, making the box 104 + 28
    // + 12 = 144 pixels high.
    const int32_t buttonsY = bodyTop + bodyH + kMargin + 8;
    height_ = buttonsY + kButtonHeight + 12;
    captionRect_ = {0, 0, width_, kCaptionHeight};
    // Buttons are right-aligned, leaving kMargin on the right.
    int32_t x = width_ - kMargin - buttonsW;
    for (Button& b : buttons_) {
        b.rect.x = x;
        b.rect.y = buttonsY;
        x += b.rect.w + kButtonGap;
    }
    picture_.assign(static_cast<size_t>(width_) * height_, kBackground);
    return true;
}

// Clips the rectangle to the picture, so rectangles partly outside, or with zero size, write only
// what lies inside.
void MessageDialog::Fill(const DialogRect& r, uint32_t colour)
{
    for (int32_t y = std::max(r.y, 0); y < std::min(r.y + r.h, height_); ++y)
        for (int32_t x = std::max(r.x, 0); x < std::min(r.x + r.w, width_); ++x)
            picture_[static_cast<size_t>(y) * width_ + x] = colour;
}

// Paints four strips of thickness t inside r; the corners are painted twice.
void MessageDialog::Frame(const DialogRect& r, int32_t t, uint32_t colour)
{
    Fill({r.x, r.y, r.w, t}, colour);
    Fill({r.x, r.y + r.h - t, r.w, t}, colour);
    Fill({r.x, r.y, t, r.h}, colour);
    Fill({r.x + r.w - t, r.y, t, r.h}, colour);
}

// Draws the text's glyphs from the font's atlas, the fill coverage blending
// the colour over what is there.
void MessageDialog::DrawText(TextFont& font, const std::string& text, int32_t x, int32_t y, uint32_t colour)
{
    std::vector<PlacedGlyph> glyphs;
    font.Layout(text.c_str(), -1, &glyphs);
    const uint8_t* texels = font.Atlas().Texels();
    const int32_t atlasW = font.Atlas().Width();
    for (const PlacedGlyph& g : glyphs)
        for (int32_t gy = 0; gy < g.h; ++gy)
            for (int32_t gx = 0; gx < g.w; ++gx) {
                int32_t px = x + g.x + gx, py = y + g.y + gy;
                // Glyph pixels falling outside the picture are skipped.
                if (px < 0 || py < 0 || px >= width_ || py >= height_)
                    continue;
                // The first byte of each four-byte atlas texel is taken as coverage.
                uint8_t coverage = texels[(static_cast<size_t>(g.atlasY + gy) * atlasW + g.atlasX + gx) * 4];
                uint32_t& out = picture_[static_cast<size_t>(py) * width_ + px];
                out = Mix(out, colour, coverage);
            }
}

// A disc with a question or exclamation mark.
void MessageDialog::DrawIcon()
{
    const DialogRect& r = iconRect_;
    // A zero width means Prepare left the icon out.
    if (r.w == 0)
        return;
    const uint32_t colour = icon_ == WinMbIconWarning ? kWarningIcon : kQuestionIcon;
    // Centring on (w - 1) / 2 makes the disc symmetric over pixel centres: for 32 pixels, c = 15.5
    // and radius = 16.
    const double c = (r.w - 1) / 2.0, radius = r.w / 2.0;
    for (int32_t y = 0; y < r.h; ++y)
        for (int32_t x = 0; x < r.w; ++x) {
            double d = (x - c) * (x - c) + (y - c) * (y - c);
            if (d <= radius * radius)
                picture_[static_cast<size_t>(r.y + y) * width_ + r.x + x] = colour;
        }
    const char* mark = icon_ == WinMbIconWarning ? "!" : "?";
    int32_t markW = iconFont_->Layout(mark, -1, nullptr);
    // The mark is centred horizontally by its measured width and vertically by the font's size.
    DrawText(*iconFont_, mark, r.x + (r.w - markW) / 2, r.y + (r.h - iconFont_->Size()) / 2, 0xFFFFFFFF);
}

const std::vector<uint32_t>& MessageDialog::Draw()
{
    // Everything is repainted on each call, so the looks left by earlier states never linger.
    std::fill(picture_.begin(), picture_.end(), kBackground);
    Fill(captionRect_, kCaptionBar);
    DrawText(*font_, caption_, 10, (kCaptionHeight - kTextSize) / 2, kCaptionText);
    Frame({0, 0, width_, height_}, 1, kBorder);
    DrawIcon();
    DrawText(*font_, text_, textRect_.x, textRect_.y, kText);
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        const Button& b = buttons_[i];
        // The pressed face shows only while the pointer is still over the pressed button; dragging
        // off shows the hover-free face.
        uint32_t face = i == pressed_ && i == hover_ ? kButtonPressed : i == hover_ ? kButtonHover : kButtonFace;
        Fill(b.rect, face);
        bool lit = i == focus_;
        Frame(b.rect, lit ? 2 : 1, lit ? kButtonLit : kButtonBorder);
        int32_t labelW = font_->Layout(b.label.c_str(), -1, nullptr);
        DrawText(*font_, b.label, b.rect.x + (b.rect.w - labelW) / 2, b.rect.y + (b.rect.h - kTextSize) / 2, kText);
    }
    return picture_;
}

void MessageDialog::Choose(WinMsgBoxAnswer answer)
{
    answered_ = true;
    answer_ = answer;
}

void MessageDialog::OnKey(DialogKey key)
{
    const int32_t n = ButtonCount();
    switch (key) {
    case DialogKey::Left:
    case DialogKey::BackTab:
        // Adding n before subtracting keeps the result non-negative: with three buttons, focus 0
        // moves to (0 + 3 - 1) % 3 = 2.
        focus_ = (focus_ + n - 1) % n;
        break;
    case DialogKey::Right:
    case DialogKey::Tab:
        focus_ = (focus_ + 1) % n;
        break;
    case DialogKey::Press:
        Choose(buttons_[focus_].answer);
        break;
    case DialogKey::Escape:
        OnClose();
        break;
    }
}

int32_t MessageDialog::ButtonAt(int32_t x, int32_t y) const
{
    for (int32_t i = 0; i < ButtonCount(); ++i)
        if (buttons_[i].rect.Contains(x, y))
            return i;
    return -1;
}

void MessageDialog::OnMouseMove(int32_t x, int32_t y)
{
    hover_ = ButtonAt(x, y);
}

void MessageDialog::OnMouseDown(int32_t x, int32_t y)
{
    // A press outside every button clears pressed_ and leaves the focus where it was.
    hover_ = pressed_ = ButtonAt(x, y);
    if (pressed_ >= 0)
        focus_ = pressed_;
}

void MessageDialog::OnMouseUp(int32_t x, int32_t y)
{
    int32_t released = ButtonAt(x, y);
    // Only a release on the same button that took the press answers; releasing elsewhere drops the
    // click.
    if (released >= 0 && released == pressed_)
        Choose(buttons_[released].answer);
    pressed_ = -1;
}

// Like Esc: an OK box can only be answered OK, the question Cancel.
void MessageDialog::OnClose()
{
    // A one-button box holds only OK; the other box has Cancel.
    Choose(buttons_.size() == 1 ? WinIdOk : WinIdCancel);
}
