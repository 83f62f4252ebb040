// Archives come from outside: damaged or crafted ones fail cleanly.
#include "archive/archive.h"
#include "archive/archive_file_stream.h"
#include "archive/archive_format.h"
#include "tests/archive/archive_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>

namespace {

// Entries of the sample tree in table order.
enum SampleEntry { kEmpty, kImg, kReadme, kSe, kAB, kBig, kItem03, kHit };
// Files in data order.
enum SampleData { kReadmeData, kABData, kBigData, kItem03Data, kHitData };

// The layout comes back unscrambled, so a test damages the plain fields and only then scrambles
// them with Scrambled.
PackedArchive Plain(uint16_t version)
{
    PackOptions o;
    o.version = version;
    return LayOutArchive(SampleTree(), o);
}

// field is a byte offset into the header, such as kHeaderFileTable.
uint32_t HeaderField(const PackedArchive& a, uint32_t field) { return LoadU32(a.bytes.data() + field); }
void SetHeaderField(PackedArchive& a, uint32_t field, uint32_t v) { StoreU32(a.bytes.data() + field, v); }

uint8_t* Entry(PackedArchive& a, int index)
{
    // The file table's offset in the header counts from the start of the tables, and entries have
    // a fixed size for each version, so index picks an entry in table order (see SampleEntry).
    return a.bytes.data() + a.tablesOffset + HeaderField(a, kHeaderFileTable) + index * ArchiveEntrySize(a.version);
}

uint8_t* Record(PackedArchive& a, uint32_t offset)
{
    // offset counts from the start of the directory table; the tests use offset 0 as the root's
    // record.
    return a.bytes.data() + a.tablesOffset + HeaderField(a, kHeaderDirectoryTable) + offset;
}

// Takes the archive by value, so the caller's layout stays plain; the key comes from
// DeriveArchiveKey with nullptr, the same nullptr the opens pass.
std::vector<uint8_t> Scrambled(PackedArchive a)
{
    ArchiveKey key;
    DeriveArchiveKey(nullptr, key);
    ScrambleArchive(a, key);
    return a.bytes;
}

// Writes the bytes to a new file (rewriting one in place waits for the disk).
std::string NewFile(const std::vector<uint8_t>& bytes)
{
    // The counter keeps the file names different across every call in a run.
    static int count = 0;
    std::string name = "bad" + std::to_string(count++) + ".dat";
    WriteBytes(name, bytes);
    return name;
}

bool OpensFromFile(const std::vector<uint8_t>& bytes)
{
    Archive archive;
    return archive.OpenFromFile(NewFile(bytes).c_str(), nullptr) == 0;
}

bool OpensFromMemory(std::vector<uint8_t> bytes)
{
    // A copy for comparison after Close: the caller's bytes must come back as they were, whether
    // the open succeeded or not.
    const std::vector<uint8_t> original = bytes;
    Archive archive;
    bool opened = archive.OpenFromMemory(bytes.data(), bytes.size(), nullptr) == 0;
    archive.Close();
    EXPECT_EQ(bytes, original) << "the image must be given back as it came";
    return opened;
}

// Opens the archive and the file; -1 when either fails, else bytes read.
int64_t ReadFile(const std::vector<uint8_t>& bytes, const char* path)
{
    Archive archive;
    if (archive.OpenFromFile(NewFile(bytes).c_str(), nullptr) != 0)
        return -1;
    ArchiveFileStream s;
    if (s.Open(archive, path, 0) != 0)
        return -1;
    // 16 extra bytes ask for more than the file holds, so an undamaged read stops at the file's
    // end and returns its size.
    std::vector<uint8_t> buffer(s.Size() + 16);
    return static_cast<int64_t>(s.Read(buffer.data(), buffer.size()));
}

}  // namespace

