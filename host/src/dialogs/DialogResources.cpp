/*
 * Turns the parsed resource file into dialogs, tab pages, icons and alerts, looked up by id. Each
 * lookup starts with Refresh, which rereads the document only when the document pointer or the
 * path has changed, and otherwise repeats the earlier outcome. ReadPanel and ReadItem check the
 * attributes and pass the first problem up, each adding where it occurred. One bad entry anywhere
 * makes all lookups fail with the stored error until another document is loaded.
 */
#include "host/src/dialogs/DialogResources.hpp"
#include "host/src/Resources.hpp"
#include "host/src/dialogs/Text.hpp"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace Host {
namespace Dialogs {
namespace {

struct TypeEntry {
    const char* name;
    DG::ItemType type;
};

// Serves both directions: ReadItem matches the type attribute against the names exactly, case
// included, and TypeName goes back. A type missing here cannot be used in the file.
const TypeEntry itemTypes[] = {
    {"Button", DG::ItemType::Button},       {"LeftText", DG::ItemType::LeftText},
    {"GroupBox", DG::ItemType::GroupBox},   {"Separator", DG::ItemType::Separator},
    {"IconItem", DG::ItemType::IconItem},   {"TextEdit", DG::ItemType::TextEdit},
    {"RealEdit", DG::ItemType::RealEdit},   {"PosIntEdit", DG::ItemType::PosIntEdit},
    {"CheckBox", DG::ItemType::CheckBox},   {"PushRadio", DG::ItemType::PushRadio},
    {"PopUp", DG::ItemType::PopUp},         {"SingleSelListBox", DG::ItemType::SingleSelListBox},
    {"ScrollBar", DG::ItemType::ScrollBar}, {"NormalTab", DG::ItemType::NormalTab},
    {"UserItem", DG::ItemType::UserItem},   {"UC257", DG::ItemType::UC257},
    {"UC261", DG::ItemType::UC261},
};

// Reads an optional whole number. A missing attribute succeeds and leaves *value alone, so the
// caller's initial value is the default.
bool Number(const pugi::xml_node& node, const char* name, long low, long high, long* value,
            std::string* error) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return true;
    const char* text = attribute.value();
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    // The whole text must be the number: "12px" stops at the p and fails, as does an empty text.
    // An overflowing number comes back from strtol as the largest or smallest long and fails the
    // range test.
    if (*text == '\0' || *end != '\0' || number < low || number > high) {
        *error = std::string("bad ") + name + " \"" + text + "\"";
        return false;
    }
    *value = number;
    return true;
}

// Like Number but without a range; *present lets the caller tell a given 0 from a missing
// attribute.
bool Real(const pugi::xml_node& node, const char* name, double* value, bool* present, std::string* error) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return true;
    const char* text = attribute.value();
    char* end = nullptr;
    double number = std::strtod(text, &end);
    if (*text == '\0' || *end != '\0') {
        *error = std::string("bad ") + name + " \"" + text + "\"";
        return false;
    }
    *value = number;
    *present = true;
    return true;
}

