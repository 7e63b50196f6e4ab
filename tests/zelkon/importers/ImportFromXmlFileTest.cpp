/*
 * Runs whole imports from XML files written for the tests. ImportFromXmlFile takes a context type,
 * a result type and a query for the root; the context type selects the importers in
 * ImportTestModel.hpp that build the records. The results are checked for values and for
 * references between records, which are resolved while reading, so the order of the records
 * decides what a lookup finds. The failing imports are told apart by exception type and, in most
 * tests, by the exact message.
 */
#include "tests/zelkon/importers/ImportTestModel.hpp"

#include "zelkon/ZelkonException.hpp"

#include "host/testing/HostTest.hpp"
#include "tests/support/ExceptionMessage.hpp"
#include <gtest/gtest.h>
#include <utf8.h>

#include <filesystem>
#include <iterator>

namespace {

using namespace importtest;
using TestSupport::MessageOf;
using zelkon::ImportFromXmlFile;
using zelkon::importers::PugiXmlImportException;

// The ids are chosen for the lookups: A belongs to two squares, B to a square and a circle, one
// square has no id and one an empty id. The text begins right at the parenthesis, because an XML
// declaration must be the first thing in a file.
const char* const kDrawing = R"(<?xml version="1.0"?>
<Drawing>
  <Squares>
    <Square id="A" name="first" corners="4" rank="40000" tag="t&#233;" partner="C1"><Side>2.5</Side><Area>12abc</Area></Square>
    <Square id="B" name="second" corners="" rank="-7"><Side><![CDATA[3]]></Side></Square>
    <Square id="A" name="third" corners="4"><Side>  1e999</Side></Square>
    <Square name="keyless" corners="4"><Side>1</Side></Square>
    <Square id="" name="empty key" corners="4"><Side>1</Side></Square>
  </Squares>
  <Circles>
    <Circle id="C1" name="ring" radius="0.5" inside="A"><Centre><X>1</X><Y>-2</Y></Centre></Circle>
    <Circle id="B" name="shared key" radius="1" inside="B"><Centre><Y>4</Y><X>3</X></Centre></Circle>
    <Circle id="C3" name="lost" radius="1" inside=""><Centre><X>0</X><Y>0</Y></Centre></Circle>
  </Circles>
</Drawing>
)";

class ImportFromXmlFileTest : public HostTesting::HostTest {
protected:
    std::string Write(const std::string& content, const std::string& name = "drawing.xml") {
        return WriteFile(name, content).string();
    }
    Drawing Read(const std::string& path) {
        return ImportFromXmlFile<ShapeContext, Drawing>(path, "Drawing");
    }
};

TEST_F(ImportFromXmlFileTest, ReadsSectionsInOrderWithReferencesResolved) {
    const Drawing drawing = Read(Write(kDrawing));
    // Asserted, not expected, because the lines below index the vectors and would read past the
    // end of a shorter one.
    ASSERT_EQ(drawing.squares.size(), 5u);
    ASSERT_EQ(drawing.circles.size(), 3u);

    const Square& first = *drawing.squares[0];
    EXPECT_EQ(first.name, u"first");
    EXPECT_EQ(first.corners, 4);
    EXPECT_EQ(first.side, 2.5);
    EXPECT_EQ(first.rank, 32767);
    EXPECT_EQ(first.area, 12);
    EXPECT_EQ(first.tag, "t\xC3\xA9") << "narrow text stays UTF-8";
    EXPECT_EQ(first.partner, nullptr) << "circles are read after the squares";

    EXPECT_EQ(drawing.squares[1]->corners, 0) << "an empty number reads as 0";
    EXPECT_EQ(drawing.squares[1]->side, 3) << "CDATA is the element's text";
    EXPECT_EQ(drawing.squares[2]->side, std::numeric_limits<double>::infinity());

    const Circle& ring = *drawing.circles[0];
    EXPECT_EQ(ring.radius, 0.5);
    EXPECT_EQ(ring.centre.x, 1);
    EXPECT_EQ(ring.centre.y, -2);
    // A is the id of squares 0 and 2, and both are read before the first circle asks for it.
    EXPECT_EQ(ring.inside, drawing.squares[2]) << "of two records with one key the later is found";
    EXPECT_EQ(drawing.circles[1]->centre.x, 3);
    EXPECT_EQ(drawing.circles[1]->centre.y, 4);
    EXPECT_EQ(drawing.circles[1]->inside, drawing.squares[1]) << "a circle of the same key does not hide it";
    EXPECT_EQ(drawing.circles[2]->inside, nullptr) << "the empty key is never stored";
}

