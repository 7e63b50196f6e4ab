// corvane-host: loads an add-on bundle, runs its menu commands and prints what the host would
// show the user, then a summary of the project.
#include "APIErrors.h"
#include "host/src/AddOnLoader.hpp"
#include "host/src/AddOnState.hpp"
#include "host/src/Attributes.hpp"
#include "host/src/Elements.hpp"
#include "host/src/Environment.hpp"
#include "host/src/Favorites.hpp"
#include "host/src/HostState.hpp"
#include "host/src/LibraryList.hpp"
#include "host/src/Report.hpp"
#include "host/src/dialogs/World.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* usage =
    "usage: corvane-host --bundle PATH [--appdata DIR] [--appdata-local DIR] [--appdata-roaming DIR]\n"
    "                    [--menu N]... [--answer N]... [--script FILE] [--snapshots DIR]\n"
    "       corvane-host --resources FILE --dialog N --script FILE [--snapshots DIR]\n"
    "  --bundle PATH          the add-on bundle to load\n"
    "  --appdata DIR          the shared application-data folder\n"
    "  --appdata-local DIR    the user's local application-data folder\n"
    "  --appdata-roaming DIR  the user's roaming application-data folder\n"
    "  --menu N               run the command of menu N (repeatable, in order)\n"
    "  --answer N             the button taken at the next alert (repeatable; 1 otherwise)\n"
    "  --script FILE          the user's actions in the dialogs, one step a line (see the README)\n"
    "  --snapshots DIR        writes a PNG of the top dialog at each snapshot step and when a step fails\n"
    "  --resources FILE       the resource file (instead of the one beside the bundle)\n"
    "  --dialog N             runs dialog N of the resource file by itself, without a bundle\n";

std::string Utf8(const std::u16string& text) {
    return GS::UniString(text).ToCStr().Get();
}

std::string Code(GSErrCode err) {
    if (err == NoError)
        return "0";
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(err));
    return text;
}

bool ParseNumber(const char* text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0';
}