TEST(CorruptArchives, BadHeadersAndTablesAreRefused)
{
    TempDir dir;
    const struct {
        const char* what;
        std::function<void(PackedArchive&)> damage;
    } cases[] = {
        {"wrong magic", [](PackedArchive& a) { a.bytes[0] ^= 1; }},
        {"version 6", [](PackedArchive& a) { StoreU16(a.bytes.data() + kHeaderVersion, 6); }},
        {"tables past the end", [](PackedArchive& a) { SetHeaderField(a, kHeaderTablesSize, a.tablesSize + 1); }},
        {"huge tables", [](PackedArchive& a) { SetHeaderField(a, kHeaderTablesSize, 0xFFFFFFF0u); }},
        {"tables offset past the end", [](PackedArchive& a) { SetHeaderField(a, kHeaderTablesOffset, 0xFFFFFF00u); }},
        {"data area past the end", [](PackedArchive& a) { SetHeaderField(a, kHeaderDataOffset, 0x7FFFFFFFu); }},
        {"file table outside", [](PackedArchive& a) { SetHeaderField(a, kHeaderFileTable, a.tablesSize + 4); }},
        {"directory table leaves no root", [](PackedArchive& a) { SetHeaderField(a, kHeaderDirectoryTable, a.tablesSize - 8); }},
        {"entry count huge", [](PackedArchive& a) { StoreU32(Record(a, 0) + kDirectoryCount, 0x10000000u); }},
        {"entries outside", [](PackedArchive& a) { StoreU32(Record(a, 0) + kDirectoryFirst, 0xFFFFFF00u); }},
        {"name offset outside", [](PackedArchive& a) { StoreU32(Entry(a, kSe) + kEntryName, a.tablesSize - 2); }},
        {"name of no units", [](PackedArchive& a) { StoreU16(a.bytes.data() + a.tablesOffset, 0); }},
        {"name longer than the tables", [](PackedArchive& a) { StoreU16(a.bytes.data() + a.tablesOffset, 0xFFFF); }},
        {"subdirectory record outside", [](PackedArchive& a) { StoreU32(Entry(a, kImg) + kEntryData, 0x7FFFFFF0u); }},
        {"directories sharing entries", [](PackedArchive& a) {
             // The record at offset 48 is pointed at entry 0 with a count of 8, the whole table,
             // so its entries overlap those of other directories.
             StoreU32(Record(a, 48) + kDirectoryFirst, 0);
             StoreU32(Record(a, 48) + kDirectoryCount, 8);
         }},
        {"parent record outside", [](PackedArchive& a) { StoreU32(Record(a, 16) + kDirectoryParent, 0x7FFFFFF0u); }},
    };
    for (uint16_t version : {1, 2, 4, 5}) {
        // Each version's undamaged layout must open first, so any refusal below comes from the
        // damage alone.
        ASSERT_TRUE(OpensFromFile(Scrambled(Plain(version))));
        for (const auto& c : cases) {
            PackedArchive a = Plain(version);
            c.damage(a);
            std::vector<uint8_t> bytes = Scrambled(a);
            EXPECT_FALSE(OpensFromFile(bytes)) << "v" << version << ": " << c.what;
            // Memory opens also check that the damaged image comes back unchanged.
            EXPECT_FALSE(OpensFromMemory(bytes)) << "v" << version << ": " << c.what;
        }
    }
    // Inputs shorter than a header are refused as well, down to an empty file.
    EXPECT_FALSE(OpensFromFile({0x44, 0x58}));  // shorter than a header
    EXPECT_FALSE(OpensFromFile({}));
}

TEST(CorruptArchives, ANameWithoutItsTerminatorIsRefused)
{
    TempDir dir;
    for (bool terminated : {true, false}) {
        PackedArchive a = Plain(5);
        // A name at the very end of the tables: units 1, "AB", then "ab" with or without its zero.
        std::vector<uint8_t> name = {1, 0, 'A' + 'B', 0, 'A', 'B', 0, 0, 'a', 'b', 'c', terminated ? uint8_t(0) : uint8_t('d')};
        // Readme.txt's name is pointed at the old end of the tables, where the new bytes are
        // appended, and the tables' size grows to cover them.
        StoreU32(Entry(a, kReadme) + kEntryName, a.tablesSize);
        a.bytes.insert(a.bytes.end(), name.begin(), name.end());
        a.tablesSize += static_cast<uint32_t>(name.size());
        SetHeaderField(a, kHeaderTablesSize, a.tablesSize);
        // Only the terminated name opens; without its zero the name would run to the end of the
        // tables.
        EXPECT_EQ(OpensFromFile(Scrambled(a)), terminated);
        EXPECT_EQ(OpensFromMemory(Scrambled(a)), terminated);
    }
}

