// Short conversations with the host: the toolbox, structures and library parts of the tools,
// library-part parameters, the add-on's resource strings and its folders.
#pragma once

#include "zelkon/ac/GDLParameter.hpp"
#include "zelkon/ac/interop/GSException.hpp"

#include <ACAPinc.h>

#include <string>
#include <vector>

namespace zelkon {
namespace ac {
namespace interop {

// The host's answer is handed back for the caller to report.
GSErrCode SelectToolbox(API_ElemTypeID type);
GSErrCode OpenToolSettingsDialog(API_ElemTypeID type);

// For walls, slabs, roofs and shells: a composite structure (kind != 0) by its index, or a building
// material of `thickness` (kind 0). A host error ends them and is handed back; other types change
// nothing.
GSErrCode ChangeDefaultStructure(API_ElemTypeID type, API_ModelElemStructureType kind, Int16 index,
                                 double thickness);
// The same on a placed element; an element of another type is left alone (NoError).
GSErrCode ChangeElementStructure(API_ElemTypeID type, const API_Guid& guid, API_ModelElemStructureType kind,
                                 Int16 index, double thickness);
// Makes the library part, with its default sizes A and B, the default of the window, door,
// skylight, object or label tool. Host errors end it silently.
void ChangeDefaultLibPart(API_ElemTypeID type, int libPartIndex);

// The index of the library part "<name>.gsm", 0 when there is none. Throws ZelkonException
// "CopyString: limit exceeded!" for a name of more than 251 code units.
int GetLibPartId(const std::u16string& name);

// Whether the project has an attribute of the type whose narrow name is the UTF-8 form of `name`.
// False for every host error, and for a name whose UTF-8 form does not fit the host's name field.
bool IsExistingAttribute(API_AttrTypeID type, const std::u16string& name);

// Writes the values over the host parameter list of `count` entries and returns a host error code.
// A parameter whose index is out of range or whose name matches no entry is skipped. Missing or
// empty values, rows of unequal length and an array for a plain entry return APIERR_GENERAL; a
// single value for an array entry is written as a 1 x 1 array; an array the host cannot resize
// returns APIERR_MEMFULL. Entries written before a failure stay written. Throws ZelkonException
// for a text that does not fit or an entry type that holds no value.
int CopyGDLParameters(const std::vector<GDLParameter>& parameters, API_AddParType** list, int count);

// A string of the add-on's own resource file; empty when the host has none.
std::u16string GetLocalizedUString(Int16 resourceId, Int16 index);
std::string GetLocalizedUTF8String(Int16 resourceId, Int16 index);
// The same, false when the host cannot give it (an empty string it gives is true).
bool FindLocalizedUString(Int16 resourceId, Int16 index, std::u16string& text);

// Folders; GSException "Error in GS call!" with the host's code when the host cannot give them.
std::u16string GetAddonDirectoryU();
std::u16string GetAppDataRoamingU();
std::u16string GetAppDataLocalU();
// The machine-wide application-data folder, which holds the add-on's data files.
std::u16string GetAppDataCommonU();
// The machine-wide application-data folder, "/" and `relative` as given.
std::string GetAppDataFullPath2(const std::string& relative);

} // namespace interop
} // namespace ac
} // namespace zelkon
