/*
 * Checks the XML importers in three layers: XPath selection, conversion of a selected node into a
 * scalar or record, and the context that registers imported objects by class and key. The tests
 * parse a small literal document, select from it with detail::SelectNode or child(), and pass the
 * result to a ValueImporter or to ImportObject. Failures are compared by their full message text,
 * so the wording of the exceptions is part of what is fixed here. The context tests look objects
 * up again through Lookup and StoredCount, where the order of registration decides which object a
 * shared entry holds.
 */
#include "tests/zelkon/importers/ImportTestModel.hpp"

#include "tests/support/ExceptionMessage.hpp"

#include <gtest/gtest.h>

namespace {

using namespace importtest;
using TestSupport::MessageOf;
using zelkon::importers::PugiXmlImportException;
using zelkon::importers::ValueImporter;
namespace detail = zelkon::importers::detail;

// A parse error is recorded but does not stop the test, which then runs on whatever was parsed.
// Nodes are handles into the document, so callers must keep the returned document in a variable
// for as long as they use its nodes.
pugi::xml_document Parse(const char* xml, unsigned options = pugi::parse_default) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml, options));
    return document;
}

TEST(SelectNode, GivesTheFirstResultInDocumentOrderAsXPathDoes) {
    // The processing instruction named a stands before the first element a, so a lookup that
    // compares names without checking the node type would pick the wrong node. It is only in the
    // tree because parse_pi is added; parse_default drops it.
    const pugi::xml_document document = Parse(R"(<r x="1">
        <?a not an element?>
        <a x="2"><b>one</b><b y="3">two</b></a>
        <a><b y="4"><c>deep</c></b></a>
        <a-b.c_d x="5"/><Kitöltés z="6">ö</Kitöltés>
        <n><a>nested</a></n>text
    </r>)",
                                              pugi::parse_default | pugi::parse_pi);
    const pugi::xml_node r = document.child("r");
    // Several paths need more than the first match at each step. For "a/b/@y" the first b has no
    // y, so the answer is y="3" on its sibling; for "a/b/c" the whole first a fails and the answer
    // lies in the second. "b" finds nothing, since it is no direct child of r.
    const char* queries[] = {"a",     "a/b",    "a/@x",       "@x",          "a/b/@y",    "a/b/c",
                             "b",     "n/a",    "a-b.c_d/@x", "Kitöltés/@z", "Kitöltés",  "missing",
                             "@none", "a/none", "a/@none",    "a[@x='2']",   "a[2]/b/@y", "text()",
                             "*",     ".",      "a/b/text()", "a/*[2]",      "//c",       "a | n"};
    for (const char* query : queries) {
        SCOPED_TRACE(query);
        // Equality of xpath_node compares the node and attribute handles, so an equal-looking node
        // elsewhere in the tree would not pass.
        EXPECT_EQ(detail::SelectNode(r, query), r.select_node(query));
    }
    EXPECT_EQ(detail::SelectNode(pugi::xml_node(), "a"), pugi::xpath_node());
}

TEST(SelectNode, SafeFormNamesTheQueryAndType) {
    const pugi::xml_document document = Parse("<r><a/></r>");
    EXPECT_EQ(detail::SelectNodeSafe<double>(document.child("r"), "a").node(),
              document.child("r").child("a"));
    // The query and the type name both appear in the message. The comparison is exact, including
    // the two spaces after "No" and the missing space before the bracket.
    EXPECT_EQ(MessageOf<PugiXmlImportException>(
                  [&] { detail::SelectNodeSafe<double>(document.child("r"), "b/@c"); }),
              "Xml ImportError: No  result for query: b/@c(looking for double)");
    EXPECT_EQ(MessageOf<PugiXmlImportException>(
                  [&] { detail::SelectNodeSafe<short>(document.child("r"), std::string("a[2]")); }),
              "Xml ImportError: No  result for query: a[2](looking for short)");
}

