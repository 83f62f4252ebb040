// Fonts found by face name, UTF-8 reading, and string widths from FreeType on
// the headless backend.
#include "platform/core/font_file_bytes.h"
#include "platform/core/font_measure_ahead.h"
#include "platform/core/font_resolve.h"
#include "platform/core/text_font.h"
#include "platform/core/utf8.h"
#include "platform/kit.h"
#include "platform/winapi.h"
#include "tests/support/kit_fixture.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char* const kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

std::vector<uint32_t> Decode(const char* text, int32_t length = -1)
{
    std::vector<uint32_t> out;
    Utf8Reader reader(text, length);
    for (uint32_t cp; reader.Next(cp);)
        out.push_back(cp);
    return out;
}

}  // namespace

TEST(Utf8Reader, ReadsCodePointsAndReplacesBadBytes)
{
    EXPECT_EQ(Decode("A最\xF0\x9F\x98\x80"), (std::vector<uint32_t>{'A', 0x6700, 0x1F600}));
    EXPECT_EQ(Decode("a\xFF" "b"), (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
    EXPECT_EQ(Decode("\xE6\x9C" "b"), (std::vector<uint32_t>{0xFFFD, 'b'}));       // cut short
    EXPECT_EQ(Decode("\xC0\xAF"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));         // overlong
    EXPECT_EQ(Decode("\xED\xA0\x80"), (std::vector<uint32_t>{0xFFFD}));             // surrogate
    EXPECT_EQ(Decode("ab最", 4), (std::vector<uint32_t>{'a', 'b'}));                // a length inside a character
    EXPECT_EQ(Decode("ab最c", 5), (std::vector<uint32_t>{'a', 'b', 0x6700}));
}

TEST(Utf8Reader, ReadsBackWhatIsAppended)
{
    const std::vector<uint32_t> points = {'A', 0x7F, 0x80, 0x7FF, 0x800, 0x6700, 0xFFFD, 0x10000, 0x1F600, 0x10FFFF};
    std::string text;
    for (uint32_t cp : points)
        AppendUtf8(text, cp);
    EXPECT_EQ(Decode(text.c_str()), points);
}

class FontTest : public KitTest {
protected:
    void SetUp() override
    {
        if (!fs::exists(kIpaGothic) || !fs::exists(kDejaVu) || !fs::exists(kDejaVuSerif))
            GTEST_SKIP() << "fonts-ipafont-gothic and fonts-dejavu-core are needed";
        KitTest::SetUp();
    }
    void TearDown() override
    {
        for (const std::string& f : installed)
            WinRemoveFontPrivate(f.c_str());
        KitTest::TearDown();
    }
    // Installs a copy of a system font under the game's font folder.
    std::string Install(const char* from, const std::string& name)
    {
        std::string rel = "GAMEDATA/font/" + name;
        fs::create_directories(dir->Path() + "/GAMEDATA/font");
        fs::copy_file(from, dir->Path() + "/" + rel);
        EXPECT_GT(WinAddFontPrivate(rel.c_str()), 0);
        installed.push_back(rel);
        return fs::canonical(dir->Path() + "/" + rel).string();
    }
    static std::string Resolved(const char* face)
    {
        FontFile f;
        EXPECT_TRUE(ResolveFontFace(face, f)) << face;
        return fs::weakly_canonical(f.path).string();
    }
    std::vector<std::string> installed;
};

TEST_F(FontTest, FacesAreFoundByTheirNamesAndFilesFirstAmongTheGamesOwn)
{
    std::string gothic = Install(kIpaGothic, "ipagp.ttf");
    std::string sans = Install(kDejaVu, "entsans.ttf");
    EXPECT_EQ(Resolved("IPA Pゴシック"), gothic);   // the Japanese family name
    EXPECT_EQ(Resolved("ipapgothic"), gothic);     // the English one, any case
    EXPECT_EQ(Resolved("Enter Sansman"), sans);    // by the file the game ships it in
    EXPECT_EQ(Resolved("No Such Face"), gothic);   // any face the game installed
    // Not installed by the game: the system's regular face of that family.
    EXPECT_EQ(Resolved("DejaVu Serif"), fs::weakly_canonical(kDejaVuSerif).string());
}

TEST_F(FontTest, WidthsComeFromTheFontOnTheHeadlessBackend)
{
    FntSetDefaultFace("DejaVu Sans", -1);
    FntSetDefaultSize(20);
    int32_t narrow = FntGetDefaultStringWidth("iiii", -1, 0);
    int32_t wide = FntGetDefaultStringWidth("MMMM", -1, 0);
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 2 * narrow);  // proportional
    EXPECT_EQ(FntGetDefaultStringWidth("MMMMiiii", 4, 0), wide);
    EXPECT_EQ(FntGetDefaultStringWidth("", -1, 0), 0);
    EXPECT_EQ(FntGetDefaultStringWidth("MM\nMMMM", -1, 0), wide);  // the widest line
    FntSetDefaultSize(40);
    int32_t twice = FntGetDefaultStringWidth("MMMM", -1, 0);
    EXPECT_NEAR(twice, 2 * wide, 4);  // each advance rounds to whole pixels
    // The edge and thickness do not change the advances.
    FntSetDefaultType(18);
    FntSetDefaultThickness(8);
    EXPECT_EQ(FntGetDefaultStringWidth("MMMM", -1, 0), twice);
}

// A look prepared ahead measures in play without opening a font, and
// preparing leaves the default font as it was.
TEST_F(FontTest, PreparedDefaultLooksAreMeasuredWithoutOpeningAFont)
{
    Install(kIpaGothic, "ipagp.ttf");
    const char* text = "Ab最";
    const int32_t before = FntGetDefaultStringWidth(text, -1, 0);
    for (int32_t size : {45, 30, 16})
        FntPrepareDefault("IPA Pゴシック", 19, 6, size, text);
    EXPECT_EQ(FntGetDefaultStringWidth(text, -1, 0), before);
    const int32_t opened = KitTextFontsOpened();
    int32_t widths[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        FntSetDefaultFace("IPA Pゴシック", -1);
        FntSetDefaultType(19);
        FntSetDefaultThickness(6);
        FntSetDefaultSize(i == 0 ? 45 : 16);
        widths[i] = FntGetDefaultStringWidth(text, -1, 0);
    }
    EXPECT_EQ(KitTextFontsOpened(), opened);
    EXPECT_GT(widths[0], widths[1] * 2);
}

// Fonts measured on worker threads while loading goes on measure as fonts
// measured at once, a font handed over twice is measured by one thread at a
// time, and closing every font waits for the workers.
TEST_F(FontTest, FontsMeasuredAheadMeasureAsFontsMeasuredAtOnce)
{
    Install(kIpaGothic, "ipagp.ttf");
    std::string text;
    for (uint32_t cp = 0x4E00; cp < 0x4E00 + 400; ++cp)
        AppendUtf8(text, cp);
    text += "Spell Card 符ノ壱";
    FontFile file;
    ASSERT_TRUE(ResolveFontFace("IPA Pゴシック", file));
    std::vector<KitFont> looks;
    for (int32_t size : {12, 20, 28, 36, 44, 20, 52})
        looks.push_back(KitFont{"IPA Pゴシック", size, 6, 19, -1, false});
    for (KitFont& look : looks)
        MeasureAhead(KitTextFontOpenFor(look), text);
    for (KitFont& look : looks) {
        std::unique_ptr<TextFont> alone = TextFont::Open(file, look);
        ASSERT_NE(alone, nullptr);
        EXPECT_EQ(KitTextFontFor(look)->Layout(text.c_str(), -1, nullptr), alone->Layout(text.c_str(), -1, nullptr))
            << look.size;
    }
    for (KitFont& look : looks)
        MeasureAhead(KitTextFontOpenFor(look), text + "X");
    KitTextFontsReset();
}

// The faces opened from one font file read one mapping of it; a file
// replaced meanwhile is mapped anew, and the faces still open keep theirs.
TEST(FontFileBytes, FacesOfOneFileShareItsBytesUntilItIsReplaced)
{
    TempDir dir;
    dir.WriteFile("a.ttf", "first");
    auto first = MapFontFile("a.ttf");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MapFontFile("a.ttf"), first);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first->Data()), first->Size()), "first");

    dir.WriteFile("b.ttf", "second one");
    fs::rename("b.ttf", "a.ttf");
    auto second = MapFontFile("a.ttf");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second->Data()), second->Size()), "second one");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first->Data()), first->Size()), "first");

    dir.WriteFile("empty.ttf", "");
    EXPECT_EQ(MapFontFile("empty.ttf"), nullptr);
    EXPECT_EQ(MapFontFile("missing.ttf"), nullptr);
    EXPECT_EQ(MapFontFile("."), nullptr);
}

TEST_F(FontTest, ShaderFilesOfGlslAreTakenUnderAnyName)
{
    dir->WriteFile("GameData/shader/Wave.pso", "void main() { fragColor = vec4(1.0); }");
    EXPECT_GT(GfxLoadPixelShader("GAMEDATA//shader//Wave.pso"), 0);
}