TEST(CorruptArchives, ADirectoryLoopEndsEveryWalk)
{
    TempDir dir;
    for (uint16_t version : {2, 5}) {
        PackedArchive a = Plain(version);
        StoreU32(Entry(a, kImg) + kEntryData, 0);  // "img" is the root again
        std::vector<uint8_t> bytes = Scrambled(a);
        // The loop is no reason to refuse the archive: it opens from memory and from a file.
        EXPECT_TRUE(OpensFromMemory(bytes));
        WriteBytes("loop.dat", bytes);
        Archive archive;
        ASSERT_EQ(archive.OpenFromFile("loop.dat", nullptr), 0);
        // Each img is the root again, so any number of them still reaches Readme.txt, while img's
        // own files can no longer be reached.
        EXPECT_TRUE(archive.FindEntry("img\\img\\img\\Readme.txt"));
        EXPECT_FALSE(archive.FindEntry("img\\Item03.png"));
    }
}

TEST(CorruptArchives, FilesWhoseDataCannotBeTrustedDoNotOpen)
{
    TempDir dir;
    const struct {
        const char* what;
        const char* path;
        std::function<void(PackedArchive&)> damage;
    } cases[] = {
        {"LZ unpacked size differs from the entry", "img\\Item03.png",
         [](PackedArchive& a) { StoreU32(a.bytes.data() + a.files[kItem03Data].offset, 5001); }},
        {"LZ packed size differs from the entry", "img\\Item03.png",
         [](PackedArchive& a) { StoreU32(a.bytes.data() + a.files[kItem03Data].offset + 4, 100); }},
        {"codes damaged", "img\\Item03.png",
         [](PackedArchive& a) {
             uint8_t* block = a.bytes.data() + a.files[kItem03Data].offset;
             uint8_t escape = block[8];
             block[kLzHeaderSize] = escape;  // a match whose distance field has no size
             // 4 or 3, whichever the escape is not, so this byte never equals the escape.
             block[kLzHeaderSize + 1] = escape <= 3 ? 4 : 3;
         }},
        {"data past the end", "Readme.txt", [](PackedArchive& a) { StoreU32(Entry(a, kReadme) + kEntryData, 0x7FFF0000u); }},
        {"packed size below a header", "img\\Item03.png", [](PackedArchive& a) { StoreU32(Entry(a, kItem03) + kEntryPacked, 5); }},
        {"unpacked size beyond any expansion", "img\\Item03.png",
         [](PackedArchive& a) { StoreU32(Entry(a, kItem03) + kEntrySize, 0x7FFFFFFFu); }},
        {"size of 2 GiB", "Readme.txt", [](PackedArchive& a) { StoreU32(Entry(a, kReadme) + kEntrySize, 0x80000000u); }},
    };
    for (const auto& c : cases) {
        PackedArchive a = Plain(5);
        // Each case is read undamaged first, so the -1 afterwards comes from the damage alone.
        ASSERT_GT(ReadFile(Scrambled(a), c.path), 0) << c.what;
        c.damage(a);
        EXPECT_EQ(ReadFile(Scrambled(a), c.path), -1) << c.what;
    }
}

TEST(CorruptArchives, ATruncatedArchiveGivesOnlyTheBytesItHas)
{
    TempDir dir;
    PackedArchive a = Plain(2);
    ASSERT_EQ(a.files[kBigData].length, 70000u);  // stored
    std::vector<uint8_t> bytes = Scrambled(a);
    WriteBytes("cut.dat", bytes);
    Archive archive;
    ASSERT_EQ(archive.OpenFromFile("cut.dat", nullptr), 0);
    ArchiveFileStream s;
    ASSERT_EQ(s.Open(archive, "img\\big.bin", 0), 0);
    // The archive shrinks under the open stream.
    ASSERT_EQ(truncate("cut.dat", a.files[kBigData].offset + 1000), 0);
    std::vector<uint8_t> buffer(70000);
    // Only the 1000 bytes left after the file's data start are returned, and Tell stops at 1000 as
    // well.
    EXPECT_EQ(s.Read(buffer.data(), buffer.size()), 1000u);
    EXPECT_EQ(s.Tell(), 1000);
}

