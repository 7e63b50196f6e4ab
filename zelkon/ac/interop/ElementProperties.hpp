// Writing property values into a tool's default element and into placed elements. Both change
// the project: the caller runs them inside an undoable host command.
#pragma once

#include "zelkon/ac/interop/PropertyBase.hpp"

#include <ACAPinc.h>

namespace zelkon {
namespace ac {
namespace interop {

// Property groups already asked for in one change call: identifier and the host's name.
using GroupNameCache = GS::Array<GS::Pair<API_Guid, GS::UniString>>;

// Whether the host's group of that identifier is named exactly groupName. A group found is kept
// in the cache and not asked for again; a failed lookup is not kept. Host 19: always false.
bool IsEqualGroupName(const GS::UniString& groupName, const API_Guid& groupId, GroupNameCache& cache);

// Each editable host property takes the first value not yet applied whose group name and property
// name equal its own; real and text properties get the value's number or text, others are written
// back as they were. The applied flags of the values are cleared first and then mark the values
// used. A host error of the read or the write ends them and is handed back; host 19 has no
// properties and nothing happens.
GSErrCode ChangeDefaultElemProperties(API_ElemTypeID type, API_ElemVariationID variation,
                                      const PropertyList& values);
GSErrCode ChangeElementProperties(const API_Guid& elementId, const PropertyList& values);

} // namespace interop
} // namespace ac
} // namespace zelkon
