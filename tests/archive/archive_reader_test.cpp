/*
 * Tests the archive reader against archives packed from SampleTree: round trips for every version
 * with and without compression, lookups that ignore case and separator, directory walks, wildcard
 * listings, stream reads and seeks, the fallback key, and images opened from memory. Before each
 * test the ArchiveReader fixture packs the sample with default options into sample.dat and opens
 * it. CollectFiles, ReadWhole and List turn trees, entries and find handles into plain maps, byte
 * vectors and name lists, which the expectations then compare.
 */
#include "archive/archive.h"
#include "archive/archive_file_stream.h"
#include "archive/file_time.h"
#include "tests/archive/archive_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Every file of a tree by its path ("img/Item03.png").
void CollectFiles(const PackNode& dir, const std::string& prefix, std::map<std::string, std::vector<uint8_t>>& out)
{
    // Recurses with the directory's name and a slash appended, so keys use '/' between components
    // and the root's own name never appears in them.
    for (const PackNode& c : dir.children) {
        if (c.directory)
            CollectFiles(c, prefix + c.name + "/", out);
        else
            out[prefix + c.name] = c.data;
    }
}

std::vector<uint8_t> ReadWhole(Archive& archive, const std::string& path)
{
    ArchiveFileStream s;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void; the path goes into the failure message.
    EXPECT_EQ(s.Open(archive, path.c_str(), 0), 0) << path;
    // The buffer is sized from the stream, so a single Read must return every byte, and a short
    // read fails the next check.
    std::vector<uint8_t> out(s.Size());
    EXPECT_EQ(s.Read(out.data(), out.size()), out.size());
    s.Close();
    return out;
}

class ArchiveReader : public testing::Test {
protected:
    void SetUp() override
    {
        PackOptions o;
        WriteBytes("sample.dat", PackArchive(SampleTree(), o));
        ASSERT_EQ(archive.OpenFromFile("sample.dat", nullptr), 0);
    }

    // Declared before archive, so it is constructed first and destroyed after archive.
    TempDir dir;
    Archive archive;
};

std::vector<std::string> List(Archive& archive, const char* pattern)
{
    std::vector<std::string> names;
    FileInfo info;
    // FindFirst already fills info with the first match, so the do-while records that match before
    // FindNext is ever called. A null handle means no match and gives an empty list.
    std::unique_ptr<ArchiveFind> find = Archive::FindFirst(archive, pattern, &info);
    if (!find)
        return names;
    do
        names.push_back(info.name);
    while (Archive::FindNext(*find, &info) == 0);
    return names;
}

}  // namespace

TEST(ArchiveRoundTrip, EveryVersionReadsBackByteForByte)
{
    TempDir dir;
    PackNode tree = SampleTree();
    std::map<std::string, std::vector<uint8_t>> files;
    CollectFiles(tree, "", files);
    // Five versions, each packed stored and compressed, give ten archives in all.
    for (uint16_t version = 1; version <= 5; ++version) {
        for (bool compress : {false, true}) {
            PackOptions o;
            o.version = version;
            o.compress = compress;
            o.codePage = 932;
            WriteBytes("v.dat", PackArchive(tree, o));
            Archive archive;
            ASSERT_EQ(archive.OpenFromFile("v.dat", nullptr), 0) << version;
            EXPECT_EQ(archive.header.version, version);
            // Versions 4 and above are expected to report charset 1, and lower versions 0.
            EXPECT_EQ(archive.charset, version >= 4 ? 1 : 0);
            for (const auto& [path, data] : files) {
                EXPECT_EQ(ReadWhole(archive, path), data) << "v" << version << " " << path;
                std::optional<ArchiveEntry> e = archive.FindEntry(path.c_str());
                ASSERT_TRUE(e);
                bool packed = !archive.IsStored(*e);
                // Only these two TextLike files are expected to be packed, and only when
                // compression is asked for and the version is 2 or above; big.bin's noise and the
                // short strings stay stored.
                bool text = path == "img/Item03.png" || path == "se/Hit.wav";  // the files that compress
                EXPECT_EQ(packed, compress && version >= 2 && text) << path;
            }
        }
    }
}

