// Lists and keywords of the catalogue and own-data files.
#pragma once

#include "src/db/CorvaneEnums.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::utils {

// Pieces between separators, empty pieces dropped: "a;;b;" gives a, b; "" gives nothing.
std::vector<std::string> GetStringList(const std::string& text, char separator);
// Every piece kept, the text after the last separator included: "a;;b;" gives a, "", b, "".
std::vector<std::u16string> GetStringList(const std::u16string& text, char separator);

// Numbers one after another, each optionally followed by one ",", read in the classic locale up to
// the first position where no number can be read: "1.5, 2,3" gives 1.5, 2, 3; "1;2" gives 1.
std::vector<double> GetRealNumList(const std::string& text);
std::vector<int> GetIntNumList(const std::string& text);

// "Wall" 1, "Slab" 2, "Roof" 4, "Shell" 8, "Object" 16 (exact case); 0 for anything else.
int String2AcElemType(std::string_view text);
// "core", "finish", "other", "" for none; throws zelkon::ZelkonException "Unknown layer type!".
Layer_Type String2LayerType(const std::string& text);
// "projectorigin", "elementorigin", "fittoskin"; throws zelkon::ZelkonException
// "Unknown fill direction!".
Fill_Direction String2FillDir(const std::string& text);

} // namespace Corvane::utils
