// The fighters' names: one form for every name, the dialogue's speakers among
// them, and the same names in a stage's fights, in its cards' practice and
// in the gallery entries its OVERDRIVE opens.
#include "frontend/area_texts.h"
#include "frontend/gallery_texts.h"
#include "play/boss.h"
#include "play/fighter_names.h"
#include "play/spell_cards.h"
#include "services/input_state.h"
#include "tests/play/play_harness.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::set<std::string>;

constexpr const char* kJoin = "＆";

std::vector<Fighter> AllFighters()
{
    std::vector<Fighter> all;
    for (int32_t i = 0; i < static_cast<int32_t>(Fighter::Count); ++i)
        all.push_back(static_cast<Fighter>(i));
    return all;
}

Names FighterNames()
{
    Names names;
    for (Fighter f : AllFighters())
        names.insert(FighterName(f));
    return names;
}

Names GroupNames()
{
    Names names;
    for (int32_t i = 0; i < static_cast<int32_t>(FighterGroup::Count); ++i)
        names.insert(FighterGroupName(static_cast<FighterGroup>(i)));
    return names;
}

// Every code point of a UTF-8 text in the katakana block (U+30A0..U+30FF).
bool AllKatakana(const std::string& text)
{
    if (text.empty() || text.size() % 3 != 0)
        return false;
    for (size_t i = 0; i < text.size(); i += 3) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        if (b0 != 0xE3 || (b1 != 0x82 && b1 != 0x83))
            return false;
        const uint32_t cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        if (cp < 0x30A0 || cp > 0x30FF)
            return false;
    }
    return true;
}

TEST(FighterNamesTest, EveryNameIsItsOwnAndWrittenInKatakana)
{
    const Names names = FighterNames();
    EXPECT_EQ(names.size(), AllFighters().size()) << "two fighters share a name";
    for (const std::string& name : names)
        EXPECT_TRUE(AllKatakana(name)) << name;
    EXPECT_STREQ(FighterName(Fighter::Count), "");
    EXPECT_STREQ(FighterName(static_cast<Fighter>(-1)), "");
}

// A group reads as its members' names joined, so that a rename of one
// fighter renames every group it stands in.
TEST(FighterNamesTest, GroupsJoinTheirMembersNames)
{
    const struct {
        FighterGroup group;
        std::vector<Fighter> members;
    } cases[] = {
        {FighterGroup::TeamZeroPilots, {Fighter::Torb, Fighter::Kesu}},
        {FighterGroup::TeamOnePilots, {Fighter::Tamsu, Fighter::Tovin}},
        {FighterGroup::Sisters, {Fighter::Holvina, Fighter::Ternia}},
        {FighterGroup::TovinDorwenTamsu, {Fighter::Tovin, Fighter::Dorwen, Fighter::Tamsu}},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (Fighter f : c.members)
            joined += (joined.empty() ? "" : kJoin) + std::string(FighterName(f));
        EXPECT_EQ(FighterGroupName(c.group), joined);
    }
    EXPECT_EQ(GroupNames().size(), static_cast<size_t>(FighterGroup::Count)) << "two groups share a name";
    EXPECT_STREQ(FighterGroupName(FighterGroup::Count), "");
    EXPECT_EQ(FighterGroupName(TeamPilots(0)), std::string(TeamPilotNames(0)));
    EXPECT_EQ(FighterGroupName(TeamPilots(1)), std::string(TeamPilotNames(1)));
    EXPECT_STREQ(FighterBillName(Billed(FighterGroup::Sisters)), FighterGroupName(FighterGroup::Sisters));
    EXPECT_STREQ(FighterBillName(Billed(Fighter::Solka)), FighterName(Fighter::Solka));
    EXPECT_STREQ(FighterBillName(FighterBill{}), "");
}

// The speaker of every dialogue line is a fighter of the table (or the
// narrator's dash, or the question marks of someone not yet introduced).
TEST(FighterNamesTest, TheDialogueSpeaksWithTheTablesNames)
{
    const Names names = FighterNames();
    const Names others = {"――", "？？？"};
    int32_t files = 0;
    for (const char* team : {"1", "2"}) {
        for (const char* part : {"1", "2", "3", "4", "5", "6", "7", "8", "ED"}) {
            const std::string path = std::string(VELMORIA_SOURCE_DIR "/assets/talks/Talk") + team + "-" + part + ".csv";
            std::ifstream in(path);
            ASSERT_TRUE(in) << path;
            ++files;
            std::string line;
            std::getline(in, line);
            while (std::getline(in, line)) {
                const size_t end = line.find('"', 1);
                if (line.size() < 2 || line[0] != '"' || end == std::string::npos)
                    continue;
                const std::string speaker = line.substr(1, end - 1);
                EXPECT_TRUE(names.count(speaker) || others.count(speaker)) << path << ": " << speaker;
            }
        }
    }
    EXPECT_EQ(files, 18);
}

