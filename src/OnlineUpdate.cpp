#include "OnlineUpdate.hpp"

#include "Main.hpp"
#include "UpdateInstallation.hpp"
#include "UpdateTransfer.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/HostVersion.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/platform/Addon.hpp"

#include <DG.h>
#include <pugixml.hpp>

#include <cctype>
#include <stdexcept>

namespace Corvane {
namespace utils {
namespace {

constexpr const char* UpdaterPath = "CorvaneUpdater/";
constexpr const char* CatalogueFile = "Corvane/Corvane_DB.xml";
constexpr const char* NoVersion = "0.0.0";
constexpr short AppUpdateStrings = 17771;
constexpr short DbUpdateStrings = 17772;

size_t CUrlTextWriter(char* data, size_t size, size_t count, void* buffer) {
    if (!buffer)
        return 0;
    static_cast<std::string*>(buffer)->append(data, size * count);
    return size * count;
}

bool LoadOnlineXml(const std::string& address, pugi::xml_document& document) {
    std::string content;
    return GetOnlineContent(address.c_str(), content) && document.load_string(content.c_str());
}

// The number the text before the first "." begins with, as std::stoi reads it.
bool MajorNumber(const std::string& version, int& major) {
    try {
        major = std::stoi(version.substr(0, version.find('.')));
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

std::string AddOnVersion() {
    return zelkon::S(Corvane::version_ustr);
}

// The "ver" of the local catalogue's root; unversioned (nothing) when it cannot be read.
bool LocalCatalogueVersion(std::string& version) {
    pugi::xml_document catalogue;
    if (!catalogue.load_file(zelkon::ac::interop::GetAppDataFullPath2(CatalogueFile).c_str()))
        return false;
    const pugi::xml_attribute ver = catalogue.child("Root").attribute("ver");
    if (!ver)
        return false;
    version = ver.value();
    return true;
}

// The text after the last ".", the whole address without one.
std::string Extension(const std::string& address) {
    const size_t dot = address.rfind('.');
    return dot == std::string::npos ? address : address.substr(dot + 1);
}

bool UsableExtension(const std::string& extension) {
    return !extension.empty() && extension.size() <= 5;
}

std::string DownloadButton(const std::string& address) {
    std::string extension = Extension(address);
    for (char& c : extension)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    std::string text = zelkon::platform::GetLocalizedString(AppUpdateStrings, 4);
    const size_t placeholder = text.find("%s");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 2, extension);
    return text;
}

GS::UniString LocalizedString(short list, short index) {
    return GS::UniString(zelkon::platform::GetLocalizedUString(list, index));
}

} // namespace

bool GetOnlineContent(const char* address, std::string& content) {
    content.clear();
    std::string received;
    UpdateTransfer transfer;
    if (!transfer.Prepare(address, UpdateTransfer::Kind::Text, CUrlTextWriter, &received) || !transfer.Perform())
        return false;
    content = std::move(received);
    return true;
}

void CheckApplicationUpdate(const std::string& address, std::vector<std::string>& offers) {
    offers.clear();
    pugi::xml_document document;
    if (!LoadOnlineXml(address, document))
        return;
    const std::string hostVersion = std::to_string(zelkon::ac::HostVersion::Number);
    const std::string addOnVersion = AddOnVersion();
    std::string best = NoVersion;
    for (const pugi::xml_node release : document.child("ApplicationVersionInfo").children("Release")) {
        const std::string version = release.attribute("version").value();
        const std::string installer = release.attribute("dmg_url").value();
        if (std::string(release.attribute("ac").value()).find(hostVersion) != std::string::npos &&
            version > addOnVersion && version > best && !installer.empty()) {
            best = version;
            offers = {installer};
        }
    }
}

void CheckDatabaseUpdate(const std::string& address, std::string& archive) {
    archive.clear();
    int addOnMajor = 0;
    if (!MajorNumber(AddOnVersion(), addOnMajor))
        return;
    std::string localVersion;
    const bool wholeCatalogue = !LocalCatalogueVersion(localVersion);
    if (wholeCatalogue)
        localVersion = std::to_string(addOnMajor) + ".0";

    pugi::xml_document document;
    if (!LoadOnlineXml(address, document))
        return;
    std::string best = NoVersion;
    for (const pugi::xml_node release : document.child("DatabaseVersionInfo").children("Release")) {
        const std::string version = release.attribute("version").value();
        int major = 0;
        // A version that is no number is the server's mistake: that release is not offered.
        if ((std::string(release.attribute("full").value()) == "true") != wholeCatalogue ||
            !MajorNumber(version, major) || major > addOnMajor || version <= localVersion || version <= best)
            continue;
        best = version;
        archive = release.attribute("url").value();
    }
}

std::string GetUserConfirmationForAppUpdate(const std::vector<std::string>& offers) {
    if (offers.empty() || !UsableExtension(Extension(offers[0])))
        return {};
    const std::string first = DownloadButton(offers[0]);
    const std::string second =
        offers.size() > 1 && UsableExtension(Extension(offers[1])) ? DownloadButton(offers[1]) : std::string();
    const short answer =
        DGAlert(DG_INFORMATION, LocalizedString(AppUpdateStrings, 1), LocalizedString(AppUpdateStrings, 2),
                LocalizedString(AppUpdateStrings, 3), GS::UniString(first), GS::UniString(second),
                LocalizedString(AppUpdateStrings, 5));
    if (answer == 1)
        return offers[0];
    if (answer == 2 && offers.size() > 1)
        return offers[1];
    return {};
}

bool GetUserConfirmationForDbUpdate(const std::string&) {
    return DGAlert(DG_INFORMATION, LocalizedString(DbUpdateStrings, 1), LocalizedString(DbUpdateStrings, 2),
                   LocalizedString(DbUpdateStrings, 3), LocalizedString(DbUpdateStrings, 4),
                   LocalizedString(DbUpdateStrings, 5), GS::UniString()) == 1;
}

bool CheckOnlineUpdate() {
    const std::string root = UpdateServer() + UpdaterPath;
    std::vector<std::string> offers;
    CheckApplicationUpdate(root + "application/version.xml", offers);
    if (!offers.empty()) {
        const std::string installer = GetUserConfirmationForAppUpdate(offers);
        if (installer.empty())
            return false;
        UpdateApplication(installer);
        return true;
    }
    std::string archive;
    CheckDatabaseUpdate(root + "database/version.xml", archive);
    if (archive.empty() || !GetUserConfirmationForDbUpdate(archive))
        return false;
    UpdateDatabase(archive);
    return true;
}

} // namespace utils
} // namespace Corvane
