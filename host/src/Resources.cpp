/*
 * Reads the add-on's string lists and menus from an XML file and serves them to the host and to
 * the ACAPI resource calls. Lookups go through Get, which loads the file on first use and again
 * when its path changes, so no separate load call is needed. A file is taken as a whole or not at
 * all: one bad id or duplicate makes every lookup fail. The file's path comes from a setting or is
 * derived from the add-on's own location.
 */
#include "host/src/Resources.hpp"
#include "APIErrors.h"
#include "host/src/AddOnState.hpp"
#include "host/src/HostState.hpp"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace Host {
namespace {

// The document is set only after a complete load, so a null document with tried set means that
// loading failed for this path and error says why.
struct Loaded {
    bool tried = false;
    std::string path;
    std::string error;
    std::unique_ptr<pugi::xml_document> document;
    std::map<std::pair<GSResID, Int32>, std::u16string> strings;
    std::map<GSResID, MenuResource> menus;
};

Loaded loaded;
ResetHook resetResources([] { loaded = Loaded(); });

// Accepts a decimal number only if the whole text is used: "12" passes, "12a" stops at 'a' and
// fails, and a missing attribute reads as an empty text and fails. The value is left alone on
// failure.
bool ReadId(const pugi::xml_node& node, const char* attribute, long low, long high, long* value) {
    const char* text = node.attribute(attribute).value();
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < low || number > high)
        return false;
    *value = number;
    return true;
}

// An empty result means success. The maps may be partly filled when an error is returned, so the
// caller has to discard the object then.
std::string Load(Loaded& into) {
    const std::string& path = into.path;
    if (path.empty())
        return "the add-on's location is not known";
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result parsed = document->load_file(path.c_str());
    if (!parsed)
        return path + ": " + parsed.description();
    pugi::xml_node root = document->child("resources");
    if (!root)
        return path + ": no <resources> element";
    for (pugi::xml_node list : root.children("strings")) {
        long id = 0;
        if (!ReadId(list, "id", 1, 32767, &id))
            return path + ": a string list without a valid id";
        for (pugi::xml_node item : list.children("string")) {
            long index = 0;
            if (!ReadId(item, "index", 1, 32767, &index))
                return path + ": a string of list " + std::to_string(id) + " without a valid index";
            std::u16string text = GS::UniString(item.text().get()).Units();
            // A string as long as the limit is refused because the terminator needs a unit too.
            // ACAPI_Resource_GetLocUStr relies on this bound when it copies without checking a
            // length.
            if (text.size() >= API_ResStringUnits)
                return path + ": string " + std::to_string(id) + "/" + std::to_string(index) +
                       " is longer than " + std::to_string(API_ResStringUnits - 1) + " code units";
            // emplace keeps the first entry and reports the second, which turns a repeated index
            // within a list into an error instead of a silent loss.
            if (!into.strings.emplace(std::make_pair(GSResID(id), Int32(index)), text).second)
                return path + ": string " + std::to_string(id) + "/" + std::to_string(index) +
                       " is there twice";
        }
    }
    for (pugi::xml_node node : root.children("menu")) {
        long id = 0;
        if (!ReadId(node, "id", 1, 32767, &id))
            return path + ": a menu without a valid id";
        MenuResource menu;
        menu.title = GS::UniString(node.attribute("title").value()).Units();
        for (pugi::xml_node item : node.children("item"))
            menu.items.push_back(GS::UniString(item.text().get()).Units());
        if (!into.menus.emplace(GSResID(id), menu).second)
            return path + ": menu " + std::to_string(id) + " is there twice";
    }
    into.document = std::move(document);
    return {};
}

Loaded* Get() {
    // A changed setting (a test's own file) is read anew.
    std::string path = ResourceFilePath();
    // A failure is remembered as well: the file is not tried again, nor the message printed again,
    // until the path changes or a reset occurs. Edits to a file already loaded are not noticed.
    if (!loaded.tried || loaded.path != path) {
        loaded = Loaded();
        loaded.tried = true;
        loaded.path = path;
        // Loading into a separate object keeps half-read strings and menus out of the shared one
        // when Load fails.
        Loaded fresh;
        fresh.tried = true;
        fresh.path = path;
        std::string error = Load(fresh);
        if (error.empty()) {
            loaded = std::move(fresh);
        } else {
            loaded.error = error;
            std::fprintf(stderr, "host: cannot read the resource file: %s\n", error.c_str());
        }
    }
    return loaded.document ? &loaded : nullptr;
}

} // namespace