// Splits at each bar and keeps empty parts: "a||b" gives three, an empty text none. Going byte by
// byte suits UTF-8, where the bar's byte never occurs inside a longer character.
std::vector<std::u16string> Split(const char* text) {
    std::vector<std::u16string> parts;
    if (*text == '\0')
        return parts;
    std::string all = text, part;
    for (char c : all) {
        if (c == '|') {
            parts.push_back(Utf16(part));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(Utf16(part));
    return parts;
}

// *error must be empty on entry, since that is how a missing id is told from a bad one below.
bool ReadItem(const pugi::xml_node& node, ItemResource* item, std::string* error) {
    long number = 0;
    if (!node.attribute("id") || !Number(node, "id", 1, 32767, &number, error)) {
        if (error->empty())
            *error = "an item without an id";
        return false;
    }
    // Set before the other checks because their messages name the item by it.
    item->id = short(number);
    const char* type = node.attribute("type").value();
    bool known = false;
    for (const TypeEntry& entry : itemTypes)
        if (std::strcmp(entry.name, type) == 0) {
            item->type = entry.type;
            known = true;
        }
    if (!known) {
        *error = "item " + std::to_string(item->id) + ": unknown type \"" + type + "\"";
        return false;
    }
    // These are the defaults for missing attributes.
    long x = 0, y = 0, w = 0, h = 0, group = 0, controlType = 0, icon = 0, rowHeight = 18;
    std::string why;
    // The chain stops at the first failure, so why describes that attribute. The ranges make the
    // casts to short below lossless.
    bool ok = Number(node, "x", -32768, 32767, &x, &why) && Number(node, "y", -32768, 32767, &y, &why) &&
              Number(node, "w", 0, 32767, &w, &why) && Number(node, "h", 0, 32767, &h, &why) &&
              Number(node, "group", 0, 32767, &group, &why) &&
              Number(node, "controlType", -32768, 32767, &controlType, &why) &&
              Number(node, "icon", -32768, 32767, &icon, &why) &&
              Number(node, "rowHeight", 1, 32767, &rowHeight, &why) &&
              Real(node, "min", &item->min, &item->hasMin, &why) &&
              Real(node, "max", &item->max, &item->hasMax, &why) &&
              Real(node, "value", &item->value, &item->hasValue, &why);
    if (!ok) {
        *error = "item " + std::to_string(item->id) + ": " + why;
        return false;
    }
    item->x = short(x);
    item->y = short(y);
    item->width = short(w);
    item->height = short(h);
    item->group = short(group);
    item->controlType = short(controlType);
    item->icon = short(icon);
    item->rowHeight = short(rowHeight);
    item->text = Utf16(node.attribute("text").value());
    item->hidden = node.attribute("hidden").as_bool();
    item->disabled = node.attribute("disabled").as_bool();
    item->checked = node.attribute("checked").as_bool();
    item->tabs = Split(node.attribute("tabs").value());
    // Zero is also what a missing group reads as, so a PushRadio needs a group of at least 1.
    if (item->type == DG::ItemType::PushRadio && item->group == 0) {
        *error = "item " + std::to_string(item->id) + ": a PushRadio without its group";
        return false;
    }
    // Tests the attribute itself, because 0 is both the default and an accepted controlType.
    if (item->type == DG::ItemType::UC257 && !node.attribute("controlType")) {
        *error = "item " + std::to_string(item->id) + ": a UC257 without its controlType";
        return false;
    }
    return true;
}

// Reads a dialog or tab page with its items in file order. On failure the panel may be partly
// filled and the caller must drop it.
bool ReadPanel(const pugi::xml_node& node, bool tabPage, PanelResource* panel, std::string* error) {
    long id = 0, width = 0, height = 0, minWidth = 0, minHeight = 0;
    std::string why;
    if (!node.attribute("id") || !Number(node, "id", 1, 32767, &id, &why)) {
        *error = std::string(tabPage ? "a tab page" : "a dialog") + " without a valid id";
        return false;
    }
    const std::string what = std::string(tabPage ? "tab page " : "dialog ") + std::to_string(id);
    if (!Number(node, "width", 0, 32767, &width, &why) || !Number(node, "height", 0, 32767, &height, &why) ||
        !Number(node, "minWidth", 0, 32767, &minWidth, &why) ||
        !Number(node, "minHeight", 0, 32767, &minHeight, &why)) {
        *error = what + ": " + why;
        return false;
    }
    panel->id = short(id);
    panel->tabPage = tabPage;
    panel->title = Utf16(node.attribute("title").value());
    panel->width = short(width);
    panel->height = short(height);
    panel->minWidth = short(minWidth);
    panel->minHeight = short(minHeight);
    for (pugi::xml_node child : node.children("item")) {
        ItemResource item;
        // ReadItem gets why still empty, as it requires: an earlier failure would have returned
        // already.
        if (!ReadItem(child, &item, &why)) {
            *error = what + ": " + why;
            return false;
        }
        // Item ids must be unique within a panel; different panels may reuse them.
        for (const ItemResource& other : panel->items)
            if (other.id == item.id) {
                *error = what + ": item " + std::to_string(item.id) + " is there twice";
                return false;
            }
        panel->items.push_back(item);
    }
    return true;
}

// A missing or unknown name counts as information, not as an error.
short AlertType(const std::string& name) {
    if (name == "warning")
        return DG_WARNING;
    if (name == "error")
        return DG_ERROR;
    return DG_INFORMATION;
}

} // namespace

// The reverse of the lookup in ReadItem; a type without a row gives "?".
const char* TypeName(DG::ItemType type) {
    for (const TypeEntry& entry : itemTypes)
        if (entry.type == type)
            return entry.name;
    return "?";
}

// Brings the maps in line with the current resource file and returns false with *error when it is
// unusable. When the file cannot be read at all, the maps and the stored outcome stay as they
// were.
bool ResourceCache::Refresh(std::string* error) {
    std::string why;
    const pugi::xml_document* document = ResourceFile(&why);
    if (document == nullptr) {
        *error = "the resource file cannot be read: " + why;
        return false;
    }
    std::string path = ResourceFilePath();
    // The same document was read before, so its result is repeated, failure included, without
    // parsing again.
    if (document == document_ && path == path_) {
        if (!error_.empty())
            *error = error_;
        return error_.empty();
    }
    // Remembered before reading, so that a failed read is kept as well and not retried on each
    // lookup.
    document_ = document;
    path_ = path;
    dialogs_.clear();
    pages_.clear();
    icons_.clear();
    alerts_.clear();
    error_.clear();
    auto slash = path.rfind('/');
    // The base for relative icon files: "/a/x.rsrc.xml" gives "/a", a bare file name gives ".".
    folder_ = slash == std::string::npos ? std::string(".") : path.substr(0, slash);

    pugi::xml_node root = document->child("resources");
    // Dialogs and tab pages share one format but have separate maps, so a dialog and a tab page
    // may have the same id.
    for (const char* element : {"dialog", "tabpage"}) {
        bool tabPage = std::strcmp(element, "tabpage") == 0;
        for (pugi::xml_node node : root.children(element)) {
            PanelResource panel;
            if (!ReadPanel(node, tabPage, &panel, &error_))
                break;
            auto& into = tabPage ? pages_ : dialogs_;
            // emplace does not replace an existing entry, and its false result reveals the
            // duplicate.
            if (!into.emplace(panel.id, panel).second) {
                error_ = std::string(element) + " " + std::to_string(panel.id) + " is there twice";
                break;
            }
        }
    }
    // Icon ids, unlike the others, may be zero or negative. A repeated id replaces the earlier
    // icon.
    for (pugi::xml_node node : root.children("icon")) {
        long id = 0;
        if (!node.attribute("id") || !Number(node, "id", -32768, 32767, &id, &why) ||
            !node.attribute("file")) {
            error_ = "an icon without a valid id or file";
            break;
        }
        std::string file = node.attribute("file").value();
        // With the folder "/a", "icons/b.png" becomes "/a/icons/b.png"; a path starting with a
        // slash is kept.
        icons_[short(id)] = !file.empty() && file[0] == '/' ? file : folder_ + "/" + file;
    }
    for (pugi::xml_node node : root.children("alert")) {
        long id = 0;
        if (!node.attribute("id") || !Number(node, "id", 1, 32767, &id, &why)) {
            error_ = "an alert without a valid id";
            break;
        }
        AlertResource alert;
        alert.id = short(id);
        alert.type = AlertType(node.attribute("type").value());
        alert.title = Utf16(node.attribute("title").value());
        alert.text = Utf16(node.attribute("text").value());
        alert.smallText = Utf16(node.attribute("small").value());
        alert.buttons = Split(node.attribute("buttons").value());
        // An absent or empty buttons attribute gives no parts and is refused here.
        if (alert.buttons.empty() || alert.buttons.size() > 3) {
            error_ = "alert " + std::to_string(id) + ": one to three buttons";
            break;
        }
        // A later alert with the same id replaces the earlier one.
        alerts_[alert.id] = alert;
    }
    if (!error_.empty()) {
        // The path is added once, to the stored text, so repeated lookups return the same message.
        error_ = ResourceFilePath() + ": " + error_;
        *error = error_;
        return false;
    }
    return true;
}

// The pointer leads into the cache and holds until a Refresh that reads another document clears
// the maps.
const PanelResource* ResourceCache::FindPanel(short id, bool tabPage, std::string* error) {
    if (!Refresh(error))
        return nullptr;
    auto& from = tabPage ? pages_ : dialogs_;
    auto it = from.find(id);
    if (it == from.end()) {
        *error = std::string("the resource file has no ") + (tabPage ? "tab page " : "dialog ") +
                 std::to_string(id);
        return nullptr;
    }
    return &it->second;
}

// Returns an empty string both for an unknown id and for an unusable resource file, whose error is
// dropped. Whether the image file exists is not checked.
std::string ResourceCache::IconFile(short id) {
    std::string error;
    if (!Refresh(&error))
        return {};
    auto it = icons_.find(id);
    return it == icons_.end() ? std::string() : it->second;
}

// The result belongs to the cache and lives as long as a panel from FindPanel.
const AlertResource* ResourceCache::FindAlert(short id, std::string* error) {
    if (!Refresh(error))
        return nullptr;
    auto it = alerts_.find(id);
    if (it == alerts_.end()) {
        *error = "the resource file has no alert " + std::to_string(id);
        return nullptr;
    }
    return &it->second;
}

} // namespace Dialogs
} // namespace Host
