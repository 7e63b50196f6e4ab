/*
 * Covers four building blocks: conversion between UTF-8 and UTF-16, the exception types, the lists
 * of children with their parent links, and the shared self reference of objects with several
 * bases. The conversion from UTF-8 is held against the utf8 library's own result, failures
 * included. In the child tests an add with the flag refuses a child that is already in that
 * group's list, while one without it takes duplicates. The list is a public vector that tests also
 * change directly, so AddChild has to go by what it holds at the time of the call.
 */
#include "zelkon/HasChildren.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/VirtualSharedFromThis.hpp"
#include "zelkon/ZelkonException.hpp"

#include <GSRoot.hpp>
#include <gtest/gtest.h>
#include <utf8.h>

#include <chrono>
#include <iterator>
#include <typeinfo>
#include <utility>

namespace {

using zelkon::S;
using zelkon::U;

// Takes ints so that values above 0x7F can be listed without a narrowing error. The text grows
// byte by byte, so a zero is kept like the rest.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

TEST(Conversions, EmptyAndSurrogatePairsRoundTrip) {
    EXPECT_EQ(U(std::string()), u"");
    EXPECT_EQ(S(std::u16string()), "");
    // These bytes are U+1F600, which needs two UTF-16 units. 0x1F600 - 0x10000 is 0xF600; its
    // upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    const std::string grin = Bytes({0xF0, 0x9F, 0x98, 0x80});
    EXPECT_EQ(U(grin), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(S(std::u16string{0xD83D, 0xDE00}), grin);
    EXPECT_EQ(S(U("Hőszigetelés")), "Hőszigetelés");
}

TEST(Conversions, MalformedUtf8Throws) {
    // Three kinds of damage with three exception types: 0xFF can't start a sequence, 0xC3 lacks
    // its second byte, and ED A0 80 spells the surrogate U+D800, which UTF-8 may not encode.
    EXPECT_THROW(U(Bytes({'a', 0xFF})), utf8::invalid_utf8);
    EXPECT_THROW(U(Bytes({'a', 0xC3})), utf8::not_enough_room);
    EXPECT_THROW(U(Bytes({0xED, 0xA0, 0x80})), utf8::invalid_code_point);
}

// U copies ASCII straight through; every text must still decode, or fail, as utf8::utf8to16 does.
TEST(Conversions, DecodesAsTheUtf8Library) {
    const std::string
        texts[] = {"", "plain ascii 0123", "Kőzetgyapot hőszigetelő lemez, 5. változat.", "ő",
                   "a\U0001F600b\U0001F600", "\u20AC100", Bytes({'a', 0, 'b'}), Bytes({'a', 'b', 0xFF, 'c'}),
                   Bytes({'x', 0xC3}), Bytes({'x', 0xED, 0xA0, 0x80}), Bytes({'x', 0xC0, 0xAF}),
                   Bytes({'x', 0xF4, 0x90, 0x80, 0x80}), Bytes({0x80, 'x'}), Bytes({'x', 0xC3, 'a'}),
                   Bytes({'x', 0xDF, 0xBF, 0xC2, 0x80, 0xC1, 0xBF}), Bytes({0xC3, 0xC3, 0xA9}),
                   // Around the sixteen and eight ASCII bytes taken at a time.
                   "abcdefghijklmnop", "abcdefghijklmno\u0151",
                   "abcdefghijklmnop\u0151qrstuvwxyz0123456789ABCDEFG",
                   "\u0151abcdefghijklmnopqrstuvwxyz\u0151abcdefghijklmnopq",
                   Bytes({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q',
                          0xC3}),
                   Bytes({'a', 'b',
                          'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 0xFF, 'q', 'r'}),
                   // Long texts, and sequences in their middle.
                   std::string(300, 'x'), std::string(127, 'a') + "\U0001F600b",
                   std::string(126, 'a') + "\u0151" + std::string(200, 'c'), std::string(128, 'a') + "\u20AC",
                   [] {
                       std::string text;
                       for (int i = 0; i < 200; ++i)
                           text += "\u0151";
                       return text;
                   }(),
                   std::string(130, 'a') + Bytes({0xFF}), std::string(127, 'a') + Bytes({0xF0, 0x9F, 0x98}),
                   "abcdefgh\u0151", "abcdefg\u0151hijklmnop", "abcdefghijklmnopq",
                   Bytes({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0xFF}),
                   Bytes({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0xC3})};
    // The decoded text, or the name of the exception's type.
    const auto outcome = [](auto decode) -> std::pair<std::u16string, std::string> {
        // A failure becomes a value too, so a single comparison covers both the decoded text and
        // the type of the error. What was decoded before the failure isn't part of it.
        try {
            return {decode(), ""};
        } catch (const utf8::exception& error) {
            return {u"", typeid(error).name()};
        }
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        // The expected outcome comes straight from the library and not from a table, so a new text
        // needs no result written by hand.
        const auto expected = outcome([&] {
            std::u16string units;
            utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
            return units;
        });
        EXPECT_EQ(outcome([&] { return U(text); }), expected);
        // A pointer carries no length, so that form ends at the first NUL. A text with a NUL
        // inside would give less than the expected outcome and is left out.
        if (text.find('\0') == std::string::npos) {
            EXPECT_EQ(outcome([&] { return U(text.c_str()); }), expected);
        }
    }
}

TEST(Conversions, UnpairedSurrogatesThrow) {
    // A high surrogate at the end, a high one followed by an ordinary unit, and a low one with
    // nothing before it.
    const std::u16string cases[] = {{u'a', 0xD800}, {0xD800, 0x0041}, {0xDC00}};
    for (const auto& text : cases) {
        SCOPED_TRACE(text.size());
        EXPECT_THROW(S(text), utf8::invalid_utf16);
    }
}

TEST(Conversions, HostStringStopsAtFirstNul) {
    const char16_t units[] = {u'a', u'b', 0, u'c', u'd'};
    // The explicit length makes the host string hold all five units with the NUL among them. The
    // conversion still ends at the NUL and gives two units.
    GS::UniString text(units, 5);
    ASSERT_EQ(text.GetLength(), 5u);
    EXPECT_EQ(U(text), u"ab");
}

TEST(Exceptions, MessagesAndFamilies) {
    zelkon::FileNotFoundException missing("/tmp/x.xml");
    EXPECT_STREQ(missing.what(), "File not found: /tmp/x.xml");
    EXPECT_THROW(throw missing, zelkon::ZelkonException);
    try {
        throw zelkon::NotImplementedException("Circle2::CurveContainsPoint()");
    } catch (const zelkon::ZelkonException&) {
        FAIL() << "not implemented is no ZelkonException";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Method not implemented: Circle2::CurveContainsPoint()");
    }
}

// Item names Group as its parent type and Group names Item as its child type, so one of them has
// to be declared ahead.
struct Group;
struct Item : zelkon::VirtualSharedFromThis<Item>, zelkon::HasParent<Group> {};
struct Group : zelkon::VirtualSharedFromThis<Group>, zelkon::HasChildren<Group, Item> {};

TEST(HasChildren, UniqueAddsOnceAndLinksParent) {
    auto group = std::make_shared<Group>();
    auto item = std::make_shared<Item>();
    EXPECT_TRUE(group->AddChild(item, true));
    EXPECT_FALSE(group->AddChild(item, true));
    EXPECT_EQ(group->children.size(), 1u);
    EXPECT_TRUE(group->AddChild(item, false));
    EXPECT_EQ(group->children.size(), 2u);
    EXPECT_EQ(item->parent.lock(), group);
}

// Children that come back (moved from another group, or listed twice) are found where they are
// and only there, also after the list was emptied or shortened from outside.
TEST(HasChildren, UniqueFindsChildrenThatComeBack) {
    auto first = std::make_shared<Group>();
    auto second = std::make_shared<Group>();
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(std::make_shared<Item>());
        EXPECT_TRUE(first->AddChild(items.back(), true));
    }
    // Items 3 and 1 are added to the second group without being removed from the first, whose list
    // still holds all five afterwards.
    for (std::size_t i : {3u, 1u})
        EXPECT_TRUE(second->AddChild(items[i], true)) << i;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(first->AddChild(items[i], true));
        // True for items 0, 2 and 4, which the second group doesn't hold yet. They are appended
        // behind 3 and 1, which gives the order 3, 1, 0, 2, 4 checked below.
        EXPECT_EQ(second->AddChild(items[i], true), i != 1 && i != 3);
    }
    EXPECT_EQ(first->children, items);
    EXPECT_EQ(second->children,
              (std::vector<std::shared_ptr<Item>>{items[3], items[1], items[0], items[2], items[4]}));

    // Shortened and emptied from outside: what is there now counts.
    first->children = {items[4]};
    // This item was in the list before the list was replaced, so anything remembered from then is
    // out of date and must not refuse the add.
    EXPECT_TRUE(first->AddChild(items[0], true));
    EXPECT_FALSE(first->AddChild(items[4], true));
    first->children.clear();
    EXPECT_TRUE(first->AddChild(items[4], true));
    EXPECT_EQ(first->children, std::vector<std::shared_ptr<Item>>{items[4]});
    // A second entry added without the flag; the first place still answers.
    EXPECT_TRUE(first->AddChild(items[4], false));
    EXPECT_FALSE(first->AddChild(items[4], true));
    EXPECT_EQ(first->children.size(), 2u);
}

// Mended: each child that came back was looked for by a scan of the group, so the products of a
// group of 200,000 that moved to another took seconds per pass, growing with the square.
TEST(HasChildren, ChildrenThatComeBackCostALookupEach) {
    // At this size a scan for each add would come to about 20,000,000,000 comparisons in one pass,
    // which the time limit below is meant to catch.
    constexpr int Count = 200000;
    auto from = std::make_shared<Group>();
    auto to = std::make_shared<Group>();
    for (int i = 0; i < Count; ++i)
        from->AddChild(std::make_shared<Item>(), true);
    // The clock starts once the first group is filled, so two passes over the second group are
    // timed: one in which the adds succeed and one in which they are refused.
    const auto start = std::chrono::steady_clock::now();
    for (const auto& item : from->children)
        to->AddChild(item, true);
    for (const auto& item : from->children)
        EXPECT_FALSE(to->AddChild(item, true));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(to->children, from->children);
}

TEST(HasChildren, ParentLinkExpiresWithGroup) {
    auto item = std::make_shared<Item>();
    {
        auto group = std::make_shared<Group>();
        group->AddChild(item, true);
        // The item outlives the group through its own pointer here. Its link to the parent is
        // weak, so it doesn't keep the group alive and gives null once the group is gone.
        group->children.clear();
    }
    EXPECT_EQ(item->parent.lock(), nullptr);
}

TEST(HasChildren, UnownedParentThrowsAndKeepsChild) {
    // No shared_ptr owns a group on the stack, so it can't supply the reference that the parent
    // link needs. The child is already in the list when that throws and stays there: one child,
    // with its link still empty.
    Group group;
    auto item = std::make_shared<Item>();
    EXPECT_THROW(group.AddChild(item, true), std::bad_weak_ptr);
    EXPECT_EQ(group.children.size(), 1u);
    EXPECT_EQ(item->parent.lock(), nullptr);
}

struct IconOwner : virtual zelkon::VirtualSharedFromThis<IconOwner> {};
struct Content : virtual zelkon::VirtualSharedFromThis<Content> {};
// Both bases bring their own VirtualSharedFromThis, and through either one the icon must yield the
// same owning pointer.
struct ContentIcon : IconOwner, Content {};

TEST(VirtualSharedFromThis, OneSelfReferenceForSeveralBases) {
    auto icon = std::make_shared<ContentIcon>();
    IconOwner& owner = *icon;
    Content& content = *icon;
    EXPECT_EQ(owner.SharedFromThis<ContentIcon>(), icon);
    EXPECT_EQ(content.SharedFromThis<ContentIcon>(), icon);
    // An owned object that isn't of the requested type gives null, whereas an object without an
    // owner throws, as the last check shows.
    EXPECT_EQ(owner.SharedFromThis<Group>(), nullptr);
    ContentIcon onStack;
    EXPECT_THROW(onStack.IconOwner::SharedFromThis<ContentIcon>(), std::bad_weak_ptr);
}

} // namespace