// Random damage to small archives of every version: whatever opens reads
// within its bounds. Bounded in count and time.
TEST(CorruptArchives, RandomDamageNeverCrashes)
{
    TempDir dir;
    // A fixed seed makes every run apply the same damage in the same order.
    std::mt19937 rng(20240601);
    const char* paths[] = {"Readme.txt", "img\\Item03.png", "img\\a.b.png", "se\\Hit.wav"};
    std::vector<PackedArchive> plain;
    std::vector<std::vector<uint8_t>> scrambled;
    // A smaller tree than SampleTree, without big.bin or the empty directory.
    PackNode tree = DirNode("", {FileNode("Readme.txt", "stored plainly"),
                                 DirNode("img", {FileNode("Item03.png", TextLike(3000, 1)), FileNode("a.b.png", "two dots")}),
                                 DirNode("se", {FileNode("Hit.wav", TextLike(300, 3))})});
    for (uint16_t version = 1; version <= 5; ++version) {
        PackOptions o;
        o.version = version;
        plain.push_back(LayOutArchive(tree, o));
        scrambled.push_back(Scrambled(plain.back()));
    }
    auto start = std::chrono::steady_clock::now();
    int opened = 0;
    for (int round = 0; round < 3000; ++round) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
            break;
        // round % 5 cycles through the five versions, and each round damages a fresh copy of that
        // version's scrambled bytes.
        const PackedArchive& a = plain[round % 5];
        std::vector<uint8_t> bytes = scrambled[round % 5];
        // Between 1 and 6 hits per round, each flipping a single bit.
        int hits = 1 + static_cast<int>(rng() % 6);
        for (int h = 0; h < hits; ++h) {
            size_t region = rng() % 4;
            // Region 0 hits the header, 1 the tables, 2 the first 64 bytes of files[1], and 3 any
            // byte of the archive.
            size_t at = region == 0 ? rng() % a.headerSize
                      : region == 1 ? a.tablesOffset + rng() % a.tablesSize
                      : region == 2 ? a.files[1].offset + rng() % 64  // Item03.png's LZ block
                                    : rng() % bytes.size();
            bytes[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
        }
        // About one round in ten also cuts the bytes short, to any length below the full size, 0
        // included.
        if (rng() % 10 == 0)
            bytes.resize(rng() % bytes.size());
        // The result is ignored; the call checks that the image comes back unchanged and that
        // nothing crashes.
        OpensFromMemory(bytes);
        // A new file each round: rewriting one in place waits for the disk.
        std::string name = "fuzz" + std::to_string(round) + ".dat";
        WriteBytes(name, bytes);
        Archive archive;
        bool opens = archive.OpenFromFile(name.c_str(), nullptr) == 0;
        unlink(name.c_str());
        if (!opens)
            continue;
        ++opened;
        for (const char* path : paths) {
            ArchiveFileStream s;
            if (s.Open(archive, path, 0) != 0)
                continue;
            std::vector<uint8_t> buffer(4096);
            // Reads until a read returns 0, so a damaged size can end the loop only through the
            // stream's own bounds.
            while (s.Read(buffer.data(), buffer.size()) > 0) {
            }
        }
        FileInfo info;
        // From the root, ..\* names a parent that does not exist.
        for (const char* pattern : {"*", "img\\*", "..\\*"}) {
            if (std::unique_ptr<ArchiveFind> find = Archive::FindFirst(archive, pattern, &info))
                while (Archive::FindNext(*find, &info) == 0) {
                }
        }
    }
    // At least one damaged archive must still open, or the reads and listings above never ran.
    EXPECT_GT(opened, 0);
}
