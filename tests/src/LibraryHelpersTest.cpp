/*
 * Runs the library and manual helpers against the test host and a temporary data folder, and
 * checks the host's library list, the calls made and the files passed to the opener. Loading reads
 * the list, looks for the folder and writes the list back only if the folder has to be added;
 * unloading takes an entry out again. Tests put their starting list directly into
 * Host::LibraryList(), which adds nothing to the call log. The helpers run through InCommand,
 * because the host refuses to change the list outside a command.
 */
#include "src/LibraryHelpers.hpp"

#include "host/src/LibraryList.hpp"
#include "tests/src/DataFolderTest.hpp"

#include "zelkon/ac/interop/GSException.hpp"

#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;
using Corvane::utils::TryLoadLibraryIfNotPresent;
using Corvane::utils::TryOpenPdfIfPresent;
using Corvane::utils::UnloadLibraryIfPresent;
using zelkon::ac::interop::GSException;

class LibraryHelpersTest : public DataFolderTest {
protected:
    // A second library that the helpers have no business with; tests use it to show that foreign
    // entries stay in the list and keep their place.
    std::string Other() const { return (TempDir() / "other library").string(); }
};

TEST_F(LibraryHelpersTest, AddsTheLibraryFolderOnceAndKeepsTheOthers) {
    fs::create_directories(Library());
    fs::create_directories(Other());
    Host::LibraryList() = {Other()};

    EXPECT_EQ(InCommand([] { return TryLoadLibraryIfNotPresent("CorvaneLibrary"); }), NoError);
    EXPECT_EQ(Host::LibraryList(), (std::vector<std::string>{Other(), Library()}));

    EXPECT_EQ(InCommand([] { return TryLoadLibraryIfNotPresent("CorvaneLibrary"); }), NoError);
    EXPECT_EQ(Host::LibraryList(), (std::vector<std::string>{Other(), Library()}));
    // The first load reads the list and sets it, the second reads it and stops because the folder
    // is already there.
    EXPECT_EQ(CallsOf("ACAPI_Environment"), (std::vector<std::string>{"GLIB", "SLIB", "GLIB"}));
}

TEST_F(LibraryHelpersTest, AMissingLibraryFolderIsAGeneralError) {
    EXPECT_EQ(InCommand([] { return TryLoadLibraryIfNotPresent("CorvaneLibrary"); }), APIERR_GENERAL);
    EXPECT_TRUE(Host::LibraryList().empty());
    // The list is read before the folder is found to be missing, and it is not written afterwards.
    EXPECT_EQ(CallsOf("ACAPI_Environment"), std::vector<std::string>{"GLIB"});
}

// Mended: a list the host would not give was taken as success.
TEST_F(LibraryHelpersTest, ARefusedListIsLeftAloneAndItsErrorPassedOn) {
    // The folder exists here, so the error can come only from the refused read. The empty log for
    // the special location shows that the helper returns before it looks for the data folder.
    fs::create_directories(Library());
    Host::InjectFault("ACAPI_Environment", "GLIB", APIERR_GENERAL);
    EXPECT_EQ(InCommand([] { return TryLoadLibraryIfNotPresent("CorvaneLibrary"); }), APIERR_GENERAL);
    EXPECT_TRUE(Host::LibraryList().empty());
    EXPECT_TRUE(CallsOf("IO::FileSystem::GetSpecialLocation").empty());
}

TEST_F(LibraryHelpersTest, TheHostsAnswerToSettingTheListIsPassedOn) {
    fs::create_directories(Library());
    Host::InjectFault("ACAPI_Environment", "SLIB", APIERR_NOTSUPPORTED);
    EXPECT_EQ(InCommand([] { return TryLoadLibraryIfNotPresent("CorvaneLibrary"); }), APIERR_NOTSUPPORTED);
    // Outside a command the host refuses the change.
    EXPECT_EQ(TryLoadLibraryIfNotPresent("CorvaneLibrary"), APIERR_REFUSEDCMD);
    EXPECT_TRUE(Host::LibraryList().empty());
}