TEST_F(ArchiveReader, AnyCaseAndSeparatorFindTheSameEntry)
{
    std::optional<ArchiveEntry> want = archive.FindEntry("img\\Item03.png");
    ASSERT_TRUE(want);
    // Upper case, forward slashes and a leading separator of either kind must all resolve to the
    // entry at the same tableOffset.
    for (const char* path : {"IMG\\ITEM03.PNG", "img/item03.png", "\\img\\Item03.png", "/Img/ITEM03.png"}) {
        std::optional<ArchiveEntry> e = archive.FindEntry(path);
        ASSERT_TRUE(e) << path;
        EXPECT_EQ(e->tableOffset, want->tableOffset) << path;
    }
    int64_t position = 0, size = 0;
    EXPECT_EQ(archive.GetFileLocation("SE\\HIT.WAV", position, size), 0);
    // 300 is Hit.wav's TextLike size in SampleTree; a file that is missing gives -1.
    EXPECT_EQ(size, 300);
    EXPECT_EQ(archive.GetFileLocation("SE\\NONE.WAV", position, size), -1);
}

TEST_F(ArchiveReader, DirectoriesAndMissingPathsAreNotFiles)
{
    EXPECT_FALSE(archive.FindEntry("img"));              // a directory
    EXPECT_FALSE(archive.FindEntry("img\\"));
    EXPECT_FALSE(archive.FindEntry("nodir\\Hit.wav"));   // missing directory
    EXPECT_FALSE(archive.FindEntry("Readme.txt\\x"));    // a file on the way
    EXPECT_FALSE(archive.FindEntry("Hit.wav"));          // not in the root
    EXPECT_FALSE(archive.FindEntry("se\\Hit.wav\\"));
    EXPECT_TRUE(archive.FindEntry("Readme.txt"));
    EXPECT_EQ(archive.currentDirectory, 0u);             // lookups restore it
}

TEST_F(ArchiveReader, ChangeDirectoryWalksAndReportsTheFailingComponent)
{
    // The root has no parent, so .. fails there with -1, while . leaves the current directory
    // where it is.
    EXPECT_EQ(archive.ChangeDirectory("..", false, nullptr), -1);  // at the root
    EXPECT_EQ(archive.ChangeDirectory(".", false, nullptr), 0);
    EXPECT_EQ(archive.ChangeDirectory("IMG", false, nullptr), 0);
    // img's directory is kept so a later check can see where a failed walk stops.
    uint32_t img = archive.currentDirectory;
    EXPECT_NE(img, 0u);
    EXPECT_TRUE(archive.FindEntry("a.b.png"));  // relative to the current directory
    EXPECT_EQ(archive.ChangeDirectory("..", false, nullptr), 0);
    EXPECT_EQ(archive.currentDirectory, 0u);
    EXPECT_EQ(archive.ChangeDirectory("img\\", false, nullptr), 0);  // a trailing separator is allowed
    // A lone separator returns the walk to the root.
    EXPECT_EQ(archive.ChangeDirectory("/", false, nullptr), 0);
    EXPECT_EQ(archive.currentDirectory, 0u);

    // A failed walk stops where it failed unless asked to restore.
    ArchiveSearchKey last;
    EXPECT_EQ(archive.ChangeDirectory("img\\nope\\deeper", false, &last), -1);
    EXPECT_EQ(archive.currentDirectory, img);
    // last holds the failing component in upper case: NOPE for nope.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(last.name)), "NOPE");
    // Reset by hand, because the failed walk above left the current directory at img.
    archive.currentDirectory = 0;
    // With restore true, the same kind of failure leaves the current directory where the walk
    // began.
    EXPECT_EQ(archive.ChangeDirectory("img\\nope", true, &last), -1);
    EXPECT_EQ(archive.currentDirectory, 0u);
    // An empty component goes back to the root.
    EXPECT_EQ(archive.ChangeDirectory("img\\\\se", false, nullptr), 0);
    // The doubled separator went back to the root, so se resolved from there and hit.wav is found
    // inside se.
    EXPECT_TRUE(archive.FindEntry("hit.wav"));
}

