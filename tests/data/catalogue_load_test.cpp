// The resource catalogue loaded on the headless kit from generated data.
#include "platform/base/fs.h"
#include "platform/core/kit_state.h"
#include "platform/kit.h"
#include "services/resource_catalogue.h"
#include "tests/data/generated_data.h"
#include "tests/data/image_keys.h"
#include "tools/archive_pack/archive_writer.h"
#include "tools/standin/image_sheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

class CatalogueOnData : public GeneratedDataTest {
protected:
    void Load()
    {
        LoadResourceCatalogue(images, fonts,
                              [this](const char* key, const char* path) {
                                  sounds.Register(key, SndLoad(path, 3, -1));
                              },
                              direct);
    }

    ImageRegistry images;
    FontRegistry fonts;
    SoundEffectRegistry sounds;
    DirectImages direct;
};

const KitImage& ImageOf(ImageRegistry& images, const char* key)
{
    const KitImage* image = KitFindImage(images.Get(key));
    EXPECT_NE(image, nullptr) << key;
    static const KitImage none;
    return image ? *image : none;
}

TEST_F(CatalogueOnData, EveryKeyResolvesToALoadedImageOfItsCellSize)
{
    Load();
    EXPECT_EQ(images.Size(), 493u);
    EXPECT_EQ(fonts.Size(), 26u);
    EXPECT_EQ(sounds.Size(), 44u);

    for (const CatalogueLoad& load : CatalogueLoads()) {
        if (load.step != CatalogueStep::Image)
            continue;
        int32_t handle = load.key.empty() ? *direct.Field(load.target) : images.Get(load.key);
        const KitImage* image = KitFindImage(handle);
        ASSERT_NE(image, nullptr) << load.key << " " << load.path;
        if (load.IsCut()) {
            // Every sheet is a texture of its own, so the cut's place in it is the rectangle.
            EXPECT_EQ(image->x, load.cut.x) << load.key;
            EXPECT_EQ(image->y, load.cut.y) << load.key;
            EXPECT_EQ(image->width, load.cut.w) << load.key;
            EXPECT_EQ(image->height, load.cut.h) << load.key;
        }
    }
    for (const FontEntry& f : CatalogueFonts())
        EXPECT_GT(fonts.Get(f.key), 0) << f.key;
    for (const SoundEffectEntry& e : CatalogueSoundEffects())
        EXPECT_GT(sounds.Get(e.key), 0) << e.key;

    // No load failed: 509 image loads, 368 cuts, 26 fonts and 44 sounds, all with handles.
    std::pair<KitOp, size_t> expected[] = {{KitOp::GfxLoadImage, 509}, {KitOp::GfxDeriveImage, 368},
                                           {KitOp::FntCreate, 26}, {KitOp::SndLoad, 44}};
    for (auto [op, count] : expected) {
        std::vector<TraceRecord> calls = Calls(op);
        EXPECT_EQ(calls.size(), count) << KitOpName(op);
        for (const TraceRecord& r : calls)
            EXPECT_GT(r.result, 0) << KitOpName(op) << " " << r.text;
    }
}

TEST_F(CatalogueOnData, FamiliesFollowTheirSheetsColourOrder)
{
    Load();
    struct Case {
        const char* key;
        int32_t x, y;
    } cases[] = {
        {"KOORIDANR", 0, 0},  {"KOORIDANY", 10, 0},  {"KOORIDANO", 20, 0},   // shot09 swaps Y and O
        {"TSUBUDANPU", 70, 0}, {"TSUBUDANPI", 80, 0},                       // standard: PU before PI
        {"ONPPI", 0, 224},    {"ONPPU", 0, 256},     {"SKULLPI", 210, 0},    // PI before PU
        {"KOUDANW", 0, 324},  {"HROOTLB", 0, 768},                           // cells down
        {"KAKUG", 512, 0},    {"ZAKOBREAKY", 64, 64}, {"GHOSTRED", 1, 449},
    };
    for (const Case& c : cases) {
        const KitImage& image = ImageOf(images, c.key);
        EXPECT_EQ(image.x, c.x) << c.key;
        EXPECT_EQ(image.y, c.y) << c.key;
    }
    // The enemy sheet is tall enough for the last strip, which ends on row 513.
    EXPECT_EQ(ImageOf(images, "GHOSTRED").height, 64);
}

