// The add-on's entry points and its menu commands.
#include "src/Main.hpp"

#include "src/LibraryHelpers.hpp"
#include "src/Messages.hpp"
#include "src/OnlineUpdate.hpp"
#include "src/StringLists.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/ProductManagerDialog.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/importers/PugiXmlHandler.hpp"
#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Opener.hpp"
#include "zelkon/platform/Paths.hpp"

#include <boost/filesystem/operations.hpp>

#include <boost/exception/diagnostic_information.hpp>

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

namespace Corvane {

const std::u16string version_ustr = u"" CORVANE_ADDON_VERSION;

} // namespace Corvane

namespace {

constexpr GSResID ProductManagerMenu = 32502;
constexpr GSResID ManualMenu = 32503;
constexpr GSResID VideoLinkMenu = 32504;

struct MenuEntry {
    GSResID menu;
    GSResID prompt;
};
constexpr MenuEntry Menus[] = {{ProductManagerMenu, 32522}, {ManualMenu, 32523}, {VideoLinkMenu, 32524}};

// The command's answer when the selection mixes composite structures.
constexpr GSErrCode MixedSelectionError = -50;

constexpr const char* LibraryFolder = "CorvaneLibrary";
constexpr const char* CatalogueFile = "Corvane/Corvane_DB.xml";
constexpr const char* VideoLinkId = "text_url_youtube";

// The add-on's name and description in the host's add-on list.
void SetAddOnInfo(API_AddOnInfo& info) {
    const std::string version = zelkon::S(Corvane::version_ustr);
#if HOST_VERSION <= 20
    const std::string name = Corvane::LocalizedText(Corvane::AddOnText::Name);
    const std::string format = Corvane::LocalizedText(Corvane::AddOnText::Description);
    std::snprintf(info.name, sizeof info.name, "%s", name.c_str());
    std::snprintf(info.description, sizeof info.description, format.c_str(), version.c_str());
#else
    info.name = GS::UniString(Corvane::LocalizedUText(Corvane::AddOnText::Name));
    info.description = GS::UniString::Printf(
        GS::UniString(Corvane::LocalizedUText(Corvane::AddOnText::Description)), version.c_str());
#endif
}

std::optional<std::string> FindAttribute(const zelkon::PugiXmlHandler::AttributeList& attributes,
                                         const std::string& name) {
    for (const auto& [attribute, value] : attributes)
        if (attribute == name)
            return value;
    return std::nullopt;
}

// Opens the address of the catalogue's first text record with the video link's id.
void OpenVideoLink() {
    const std::string path = zelkon::ac::interop::GetAppDataFullPath2(CatalogueFile);
    boost::system::error_code error;
    if (!boost::filesystem::exists(zelkon::platform::ToPath(path), error)) {
        Corvane::utils::ReportMessage(Corvane::MessageId::CatalogueMissing, path);
        return;
    }
    zelkon::PugiXmlHandler catalogue(path, "Root", "");
    catalogue.Open();
    for (const auto& attributes : catalogue.GetNodes("TTGText", "TGTexts")) {
        const std::optional<std::string> id = FindAttribute(attributes, "id");
        if (!id || *id != VideoLinkId)
            continue;
        const std::optional<std::string> address = FindAttribute(attributes, "nameHun");
        if (address && !address->empty())
            zelkon::platform::OpenUrl(*address);
        break;
    }
    catalogue.Close();
}

// The product manager: the controller over the data files, the selection, the dialog.
GSErrCode RunProductManager() {
    Corvane::CorvaneController controller("Corvane/attributes.xml", CatalogueFile, "Corvane/addon_data.xml");
    if (!controller.CheckSelection()) {
        zelkon::ac::interop::WriteReport(Corvane::LocalizedText(Corvane::FileError::MixedComposites), true);
        return MixedSelectionError;
    }
    // Destroyed before the controller, which it holds by reference.
    Corvane::dialogs::ProductManagerDialog dialog(controller);
    if (dialog.IsInitialized && dialog.GetItem().Invoke())
        controller.ApplyCompositeToPlan();
    return NoError;
}

// The object library; its failure is told and the command goes on, since browsing and writing
// composites do not need it.
void LoadLibrary() {
    if (Corvane::utils::TryLoadLibraryIfNotPresent(LibraryFolder) != NoError)
        Corvane::utils::ReportMessage(Corvane::MessageId::LibraryNotLoaded);
}

// The update check, the object library and the chosen command.
GSErrCode RunCommand(GSResID menu) {
    // The data folder lies in the shared application-data folder; without it nothing can run.
    IO::Location shared;
    if (GSErrCode err = IO::fileSystem.GetSpecialLocation(IO::FileSystem::ApplicationDataShared, &shared)) {
        Corvane::utils::ReportMessage(Corvane::MessageId::DataFolderMissing,
                                      zelkon::ac::interop::HostErrorText(err));
        return NoError;
    }
    if (Corvane::utils::CheckOnlineUpdate())
        return NoError;
    LoadLibrary();
    switch (menu) {
    case ProductManagerMenu:
        return RunProductManager();
    case ManualMenu:
        Corvane::utils::TryOpenPdfIfPresent();
        return NoError;
    case VideoLinkMenu:
        OpenVideoLink();
        return NoError;
    default:
        return NoError;
    }
}

} // namespace

GSErrCode MenuCommandHandler(const API_MenuParams* menuParams) {
    zelkon::ac::interop::ReportWriter out(std::cout);
    zelkon::ac::interop::ReportWriter err(std::cerr);
    GSErrCode result = NoError;
    // Also around the update check and the library step: no exception may reach the host.
    try {
        result = RunCommand(menuParams->menuItemRef.menuResID);
    } catch (const std::exception& e) {
        std::cerr << "LOAD FAILED! " << std::endl << e.what() << std::endl;
        err.failed = true;
    } catch (const boost::exception& e) {
        std::cerr << "LOAD FAILED!! " << std::endl << boost::diagnostic_information(e);
        err.failed = true;
    } catch (...) {
        std::cerr << "LOAD FAILED!!! " << std::endl << boost::current_exception_diagnostic_information();
        err.failed = true;
    }
    out.Flush();
    err.Flush();
    return result;
}

API_AddonType CheckEnvironment(API_EnvirParams* envir) {
    if (envir->serverInfo.serverApplication != APIAppl_ArchiCADID)
        return APIAddon_DontRegister;
    SetAddOnInfo(envir->addOnInfo);
    return APIAddon_Normal;
}

GSErrCode RegisterInterface() {
    for (const auto& entry : Menus)
        if (GSErrCode err = ACAPI_Register_Menu(entry.menu, entry.prompt, MenuCode_UserDef, 0))
            return err;
    return NoError;
}

GSErrCode Initialize() {
    for (const auto& entry : Menus)
        if (GSErrCode err = ACAPI_Install_MenuHandler(entry.menu, MenuCommandHandler))
            return err;
    return NoError;
}

GSErrCode FreeData() {
    return NoError;
}