TEST_F(ImportFromXmlFileTest, FileErrorsNameThePathAndTheQuery) {
    const std::string missing = (TempDir() / "none.xml").string();
    EXPECT_EQ(MessageOf<zelkon::FileNotFoundException>([&] { Read(missing); }), "File not found: " + missing);

    // Each of these files has to end as a missing root and not as a parse error, unlike the bare
    // text tested further down, which is reported with an offset.
    const struct {
        const char* name;
        const char* content;
    } rootless[] = {{"empty.xml", ""},
                    {"blank.xml", " \n\t"},
                    {"declaration.xml", "<?xml version=\"1.0\"?>\n"},
                    {"comment.xml", "<?xml version=\"1.0\"?><!-- none -->"},
                    {"other.xml", "<Other/>"}};
    for (const auto& c : rootless) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.content, c.name);
        EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] { Read(path); }),
                  "Xml object Drawing not found in " + path);
    }
}

TEST_F(ImportFromXmlFileTest, TheEncodingIsDetectedFromTheFile) {
    // The drawing in UTF-16 with a byte-order mark, little and big endian.
    std::u16string units;
    const std::string utf8 = kDrawing;
    utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(units));
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little endian" : "big endian");
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : units) {
            const char low = static_cast<char>(unit & 0xFF);
            const char high = static_cast<char>(unit >> 8);
            // The letter D, unit 0044, becomes the bytes 44 00 in little endian and 00 44 in big
            // endian. The braces build a string of two characters, so a zero byte is kept.
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        const Drawing drawing = Read(Write(bytes, "utf16.xml"));
        ASSERT_EQ(drawing.squares.size(), 5u);
        EXPECT_EQ(drawing.squares[0]->tag, "t\xC3\xA9");
        EXPECT_EQ(drawing.circles.back()->name, u"lost");
    }
}

TEST_F(ImportFromXmlFileTest, ATruncatedFileIsAnErrorNamingFileDescriptionAndOffset) {
    const std::string cut = Write("<Drawing><Squares>\n", "cut.xml");
    // Offsets count from 0: the two tags of nine characters fill 0 to 17, so 18 is the line break
    // after them. In the next case 10 is the length of the text, its very end.
    EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] { Read(cut); }),
              "Xml parse error in " + cut + ": Start-end tags mismatch at offset 18");

    const std::string text = Write("plain text", "text.xml");
    EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] { Read(text); }),
              "Xml parse error in " + text + ": No document element found at offset 10");

    // Broken off anywhere, the file never reads as a complete drawing.
    const std::string whole = kDrawing;
    const std::size_t end = whole.rfind('>');
    // The prefixes run from one character up to the whole text without its last angle bracket. The
    // empty file is left out here, as it belongs to the files without a root.
    for (std::size_t length = 1; length <= end; ++length) {
        SCOPED_TRACE(length);
        const std::string path = Write(whole.substr(0, length), "part.xml");
        const std::string message = MessageOf<zelkon::ZelkonException>([&] { Read(path); });
        if (message.rfind("Xml object Drawing not found in ", 0) == 0) {
            // A prefix of 22 characters, for instance, holds just the declaration and its line
            // break. Once the root's name has begun, a cut must count as a parse error.
            EXPECT_EQ(whole.substr(0, length).find("<D"), std::string::npos)
                << "only before the root element";
        } else {
            EXPECT_EQ(message.rfind("Xml parse error in " + path + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(" at offset "), std::string::npos) << message;
        }
    }
}

