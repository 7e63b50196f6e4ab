/*
 * Exercises an index that finds the position of a text in a list kept outside it. The index reads
 * the texts through a callback from position to text, so its caller has to keep list and index in
 * step, as Texts does here. Insert is told the position a new text will take; it answers None if
 * the text was new, or else the position it already had.
 */
#include "zelkon/IdIndex.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Index = zelkon::IdIndex<char16_t>;

// A list of texts with its index, as the catalogue's lists keep them.
struct Texts {
    std::vector<std::u16string> items;
    Index index;

    // The written return type keeps the result a reference, where a deduced one would copy the
    // string at each call.
    auto At() const {
        return [this](std::size_t i) -> const std::u16string& { return items[i]; };
    }
    // The position that has the text after the add: its own, or the one there before.
    std::size_t Add(const std::u16string& text) {
        const std::size_t there = index.Insert(text, items.size(), At());
        if (there != Index::None)
            return there;
        // The text lands at the position just given to the index, as items.size() hasn't changed
        // in between. A repeated text is not appended, so the list holds each text once.
        items.push_back(text);
        return items.size() - 1;
    }
    std::size_t Find(const std::u16string& text) const { return index.Find(text, At()); }
};

std::u16string Id(int i) {
    const std::string narrow = "P" + std::to_string(i);
    return std::u16string(narrow.begin(), narrow.end());
}

TEST(IdIndex, FindsEveryTextThroughManyGrowthsAndKeepsTheFirstOfEach) {
    for (const bool reserved : {false, true}) {
        SCOPED_TRACE(reserved ? "reserved" : "grown");
        Texts texts;
        if (reserved)
            texts.index.Reserve(5000);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(texts.Add(Id(i)), static_cast<std::size_t>(i));
        // Adding every seventh text again must change nothing: the size below is still 5000.
        for (int i = 0; i < 5000; i += 7)
            EXPECT_EQ(texts.Add(Id(i)), static_cast<std::size_t>(i))
                << "a repeated text keeps its first place";
        EXPECT_EQ(texts.index.Size(), 5000u);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(texts.Find(Id(i)), static_cast<std::size_t>(i));
        EXPECT_EQ(texts.Find(u"P5000"), Index::None);
        EXPECT_EQ(texts.Find(u"p1"), Index::None) << "code units compare exactly";
    }
}

TEST(IdIndex, TextsThatDifferOnlyInLengthOrTheirLastUnitAreApart) {
    // Around the eight bytes that the hash takes at a time, and the empty text.
    const std::u16string cases[] = {u"",
                                    u"a",
                                    u"ab",
                                    u"abc",
                                    u"abcd",
                                    u"abce",
                                    u"abcde",
                                    u"abcdefgh",
                                    u"abcdefghi",
                                    u"abcdefghj",
                                    std::u16string(u"abcd\0", 5),
                                    u"\u0151",
                                    u"\u0150"};
    Texts texts;
    for (const auto& text : cases)
        texts.Add(text);
    // If two of the texts were taken for the same one, the second would not be appended and the
    // list would come out shorter.
    ASSERT_EQ(texts.items.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts.Find(cases[i]), i);
    }
}

TEST(IdIndex, AClearedIndexIsEmptyAndTakesTextsAgain) {
    Texts texts;
    for (int i = 0; i < 100; ++i)
        texts.Add(Id(i));
    // Clear empties the index while items keeps its texts, so P3 can be inserted again under its
    // old position 3.
    texts.index.Clear();
    EXPECT_EQ(texts.index.Size(), 0u);
    EXPECT_EQ(texts.Find(Id(3)), Index::None);
    EXPECT_EQ(texts.index.Insert(Id(3), 3, texts.At()), Index::None);
    EXPECT_EQ(texts.Find(Id(3)), 3u);
}

} // namespace
