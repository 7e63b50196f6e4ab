// Putting elements, tool defaults and library parts into the stand-in project and reading them
// back, for tests.
#pragma once

#include "host/src/Elements.hpp"
#include "host/src/LibParts.hpp"

#include <string>
#include <vector>

namespace HostTesting {

// A zeroed record of the type and variation; fill its fields, then place it or make it the defaults.
API_Element NewElement(API_ElemTypeID type, API_ElemVariationID variation = APIVarId_Generic);
// Places the element (new GUID, after the ones placed before) without the checks of the host's calls.
API_Guid PlaceElement(const API_Element& element);
// The placed element; a zeroed record (type 0) when there is none.
API_Element ElementOf(const API_Guid& guid);
// The GUIDs of the placed elements in creation order.
std::vector<API_Guid> PlacedElementGuids();
// The memo data the element was created with; empty when it has none.
Host::ElementMemoData MemoOf(const API_Guid& guid);
// Replaces the defaults of the record's tool (type and variation of its header).
void SetToolDefaults(const API_Element& defaults);
API_Element ToolDefaultsOf(API_ElemTypeID type, API_ElemVariationID variation = APIVarId_Generic);
// What the tool's defaults bring in a memo (besides a zone stamp's parameters).
void SetToolDefaultMemo(API_ElemTypeID type, const Host::ElementMemoData& memo,
                        API_ElemVariationID variation = APIVarId_Generic);

// Parameters of a library part.
Host::LibPartParam NumberParam(const std::string& name, API_AddParID type, double value);
Host::LibPartParam TextParam(const std::string& name, const std::u16string& text,
                             API_AddParID type = APIParT_CString);
Host::LibPartParam NumberArrayParam(const std::string& name, API_AddParID type,
                                    const std::vector<std::vector<double>>& rows);
Host::LibPartParam TextArrayParam(const std::string& name,
                                  const std::vector<std::vector<std::u16string>>& rows,
                                  API_AddParID type = APIParT_CString);
// Adds a placeable library part of that file name, its document name the file name without
// the extension (its location under "/Library/"), and returns its index.
Int32 AddLibPart(const std::u16string& fileName, double a, double b,
                 const std::vector<Host::LibPartParam>& params = {});

} // namespace HostTesting
