// The host string's case folding and search, as the search of the product chooser uses them.
#include "UniString.hpp"

#include <gtest/gtest.h>

namespace {

TEST(UniStringTest, LowerCaseFoldsTheLatinLettersOnly) {
    struct Case {
        std::u16string from, to;
    };
    const Case cases[] = {
        {u"GIPSZKARTON 12,5 mm", u"gipszkarton 12,5 mm"},
        {u"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP", u"árvíztűrő tükörfúrógép"},
        {u"ĀĂĄĆĈĊČĎĐĒĜĤĦĨĲĴĶ", u"āăąćĉċčďđēĝĥħĩĳĵķ"},
        {u"ĹĻĽĿŁŃŅŇ ŊŌŐŒŔŠŸŹŻŽ", u"ĺļľŀłńņň ŋōőœŕšÿźżž"},
        {u"İ ı ĸ ŉ ſ ß × ÷ Ω", u"i ı ĸ ŉ ſ ß × ÷ Ω"},
    };
    for (const Case& c : cases) {
        GS::UniString text(c.from);
        text.SetToLowerCase();
        EXPECT_EQ(text.Units(), c.to);
    }
}

TEST(UniStringTest, ContainsFindsAPartAnywhere) {
    GS::UniString text(u"gipszkarton");
    EXPECT_TRUE(text.Contains(GS::UniString(u"gipsz")));
    EXPECT_TRUE(text.Contains(GS::UniString(u"ton")));
    EXPECT_TRUE(text.Contains(GS::UniString()));
    EXPECT_FALSE(text.Contains(GS::UniString(u"Gipsz")));
    EXPECT_FALSE(GS::UniString().Contains(GS::UniString(u"a")));
}

} // namespace
