#include "zelkon/importers/ReadRecordText.hpp"

#include "zelkon/importers/XmlFile.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zelkon::importers::ReadRecordText;

// Reads every <R> of the section the way a record file's reader does: read, then removed.
std::vector<std::string> ReadAndRemove(pugi::xml_node section) {
    std::vector<std::string> read;
    ReadRecordText readText;
    for (pugi::xml_node record = section.child("R"); record;) {
        const pugi::xml_node next = record.next_sibling("R");
        read.emplace_back(record.attribute("v").value());
        readText.Removing(record, next);
        section.remove_child(record);
        record = next;
    }
    return read;
}

std::string Padding(int i) {
    return std::string(200, static_cast<char>('a' + i % 26));
}

class ReadRecordTextTest : public testing::Test {
protected:
    void SetUp() override {
        path_ = fs::temp_directory_path() / ("corvane-read-record-text-" + std::to_string(getpid()) + ".xml");
    }
    void TearDown() override { fs::remove(path_); }

    // Loads `xml` from a file, parsed in place as the readers do.
    void Load(const std::string& xml) {
        std::ofstream(path_, std::ios::binary) << xml;
        ASSERT_EQ(zelkon::importers::detail::LoadXmlFile(path_.string(), document_),
                  zelkon::importers::detail::XmlFileLoad::Loaded);
    }

    fs::path path_;
    pugi::xml_document document_;
};

// Long runs of records with a text, a CDATA section and a foreign element between them: all
// records are read, every node that stays keeps its text, and the pages inside a run are handed
// back.
TEST_F(ReadRecordTextTest, NodesThatStayKeepTheirTextAndTheRunsBetweenThemAreHandedBack) {
    std::string xml = "<Root ver=\"7\"><S a=\"section\">";
    std::vector<std::string> expected;
    for (int i = 0; i < 6000; ++i) {
        xml += "<R v=\"" + std::to_string(i) + "\" pad=\"" + Padding(i) + "\"/>";
        expected.push_back(std::to_string(i));
        if (i == 2000)
            xml += "between";
        if (i == 3000)
            xml += "<![CDATA[kept data]]>";
        if (i == 4000)
            xml += "<Other o=\"kept attribute\">kept text</Other>";
    }
    xml += "after</S><T t=\"next section\"/></Root>";
    Load(xml);
    pugi::xml_node section = document_.child("Root").child("S");
    // A record deep inside the first run, whose page lies wholly inside that run.
    const char* inside = section.find_child_by_attribute("R", "v", "1000").name();

    EXPECT_EQ(ReadAndRemove(section), expected);

    const pugi::xml_node root = document_.child("Root");
    EXPECT_STREQ(root.attribute("ver").value(), "7");
    EXPECT_STREQ(section.name(), "S");
    EXPECT_STREQ(section.attribute("a").value(), "section");
    std::vector<std::string> stayed;
    for (const pugi::xml_node& node : section.children())
        stayed.emplace_back(node.type() == pugi::node_element
                                ? std::string(node.name()) + ":" + node.attribute("o").value() + ":" +
                                      node.text().get()
                                : node.value());
    EXPECT_EQ(stayed,
              (std::vector<std::string>{"between", "kept data", "Other:kept attribute:kept text", "after"}));
    EXPECT_STREQ(root.child("T").attribute("t").value(), "next section");
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const char* start = reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(inside) / page * page);
    EXPECT_TRUE(std::all_of(start, start + page, [](char c) { return c == '\0'; }))
        << "the page of a record read in the middle of a run is given back";
#endif
}

TEST_F(ReadRecordTextTest, ADocumentBuiltByHandIsLeftAlone) {
    pugi::xml_document built;
    pugi::xml_node section = built.append_child("S");
    for (int i = 0; i < 100; ++i)
        section.append_child("R").append_attribute("v") = i;
    section.append_child(pugi::node_pcdata).set_value("tail");
    EXPECT_EQ(ReadAndRemove(section).size(), 100u);
    EXPECT_STREQ(section.first_child().value(), "tail");
}

} // namespace