TEST(ValueImporters, ScalarsFromAttributesAndNodeTexts) {
    const pugi::xml_document document = Parse(R"(<r n="-12.5e1x" s="hős">
        <t>42</t><c><![CDATA[7]]></c><mixed><i/>  9<j/>8</mixed><none><i/></none><u>&#x151;</u>
    </r>)");
    const pugi::xml_node r = document.child("r");
    const ShapeContext context;
    // The first argument only carries the type T; its value is not used. The node is selected anew
    // for each call, so an absent query reaches the importer as an empty xpath_node.
    auto read = [&](auto type, const char* query) {
        using T = decltype(type);
        return ValueImporter<ShapeContext, T, pugi::xpath_node, ShapeCategory>()(
            context, detail::SelectNode(r, query));
    };
    // The same attribute text gives different numbers by type: for double, "-12.5e1" is read up to
    // the x and gives -125, while int stops at the point and gives -12.
    EXPECT_EQ(read(double(), "@n"), -125);
    EXPECT_EQ(read(int(), "@n"), -12);
    EXPECT_EQ(read(std::u16string(), "@s"), u"hős");
    EXPECT_EQ(read(std::string(), "@s"), "h\xC5\x91s");
    EXPECT_EQ(read(long(), "t"), 42);
    EXPECT_EQ(read(short(), "c"), 7) << "CDATA";
    // The text is "  9" after the element i: the leading element is passed over, the blanks are
    // skipped, and the later "8" is not joined on.
    EXPECT_EQ(read(int(), "mixed"), 9) << "the first text child";
    EXPECT_EQ(read(std::u16string(), "mixed/text()[2]"), u"8") << "a text node's own value";
    // An element without text is a valid empty value, "" or 0. Only a node that was not found at
    // all is an error, as the "missing" case below shows.
    EXPECT_EQ(read(std::u16string(), "none"), u"");
    EXPECT_EQ(read(double(), "none"), 0);
    EXPECT_EQ(read(std::u16string(), "u"), u"ő");

    EXPECT_EQ(MessageOf<PugiXmlImportException>([&] { read(int(), "missing"); }),
              "Xml ImportError: Empty node! Maybe empty query result?");
    // The importer can also be given an attribute or a text directly, without an xpath_node around
    // it. The extra parentheses keep the commas of the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ValueImporter<ShapeContext, std::u16string, pugi::xml_attribute, ShapeCategory>()(
                  context, r.attribute("s"))),
              u"hős");
    EXPECT_EQ((ValueImporter<ShapeContext, std::u16string, pugi::xml_text, ShapeCategory>()(
                  context, r.child("u").text())),
              u"ő");
}

TEST(ValueImporters, RecordTypesComeFromElementsOnly) {
    const pugi::xml_document document = Parse(R"(<r at="1"><p><X>1.5</X><Y>-2</Y></p></r>)");
    const pugi::xml_node r = document.child("r");
    const ShapeContext context;
    const ValueImporter<ShapeContext, Point, pugi::xpath_node, ShapeCategory> readPoint;
    const Point p = readPoint(context, detail::SelectNode(r, "p"));
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2);
    EXPECT_EQ(MessageOf<PugiXmlImportException>([&] { readPoint(context, detail::SelectNode(r, "@at")); }),
              "Xml ImportError: point is not importable from xml_attribute!");
    // The check above catches this failure as the general import exception; here it must be the
    // exception specific to Point.
    EXPECT_THROW(readPoint(context, detail::SelectNode(r, "@at")),
                 zelkon::importers::NotImportableFromXmlAttributeException<Point>);
    EXPECT_EQ(MessageOf<PugiXmlImportException>([&] { readPoint(context, pugi::xpath_node()); }),
              "Xml ImportError: Empty node! Maybe empty query result?");
}

