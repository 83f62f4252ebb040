// Every file the game asks for is in the stand-in data: the resource
// catalogue, whatever each stage loads while it is played through on both
// laps and while each of its cards is practised, the dialogue files with the
// portraits they name, and the front end's music list and gallery. The
// paths come from the game itself (the kit's trace of its loads, its own
// tables), never from a list kept here. Music.csv names every track that a
// play marks as heard, with the music that play loaded. The plays load the
// catalogue as the game does, and the data fits what they draw from it
// (tools/playcheck/data_fit.h): no cut reaches beyond its image, no bullet
// is smaller than its hit circle.
#include "platform/base/fs.h"
#include "play/spell_cards.h"
#include "play/talk_file.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/resource_catalogue.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "tests/data/generated_data.h"
#include "tests/play/play_harness.h"
#include "tools/movie_manifest.h"
#include "tools/playcheck/data_fit.h"
#include "tools/music_manifest.h"
#include "tools/standin/data_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t kStages = 16;
constexpr int64_t kLapPasses = 90000;
constexpr int64_t kPracticePasses = 20000;
constexpr int32_t kMusicCells = 40;
constexpr int32_t kGalleryEntries = 23;

// Music and movies are encoded from their lists (their files are checked
// to be made and to load by the media tests); every other file is built.
std::set<std::string> MediaKeys()
{
    std::set<std::string> keys;
    std::vector<MusicTrack> music;
    std::vector<MovieListEntry> movies;
    std::string error;
    EXPECT_TRUE(ReadMusicManifest(VELMORIA_SOURCE_DIR "/assets/music.csv", music, error)) << error;
    EXPECT_TRUE(ReadMovieManifest(VELMORIA_SOURCE_DIR "/assets/movies.csv", movies, error)) << error;
    for (const MusicTrack& t : music)
        keys.insert(PathKey(t.path));
    for (const MovieListEntry& m : movies)
        keys.insert(PathKey(m.path));
    return keys;
}

// A Music.csv row as the music room keeps it.
struct MusicRow {
    std::string path;
    int32_t loopMs = 0;
};

class DataFilesTest : public PlayHarnessTest {
protected:
    void SetUp() override
    {
        PlayHarnessTest::SetUp();
        CopyStandinData(dir->Path());
        // The heard marks are written as the game writes them, into the
        // file the start of the game creates.
        gSaveFile.CreateIfMissing("SAVEDATA\\Music.svd");
        media_ = MediaKeys();
    }

    void TearDown() override
    {
        for (const std::string& misfit : fit_.Misfits())
            ADD_FAILURE() << misfit;
        PlayHarnessTest::TearDown();
    }

    // Fails naming each path asked for that the data does not hold.
    void ExpectPresent(const std::map<std::string, std::string>& asked)
    {
        const DataDir data(dir->Path());
        for (const auto& [path, who] : asked)
            EXPECT_TRUE(data.Exists(path) || media_.count(PathKey(path)) != 0)
                << "missing from the stand-in data: " << path << " (loaded by " << who << ")";
    }

    // Every image and sound the kit was asked to load since the trace was
    // cleared, noted with who asked.
    static void CollectLoads(const std::string& who, std::map<std::string, std::string>& asked)
    {
        for (const TraceRecord& r : KitTrace())
            if ((r.op == KitOp::GfxLoadImage || r.op == KitOp::SndLoad) && !r.text.empty())
                asked.emplace(r.text, who);
    }

    // The music room's rows by id, every track taken as heard.
    static std::map<int32_t, MusicRow> MusicRows()
    {
        std::map<int32_t, MusicRow> rows;
        for (int32_t bit = 1; bit < kMusicUnlockBits; ++bit) {
            gSoundManager.unlockedMusic.reset();
            gSoundManager.unlockedMusic.set(bit);
            gFrontEnd.LoadMusicList();
            if (gFrontEnd.musicLastRow >= 0)
                rows[bit] = {gFrontEnd.musicPath[0], gFrontEnd.musicLoopMs[0]};
        }
        return rows;
    }

    // Plays to the end (or the pass budget) with the loads traced.
    bool PlayThrough(const PlayCheckOptions& options, int64_t passes, const std::string& who,
                     std::map<std::string, std::string>& asked)
    {
        KitTraceOnly({KitOp::GfxLoadImage, KitOp::SndLoad});
        KitTraceClear();
        StartPlay(options);
        for (int64_t i = 0; i < passes && gGame.sceneState == SceneState::Play; ++i) {
            Run(1);
            fit_.LookAtBullets();
        }
        const bool cleared = watcher.Cleared();
        EndPlay();
        CollectLoads(who, asked);
        KitTraceEnable(false);
        return cleared;
    }