TEST_F(ArchiveReader, ListingsStartWithDotsAndFollowTableOrder)
{
    // The root lists . but no ..; in every expected list the names run alphabetically, ignoring
    // case.
    EXPECT_EQ(List(archive, "*"), (std::vector<std::string>{".", "empty", "img", "Readme.txt", "se"}));
    EXPECT_EQ(List(archive, "img\\*"), (std::vector<std::string>{".", "..", "a.b.png", "big.bin", "Item03.png"}));
    // Together with the next line, this shows that the pattern's text after its first dot is
    // matched against the name's text after the name's first dot: for a.b.png that text is b.png,
    // not png.
    EXPECT_EQ(List(archive, "img\\*.png"), (std::vector<std::string>{"Item03.png"}));  // "a.b.png" is not
    EXPECT_EQ(List(archive, "IMG/*.B.PNG"), (std::vector<std::string>{"a.b.png"}));
    // An empty directory still lists both dot entries.
    EXPECT_EQ(List(archive, "empty\\*"), (std::vector<std::string>{".", ".."}));
    EXPECT_TRUE(List(archive, "nodir\\*").empty());
    EXPECT_TRUE(List(archive, "*.none").empty());
    // Listing with a directory in the pattern leaves the current directory at the root.
    EXPECT_EQ(archive.currentDirectory, 0u);

    FileInfo info;
    std::unique_ptr<ArchiveFind> find = Archive::FindFirst(archive, "se\\h*", &info);
    ASSERT_TRUE(find);
    EXPECT_STREQ(info.name, "Hit.wav");
    EXPECT_EQ(info.isDirectory, 0);
    EXPECT_EQ(info.size, 300);
    int32_t date[6];
    // The expected date is the fixture's write time converted by the same function, so the check
    // does not depend on the machine's time zone.
    UnixTimeToLocalDate(1700000000, date);
    EXPECT_EQ(std::vector<int32_t>(info.lastWrite, info.lastWrite + 6), std::vector<int32_t>(date, date + 6));
    // se\h* has only one match, so the next call reports -1.
    EXPECT_EQ(Archive::FindNext(*find, &info), -1);
    find = Archive::FindFirst(archive, "im*", &info);
    ASSERT_TRUE(find);
    // Matching a directory sets isDirectory to 1.
    EXPECT_EQ(info.isDirectory, 1);
}

