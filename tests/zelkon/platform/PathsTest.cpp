/*
 * Checks conversion between UTF-16 text, UTF-8 text and paths, and how the application data folder
 * is derived from HOME. The folder tests replace HOME for the whole process while they run.
 */
#include "zelkon/platform/Paths.hpp"

#include <gtest/gtest.h>
#include <utf8.h>

#include <cstdlib>
#include <optional>

namespace {

using namespace zelkon::platform;

// Sets HOME, or removes it when given nullptr, and restores the earlier state on destruction,
// including the state of not being set.
class ScopedHome {
public:
    explicit ScopedHome(const char* value) {
        if (const char* old = std::getenv("HOME"))
            old_ = old;
        if (value)
            setenv("HOME", value, 1);
        else
            unsetenv("HOME");
    }
    ~ScopedHome() {
        if (old_)
            setenv("HOME", old_->c_str(), 1);
        else
            unsetenv("HOME");
    }

private:
    std::optional<std::string> old_;
};

TEST(Paths, Utf16TextRoundTripsThroughPath) {
    // U+1F600 takes two UTF-16 units but four UTF-8 bytes, so it covers surrogate pairs.
    const std::u16string texts[] = {u"", u"/tmp/Corvane/Hőszigetelés.xml", u"rel/ünnep/\U0001F600.png",
                                    u"with space/and'quote"};
    for (const auto& text : texts) {
        SCOPED_TRACE(zelkon::platform::ToString(ToPath(text)));
        EXPECT_EQ(ToUString(ToPath(text)), text);
        EXPECT_EQ(ToPath(text), ToPath(std::string(ToString(ToPath(text)))));
    }
    EXPECT_EQ(ToString(ToPath(std::string("a/b\xC3\xA9"))), "a/b\xC3\xA9");
}

TEST(Paths, MalformedTextsThrowTheConversionErrors) {
    // 0xD800 is a high surrogate with no partner, and the byte 0xFF never occurs in UTF-8.
    EXPECT_THROW(ToPath(std::u16string{u'a', 0xD800}), utf8::invalid_utf16);
    EXPECT_THROW(ToUString(boost::filesystem::path("a\xFF")), utf8::invalid_utf8);
}

TEST(Paths, AppDataDirAppendsApplicationSupportToHome) {
    // A trailing slash on HOME must not produce a double slash in the result.
    struct Case {
        const char* home;
        const char* expected;
    } cases[] = {
        {"/Users/anna", "/Users/anna/Library/Application Support"},
        {"/Users/anna/", "/Users/anna/Library/Application Support"},
        {"/Users/Ágnes", "/Users/Ágnes/Library/Application Support"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        ScopedHome home(c.home);
        EXPECT_EQ(GetAppDataDir(), c.expected);
        EXPECT_EQ(GetAppDataDir(true), c.expected);
        EXPECT_EQ(GetAppDataDirU(), zelkon::platform::ToUString(c.expected));
    }
}

TEST(Paths, AppDataDirWithoutHomeStillEndsInApplicationSupport) {
    ScopedHome home(nullptr);
    const std::string dir = GetAppDataDir();
    // Without HOME only the last two parts are checked, leaving the base folder open.
    EXPECT_EQ(ToPath(dir).filename(), "Application Support");
    EXPECT_EQ(ToPath(dir).parent_path().filename(), "Library");
}

} // namespace
