/*
 * Checks that game paths written with backslashes and any letter case reach loose files in a
 * temporary directory, and that the stream and find calls report reads, positions, end of file,
 * closed handles and wildcard matches.
 */
#include "archive/stream.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST(LooseStreams, ReadSeekAndEndThroughTheResolver)
{
    TempDir dir;
    dir.WriteFile("GameData/se/Hit.wav", "0123456789");
    uint32_t h = StreamOpen("GAMEDATA\\SE\\hit.wav", 0, 0, 0);
    ASSERT_NE(h, 0u);
    char buf[8] = {};
    EXPECT_EQ(StreamRead(buf, 4, 1, h), 1u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(StreamTell(h), 4);
    EXPECT_EQ(StreamEof(h), 0);
    // The file holds 10 bytes, so this leaves the position at 8 with only 2 bytes to read.
    EXPECT_EQ(StreamSeek(h, -2, StreamSeekEnd), 0);
    EXPECT_EQ(StreamRead(buf, 4, 1, h), 0u);  // only 2 bytes were left
    EXPECT_EQ(StreamEof(h), -1);
    EXPECT_EQ(StreamIdle(h), 1);
    EXPECT_EQ(StreamClose(h), 0);
    EXPECT_EQ(StreamClose(h), -1);  // closed handles are refused
    EXPECT_EQ(StreamOpen("GAMEDATA\\SE\\none.wav", 0, 0, 0), 0u);
}

TEST(LooseStreams, FindListsMatchingEntries)
{
    TempDir dir;
    dir.WriteFile("Replay/Replay1.rpy", "a");
    dir.WriteFile("Replay/Replay12.rpy", "bb");
    dir.WriteFile("Replay/notes.txt", "c");
    FileInfo info;
    // The upper-case pattern still matches the lower-case .rpy names, and notes.txt must stay out.
    intptr_t find = StreamFindFirst("REPLAY\\*.RPY", &info);
    ASSERT_NE(find, -1);
    std::set<std::string> names{info.name};
    while (StreamFindNext(find, &info) == 0)
        names.insert(info.name);
    EXPECT_EQ(StreamFindClose(find), 0);
    EXPECT_EQ(names, (std::set<std::string>{"Replay1.rpy", "Replay12.rpy"}));
    EXPECT_EQ(StreamFindFirst("Replay/*.none", &info), -1);
}