TEST_F(ArchiveReader, StreamsReadSeekAndSignalTheEnd)
{
    std::vector<uint8_t> whole = ReadWhole(archive, "img\\Item03.png");  // packed
    // Item03.png is packed and big.bin stored, so the loop covers both ways of reading.
    for (const char* path : {"img\\Item03.png", "img\\big.bin"}) {
        ArchiveFileStream s;
        ASSERT_EQ(s.Open(archive, path, 0), 0);
        std::vector<uint8_t> all = ReadWhole(archive, path);
        std::vector<uint8_t> halves(all.size());
        size_t half = all.size() / 2;
        EXPECT_EQ(s.Read(halves.data(), half), half);
        // This read asks for the whole size but gets only the remaining half, because reads stop
        // at the file's end.
        EXPECT_EQ(s.Read(halves.data() + half, all.size()), all.size() - half);
        EXPECT_EQ(halves, all) << path;
        // Reading exactly to the end leaves the flag clear until the next read.
        EXPECT_EQ(s.Eof(), 0);
        uint8_t b[8];
        // Reading past the end returns 0, and only then does Eof become -1.
        EXPECT_EQ(s.Read(b, 8), 0u);
        EXPECT_EQ(s.Eof(), -1);
        // Backwards again: the same bytes.
        EXPECT_EQ(s.Seek(100, 0), 0);
        // Seeking clears the end flag.
        EXPECT_EQ(s.Eof(), 0);
        EXPECT_EQ(s.Read(b, 8), 8u);
        EXPECT_TRUE(std::equal(b, b + 8, all.begin() + 100));
        // Tell counts from the file's start: 100 plus the 8 bytes just read.
        EXPECT_EQ(s.Tell(), 108);
    }
    ArchiveFileStream s;
    ASSERT_EQ(s.Open(archive, "Readme.txt", 0), 0);
    // Readme.txt holds 14 bytes. Origin 0 counts from the start, 1 from the current position and 2
    // from the end, and the result is clamped to 0..14: -5 gives 0, 1000 gives 14, 4 back from the
    // end gives 10, 2 on gives 12 and 100 back gives 0. The unknown origins 9 and -1 count from
    // the start, and every seek returns 0.
    const struct {
        int64_t offset;
        int32_t origin;
        int32_t position;
    } seeks[] = {
        {-5, 0, 0}, {1000, 0, 14}, {-4, 2, 10}, {2, 1, 12}, {-100, 1, 0}, {7, 9, 7}, {3, -1, 3},
    };
    for (const auto& k : seeks) {
        EXPECT_EQ(s.Seek(k.offset, k.origin), 0);
        EXPECT_EQ(s.Tell(), k.position) << k.offset << " " << k.origin;
    }
    // The read made before the loop still returned all 5000 bytes of Item03.png.
    EXPECT_EQ(whole.size(), 5000u);
}

TEST(ArchiveKeys, AnArchiveScrambledWithTheFallbackKeyOpens)
{
    TempDir dir;
    PackOptions o;
    o.fallbackKey = true;
    WriteBytes("fb.dat", PackArchive(SampleTree(), o));
    Archive archive;
    ASSERT_EQ(archive.OpenFromFile("fb.dat", nullptr), 0);
    EXPECT_EQ(archive.key, FallbackArchiveKey());
    // The lower-case path still finds Hit.wav, and its bytes are rebuilt from the same size and
    // seed.
    EXPECT_EQ(ReadWhole(archive, "se\\hit.wav"), TextLike(300, 3));
}

TEST(ArchiveMemory, AnImageIsReadInPlaceAndGivenBackScrambled)
{
    std::map<std::string, std::vector<uint8_t>> files;
    CollectFiles(SampleTree(), "", files);
    for (uint16_t version : {1, 2, 4, 5}) {
        PackOptions o;
        o.version = version;
        std::vector<uint8_t> image = PackArchive(SampleTree(), o);
        const std::vector<uint8_t> original = image;
        Archive archive;
        ASSERT_EQ(archive.OpenFromMemory(image.data(), image.size(), nullptr), 0);
        // The reader keeps the caller's buffer itself rather than a copy of it.
        EXPECT_EQ(archive.GetImage(), image.data());
        for (const auto& [path, data] : files)
            EXPECT_EQ(ReadWhole(archive, path), data) << "v" << version << " " << path;
        int64_t position = 0, size = 0;
        ASSERT_EQ(archive.GetFileLocation("Readme.txt", position, size), 0);
        // While the archive is open, Readme.txt's bytes in the buffer read as plain text, so the
        // reader has unscrambled the image in place.
        EXPECT_EQ(std::string(image.begin() + position, image.begin() + position + size), "stored plainly");
        EXPECT_EQ(archive.CloseAndClear(), 0);
        // After CloseAndClear the buffer matches the packed image again, so the changes made in
        // place were undone.
        EXPECT_EQ(image, original) << version;
    }
}
