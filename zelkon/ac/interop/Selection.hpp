// Reading the selection and the composite structure that the selected elements use.
#pragma once

#include <ACAPinc.h>

#include <optional>
#include <string>
#include <vector>

namespace zelkon {
namespace ac {
namespace interop {

// The editable selected elements, in selection order; none when nothing is selected. `failure`
// is the host's error when it could not give the selection (then nothing is read).
std::vector<API_Neig> ReadSelection(GSErrCode& failure);

// The composite structure a selected wall, slab, roof or shell uses; none for any other element
// and another structure. `error` is the host's error when it could not tell or give the element.
std::optional<API_AttributeIndex> CompositeOfSelected(const API_Neig& selected, GSErrCode& error);

// A composite structure as the host keeps it: its name, flags and skins.
struct CompositeRecord {
    std::u16string name;
    Int16 flags = 0;
    std::vector<API_CWallComponent> skins;
};
// Reads the composite structure of that index; the host's error when it could not give it whole.
GSErrCode ReadComposite(API_AttributeIndex index, CompositeRecord& composite);

} // namespace interop
} // namespace ac
} // namespace zelkon
