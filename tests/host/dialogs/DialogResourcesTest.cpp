// Dialogs, tab pages, icons and alerts of the resource file.
#include "tests/host/dialogs/EventLog.hpp"

#include "host/src/Resources.hpp"

#include <pugixml.hpp>

using namespace HostTesting;

namespace {

class DialogResourcesTest : public DialogTest {
protected:
    // A file of its own each time: the host reads a resource file once.
    void Use(const std::string& body) {
        UseResources(
            WriteFile("own" + std::to_string(++files_) + ".rsrc.xml", "<resources>" + body + "</resources>"));
    }
    int files_ = 0;
    std::string MakeFails(short id) {
        try {
            DG::ModalDialog dialog(ACAPI_GetOwnResModule(), id, ACAPI_GetOwnResModule());
        } catch (const Host::Dialogs::DialogError& error) {
            Dialogs().failures.clear();
            return error.what();
        }
        return "made";
    }
};

TEST_F(DialogResourcesTest, EveryPanelOfTheAddOnsResourceFileCanBeMade) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(Host::ResourceFilePath().c_str()));
    int panels = 0;
    for (const char* kind : {"dialog", "tabpage"})
        for (pugi::xml_node node : document.child("resources").children(kind)) {
            short id = short(node.attribute("id").as_int());
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(id));
            std::string error;
            EXPECT_NE(Dialogs().resources.FindPanel(id, std::string(kind) == "tabpage", &error), nullptr)
                << error;
            ++panels;
        }
    for (pugi::xml_node node : document.child("resources").children("alert")) {
        std::string error;
        EXPECT_NE(Dialogs().resources.FindAlert(short(node.attribute("id").as_int()), &error), nullptr)
            << error;
    }
    for (pugi::xml_node node : document.child("resources").children("icon")) {
        std::string file = Dialogs().resources.IconFile(short(node.attribute("id").as_int()));
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    if (panels == 0)
        GTEST_SKIP() << "the resource file has no dialogs";
}

TEST_F(DialogResourcesTest, ABadPanelIsRefusedWithWhatIsWrong) {
    struct Case {
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {"", "has no dialog 32700"},
        {"<dialog id=\"32700\"><item id=\"1\" type=\"Knob\"/></dialog>", "item 1: unknown type \"Knob\""},
        {"<dialog id=\"32700\"><item type=\"Button\"/></dialog>", "an item without an id"},
        {"<dialog id=\"32700\"><item id=\"1\" type=\"Button\" w=\"wide\"/></dialog>",
         "item 1: bad w \"wide\""},
        {"<dialog id=\"32700\"><item id=\"1\" type=\"PushRadio\"/></dialog>",
         "a PushRadio without its group"},
        {"<dialog id=\"32700\"><item id=\"1\" type=\"UC257\"/></dialog>", "a UC257 without its controlType"},
        {"<dialog id=\"32700\"><item id=\"1\" type=\"Button\"/><item id=\"1\" type=\"Button\"/></dialog>",
         "item 1 is there twice"},
        {"<dialog id=\"32700\"/><dialog id=\"32700\"/>", "dialog 32700 is there twice"},
        {"<dialog id=\"32700\"/><alert id=\"5\" buttons=\"\"/>", "alert 5: one to three buttons"},
        {"<tabpage id=\"32700\"/>", "has no dialog 32700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Use(c.body);
        std::string message = MakeFails(32700);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
    Use("<dialog id=\"32700\" width=\"10\" height=\"20\"/>");
    EXPECT_EQ(MakeFails(32700), "made");
    EXPECT_THROW(DG::ModalDialog(7, 32700, 7), Host::Dialogs::DialogError) << "another module";
    Dialogs().failures.clear();
}

TEST_F(DialogResourcesTest, AnAlertShowsItsTextsAndButtons) {
    Use("<alert id=\"5\" type=\"warning\" title=\"T\" text=\"Large\" small=\"Small\" "
        "buttons=\"Yes|No|Later\"/>");
    Host::ScriptAlertAnswer(3);
    EXPECT_EQ(DGResAlert(ACAPI_GetOwnResModule(), 5), 3);
    ASSERT_EQ(Host::Alerts().size(), 1u);
    EXPECT_EQ(Host::Alerts()[0].texts, (std::vector<std::u16string>{u"T", u"Large", u"Small"}));
    EXPECT_EQ(Host::Alerts()[0].buttons, (std::vector<std::u16string>{u"Yes", u"No", u"Later"}));
    EXPECT_THROW(DGResAlert(ACAPI_GetOwnResModule(), 6), Host::Dialogs::DialogError);
    Dialogs().failures.clear();
}

TEST_F(DialogResourcesTest, TheStringsAndMenusStayReadable) {
    Use("<strings id=\"1\"><string index=\"1\">one</string></strings><dialog id=\"32700\"/>"
        "<menu id=\"2\" title=\"M\"><item>a</item></menu>");
    ASSERT_NE(Host::ResourceString(1, 1), nullptr);
    EXPECT_EQ(*Host::ResourceString(1, 1), u"one");
    Host::MenuResource menu;
    EXPECT_TRUE(Host::FindMenuResource(2, &menu));
    EXPECT_EQ(MakeFails(32700), "made");
}

} // namespace
