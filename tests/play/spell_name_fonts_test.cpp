// The spell names' fonts, opened and measured while loading: every card's
// name zooms in through the same widths as the font file gives them when a
// face is opened from it on the spot.
#include "platform/core/utf8.h"
#include "platform/kit.h"
#include "platform/winapi.h"
#include "play/boss.h"
#include "play/spell_cards.h"
#include "play/spell_name_fonts.h"
#include "tests/play/effect_kind_fixture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test is skipped when this file is missing; SetUp copies it into the test directory at kFont.
const char* const kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// Widths as one face per size opened from the file measures them: the
// glyphs' hinted advances, each rounded to whole pixels.
class FileWidths {
public:
    explicit FileWidths(const char* path) : path_(path) { FT_Init_FreeType(&library_); }
    ~FileWidths()
    {
        for (auto& [size, face] : faces_)
            FT_Done_Face(face);
        FT_Done_FreeType(library_);
    }

    // Sums the per-codepoint advances over the whole UTF-8 string (length -1); nothing is added
    // between glyphs.
    int32_t Of(const char* text, int32_t size)
    {
        int32_t width = 0;
        Utf8Reader reader(text, -1);
        for (uint32_t cp; reader.Next(cp);)
            width += Advance(cp, size);
        return width;
    }

private:
    int32_t Advance(uint32_t cp, int32_t size)
    {
        // The cache is keyed by (size, codepoint). A glyph whose load fails stays at width 0 and
        // is not loaded again. Example: advance.x 800 in 26.6 units gives (800 + 32) >> 6 = 13,
        // which rounds 12.5 up.
        auto [it, added] = advances_.try_emplace({size, cp}, 0);
        if (added) {
            FT_Face face = Face(size);
            if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
                it->second = static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
        }
        return it->second;
    }

    FT_Face Face(int32_t size)
    {
        // operator[] inserts a null face for a size not yet seen, so each size opens its own face
        // only once; the destructor frees them all.
        FT_Face& face = faces_[size];
        if (!face) {
            EXPECT_EQ(FT_New_Face(library_, path_, 0, &face), 0);
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        }
        return face;
    }

    const char* path_;
    FT_Library library_ = nullptr;
    std::map<int32_t, FT_Face> faces_;
    std::map<std::pair<int32_t, uint32_t>, int32_t> advances_;
};

class SpellNameFontTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        if (!fs::exists(kIpaGothic))
            GTEST_SKIP() << "fonts-ipafont-gothic is needed";
        EffectKindTest::SetUp();
        fs::create_directories(dir->Path() + "/GAMEDATA/font");
        fs::copy_file(kIpaGothic, dir->Path() + "/" + kFont);
        // Registers the copied file with the kit privately; a count of 0 aborts the test before
        // any name is measured.
        ASSERT_GT(WinAddFontPrivate(kFont), 0);
        gBoss.present = 1;
        gBoss.spellActive = 1;
    }
    void TearDown() override
    {
        if (!IsSkipped())
            WinRemoveFontPrivate(kFont);
        EffectKindTest::TearDown();
    }

    // The sizes of the name's zoom and the width it measured at each.
    std::vector<std::pair<int32_t, int32_t>> ZoomWidths(const char* name)
    {
        // Clearing the effects and the trace first keeps earlier cards' draws out of this name's
        // record.
        gEffectManager.Clear();
        KitTraceClear();
        gBoss.spellName = name;
        Spawn("SPELLNAME", 8);
        Run(8, 20);
        std::vector<std::pair<int32_t, int32_t>> widths;
        int32_t size = 0;
        // Pairs each size setting with the next width query. Resetting size to 0 drops a query
        // that has no fresh setting before it, and a second setting before a query replaces the
        // first.
        for (const TraceRecord& r : KitTrace()) {
            if (r.op == KitOp::FntSetDefaultSize)
                size = r.IntArg(0);
            else if (r.op == KitOp::FntGetDefaultStringWidth && size > 0) {
                widths.emplace_back(size, r.result);
                size = 0;
            }
        }
        return widths;
    }

    static constexpr const char* kFont = "GAMEDATA/font/ipagp.ttf";
};

}  // namespace

TEST_F(SpellNameFontTest, EveryCardNameZoomsThroughTheWidthsOfTheFontFile)
{
    // The fonts are prepared once, before any card's name effect is spawned.
    PrepareSpellNameFonts();
    FileWidths file(kIpaGothic);
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        const char* name = SpellCardAt(k)->name;
        const auto widths = ZoomWidths(name);
        // One measured size/width pair is expected for each of the 20 runs.
        ASSERT_EQ(widths.size(), 20u) << k;
        for (const auto& [size, width] : widths)
            ASSERT_EQ(width, file.Of(name, size)) << "card " << k << " at size " << size;
    }
}
