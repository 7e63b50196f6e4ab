#include "src/OnlineUpdate.hpp"

#include "src/Main.hpp"
#include "src/StringLists.hpp"
#include "src/UpdateInstallation.hpp"
#include "src/UpdateTransfer.hpp"
#include "src/Versions.hpp"
#include "src/db/CatalogueVersion.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/HostVersion.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"

#include <DG.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

namespace Corvane {
namespace utils {
namespace {

constexpr const char* UpdaterPath = "CorvaneUpdater/";
constexpr const char* CatalogueFile = "Corvane/Corvane_DB.xml";
constexpr const char* NoVersion = "0.0.0";

size_t CUrlTextWriter(char* data, size_t size, size_t count, void* buffer) {
    if (!buffer)
        return 0;
    static_cast<std::string*>(buffer)->append(data, size * count);
    return size * count;
}

// The fetch's outcome; the document is loaded only when the file came and parses.
Fetch LoadOnlineXml(const std::string& address, pugi::xml_document& document) {
    std::string content;
    const Fetch fetch = FetchOnlineContent(address.c_str(), content);
    if (fetch == Fetch::Received && !document.load_string(content.c_str()))
        return Fetch::Failed;
    return fetch;
}

std::string AddOnVersion() {
    return zelkon::S(Corvane::version_ustr);
}

// Whether `version` is a version greater than `than`.
bool Newer(const std::string& version, const std::string& than) {
    return CompareVersions(version, than).value_or(0) > 0;
}

// Whether one of the host versions the "ac" text lists (numbers with anything between them) is
// this build's host version.
bool ForThisHost(const std::string& hosts) {
    const std::string host = std::to_string(zelkon::ac::HostVersion::Number);
    size_t at = 0;
    while ((at = hosts.find_first_of("0123456789", at)) != std::string::npos) {
        const size_t end = std::min(hosts.find_first_not_of("0123456789", at), hosts.size());
        if (hosts.compare(at, end - at, host) == 0)
            return true;
        at = end;
    }
    return false;
}

// The "ver" of the local catalogue's root; unversioned (nothing) when it cannot be read or is no
// version. Read from the file's start: the catalogue may be large, and is read whole only by a
// command that works with it.
bool LocalCatalogueVersion(std::string& version) {
    std::vector<std::string> numbers;
    return ReadCatalogueVersion(zelkon::ac::interop::GetAppDataFullPath2(CatalogueFile), version) &&
           VersionNumbers(version, numbers);
}

// The text after the last ".", the whole address without one.
std::string Extension(const std::string& address) {
    const size_t dot = address.rfind('.');
    return dot == std::string::npos ? address : address.substr(dot + 1);
}

bool UsableExtension(const std::string& extension) {
    return !extension.empty() && extension.size() <= 5;
}

// The texts of a question (title, large text, small text, buttons), or false when one cannot be
// read or is empty: a button without a text would be taken without the user seeing what it does.
// They are Title to NotNow of the list.
template <typename Entry> bool QuestionTexts(std::vector<std::u16string>& texts) {
    texts.clear();
    for (std::int16_t index = IndexOf(Entry::Title); index <= IndexOf(Entry::NotNow); ++index) {
        std::u16string text;
        if (!zelkon::ac::interop::FindLocalizedUString(ListOf(Entry::Title), index, text) || text.empty())
            return false;
        texts.push_back(text);
    }
    return true;
}

// The download button: the text with the installer's file type, upper case, for its first "%s".
GS::UniString DownloadButton(const std::u16string& format, const std::string& address) {
    std::string extension = Extension(address);
    for (char& c : extension)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    std::string text = zelkon::S(format);
    const size_t placeholder = text.find("%s");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 2, extension);
    return GS::UniString(text);
}

} // namespace

Fetch FetchOnlineContent(const char* address, std::string& content) {
    content.clear();
    std::string received;
    UpdateTransfer transfer(ReadUpdateLimits());
    if (!transfer.Prepare(address, UpdateTransfer::Kind::Text, CUrlTextWriter, &received))
        return Fetch::Failed;
    if (!transfer.Perform())
        return transfer.TimedOut() ? Fetch::TimedOut : Fetch::Failed;
    content = std::move(received);
    return Fetch::Received;
}

bool GetOnlineContent(const char* address, std::string& content) {
    return FetchOnlineContent(address, content) == Fetch::Received;
}

Fetch CheckApplicationUpdate(const std::string& address, std::vector<std::string>& offers) {
    offers.clear();
    pugi::xml_document document;
    const Fetch fetch = LoadOnlineXml(address, document);
    if (fetch != Fetch::Received)
        return fetch;
    const std::string addOnVersion = AddOnVersion();
    std::string best = NoVersion;
    for (const pugi::xml_node release : document.child("ApplicationVersionInfo").children("Release")) {
        const std::string version = release.attribute("version").value();
        const std::string installer = release.attribute("dmg_url").value();
        if (ForThisHost(release.attribute("ac").value()) && Newer(version, addOnVersion) &&
            Newer(version, best) && !installer.empty()) {
            best = version;
            offers = {installer};
        }
    }
    return fetch;
}

void CheckDatabaseUpdate(const std::string& address, std::string& archive) {
    archive.clear();
    std::vector<std::string> addOn;
    if (!VersionNumbers(AddOnVersion(), addOn))
        return;
    std::string localVersion;
    const bool wholeCatalogue = !LocalCatalogueVersion(localVersion);
    if (wholeCatalogue)
        localVersion = addOn.front() + ".0";

    pugi::xml_document document;
    if (LoadOnlineXml(address, document) != Fetch::Received)
        return;
    std::string best = NoVersion;
    for (const pugi::xml_node release : document.child("DatabaseVersionInfo").children("Release")) {
        const std::string version = release.attribute("version").value();
        std::vector<std::string> numbers;
        // A version that is no number is the server's mistake: that release is not offered.
        if ((std::string(release.attribute("full").value()) == "true") != wholeCatalogue ||
            !VersionNumbers(version, numbers) || CompareNumbers(numbers.front(), addOn.front()) > 0 ||
            !Newer(version, localVersion) || !Newer(version, best))
            continue;
        best = version;
        archive = release.attribute("url").value();
    }
    // An archive comes only from the update server that published the file.
    if (!archive.empty() && !OnSameServer(archive, address))
        archive.clear();
}

std::string GetUserConfirmationForAppUpdate(const std::vector<std::string>& offers) {
    std::vector<std::u16string> texts;
    if (offers.empty() || !UsableExtension(Extension(offers[0])) || !QuestionTexts<AppUpdateText>(texts))
        return {};
    const GS::UniString second = offers.size() > 1 && UsableExtension(Extension(offers[1]))
                                     ? DownloadButton(texts[3], offers[1])
                                     : GS::UniString();
    const short answer =
        DGAlert(DG_INFORMATION, GS::UniString(texts[0]), GS::UniString(texts[1]), GS::UniString(texts[2]),
                DownloadButton(texts[3], offers[0]), second, GS::UniString(texts[4]));
    if (answer == 1)
        return offers[0];
    if (answer == 2 && offers.size() > 1)
        return offers[1];
    return {};
}

bool GetUserConfirmationForDbUpdate(const std::string&) {
    std::vector<std::u16string> texts;
    if (!QuestionTexts<DbUpdateText>(texts))
        return false;
    return DGAlert(DG_INFORMATION, GS::UniString(texts[0]), GS::UniString(texts[1]), GS::UniString(texts[2]),
                   GS::UniString(texts[3]), GS::UniString(texts[4]), GS::UniString()) == 1;
}

bool CheckOnlineUpdate() {
    const std::string root = UpdateServer() + UpdaterPath;
    std::vector<std::string> offers;
    // A server that let one request run into its time limit is not asked again in this command:
    // a dead server costs the user one limit, not one per request.
    if (CheckApplicationUpdate(root + "application/version.xml", offers) == Fetch::TimedOut)
        return false;
    if (!offers.empty()) {
        const std::string installer = GetUserConfirmationForAppUpdate(offers);
        if (installer.empty())
            return false;
        return UpdateApplication(installer);
    }
    std::string archive;
    CheckDatabaseUpdate(root + "database/version.xml", archive);
    // A leftover that keeps the update from starting is told before the question, not after it.
    if (archive.empty() || !CanStartCatalogueUpdate() || !GetUserConfirmationForDbUpdate(archive))
        return false;
    return UpdateDatabase(archive) != CatalogueUpdate::NotStarted;
}

} // namespace utils
} // namespace Corvane
