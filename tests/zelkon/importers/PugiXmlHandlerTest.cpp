/*
 * Checks a store that keeps attribute lists as records inside named sections of one XML file. A
 * closed store loads the file for each operation and saves at once if something changed; between
 * Open and Close the operations share one document in memory, and Close writes it. Most tests
 * write a file, run operations and compare the file byte for byte, because leaving it untouched
 * matters as much as writing it correctly. The later tests cover damaged, unreadable and
 * unwritable files, where the store must throw, keep the old content and leave no temporary file
 * behind.
 */
#include "zelkon/importers/PugiXmlHandler.hpp"

#include "zelkon/ZelkonException.hpp"

#include "host/testing/HostTest.hpp"
#include "tests/support/ExceptionMessage.hpp"
#include "tests/support/FileContent.hpp"
#include "tests/support/FileSizeLimit.hpp"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using TestSupport::MessageOf;
using zelkon::PugiXmlHandler;
namespace fs = std::filesystem;

// Each saved file begins with this line, whatever declaration the loaded file had; an encoding
// given there is not carried over.
const char* const kDeclaration = "<?xml version=\"1.0\"?>\n";

class PugiXmlHandlerTest : public HostTesting::HostTest {
protected:
    // Only builds the path; the file need not exist, which the tests of missing files rely on.
    std::string PathOf(const std::string& name = "addon_data.xml") const {
        return (TempDir() / name).string();
    }
    std::string Write(const std::string& content, const std::string& name = "addon_data.xml") const {
        return WriteFile(name, content).string();
    }
    // What is in the folder besides the store's own file: leftovers of a save.
    std::vector<std::string> Others(const std::string& keep) const {
        std::vector<std::string> names;
        // Looks at the folder itself without descending, and in no particular order, so the result
        // suits a test for emptiness rather than a comparison with a fixed list.
        for (const auto& entry : fs::directory_iterator(TempDir()))
            if (entry.path().filename() != keep)
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(PugiXmlHandlerTest, AMissingFileIsCreatedByTheFirstChangeOnly) {
    const std::string path = PathOf();
    PugiXmlHandler store(path, "AddonData", "1.11");
    EXPECT_FALSE(fs::exists(path)) << "construction does not touch the file";
    store.Open();
    store.Close();
    PugiXmlHandler::AttributeList record;
    EXPECT_FALSE(store.GetNode("Product", 0, "OwnProducts", record));
    EXPECT_TRUE(store.GetNodes("Product", "OwnProducts").empty());
    // A value is set beforehand so that the check fails if GetVersion leaves its argument
    // untouched when there is no version.
    std::string version = "stale";
    store.GetVersion(version);
    EXPECT_EQ(version, "");
    // The empty pair would match every Product, yet with no section there is nothing to remove, so
    // this does not count as a change. Nor does erasing a store that has no content.
    store.RemoveNode("Product", {"", ""}, "OwnProducts");
    store.EraseContent();
    EXPECT_FALSE(fs::exists(path)) << "reads and changes that change nothing create no file";

    store.Open();
    store.AddNode("Product", {{"id", "A"}}, "OwnProducts");
    store.Close();
    EXPECT_EQ(TestSupport::FileContent(path), std::string(kDeclaration) + "<AddonData version=\"1.11\">\n"
                                                                          "\t<OwnProducts>\n"
                                                                          "\t\t<Product id=\"A\" />\n"
                                                                          "\t</OwnProducts>\n"
                                                                          "</AddonData>\n");
}

// Mended: every close wrote the file back, so a read lost comments, the document type and the
// file's own form, added empty sections, and failed where the folder could not be written.
TEST_F(PugiXmlHandlerTest, AReadLeavesTheFileAsItIs) {
    // Each of these would look different after a save, so any write shows up. The first two have
    // no root element and still count as readable, empty stores; plain text without an element is
    // refused in AFileThatDoesNotParseIsReportedAndNeverWritten.
    const char* const contents[] = {
        "",
        "<?xml version=\"1.0\"?>\n<!-- none -->\n",
        "<AddonData/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE AddonData>\n<!-- own data -->\n"
        "<AddonData version=\"0.9\" x=\"y\">\n    <OwnProducts>\n        <!-- note -->\n"
        "        <Product id=\"A\"/>\n    </OwnProducts>\n</AddonData>\n",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        const std::string path = Write(content);
        PugiXmlHandler store(path, "AddonData", "1.11");
        // GetNode must empty the list even when it finds nothing, or a caller would take old
        // attributes for those of a record.
        PugiXmlHandler::AttributeList attributes = {{"stale", "value"}};
        EXPECT_FALSE(store.GetNode("MainDialog", 0, "GUIstate", attributes));
        EXPECT_TRUE(attributes.empty());
        store.Open();
        store.GetNodes("Product", "OwnProducts");
        // A removal without a match must leave IsChanged false, since that decides whether Close
        // writes.
        store.RemoveNode("Product", {"id", "none"}, "OwnProducts");
        std::string version;
        store.GetVersion(version);
        EXPECT_FALSE(store.IsChanged());
        store.Close();
        EXPECT_EQ(TestSupport::FileContent(path), content);
    }

    // A link stays a link, and a read needs no room on the disk nor a folder it may write to.
    const std::string target =
        Write("<AddonData><OwnProducts><Product id=\"A\"/></OwnProducts></AddonData>", "real.xml");
    const std::string link = PathOf("link.xml");
    // The target is relative, so it is resolved from the folder of the link.
    fs::create_symlink("real.xml", link);
    // A path below a plain file cannot exist. Reading treats it like a missing file and gives an
    // empty store, whereas saving to it fails, as AFailedSaveIsReportedAndLeavesTheOldFileWhole
    // shows.
    const std::string underFile = Write("a file", "plain") + "/addon_data.xml";
    // With a limit of 0 bytes no file can grow, so a Close that tried to write any content would
    // fail and throw.
    ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(0, [&] {
        for (const std::string& path : {link, underFile}) {
            SCOPED_TRACE(path);
            PugiXmlHandler store(path, "AddonData", "1.11");
            store.Open();
            EXPECT_EQ(store.GetNodes("Product", "OwnProducts").size(), path == link ? 1u : 0u);
            EXPECT_NO_THROW(store.Close());
        }
    }));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(TestSupport::FileContent(target),
              "<AddonData><OwnProducts><Product id=\"A\"/></OwnProducts></AddonData>");
}

// The store's version goes only into a root that it creates itself. An existing root keeps its
// attributes as they are: "<AddonData/>" gets no version and "0.9" stays "0.9". An existing
// section is reused, not added a second time.
TEST_F(PugiXmlHandlerTest, AChangeCreatesAMissingRootAndSection) {
    const struct {
        const char* content;
        const char* expected;
    } cases[] = {
        {"", "<AddonData version=\"1.11\">\n\t<GUIstate>\n\t\t<MainDialog />\n\t</GUIstate>\n</AddonData>\n"},
        {"<AddonData/>", "<AddonData>\n\t<GUIstate>\n\t\t<MainDialog />\n\t</GUIstate>\n</AddonData>\n"},
        {"<AddonData version=\"0.9\" x=\"y\"><GUIstate/></AddonData>",
         "<AddonData version=\"0.9\" x=\"y\">\n\t<GUIstate>\n\t\t<MainDialog "
         "/>\n\t</GUIstate>\n</AddonData>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string path = Write(c.content);
        PugiXmlHandler store(path, "AddonData", "1.11");
        // The store is closed, so this single call loads, changes and saves the file.
        store.AddNode("MainDialog", {}, "GUIstate");
        EXPECT_EQ(TestSupport::FileContent(path), kDeclaration + std::string(c.expected));
    }
}

TEST_F(PugiXmlHandlerTest, GetNodeCountsRecordsOfItsNameOnly) {
    const std::string path = Write(R"(<AddonData><OwnProducts>
        <Product id="A" name="a" hidden="0"/><Other id="x"/><Note/><Product id="B" name="b"/>
        </OwnProducts><Elsewhere><Product id="C"/></Elsewhere></AddonData>)");
    PugiXmlHandler store(path, "AddonData", "1.11");
    store.Open();
    // The index counts only siblings with the record's name: Other and Note are passed over, so
    // index 1 is B. The Product in Elsewhere is not counted, so 2 is past the end. A negative
    // index is simply not found.
    const struct {
        short index;
        bool found;
        PugiXmlHandler::AttributeList attributes;
    } cases[] = {{0, true, {{"id", "A"}, {"name", "a"}, {"hidden", "0"}}},
                 {1, true, {{"id", "B"}, {"name", "b"}}},
                 {2, false, {}},
                 {-1, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        PugiXmlHandler::AttributeList attributes;
        EXPECT_EQ(store.GetNode("Product", c.index, "OwnProducts", attributes), c.found);
        EXPECT_EQ(attributes, c.attributes);
    }
    EXPECT_EQ(store.GetNodes("Product", "OwnProducts"),
              (std::vector<PugiXmlHandler::AttributeList>{cases[0].attributes, cases[1].attributes}));
    EXPECT_TRUE(store.GetNodes("Product", "Missing").empty());
    PugiXmlHandler::AttributeList root;
    // Giving the root's name as the section makes the root's own children the records. There is
    // one OwnProducts, at index 0, so index 1 finds nothing.
    EXPECT_FALSE(store.GetNode("OwnProducts", 1, "AddonData", root)) << "the root's own name is the root";
    EXPECT_TRUE(store.GetNode("Elsewhere", 0, "AddonData", root));
}

TEST_F(PugiXmlHandlerTest, RemoveNodeRemovesEveryMatch) {
    // Three matches stand next to each other so that a loop which loses its place after removing a
    // node would leave one behind. In section S, n is the last attribute of each T and identifies
    // it in the check below.
    const char* const content = R"(<R><S>
        <T id="X" n="1"/><T id="X" n="2"/><T id="X" n="3"/><T n="4"/><U id="X"/><T id="Y" n="5"/><T id="X" n="6"/>
        </S><S2><T id="X"/></S2></R>)";
    // An empty attribute name matches every record, whatever the value, so {"", "X"} also removes
    // n="4" and n="5". A missing attribute reads as empty, so {"id", ""} removes only n="4", the
    // one T without an id. Values are compared with regard to case, so "x" removes nothing.
    const struct {
        PugiXmlHandler::Attribute match;
        std::vector<std::string> left;
    } cases[] = {{{"id", "X"}, {"4", "5"}},
                 {{"", ""}, {}},
                 {{"", "X"}, {}},
                 {{"id", ""}, {"1", "2", "3", "5", "6"}},
                 {{"id", "x"}, {"1", "2", "3", "4", "5", "6"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match.first + "=" + c.match.second);
        // The file is written afresh for each case, as the previous one saved its removals at
        // Close.
        PugiXmlHandler store(Write(content), "R", "1");
        store.Open();
        store.RemoveNode("T", c.match, "S");
        std::vector<std::string> left;
        PugiXmlHandler::AttributeList record;
        // Reads by rising index until the first miss, which works because indices have no gaps
        // after a removal.
        for (short i = 0; store.GetNode("T", i, "S", record); ++i)
            left.push_back(record.back().second);
        EXPECT_EQ(left, c.left);
        EXPECT_TRUE(store.GetNode("U", 0, "S", record)) << "other names stay";
        EXPECT_TRUE(store.GetNode("T", 0, "S2", record)) << "other sections stay";
        store.Close();
    }
}

TEST_F(PugiXmlHandlerTest, AddNodeKeepsNamesAndValuesAsGiven) {
    const std::string path = PathOf();
    PugiXmlHandler store(path, "R", "2");
    // The list is ordered and may hold a name twice: both b entries must come back, in their
    // places. The last value holds characters that XML must escape, and since the store is closed
    // it goes out to the file and back before it is compared.
    store.AddNode("T", {{"b", "1"}, {"a", ""}, {"b", "<&\">"}}, "S");
    store.AddNode("T", {}, "R");
    PugiXmlHandler::AttributeList record;
    ASSERT_TRUE(store.GetNode("T", 0, "S", record));
    EXPECT_EQ(record, (PugiXmlHandler::AttributeList{{"b", "1"}, {"a", ""}, {"b", "<&\">"}}));
    // This record lies directly under the root, and the T inside S is not counted with it, so it
    // has index 0.
    ASSERT_TRUE(store.GetNode("T", 0, "R", record));
    EXPECT_TRUE(record.empty());
}

TEST_F(PugiXmlHandlerTest, GetVersionReadsTheRootsAttribute) {
    const struct {
        const char* content;
        const char* version;
    } cases[] = {
        {"<R  version='1.10'/>", "1.10"}, {"<R  other='1'/>", ""}, {"<Q version='3'/>", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string path = Write(c.content);
        PugiXmlHandler store(path, "R", "1.11");
        std::string version = "stale";
        store.GetVersion(version);
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(TestSupport::FileContent(path), c.content);
    }
}

TEST_F(PugiXmlHandlerTest, AChangeWritesWhatTheParserKeptIndentedWithTabs) {
    // The comments and the encoding are not kept by the parser and are gone after a save. Elements
    // the store knows nothing about, such as Unknown, are kept with their text.
    const std::string path = Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- own data -->\n"
                                   "<R version=\"1\">\n    <S>\n        <!-- note -->\n        <T a=\"1\"/>\n"
                                   "    </S>\n    <Unknown><Child>text</Child></Unknown>\n</R>\n");
    PugiXmlHandler store(path, "R", "1");
    store.AddNode("T", {{"a", "2"}}, "S");
    EXPECT_EQ(TestSupport::FileContent(path),
              std::string(kDeclaration) +
                  "<R version=\"1\">\n\t<S>\n\t\t<T a=\"1\" />\n\t\t<T a=\"2\" />\n\t</S>\n"
                  "\t<Unknown>\n\t\t<Child>text</Child>\n\t</Unknown>\n</R>\n");
}

TEST_F(PugiXmlHandlerTest, EraseContent) {
    const std::string path = Write("<R version=\"0\"><Old><T/></Old></R>");
    PugiXmlHandler store(path, "R", "1.11");
    store.Open();
    store.EraseContent();
    // The erased document has no root, so this creates one, and it takes the store's version
    // "1.11" in place of the old "0".
    store.AddNode("T", {{"id", "new"}}, "S");
    store.Close();
    EXPECT_EQ(TestSupport::FileContent(path),
              std::string(kDeclaration) +
                  "<R version=\"1.11\">\n\t<S>\n\t\t<T id=\"new\" />\n\t</S>\n</R>\n");

    // Here the file exists and has content, so erasing is a change, and the closed store saves it
    // immediately; no root is written until a record is added.
    store.EraseContent();
    EXPECT_EQ(TestSupport::FileContent(path), kDeclaration)
        << "a closed store writes the empty document at once";
}

TEST_F(PugiXmlHandlerTest, AnOpenStoreWritesOnceAtClose) {
    const std::string path = PathOf();
    PugiXmlHandler closed(path, "R", "1");
    closed.AddNode("T", {{"n", "1"}}, "S");
    const std::string afterFirst = TestSupport::FileContent(path);
    EXPECT_NE(afterFirst.find("n=\"1\""), std::string::npos) << "a closed store writes every operation";
    closed.AddNode("T", {{"n", "2"}}, "S");
    EXPECT_NE(TestSupport::FileContent(path).find("n=\"2\""), std::string::npos);

    PugiXmlHandler open(path, "R", "1");
    open.Open();
    open.AddNode("T", {{"n", "3"}}, "S");
    open.AddNode("T", {{"n", "4"}}, "S");
    EXPECT_EQ(TestSupport::FileContent(path).find("n=\"3\""), std::string::npos)
        << "nothing written before Close";
    open.Open(); // already open: does not re-read
    PugiXmlHandler::AttributeList record;
    // Index 3 is the fourth record: two read from the file and two added in memory. Had the second
    // Open loaded the file again, only the first two would be there.
    EXPECT_TRUE(open.GetNode("T", 3, "S", record));
    open.Close();
    open.Close(); // already closed: nothing
    const std::string both = TestSupport::FileContent(path);
    EXPECT_NE(both.find("n=\"3\""), std::string::npos);
    EXPECT_NE(both.find("n=\"4\""), std::string::npos);

    {
        // The destructor does not save, so a caller that wants its changes kept must call Close.
        PugiXmlHandler dropped(path, "R", "1");
        dropped.Open();
        dropped.AddNode("T", {{"n", "5"}}, "S");
    }
    EXPECT_EQ(TestSupport::FileContent(path), both) << "a store destroyed while open loses its changes";
}

// Mended: the parse outcome was ignored and the next close wrote back what little was parsed,
// losing the user's own products and templates.
TEST_F(PugiXmlHandlerTest, AFileThatDoesNotParseIsReportedAndNeverWritten) {
    // Four kinds of damage: a file cut off inside an attribute, an end tag that does not match,
    // text without any markup, and a byte order mark and comment followed by stray text.
    const char* damaged[] = {"<AddonData version=\"1.11\"><OwnProducts><Product id=\"A\" name=\"a",
                             "<AddonData><OwnProducts></AddonData>", "not xml at all",
                             "\xEF\xBB\xBF<!-- c -->text"};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        const std::string path = Write(content);
        PugiXmlHandler store(path, "AddonData", "1.11");
        const std::string message = MessageOf<zelkon::ZelkonException>([&] { store.Open(); });
        // rfind with position 0 tests for a prefix, which leaves the parser's own description
        // after the colon free.
        EXPECT_EQ(message.rfind("Xml parse error in " + path + ": ", 0), 0u) << message;
        EXPECT_FALSE(store.IsOpen());
        // The failed Open left the store closed, so this Close has nothing to write and the
        // damaged file stays as it is.
        store.Close();

        PugiXmlHandler::AttributeList record;
        EXPECT_THROW(store.GetNode("Product", 0, "OwnProducts", record), zelkon::ZelkonException);
        EXPECT_THROW(store.AddNode("Product", {{"id", "B"}}, "OwnProducts"), zelkon::ZelkonException);
        // Erasing needs none of the old content, but it loads the file first like the other
        // operations and so refuses a file it cannot parse.
        EXPECT_THROW(store.EraseContent(), zelkon::ZelkonException);
        EXPECT_EQ(TestSupport::FileContent(path), content);
        EXPECT_TRUE(Others("addon_data.xml").empty());
    }
}

TEST_F(PugiXmlHandlerTest, AFileThatBecomesUnreadableIsReportedAndLeftAlone) {
    const std::string path = Write("<R><S><T id=\"1\"/></S></R>");
    PugiXmlHandler store(path, "R", "1");
    PugiXmlHandler::AttributeList record;
    // The store reads the file successfully once, so the failures below also show that a closed
    // store goes back to the file and does not answer from an earlier load.
    ASSERT_TRUE(store.GetNode("T", 0, "S", record));

    // Ways a file stops being readable that hold also for root: a folder in its place, a link
    // that loops, and (for other users) no read permission.
    const struct {
        // Each case puts something in place of the file that exists but cannot be read. It must
        // not be mistaken for a missing file, or AddNode would start an empty store and write over
        // it.
        const char* name;
        void (*make)(const std::string&);
    } cases[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
        {"link loop", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }},
        {"no permission",
         [](const std::string& p) {
             std::ofstream(p) << "<R/>";
             fs::permissions(p, fs::perms::none);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left; a link is removed itself and not followed.
        fs::remove_all(path);
        c.make(path);
        // Root can read a file whatever its permission bits say, so this case would not fail for
        // that user.
        if (std::string(c.name) == "no permission" && ::geteuid() == 0)
            continue;
        // symlink_status looks at the link itself; following the looping link could not give its
        // type.
        const fs::file_status before = fs::symlink_status(path);
        EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] { store.GetNode("T", 0, "S", record); }),
                  "Xml file cannot be read: " + path);
        EXPECT_THROW(store.AddNode("T", {}, "S"), zelkon::ZelkonException);
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        EXPECT_TRUE(Others("addon_data.xml").empty());
    }
}

