/*
 * Checks that a registry maps each text key to a handle. A Get of an unknown key adds that key
 * with handle 0, and repeating the Get does not add it again. A second Register of a key keeps the
 * first handle. Separate registries keep the same key apart.
 */
#include "services/registries.h"

#include <gtest/gtest.h>

TEST(Registries, UnknownKeysAreAddedOnceWithHandleZero)
{
    ImageRegistry images;
    images.Register("TSUBUDANR", 17);
    EXPECT_EQ(images.Get("TSUBUDANR"), 17);
    EXPECT_EQ(images.Get("NOSUCHKEY"), 0);
    EXPECT_EQ(images.Size(), 2u);
    EXPECT_EQ(images.Get("NOSUCHKEY"), 0);
    EXPECT_EQ(images.Size(), 2u);
    // Keys are exact: another case is another key.
    EXPECT_EQ(images.Get("tsubudanr"), 0);
    EXPECT_EQ(images.Size(), 3u);
}

TEST(Registries, TheFirstRegistrationWins)
{
    FontRegistry fonts;
    fonts.Register("FPSFONT", 5);
    fonts.Register("FPSFONT", 9);
    EXPECT_EQ(fonts.Get("FPSFONT"), 5);
}

TEST(Registries, EachRegistryIsItsOwnNameSpace)
{
    ImageRegistry images;
    SoundEffectRegistry sounds;
    images.Register("SAW", 3);
    sounds.Register("SAW", 4);
    EXPECT_EQ(images.Get("SAW"), 3);
    EXPECT_EQ(sounds.Get("SAW"), 4);
}