    // Every Music.svd cell the plays marked has its Music.csv row, naming a
    // music file the plays loaded.
    void ExpectHeardTracksListed(const std::map<std::string, std::string>& asked)
    {
        const std::map<int32_t, MusicRow> rows = MusicRows();
        std::set<std::string> loaded;
        for (const auto& [path, who] : asked)
            loaded.insert(PathKey(path));
        int32_t heard = 0;
        for (int32_t track = 0; track < kMusicCells; ++track) {
            if (gSaveFile.ReadInt("SAVEDATA\\Music.svd", track) != 1)
                continue;
            ++heard;
            auto row = rows.find(track + 1);
            if (row == rows.end()) {
                ADD_FAILURE() << "Music.csv has no row " << track + 1 << " for track " << track;
                continue;
            }
            EXPECT_EQ(loaded.count(PathKey(row->second.path)), 1u)
                << "Music.csv row " << track + 1 << " names " << row->second.path
                << ", which the play marking track " << track << " did not load";
        }
        EXPECT_GT(heard, 0) << "no track was marked as heard";
    }

    std::set<std::string> media_;
    DataFitWatch fit_;
};

PlayCheckOptions StageOptions(int32_t stage, int32_t lap)
{
    PlayCheckOptions o;
    o.stage = stage;
    o.lap = lap;
    o.heldActions = (1u << int32_t(InputAction::Shot)) | (1u << int32_t(InputAction::Skip));
    o.invulnerable = true;
    o.fixedSeed = true;
    o.seed = 3;
    o.loadResources = true;
    return o;
}

// The lines of a data file; 0 when it cannot be read.
int32_t LineCount(const char* gamePath)
{
    std::ifstream in(FsResolveExisting(gamePath));
    int32_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

class StageDataFiles : public DataFilesTest, public testing::WithParamInterface<int32_t> {};

}  // namespace

// The stage on both laps and each of its cards practised: every file loaded
// is there, and every track the plays mark as heard is in Music.csv.
TEST_P(StageDataFiles, EveryFileTheStageLoadsIsThere)
{
    const int32_t stage = GetParam();
    std::map<std::string, std::string> asked;
    for (int32_t lap : {1, 2}) {
        const std::string who = "stage " + std::to_string(stage) + " LAP " + std::to_string(lap);
        const bool cleared = PlayThrough(StageOptions(stage, lap), kLapPasses, who, asked);
        EXPECT_TRUE(cleared) << who << " does not reach the clear, so not every load was seen";
    }
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        if (SpellCardAt(k)->stage != stage)
            continue;
        PlayCheckOptions o = StageOptions(stage, 1);
        o.practiceCard = k;
        PlayThrough(o, kPracticePasses, "the practice of card " + std::to_string(k), asked);
    }
    EXPECT_FALSE(asked.empty());
    ExpectPresent(asked);
    ExpectHeardTracksListed(asked);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageDataFiles, testing::Range(1, kStages + 1),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

// The catalogue's images and sounds, the dialogue files of every stage and
// ending with the portraits their lines name.
TEST_F(DataFilesTest, TheCatalogueAndTheDialoguesAreThere)
{
    std::map<std::string, std::string> asked;
    for (const CatalogueLoad& load : CatalogueLoads())
        if (load.step == CatalogueStep::Image)
            asked.emplace(load.path, "the resource catalogue");
    for (const SoundEffectEntry& effect : CatalogueSoundEffects())
        asked.emplace(effect.path, "the resource catalogue");

    for (int32_t stage = 1; stage <= kStages; ++stage) {
        for (const char* file : {TalkFileOfStage(stage), TalkEndingFileOfStage(stage)}) {
            if (!file)
                continue;
            asked.emplace(file, "stage " + std::to_string(stage));
            TalkLine line;
            for (int32_t i = 1; i < LineCount(file); ++i)
                if (ReadTalkLine(file, i, line) && line.portrait != "SAME")
                    asked.emplace(line.portrait, file);
        }
    }
    ExpectPresent(asked);
}

// The title music, every row of Music.csv and every gallery entry's pages;
// the title's track 0 is listed with the title music.
TEST_F(DataFilesTest, TheMusicRoomAndTheGalleryFindTheirFiles)
{
    std::map<std::string, std::string> asked;
    KitTraceOnly({KitOp::GfxLoadImage, KitOp::SndLoad});
    KitTraceClear();
    // The title starts its music, and marks it heard, on its second frame.
    gFrontEnd.screen = FrontEndScreenTitle;
    gFrontEnd.frameCounter = 1;
    gFrontEnd.UpdateTitle();
    EXPECT_EQ(gSaveFile.ReadInt("SAVEDATA\\Music.svd", 0), 1);
    CollectLoads("the title", asked);
    ExpectHeardTracksListed(asked);

    const std::map<int32_t, MusicRow> rows = MusicRows();
    EXPECT_FALSE(rows.empty());
    for (const auto& [id, row] : rows) {
        asked.emplace(row.path, "Music.csv row " + std::to_string(id));
        EXPECT_GT(row.loopMs, 0) << "Music.csv row " << id;
    }

    for (int32_t id = 1; id <= kGalleryEntries; ++id) {
        KitTraceClear();
        gFrontEnd.galleryPages.clear();
        gFrontEnd.LoadGalleryPages(id);
        EXPECT_FALSE(gFrontEnd.galleryPages.empty()) << "Gallery.csv has no page for entry " << id - 1;
        CollectLoads("Gallery.csv entry " + std::to_string(id - 1), asked);
    }
    KitTraceEnable(false);
    ExpectPresent(asked);
}
