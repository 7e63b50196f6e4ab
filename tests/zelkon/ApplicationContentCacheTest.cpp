/*
 * Runs the content cache against real files in a temporary folder. The tests write pictures, look
 * them up by name and optional box, and compare the shared pointers to tell a cached entry from a
 * new read. Rewriting a file between two lookups is the recurring probe: old text means that the
 * cache answered, new text that the disk was read. Failing lookups also have their stderr
 * captured, where a file that gives nothing leaves one line. Three small content kinds serve as
 * test content, and ContentPathProvider decides the folder for each.
 */
#include "zelkon/ApplicationContentCache.hpp"

#include "zelkon/ZelkonException.hpp"

#include "host/testing/HostTest.hpp"

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace {

using zelkon::AnyKey;
using zelkon::ApplicationContentCache;

// A picture-like content kind: the file's text, and the box of its key when it has one.
class Picture : public zelkon::ApplicationContentObject {
public:
    // Init has to run first, as it fills the data and size that the other members read. The box is
    // taken as a dvec2, so a key with a value of another type would throw std::bad_cast out of the
    // constructor.
    Picture(const std::string& path, const AnyKey& key, const zelkon::ContentLimits& limits) {
        Init(path.c_str(), key, limits);
        if (key.HasValue())
            box = key.Get<glm::dvec2>();
    }
    // The length comes from size, so the bytes need no terminator and a NUL among them is kept.
    std::string Text() const { return data ? std::string(data.get(), static_cast<std::size_t>(size)) : ""; }

    std::optional<glm::dvec2> box;
};

// Another kind in the same folder, which refuses files that read "bad".
class StrictPicture : public zelkon::ApplicationContentObject {
public:
    StrictPicture(const std::string& path, const AnyKey& key, const zelkon::ContentLimits& limits) {
        Init(path.c_str(), key, limits);
        // The size is tested first, so the three bytes are read just when the file has exactly
        // three.
        if (size == 3 && std::string(data.get(), 3) == "bad")
            throw zelkon::ZelkonException("undecodable");
    }
};

// A kind that keeps the general path form.
class Note : public zelkon::ApplicationContentObject {
public:
    Note(const std::string& path, const AnyKey& key, const zelkon::ContentLimits& limits) {
        Init(path.c_str(), key, limits);
    }
};

} // namespace

namespace zelkon {
// A specialisation must stand in a namespace that encloses the template, hence the anonymous
// namespace closed above and reopened below. It must also come before the first use that would
// instantiate the provider for the kind. Note has no specialisation and gets the general template.
template <> struct ContentPathProvider<Picture> : PicturesContentPath {};
template <> struct ContentPathProvider<StrictPicture> : PicturesContentPath {};
} // namespace zelkon

namespace {

class ContentCache : public HostTesting::HostTest {
protected:
    std::string Root() const { return TempDir().string(); }
    void WritePicture(const std::string& name, const std::string& text) const {
        WriteFile("Pictures/" + name, text);
    }
    // The second template argument is the type of the optional key value. With nullopt the lookup
    // reaches the same entry as one with an empty AnyKey, and with a box the same entry as
    // AnyKey(box).
    std::shared_ptr<Picture> Find(ApplicationContentCache& cache, const std::string& name,
                                  std::optional<glm::dvec2> box = std::nullopt) const {
        return cache.Find<Picture, glm::dvec2>(name, box);
    }
};

TEST_F(ContentCache, EachNameAndKeyIsReadOnceAndThenShared) {
    ApplicationContentCache cache(Root());
    WritePicture("tile.png", "one");
    const auto natural = Find(cache, "tile.png");
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->Text(), "one");
    EXPECT_FALSE(natural->box);

    // The file now differs from what was loaded, but both forms of the lookup must still return
    // the first object.
    WritePicture("tile.png", "two");
    EXPECT_EQ(Find(cache, "tile.png"), natural);
    EXPECT_EQ(cache.Find<Picture>("tile.png", AnyKey()), natural);
    // A box makes a separate entry, read at this moment, so it gets the second text.
    const auto small = Find(cache, "tile.png", glm::dvec2(16, 16));
    ASSERT_NE(small, nullptr);
    EXPECT_NE(small, natural);
    EXPECT_EQ(small->Text(), "two");
    EXPECT_EQ(small->box, glm::dvec2(16, 16));

    WritePicture("tile.png", "three");
    EXPECT_EQ(Find(cache, "tile.png", glm::dvec2(16.0, 16.0)), small);
    EXPECT_EQ(cache.Find<Picture>("tile.png", AnyKey(glm::dvec2(16, 16))), small);
    // Three entries exist now, and each keeps the text that the file had at its own first lookup:
    // "one" without a box, "two" for 16 by 16 and "three" for 32 by 16.
    const auto large = Find(cache, "tile.png", glm::dvec2(32, 16));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->Text(), "three");
    EXPECT_EQ(natural->Text(), "one");
    EXPECT_EQ(small->Text(), "two");
}