TEST(ImportContext, RegistersEveryClassOfTheChainAndLooksUpByClass) {
    const pugi::xml_document document = Parse(R"(<r>
        <Square id="K" name="square" corners="4"><Side>1</Side></Square>
        <Circle id="K" name="circle" radius="1"><Centre><X>0</X><Y>0</Y></Centre></Circle>
    </r>)");
    // Both objects carry the key "K" on purpose, so the lookups show that entries are kept apart
    // by class and not by key alone.
    ShapeContext context;
    const auto square = context.ImportObject<Square>(document.child("r").child("Square"));
    EXPECT_EQ(context.Lookup<Square>(u"K"), square);
    EXPECT_EQ(context.Lookup<Polygon>(u"K"), square) << "found under its base class";
    EXPECT_EQ(context.Lookup<Shape>(u"K"), square);
    EXPECT_EQ(context.Lookup<Circle>(u"K"), nullptr) << "nothing of that key was registered as a circle";

    const auto circle = context.ImportObject<Circle>(document.child("r").child("Circle"));
    EXPECT_EQ(context.Lookup<Circle>(u"K"), circle);
    EXPECT_EQ(context.Lookup<Polygon>(u"K"), square) << "the circle does not disturb the square's own lookup";
    EXPECT_EQ(context.Lookup<Shape>(u"K"), circle) << "the shared base entry holds the one registered last";
    // Keys are compared with regard to case.
    EXPECT_EQ(context.Lookup<Square>(u"k"), nullptr);
    EXPECT_EQ(context.StoredCount(), 4u) << "square: Shape, Polygon, Square; circle: Circle (Shape replaced)";
}

// A file kind that keeps only the class its references look up.
class SquaresOnlyContext
    : public zelkon::ImportContext<SquaresOnlyContext, Shape, std::u16string, ShapeCategory> {};

} // namespace

// A specialisation must be declared in a namespace that encloses the template, hence the break in
// the unnamed namespace. It must also come before the first use that would instantiate StoresUnder
// for this context. It is true for Square alone, so storing under any other class is dropped.
template <typename Class>
struct zelkon::importers::StoresUnder<SquaresOnlyContext, Class> : std::is_same<Class, Square> {};

namespace {

TEST(ImportContext, AFileKindMayKeepOnlyTheClassesItLooksUp) {
    SquaresOnlyContext context;
    auto square = std::make_shared<Square>();
    const std::u16string key = u"K";
    // The traits argument, not the type of the pointer, names the class to register under. These
    // three calls imitate the chain of a square by hand, and only the last leaves an entry.
    context.StoreIfNotNull<SquaresOnlyContext::ObjectImporterTraits<Shape, pugi::xml_node>>(square, key);
    context.StoreIfNotNull<SquaresOnlyContext::ObjectImporterTraits<Polygon, pugi::xml_node>>(square, key);
    context.StoreIfNotNull<SquaresOnlyContext::ObjectImporterTraits<Square, pugi::xml_node>>(square, key);
    EXPECT_EQ(context.Lookup<Square>(key), square);
    EXPECT_EQ(context.Lookup<Polygon>(key), nullptr);
    EXPECT_EQ(context.Lookup<Shape>(key), nullptr);
    EXPECT_EQ(context.StoredCount(), 1u);
}

TEST(ImportContext, StoresNothingForAnEmptyPointerOrTheMissingKey) {
    ShapeContext context;
    using Traits = ShapeContext::ObjectImporterTraits<Square, pugi::xml_node>;
    context.StoreIfNotNull<Traits>(std::shared_ptr<Square>(), std::u16string(u"A"));
    // A real object with the missing key is refused just as the null pointer with a real key is,
    // so objects without a key cannot replace one another under a common entry.
    context.StoreIfNotNull<Traits>(std::make_shared<Square>(), ShapeContext::MissingKey());
    EXPECT_TRUE(context.StoredCount() == 0);

    const auto first = std::make_shared<Square>();
    const auto second = std::make_shared<Square>();
    context.StoreIfNotNull<Traits>(first, u"A");
    // A second object under the same class and key replaces the first without an error.
    context.StoreIfNotNull<Traits>(second, u"A");
    EXPECT_EQ(context.Lookup<Square>(u"A"), second);
    EXPECT_EQ(context.Lookup<Polygon>(u"A"), nullptr) << "registered under Square only";
    EXPECT_EQ(first.use_count(), 1) << "the replaced object is only released by the store";

    EXPECT_EQ(NumberedContext::MissingKey(), 2147483647);
    EXPECT_EQ(ShapeContext::MissingKey(), u"");
}

} // namespace