// Addresses and files the add-on opens are appended to this file instead of being opened.
struct OpenLog {
    std::string path;
    OpenLog() {
        char name[] = "/tmp/corvane-host-opened.XXXXXX";
        int fd = mkstemp(name);
        if (fd >= 0) {
            close(fd);
            path = name;
            setenv("CORVANE_OPEN_LOG", name, 1);
        }
    }
    ~OpenLog() {
        if (!path.empty())
            std::remove(path.c_str());
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

// A project always has its 255 pens. Pen 1 is black and pen 19 white, the common background;
// the others run through the hues in bands of lightness, so every fill pen draws in a colour.
void AddPenTable() {
    for (int index = 1; index <= 255; ++index) {
        Host::AttributeEntry pen;
        pen.record.header.typeID = API_PenID;
        pen.name = GS::UniString("Pen " + std::to_string(index));
        double r = 0, g = 0, b = 0;
        if (index == 19) {
            r = g = b = 1;
        } else if (index != 1) {
            const double hue = (index % 16) / 16.0 * 6.0;
            const double light = 0.25 + 0.5 * ((index / 16) % 4) / 3.0;
            const double x = 1.0 - std::abs(std::fmod(hue, 2.0) - 1.0);
            const double c[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
            const int sector = static_cast<int>(hue) % 6;
            r = c[sector][0] * light;
            g = c[sector][1] * light;
            b = c[sector][2] * light;
        }
        pen.record.pen.rgb = {r, g, b};
        pen.record.pen.width = 0.18 + 0.02 * (index % 8);
        Host::PutAttribute(std::move(pen));
    }
}

void PrintAddOn(const API_EnvirParams& envir) {
#if HOST_VERSION <= 20
    std::printf("Add-on: %s\n  %s\n", envir.addOnInfo.name, envir.addOnInfo.description);
#else
    std::printf("Add-on: %s\n  %s\n", envir.addOnInfo.name.ToCStr().Get(),
                envir.addOnInfo.description.ToCStr().Get());
#endif
}

void PrintMenus() {
    std::printf("Menus:\n");
    for (const auto& menu : Host::Menus())
        for (size_t i = 0; i < menu.items.size(); ++i)
            std::printf("  %d/%zu  %s > %s  (prompt: %s)%s\n", menu.menuResID, i + 1,
                        Utf8(menu.title).c_str(), Utf8(menu.items[i]).c_str(), Utf8(menu.prompts[i]).c_str(),
                        menu.handler ? "" : "  [no handler]");
}

void PrintSession(const OpenLog& opened) {
    std::printf("Alerts:\n");
    for (const auto& alert : Host::Alerts()) {
        std::string texts;
        for (const auto& text : alert.texts)
            texts += (texts.empty() ? "" : " | ") + Utf8(text);
        std::printf("  [%s] %s  -> button %d\n", alert.source.c_str(), texts.c_str(), alert.answer);
    }
    std::printf("Session report:\n");
    for (const auto& entry : Host::SessionReport())
        std::printf("  %s%s\n", entry.alert ? "(alert) " : "", Utf8(entry.text).c_str());
    std::printf("Opened:\n");
    for (const auto& line : opened.Lines())
        std::printf("  %s\n", line.c_str());
}

// Reads the script file into the host's dialog state; false with a message when it is bad.
bool LoadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "corvane-host: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Host::Dialogs::Step> steps;
    std::string error;
    if (!Host::Dialogs::ParseScript(text, &steps, &error)) {
        std::fprintf(stderr, "corvane-host: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    Host::Dialogs::CurrentWorld().Queue(steps);
    return true;
}

// The dialogs' part of the session; false when a step failed or steps were left.
bool PrintDialogs() {
    Host::Dialogs::World& world = Host::Dialogs::CurrentWorld();
    for (const auto& file : world.snapshotFiles)
        std::printf("Snapshot: %s\n", file.c_str());
    for (const auto& failure : world.failures)
        std::printf("Dialog step failed: %s\n", failure.c_str());
    if (!world.script.empty())
        std::printf("Dialog script: %zu steps not taken, the first: %s\n", world.script.size(),
                    Host::Dialogs::Describe(world.script.front()).c_str());
    return world.failures.empty() && world.script.empty();
}

// The live attributes of the kinds the add-on writes, by index; a composite with its skins.
void PrintAttributes() {
    const std::pair<API_AttrTypeID, const char*> kinds[] = {{API_FilltypeID, "fills"},
                                                            {API_MaterialID, "surfaces"},
                                                            {API_BuildingMaterialID, "building materials"},
                                                            {API_CompWallID, "composites"}};
    for (const auto& [type, title] : kinds) {
        const auto& table = Host::AttributeTable(type);
        size_t live = 0;
        for (const auto& entry : table)
            live += entry.deleted ? 0 : 1;
        std::printf("  %s:%s\n", title, live == 0 ? " none" : "");
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].deleted)
                continue;
            std::printf("    %zu %s\n", i + 1, table[i].name.ToCStr().Get());
            for (const auto& skin : table[i].skins) {
                const Host::AttributeEntry* material =
                    Host::FindAttribute(API_BuildingMaterialID, skin.buildingMaterial);
                std::printf("      %g m  %s\n", skin.thickness,
                            material ? material->name.ToCStr().Get() : "?");
            }
        }
    }
}

void PrintProject() {
    const Host::ToolboxState& toolbox = Host::Toolbox();
    std::printf("Project:\n  tool selected: %s\n",
                toolbox.anySelected ? Host::ElemTypeName(toolbox.selected.typeID).c_str() : "none");
    std::printf("  tool settings opened:");
    for (const auto& item : toolbox.settingsDialogs)
        std::printf(" %s", Host::ElemTypeName(item.typeID).c_str());
    std::printf("%s\n  tool defaults changed:%s\n", toolbox.settingsDialogs.empty() ? " none" : "",
                Host::ChangedDefaults().empty() ? " none" : "");
    for (const auto& [type, variation] : Host::ChangedDefaults())
        std::printf("    %s\n", Host::DescribeElement(Host::ToolDefaults(type, variation)).c_str());
    std::printf("  libraries:%s\n", Host::LibraryList().empty() ? " none" : "");
    for (const auto& library : Host::LibraryList())
        std::printf("    %s\n", library.c_str());
    std::printf("  favourites:%s\n", Host::Favorites().empty() ? " none" : "");
    for (const auto& favorite : Host::Favorites()) {
        std::string folder;
        for (const auto& name : favorite.folder)
            folder += Utf8(name) + "/";
        std::printf("    %s%s: %s; %zu properties\n", folder.c_str(), Utf8(favorite.name).c_str(),
                    Host::DescribeElement(favorite.element).c_str(), favorite.properties.size());
    }
    PrintAttributes();
    for (const auto& misuse : Host::Misuses())
        std::printf("  host misuse: %s\n", misuse.c_str());
}

} // namespace