TEST_F(ImportFromXmlFileTest, AFileThatCannotBeReadIsAnError) {
    // A folder in the file's place opens but fails on reading, whoever runs the test.
    const std::filesystem::path folder = TempDir() / "folder.xml";
    std::filesystem::create_directories(folder);
    // The path exists, so the message differs from that of a missing file.
    const std::string message = MessageOf<zelkon::ZelkonException>([&] { Read(folder.string()); });
    EXPECT_EQ(message, "Xml file cannot be read: " + folder.string());
}

// Each case leaves out one required value. The message holds the query that found nothing and the
// label of the wanted type. Inside Centre that is X or Y with the label point, because the two are
// read as parts of one Point.
TEST_F(ImportFromXmlFileTest, RequiredValuesAndRecordTypesReportTheirQuery) {
    const struct {
        const char* square;
        const char* circle;
        const char* message;
    } cases[] = {
        {R"(<Square id="A" corners="4"><Side>1</Side></Square>)", "",
         "Xml ImportError: No  result for query: @name(looking for UTF-16 string)"},
        {R"(<Square id="A" name="a"><Side>1</Side></Square>)", "",
         "Xml ImportError: No  result for query: @corners(looking for int)"},
        {R"(<Square id="A" name="a" corners="4"/>)", "",
         "Xml ImportError: No  result for query: Side(looking for double)"},
        {"", R"(<Circle name="c" radius="1"><Centre><X>1</X></Centre></Circle>)",
         "Xml ImportError: No  result for query: Y(looking for point)"},
        {"", R"(<Circle name="c" radius="1"><Centre><Y>1</Y></Centre></Circle>)",
         "Xml ImportError: No  result for query: X(looking for point)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string path = Write(std::string("<Drawing><Squares>") + c.square + "</Squares><Circles>" +
                                       c.circle + "</Circles></Drawing>");
        EXPECT_EQ(MessageOf<PugiXmlImportException>([&] { Read(path); }), c.message);
    }
}

TEST_F(ImportFromXmlFileTest, MalformedUtf8InATextEndsTheImport) {
    // The name is held in UTF-16, so the byte FF has to go through a conversion, and the library's
    // exception reaches the caller under its own type.
    const std::string path =
        Write("<Drawing><Squares><Square name=\"a\xFF\" corners=\"4\"><Side>1</Side></Square>"
              "</Squares></Drawing>");
    EXPECT_THROW(Read(path), utf8::invalid_utf8);
}

// With int keys the largest int stands for no key. That covers Idx 2147483647 and also
// 99999999999, which is clamped to the same value when read, so a reference by either number finds
// nothing.
TEST_F(ImportFromXmlFileTest, IntegerKeysLeaveTheLargestIntUnstored) {
    const std::string path = Write(R"(<Squares>
        <Square Idx="3" Name="three"/>
        <Square Idx="2147483647" Name="missing key" after="3"/>
        <Square Idx="9" Name="nine" after="2147483647"/>
        <Square Idx="99999999999" Name="clamped" after="9"/>
        <Square Idx="5" Name="ten" after="99999999999"/>
    </Squares>)");
    const auto result = ImportFromXmlFile<NumberedContext, NumberedSquares>(path, "/Squares");
    ASSERT_EQ(result.squares.size(), 5u);
    EXPECT_EQ(result.squares[1]->name, u"missing key");
    EXPECT_EQ(result.followed[1], result.squares[0]);
    EXPECT_EQ(result.followed[2], nullptr) << "the missing key is never stored";
    EXPECT_EQ(result.followed[3], result.squares[2]);
    EXPECT_EQ(result.followed[4], nullptr) << "a key read as the largest int is the missing key";
}

} // namespace