TEST_F(ContentCache, ABoxWithNaNNeverHits) {
    ApplicationContentCache cache(Root());
    WritePicture("tile.png", "one");
    // This key is unequal to itself, so an entry stored under it can't be matched again and the
    // second lookup reads the file anew.
    const glm::dvec2 box(std::numeric_limits<double>::quiet_NaN(), 16);
    const auto first = Find(cache, "tile.png", box);
    WritePicture("tile.png", "two");
    const auto second = Find(cache, "tile.png", box);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Text(), "two");
}

TEST_F(ContentCache, AFileThatGivesNothingIsReportedEveryTimeAndNotKept) {
    // Writing a file below folder.png turns that name into a directory: the path exists, but there
    // is no file to read.
    WriteFile("Pictures/folder.png/inside", "x");
    const struct {
        const char* name;
        bool createEmpty;
    } cases[] = {{"missing.png", false}, {"empty.png", true}, {"folder.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationContentCache cache(Root());
        if (c.createEmpty)
            WritePicture(c.name, "");
        // Both attempts use one cache, so a failure that was remembered would show as a missing
        // line the second time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            testing::internal::CaptureStderr();
            EXPECT_EQ(Find(cache, c.name), nullptr);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "NOT FOUND: " + Root() + "/Pictures/" + c.name + "\n");
        }
    }
    ApplicationContentCache cache(Root());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Find(cache, "missing.png"), nullptr);
    testing::internal::GetCapturedStderr();
    // The file appears after a failed lookup in the same cache. Had the miss been stored, the next
    // lookup would not see it.
    WritePicture("missing.png", "late");
    const auto late = Find(cache, "missing.png");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Text(), "late");
}

TEST_F(ContentCache, NamesThatLeaveThePicturesFolderReadNothing) {
    // This file does exist, one level above Pictures, so "../secret.png" is refused for where it
    // leads and not for want of a file.
    WriteFile("secret.png", "secret");
    WritePicture("sub/secret.png", "inner");
    const std::string absolute = Root() + "/secret.png";
    const std::string refused[] = {
        "",       "..",           "../secret.png", "sub/../../secret.png", "sub\\..\\..\\secret.png",
        absolute, "C:secret.png",
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        ApplicationContentCache cache(Root());
        testing::internal::CaptureStderr();
        EXPECT_EQ(Find(cache, name), nullptr);
        // The second lookup has another kind and a key, and must be turned away in the same
        // manner, so the expected output is the same line twice.
        EXPECT_EQ(cache.Find<StrictPicture>(name, AnyKey(glm::dvec2(8, 8))), nullptr);
        const std::string line = "NOT FOUND: " + Root() + "/Pictures/" + name + "\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line);
    }

    ApplicationContentCache cache(Root());
    // Two dots at the start of a longer name are part of the name and don't lead upwards, so this
    // file is read.
    WritePicture("..secret.png", "dots");
    const auto inner = Find(cache, "sub/secret.png");
    const auto dots = Find(cache, "..secret.png");
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(inner->Text(), "inner");
    EXPECT_EQ(dots->Text(), "dots");
}

// A component of two dots is refused even where the path would end inside the folder: "a\..\b.png"
// comes to b.png and still fails. The backslash counts as a separator here, and a drive prefix is
// refused as well. Dots within a longer name, as in "a..b/c.png", and letters outside ASCII are
// accepted.
TEST(ContentNames, OnlyNamesInsideTheirFolderAreSafe) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"tile.png", true},       {"products/tile.jpg", true},
        {"..tile.png", true},     {"a..b/c.png", true},
        {"Kőzet.png", true},      {"", false},
        {"/etc/passwd", false},   {"\\share\\x.png", false},
        {"C:\\x.png", false},     {"../secret.png", false},
        {"a/../../b.png", false}, {"a\\..\\b.png", false},
        {"a/..", false},          {"..", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zelkon::IsSafeContentName(c.name), c.safe);
    }
}

TEST_F(ContentCache, ACopySharesWhatWasLoadedBeforeOnly) {
    ApplicationContentCache first(Root());
    WritePicture("a.png", "a");
    WritePicture("b.png", "b1");
    const auto a = Find(first, "a.png", glm::dvec2(10, 10));
    ASSERT_NE(a, nullptr);

    // The copy starts with the entries loaded so far, then the two caches part. b.png is loaded
    // into the copy alone, so the first cache later reads "b2" from disk while the copy keeps its
    // own object.
    ApplicationContentCache copy(first);
    EXPECT_EQ(Find(copy, "a.png", glm::dvec2(10, 10)), a);
    const auto bOfCopy = Find(copy, "b.png");
    ASSERT_NE(bOfCopy, nullptr);

    WritePicture("b.png", "b2");
    const auto bOfFirst = Find(first, "b.png");
    ASSERT_NE(bOfFirst, nullptr);
    EXPECT_NE(bOfFirst, bOfCopy);
    EXPECT_EQ(bOfFirst->Text(), "b2");
    EXPECT_EQ(Find(copy, "b.png"), bOfCopy);
}

