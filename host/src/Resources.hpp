// The add-on's own resource file (XML): string lists by id and index, menus by id.
//   <resources>
//     <strings id="32000"><string index="1">Corvane</string>...</strings>
//     <menu id="32502" title="Corvane"><item>Product manager…</item>...</menu>
//   </resources>
#pragma once

#include "API_Resources.h"

#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace Host {

constexpr GSResModule OwnResModule = 1;

// The file: setting "resource-file", else the add-on's own location with its extension
// replaced by ".rsrc.xml".
std::string ResourceFilePath();
// The parsed file, read once per project; nullptr (and *error) when it is missing or malformed.
const pugi::xml_document* ResourceFile(std::string* error = nullptr);

// nullptr when the file or the string is not there.
const std::u16string* ResourceString(GSResID listID, Int32 index);

struct MenuResource {
    std::u16string title;
    std::vector<std::u16string> items;
};
// false when the file or the menu is not there.
bool FindMenuResource(GSResID menuID, MenuResource* menu);

} // namespace Host