std::string ResourceFilePath() {
    std::string path = GetSetting("resource-file");
    if (!path.empty())
        return path;
    path = OwnLocationPath();
    if (path.empty())
        return {};
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    // Cuts an extension only from the last path component: "/a/b.bundle" becomes "/a/b.rsrc.xml",
    // while "/a.b/c" keeps its dot and becomes "/a.b/c.rsrc.xml". A dot right after the slash
    // starts a hidden name and is kept.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        path.erase(dot);
    return path + ".rsrc.xml";
}

// The error text is written only on failure. The document belongs to the loaded state, so the
// pointer ends with the next reload or reset.
const pugi::xml_document* ResourceFile(std::string* error) {
    Loaded* file = Get();
    if (file == nullptr && error != nullptr)
        *error = loaded.error;
    return file ? file->document.get() : nullptr;
}

// Null means either that the file could not be read or that the string is not in it; EnterString
// asks for the file first to tell the two apart.
const std::u16string* ResourceString(GSResID listID, Int32 index) {
    Loaded* file = Get();
    if (file == nullptr)
        return nullptr;
    auto it = file->strings.find({listID, index});
    return it == file->strings.end() ? nullptr : &it->second;
}

bool FindMenuResource(GSResID menuID, MenuResource* menu) {
    Loaded* file = Get();
    if (file == nullptr)
        return false;
    auto it = file->menus.find(menuID);
    if (it == file->menus.end())
        return false;
    *menu = it->second;
    return true;
}

} // namespace Host

namespace {

std::string Detail(GSResID resID, Int32 index) {
    return std::to_string(resID) + "/" + std::to_string(index);
}

// Enters a call that copies a string of the add-on's resources into the caller's buffer, and finds it.
GSErrCode EnterString(const char* call, const void* buffer, GSResID resID, Int32 index, GSResModule module,
                      const std::u16string*& text) {
    if (auto err = Host::Enter(call, Detail(resID, index)))
        return err;
    // The order fixes the code returned: bad arguments come before an unreadable file, and that
    // before an unknown string.
    if (buffer == nullptr || module != Host::OwnResModule)
        return APIERR_BADPARS;
    if (Host::ResourceFile() == nullptr)
        return APIERR_GENERAL;
    text = Host::ResourceString(resID, index);
    return text ? NoError : APIERR_BADID;
}

} // namespace

GSResModule ACAPI_GetOwnResModule() {
    return Host::OwnResModule;
}

GSErrCode ACAPI_Resource_GetLocUStr(GS::UniChar::Layout* buffer, GSResID resID, Int32 index,
                                    GSResModule module) {
    const std::u16string* text = nullptr;
    if (auto err = EnterString("ACAPI_Resource_GetLocUStr", buffer, resID, index, module, text))
        return err;
    // The extra unit copies the terminator. The caller's buffer must have room for it: a string of
    // 255 units takes 256.
    std::memcpy(buffer, text->c_str(), (text->size() + 1) * sizeof(GS::UniChar::Layout));
    return NoError;
}

GSErrCode ACAPI_Resource_GetLocStr(char* buffer, GSResID resID, Int32 index, GSResModule module) {
    const std::u16string* text = nullptr;
    if (auto err = EnterString("ACAPI_Resource_GetLocStr", buffer, resID, index, module, text))
        return err;
    // At most 255 code units, each at most three bytes of UTF-8 (a surrogate pair gives four
    // bytes for two units): always within API_ResStringBytes.
    std::string utf8 = GS::UniString(*text).ToCStr().Get();
    // size() leaves out the terminating zero byte, so one is added to copy it along.
    std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
    return NoError;
}