// Mended: a failed save was passed over, and the old file could be left half-written.
TEST_F(PugiXmlHandlerTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    const std::string old = "<R version=\"1\"><S><T id=\"kept\"/></S></R>";
    const std::string path = Write(old);
    PugiXmlHandler store(path, "R", "1");
    store.Open();
    // The padding alone is 4096 bytes, well over the limit of 1024 set below, so the save breaks
    // off while writing and not before it starts.
    store.AddNode("T", {{"padding", std::string(4096, 'x')}}, "S");

    std::string message;
    ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(
        1024, [&] { message = MessageOf<zelkon::ZelkonException>([&] { store.Close(); }); }));

    // The prefix ends with an opening bracket: the message goes on with a reason, whose wording is
    // not fixed here.
    EXPECT_EQ(message.rfind("Xml file could not be saved: " + path + " (", 0), 0u) << message;
    EXPECT_EQ(TestSupport::FileContent(path), old);
    EXPECT_TRUE(Others("addon_data.xml").empty()) << "the temporary file is removed";
    // A failed save still closes the store and gives up the pending changes. The reads that follow
    // load the old file, so they find the record "kept" at index 0 and no padded one at index 1.
    EXPECT_FALSE(store.IsOpen());
    PugiXmlHandler::AttributeList record;
    EXPECT_TRUE(store.GetNode("T", 0, "S", record));
    EXPECT_EQ(record, (PugiXmlHandler::AttributeList{{"id", "kept"}}));
    EXPECT_FALSE(store.GetNode("T", 1, "S", record));

    const std::string underFile = Write("a file", "plain") + "/addon_data.xml";
    PugiXmlHandler nowhere(underFile, "R", "1");
    EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] {
                  nowhere.AddNode("T", {}, "S");
              }).rfind("Xml file could not be saved: " + underFile, 0),
              0u);
}

TEST_F(PugiXmlHandlerTest, SavingKeepsTheFilesPermissionsAndLinks) {
    const std::string target = Write("<R/>", "real.xml");
    // Permissions are set explicitly so that a replacement file created with default ones would be
    // noticed.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = PathOf("link.xml");
    fs::create_symlink("real.xml", link);

    PugiXmlHandler store(link, "R", "1");
    // Saving through the link must reach the file behind it; putting a new file at the link's own
    // path would turn the link into a plain file and leave real.xml out of date.
    store.AddNode("T", {{"id", "1"}}, "S");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(TestSupport::FileContent(target).find("id=\"1\""), std::string::npos);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