TEST_F(CatalogueOnData, KeysAndKitCallsComeInLoadOrder)
{
    std::vector<std::string> keys;
    for (const CatalogueLoad& load : CatalogueLoads())
        if (load.step == CatalogueStep::Image && !load.key.empty())
            keys.push_back(load.key);
    ASSERT_EQ(keys.size(), std::size(kImageKeysInLoadOrder));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], kImageKeysInLoadOrder[i]) << "at " << i;

    Load();
    // The run of operations: 8 front-end loads, the fonts, 46 pictures and
    // sprite sheets, the sound effects, then the images.
    std::vector<std::pair<KitOp, int>> runs;
    for (const TraceRecord& r : KitTrace()) {
        KitOp op = r.op == KitOp::GfxDeriveImage ? KitOp::GfxLoadImage : r.op;
        if (runs.empty() || runs.back().first != op)
            runs.push_back({op, 0});
        ++runs.back().second;
    }
    std::vector<std::pair<KitOp, int>> expected = {{KitOp::GfxLoadImage, 8}, {KitOp::FntCreate, 26},
                                                   {KitOp::GfxLoadImage, 46}, {KitOp::SndLoad, 44},
                                                   {KitOp::GfxLoadImage, 455 + 368}};
    EXPECT_EQ(runs, expected);

    // Each cut comes from the sheet loaded just before it; only the second
    // hit-mark cell reuses the sheet of the first.
    const std::vector<TraceRecord>& trace = KitTrace();
    int32_t reused = 0;
    for (size_t i = 1; i < trace.size(); ++i) {
        if (trace[i].op != KitOp::GfxDeriveImage)
            continue;
        if (trace[i - 1].op == KitOp::GfxLoadImage) {
            EXPECT_EQ(trace[i].IntArg(4), trace[i - 1].result);
        } else {
            ++reused;
            EXPECT_EQ(trace[i].IntArg(4), trace[i - 2].result);
            EXPECT_EQ(trace[i - 2].text, "GameData/img/player/others/atari.png");
        }
    }
    EXPECT_EQ(reused, 1);
}

TEST_F(CatalogueOnData, ObjectImagesAreFilledAndSpellingsShareAFile)
{
    Load();
    const KitImage* hit0 = KitFindImage(direct.player.hitboxImage[0]);
    const KitImage* hit1 = KitFindImage(direct.player.hitboxImage[1]);
    ASSERT_TRUE(hit0 && hit1);
    EXPECT_EQ(hit1->x, 48);
    EXPECT_EQ(hit1->texture, hit0->texture);
    // "GAMEDATA/img/system/item/item03.png" and "GameData/img/System/item/item03.png".
    const KitImage* point = KitFindImage(direct.gameStatus.pointIcon);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->texture, ImageOf(images, "SCOREITEM").texture);
    for (int32_t handle : {direct.frontEnd.logoImageA, direct.frontEnd.clearMarkImage,
                           direct.gameStatus.lineImage, direct.pauseMenu.gearImage, direct.talk.balloonImage})
        EXPECT_NE(KitFindImage(handle), nullptr);
}

TEST_F(CatalogueOnData, MissingFilesLeaveTheFailureValue)
{
    std::filesystem::remove_all(FsResolveExisting("GameData/img/system/bullets"));
    Load();
    EXPECT_EQ(images.Get("TSUBUDANR"), -1);
    EXPECT_EQ(images.Get("DRUM"), -1);
    EXPECT_GT(images.Get("TORBPIC"), 0);
    EXPECT_EQ(images.Size(), 493u);
}

// The generated sheets: each key that names a colour gets a cell of that colour.
TEST_F(GeneratedDataTest, ColourKeysGetCellsOfTheirColour)
{
    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(ReadPngFile("GAMEDATA/img/system/bullets/shot09.png", w, h, rgba));
    ASSERT_EQ(w, 100);
    ASSERT_EQ(h, 16);
    auto pixel = [&](int32_t x, int32_t y) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(15, 8), (Rgba{255, 224, 32, 255}));  // KOORIDANY: yellow
    EXPECT_EQ(pixel(25, 8), (Rgba{255, 144, 32, 255}));  // KOORIDANO: orange

    std::string lastPath;
    for (const CatalogueLoad& load : CatalogueLoads()) {
        if (!load.IsCut() || load.colour == KeyColour::None)
            continue;
        if (load.path != lastPath) {
            ASSERT_TRUE(ReadPngFile(load.path, w, h, rgba)) << load.path;
            lastPath = load.path;
        }
        EXPECT_EQ(pixel(load.cut.x + load.cut.w / 2, load.cut.y + load.cut.h / 2), KeyColourRgba(load.colour))
            << load.key;
        if (load.familyCell >= 0) {
            EXPECT_EQ(pixel(load.cut.x, load.cut.y).r, load.familyCell) << load.key;
        }
    }
}

}  // namespace

// The same load with all of GameData packed into GameData.dat beside its
// directory: every file comes out of the archive (the loose copies are gone).
TEST_F(CatalogueOnData, PackedDataLoadsLikeLooseData)
{
    std::vector<uint8_t> packed = PackArchive(ReadDirectoryTree("GameData"), PackOptions{});
    std::filesystem::remove_all("GameData");
    std::filesystem::create_directory("GameData");
    dir->WriteFile("GameData.dat", std::string(packed.begin(), packed.end()));
    SysSetArchiveExtension("dat");

    Load();
    for (KitOp op : {KitOp::GfxLoadImage, KitOp::GfxDeriveImage, KitOp::SndLoad})
        for (const TraceRecord& r : Calls(op))
            EXPECT_GT(r.result, 0) << KitOpName(op) << " " << r.text;
    EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 509u);
}

// The three pixel shaders ship as GLSL and load under the paths the game uses.
TEST_F(GeneratedDataTest, PixelShadersShipAsGlsl)
{
    for (const char* name : {"Ripple", "Mosaic", "Gauss"}) {
        std::string path = std::string("GAMEDATA//shader//") + name + ".pso";
        EXPECT_GT(GfxLoadPixelShader(path.c_str()), 0) << name;
        std::string text = dir->ReadFile(FsResolveExisting(path));
        EXPECT_NE(text.find("void main"), std::string::npos) << name;
    }
}
