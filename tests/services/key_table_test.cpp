// The table behind the registries and the behaviour names.
#include "services/key_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Texts of every length up to 44, many alike but for their last bytes or
// for one byte anywhere in them, and some ending in a zero byte.
std::vector<std::string> Keys()
{
    // The empty text comes first. Then come 24 texts of 24 'A's, each with one 'B' at a different
    // position, so these keys differ in a single byte anywhere.
    std::vector<std::string> keys{""};
    for (size_t at = 0; at < 24; ++at) {
        std::string key(24, 'A');
        key[at] = 'B';
        keys.push_back(key);
    }
    // Each n gives n % 41 'K's followed by n's digits, then the same text with a zero byte added.
    // The digits end each text, so no two are alike. The longest text comes from n = 122: 40 'K's
    // and "122" make 43 bytes, or 44 with the zero byte.
    for (int n = 0; n < 400; ++n) {
        std::string key(static_cast<size_t>(n % 41), 'K');
        key += std::to_string(n);
        keys.push_back(key);
        keys.push_back(key + std::string(1, '\0'));
    }
    return keys;
}

TEST(KeyTable, EveryKeyKeepsItsValueAndItsTextAsTheTableGrows)
{
    KeyTable<int> table;
    const std::vector<std::string> keys = Keys();
    std::vector<const std::string*> held;
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(table.Find(keys[i]), nullptr) << i;
        // Add returns an item whose key points at the table's own copy of the text. Held keeps
        // these pointers so the second loop can check that growth never moved them.
        held.push_back(table.Add(keys[i], static_cast<int>(i)).key);
        EXPECT_EQ(*held.back(), keys[i]);
    }
    EXPECT_EQ(table.Size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto* item = table.Find(keys[i]);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->value, static_cast<int>(i));
        EXPECT_EQ(item->key, held[i]) << "the text moved";
    }
    // Neither text was added: n = 0 gets no 'K's, and a text of 41 'K's would need n % 41 to reach
    // 41.
    EXPECT_EQ(table.Find("KKK0"), nullptr);
    EXPECT_EQ(table.Find(std::string(41, 'K')), nullptr);
}

TEST(KeyTable, ACopyHoldsTextsOfItsOwn)
{
    auto original = std::make_unique<KeyTable<int>>();
    // Each value is its key's length, so the checks on the copy need no stored list of values.
    for (const std::string& key : Keys())
        original->Add(key, static_cast<int>(key.size()));
    const std::string* text = original->Find("K1")->key;
    const KeyTable<int> copy = *original;
    // The original is destroyed before the copy is read. If the copy's items pointed into the
    // original's texts, the reads below would fail.
    original.reset();
    for (const std::string& key : Keys()) {
        const auto* item = copy.Find(key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(*item->key, key);
        EXPECT_EQ(item->value, static_cast<int>(key.size()));
    }
    EXPECT_NE(copy.Find("K1")->key, text);
}

}  // namespace