// The 21 portrait entries show the 21 fighters, each once; the condition
// names the pilots of the team that flies the stage and the area's title,
// the eighth area in the numbered style for entry 9.
TEST(FighterNamesTest, TheGalleryShowsEveryFighterOnce)
{
    Names shown;
    for (int32_t entry = 0; entry < kGalleryEndingEntry; ++entry)
        shown.insert(GalleryEntryName(entry));
    EXPECT_EQ(shown, FighterNames());
    const struct {
        int32_t entry, team;
        const char* area;
    } cases[] = {
        {0, 0, "Area01"}, {7, 0, "Area01"}, {11, 1, "Area01"}, {3, 0, "Area02"},
        {9, 1, "Area08"}, {19, 0, "Final Area"}, {20, 1, "Final Area"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GalleryCondition(c.entry), std::string(TeamPilotNames(c.team)) + "で" + c.area + "のOVERDRIVEを取得する。")
            << c.entry;
    EXPECT_EQ(GalleryEntryStage(9), 16);
    EXPECT_EQ(GalleryEntryStage(20), 16);
    EXPECT_EQ(GalleryEntryStage(21), 0);
}

uint32_t Held(InputAction action)
{
    return 1u << static_cast<int32_t>(action);
}

// A play with a fixed seed whose player cannot be hit, holding the actions.
PlayCheckOptions SafePlay(uint32_t held)
{
    PlayCheckOptions o;
    o.invulnerable = true;
    o.fixedSeed = true;
    o.seed = 3;
    o.heldActions = held;
    return o;
}

class FighterNamesPlayTest : public PlayHarnessTest {
protected:
    // The names over the gauge while a boss is present, through the play
    // (the one blank of a nameless midboss is no name).
    Names NamesShown(const PlayCheckOptions& options, int64_t passes)
    {
        Names shown;
        StartPlay(options);
        for (int64_t i = 0; i < passes; ++i) {
            const bool goesOn = session.Pass();
            if (gBoss.present != 0 && std::string(gBoss.displayName) != " ")
                shown.insert(gBoss.displayName);
            if (!goesOn)
                break;
        }
        EndPlay();
        return shown;
    }

    Names FightNames(int32_t stage)
    {
        Names shown;
        for (int32_t lap : {1, 2}) {
            PlayCheckOptions o = SafePlay(Held(InputAction::Shot) | Held(InputAction::Skip));
            o.stage = stage;
            o.lap = lap;
            const Names lapNames = NamesShown(o, 40000);
            shown.insert(lapNames.begin(), lapNames.end());
        }
        return shown;
    }

    Names PracticeNames(int32_t stage)
    {
        Names shown;
        for (int32_t k = 0; k < kSpellCardCount; ++k) {
            if (SpellCardAt(k)->stage != stage)
                continue;
            PlayCheckOptions o = SafePlay(Held(InputAction::Shot));
            o.practiceCard = k;
            const Names cardNames = NamesShown(o, 20000);
            EXPECT_FALSE(cardNames.empty()) << "practice of card " << k << " shows no name";
            shown.insert(cardNames.begin(), cardNames.end());
        }
        return shown;
    }
};

// For each stage: the names its fights show on both laps are the names its
// cards' practice shows; the gallery entries its OVERDRIVE opens show one
// of them or a pilot of the team that flies the stage, whose pair the
// condition names. Every fighter met in these stages has a gallery entry.
TEST_F(FighterNamesPlayTest, AFightItsPracticeAndItsGalleryEntriesShowTheSameNames)
{
    const Names fighters = FighterNames();
    const Names groups = GroupNames();
    Names met;
    for (int32_t stage = 1; stage <= 4; ++stage) {
        const Names fight = FightNames(stage);
        EXPECT_FALSE(fight.empty()) << "stage " << stage;
        EXPECT_EQ(PracticeNames(stage), fight) << "stage " << stage;
        const int32_t team = (stage - 1) % 2;
        const std::string pilots = TeamPilotNames(team);
        for (int32_t entry = 0; entry < kGalleryEntries; ++entry) {
            if (GalleryEntryStage(entry) != stage)
                continue;
            const std::string name = GalleryEntryName(entry);
            const bool flies = pilots.find(name) != std::string::npos;
            EXPECT_TRUE(fight.count(name) || flies) << "entry " << entry << ": " << name;
            EXPECT_EQ(GalleryCondition(entry).rfind(pilots + "で", 0), 0u) << "entry " << entry;
        }
        for (const std::string& name : fight) {
            EXPECT_TRUE(fighters.count(name) || groups.count(name)) << "not in the table: " << name;
            if (fighters.count(name))
                met.insert(name);
        }
    }
    Names inGallery;
    for (int32_t entry = 0; entry < kGalleryEndingEntry; ++entry)
        inGallery.insert(GalleryEntryName(entry));
    for (const std::string& name : met)
        EXPECT_TRUE(inGallery.count(name)) << "no gallery entry for " << name;
}

}  // namespace
