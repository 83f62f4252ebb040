// The message box's font: the game's own Japanese font when it is there,
// else the system's, and never one that lacks the box's characters.
#include "platform/core/message_dialog.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(MessageDialogFont, TheGamesOwnFontFirstThenTheSystems)
{
    const std::string ipa = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
    const std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(fs::exists(ipa) && fs::exists(latin)) << "scripts/install-deps.sh installs the fonts";
    const struct {
        const char* what;
        std::string gameFont;  // copied to GAMEDATA/font/ipagp.ttf ("" none)
        bool fromGame;
    } cases[] = {
        {"the game's font", ipa, true},
        {"a game font without Japanese", latin, false},
        {"no game font", "", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (!c.gameFont.empty()) {
            fs::create_directories(dir.Path() + "/GAMEDATA/font");
            fs::copy_file(c.gameFont, dir.Path() + "/GAMEDATA/font/ipagp.ttf");
        }
        MessageDialog box("フルスクリーンモードで起動しますか？", "スクリーン設定", WinMbYesNoCancel, WinMbIconQuestion);
        ASSERT_TRUE(box.Prepare()) << c.what;
        EXPECT_EQ(box.MissingGlyphs(), 0) << c.what;
        EXPECT_EQ(box.FontPath().find("GAMEDATA/font/") != std::string::npos, c.fromGame)
            << c.what << ": " << box.FontPath();
    }
}