TEST_F(ContentCache, ContentKindsDecideWhatTheyGetAndWhereFilesAre) {
    ApplicationContentCache cache(Root());
    WritePicture("tile.png", "bad");
    // The exception from the constructor passes through Find and leaves no entry behind: once the
    // file has other text, the same lookup reads it and succeeds.
    EXPECT_THROW(cache.Find<StrictPicture>("tile.png", AnyKey()), zelkon::ZelkonException);
    WritePicture("tile.png", "good");
    const auto strict = cache.Find<StrictPicture>("tile.png", AnyKey());
    ASSERT_NE(strict, nullptr);
    // The entry under this name and key holds a StrictPicture, which is no Picture.
    EXPECT_EQ(Find(cache, "tile.png"), nullptr);
    // The box makes a different key, so a Picture can be stored beside the StrictPicture of the
    // same name.
    EXPECT_NE(Find(cache, "tile.png", glm::dvec2(4, 4)), nullptr);

    // Note's file lies directly under the root, because the general provider adds no Pictures
    // folder.
    WriteFile("readme.txt", "note");
    const auto note = cache.Find<Note>("readme.txt", AnyKey());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::string(note->data.get(), static_cast<std::size_t>(note->size)), "note");

    // Paths are joined as text: a root that ends with "/" keeps both separators.
    EXPECT_EQ(zelkon::ContentPathProvider<Picture>()("/data/", "x.png"), "/data//Pictures/x.png");
    EXPECT_EQ(zelkon::ContentPathProvider<Note>()("/data", "x.txt"), "/data/x.txt");
}

// Links in the folder are followed only to regular files that lie inside it.
TEST_F(ContentCache, ALinkIsReadOnlyWhenItLeadsToAFileInsideTheFolder) {
    namespace fs = std::filesystem;
    WriteFile("secret.png", "secret");
    WritePicture("real.png", "real");
    WritePicture("sub/inner.png", "inner");
    fs::create_directories(TempDir() / "Pictures2");
    // The name Pictures2 begins with Pictures, so a check that compared paths as plain text
    // prefixes would take beside.png for a file inside the folder.
    WriteFile("Pictures2/next.png", "next door");
    const fs::path pictures = TempDir() / "Pictures";
    fs::create_symlink(TempDir() / "secret.png", pictures / "outside.png");
    // A relative target counts from the folder that holds the link, so this one leads to
    // secret.png in the root.
    fs::create_symlink("../secret.png", pictures / "relative.png");
    fs::create_symlink(TempDir() / "Pictures2" / "next.png", pictures / "beside.png");
    // Here the link stands in the middle of the looked-up path: "up/secret.png" has no dots in it
    // and still leads out of the folder.
    fs::create_symlink(TempDir(), pictures / "up");
    // The target is inside the folder, but it is a directory, so nothing is read.
    fs::create_symlink(pictures / "sub", pictures / "folder.png");
    fs::create_symlink(pictures / "nowhere.png", pictures / "dangling.png");
    fs::create_symlink(pictures / "real.png", pictures / "alias.png");
    fs::create_symlink("sub/inner.png", pictures / "inner.png");
    const struct {
        const char* name;
        const char* text; // nullptr: nothing is read
    } cases[] = {
        {"outside.png", nullptr},   {"relative.png", nullptr}, {"beside.png", nullptr},
        {"up/secret.png", nullptr}, {"folder.png", nullptr},   {"dangling.png", nullptr},
        {"alias.png", "real"},      {"inner.png", "inner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cache for each name keeps an earlier entry from answering.
        ApplicationContentCache cache(Root());
        testing::internal::CaptureStderr();
        const auto found = Find(cache, c.name);
        const std::string errors = testing::internal::GetCapturedStderr();
        if (c.text) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Text(), c.text);
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(errors, "NOT FOUND: " + Root() + "/Pictures/" + c.name + "\n");
        }
    }
}

TEST_F(ContentCache, AFileOverTheLimitIsNotReadAndIsReported) {
    WritePicture("small.png", "1234");
    WritePicture("large.png", "12345");
    // The first value limits the file's size in bytes, and the bound is inclusive: four bytes are
    // read, five are refused.
    ApplicationContentCache cache(Root(), zelkon::ContentLimits{4, 1});
    EXPECT_NE(Find(cache, "small.png"), nullptr);
    // As with absent files, the refusal is repeated and not remembered. Its line has other
    // wording, which tells an oversized file from one that wasn't found.
    for (int attempt = 0; attempt < 2; ++attempt) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Find(cache, "large.png"), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "TOO LARGE: " + Root() + "/Pictures/large.png\n");
    }
}

TEST_F(ContentCache, ACacheWithoutARootReadsNothing) {
    // With no root the joined path begins with "/Pictures", as the message shows, and the lookup
    // must end in null and the usual line.
    ApplicationContentCache cache("");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Find(cache, "tile.png"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "NOT FOUND: /Pictures/tile.png\n");
}

} // namespace