int main(int argc, char** argv) {
    std::string bundle, script, snapshots;
    long dialog = 0;
    std::vector<long> menus;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long number = 0;
        if (option == "--help" || option == "-h") {
            std::printf("%s", usage);
            return 0;
        } else if (value == nullptr) {
            std::fprintf(stderr, "corvane-host: %s needs a value\n%s", option.c_str(), usage);
            return 2;
        } else if (option == "--bundle") {
            bundle = value;
        } else if (option == "--appdata" || option == "--appdata-local" || option == "--appdata-roaming") {
            Host::SetSetting(option.substr(2), value);
        } else if (option == "--menu" && ParseNumber(value, &number) && number > 0 && number <= 32767) {
            menus.push_back(number);
        } else if (option == "--answer" && ParseNumber(value, &number) && number > 0) {
            Host::ScriptAlertAnswer(Int32(number));
        } else if (option == "--script") {
            script = value;
        } else if (option == "--snapshots") {
            snapshots = value;
        } else if (option == "--resources") {
            Host::SetSetting("resource-file", value);
        } else if (option == "--dialog" && ParseNumber(value, &number) && number > 0 && number <= 32767) {
            dialog = number;
        } else {
            std::fprintf(stderr, "corvane-host: bad option %s %s\n%s", option.c_str(), value, usage);
            return 2;
        }
        ++i;
    }
    if (bundle.empty() && dialog == 0) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    if (!script.empty() && !LoadScript(script))
        return 2;
    if (!snapshots.empty()) {
        std::error_code error;
        std::filesystem::create_directories(snapshots, error);
        Host::Dialogs::CurrentWorld().snapshotDir = snapshots;
    }
    if (dialog != 0) {
        // A dialog by itself: what its resource gives, driven by the script.
        try {
            DG::ModalDialog shown(Host::Dialogs::OwnModule, short(dialog), Host::Dialogs::OwnModule);
            bool accepted = shown.Invoke();
            std::printf("Dialog %ld: closed, %s\n", dialog, accepted ? "accepted" : "cancelled");
        } catch (const Host::Dialogs::DialogError&) {
        }
        bool ok = PrintDialogs();
        PrintSession(OpenLog());
        return ok ? 0 : 1;
    }

    for (const char* setting : {"appdata", "appdata-local", "appdata-roaming"}) {
        std::string folder = Host::GetSetting(setting);
        if (!folder.empty() && access(folder.c_str(), F_OK) != 0)
            std::fprintf(stderr, "corvane-host: note: the folder %s (--%s) does not exist\n", folder.c_str(),
                         setting);
    }

    AddPenTable();
    OpenLog opened;
    Host::AddOnLoader addOn;
    std::string error;
    if (!addOn.Load(bundle, &error)) {
        std::fprintf(stderr, "corvane-host: %s: %s\n", bundle.c_str(), error.c_str());
        return 1;
    }
    API_EnvirParams envir = Host::MakeEnvirParams();
    if (addOn.CheckEnvironment(&envir) != APIAddon_Normal) {
        std::printf("The add-on does not register in this host.\n");
        return 0;
    }
    PrintAddOn(envir);
    if (GSErrCode err = addOn.RegisterInterface())
        std::printf("RegisterInterface: error %s\n", Code(err).c_str());
    if (GSErrCode err = addOn.Initialize())
        std::printf("Initialize: error %s\n", Code(err).c_str());
    PrintMenus();
    for (long menu : menus) {
        if (Host::FindMenu(GSResID(menu)) == nullptr) {
            std::printf("Menu command %ld: no such menu\n", menu);
            continue;
        }
        GSErrCode err = Host::RunMenuCommand(GSResID(menu));
        std::printf("Menu command %ld: result %s\n", menu, Code(err).c_str());
    }
    if (GSErrCode err = addOn.FreeData())
        std::printf("FreeData: error %s\n", Code(err).c_str());
    PrintSession(opened);
    PrintProject();
    return PrintDialogs() ? 0 : 1;
}