TEST_F(LibraryHelpersTest, NoSharedFolderThrows) {
    Host::SetSetting("appdata", "");
    // The plus sign turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not stand in one braced list.
    for (auto step : {+[] { TryLoadLibraryIfNotPresent("CorvaneLibrary"); },
                      +[] { UnloadLibraryIfPresent("CorvaneLibrary"); }}) {
        try {
            InCommand(step);
            ADD_FAILURE() << "no GSException";
        } catch (const GSException& e) {
            EXPECT_STREQ(e.what(), "Error in GS call!");
            EXPECT_EQ(e.GetCode(), IO_ERR_NOTFOUND);
        }
    }
}

TEST_F(LibraryHelpersTest, UnloadRemovesTheFirstEntryOnly) {
    fs::create_directories(Library());
    fs::create_directories(Other());
    // Holds the folder twice; one call takes out one entry, and the other remains.
    Host::LibraryList() = {Other(), Library(), Library()};
    InCommand([] { UnloadLibraryIfPresent("CorvaneLibrary"); });
    EXPECT_EQ(Host::LibraryList(), (std::vector<std::string>{Other(), Library()}));
}

TEST_F(LibraryHelpersTest, UnloadWithoutTheFolderInTheListChangesNothing) {
    fs::create_directories(Other());
    for (bool folderExists : {true, false}) {
        SCOPED_TRACE(folderExists);
        if (folderExists)
            fs::create_directories(Library());
        Host::LibraryList() = {Other()};
        // Cleared in each pass, so that the single read expected below counts this pass alone. No
        // write may follow when there is nothing to remove.
        Host::CallLog().clear();
        InCommand([] { UnloadLibraryIfPresent("CorvaneLibrary"); });
        EXPECT_EQ(Host::LibraryList(), std::vector<std::string>{Other()});
        EXPECT_EQ(CallsOf("ACAPI_Environment"), std::vector<std::string>{"GLIB"});
    }
}

// The extension has to be exactly ".pdf" in small letters, and the first match by name ends the
// search. That is why "dir.pdf" hides "z.pdf": it sorts first, is chosen, and turns out to be a
// folder.
TEST_F(LibraryHelpersTest, OpensTheFirstPdfOfTheDataFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> files;    // entries of the data folder; a trailing "/" is a folder
        std::optional<std::string> opened; // the file handed to the opener
    };
    const Case cases[] = {
        {"empty folder", {}, std::nullopt},
        {"one manual", {"notes.txt", "manual.pdf"}, "manual.pdf"},
        {"two manuals, the first by name", {"b manual.pdf", "a manual.pdf"}, "a manual.pdf"},
        {"capital extension only", {"MANUAL.PDF", "manual.pdf.txt"}, std::nullopt},
        {"capital extension first", {"MANUAL.PDF", "manual.pdf"}, "manual.pdf"},
        {"a folder named like a pdf is taken, and not opened", {"dir.pdf/", "z.pdf"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        // Removes the log of the previous case; a log that does not exist reads as an empty list.
        ForgetOpened();
        for (const auto& file : c.files) {
            if (file.back() == '/')
                fs::create_directories(DataFolder() / file);
            else
                std::ofstream(DataFolder() / file) << "%PDF-1.4\n";
        }
        InCommand(TryOpenPdfIfPresent);
        if (c.opened)
            EXPECT_EQ(Opened(), std::vector<std::string>{fs::canonical(DataFolder() / *c.opened).string()});
        else
            EXPECT_TRUE(Opened().empty());
    }
}

TEST_F(LibraryHelpersTest, APdfLeadingOutOfTheDataFolderIsNotOpened) {
    const fs::path outside = WriteFile("outside.pdf", "%PDF-1.4\n");
    // The link itself lies in the data folder and has the right extension, so it is the place it
    // leads to that rules it out.
    fs::create_symlink(outside, DataFolder() / "link.pdf");
    InCommand(TryOpenPdfIfPresent);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(LibraryHelpersTest, WithoutTheSharedFolderNoPdfIsLookedFor) {
    // A "Corvane" folder of the working folder is not the data folder.
    WriteFile("Corvane/manual.pdf", "%PDF-1.4\n");
    const fs::path cwd = fs::current_path();
    // Makes "Corvane/manual.pdf" reachable by a relative path, which is what an empty shared
    // folder would leave. The working folder belongs to the whole process and is put back before
    // the checks. Unlike loading and unloading, this helper does not throw here.
    fs::current_path(TempDir());
    Host::SetSetting("appdata", "");
    InCommand(TryOpenPdfIfPresent);
    fs::current_path(cwd);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(CallsOf("IO::Folder").empty());
}

} // namespace
