// Elements of the project and the tool defaults.
#pragma once

#include "API_Base.h"
#include "API_LibParts.h"

#include <cstring>

enum API_ElemTypeID : Int32 {
    API_ZombieElemID = 0,
    API_WallID = 1,
    API_ColumnID = 2,
    API_BeamID = 3,
    API_WindowID = 4,
    API_DoorID = 5,
    API_ObjectID = 6,
    API_LampID = 7,
    API_SlabID = 8,
    API_RoofID = 9,
    API_MeshID = 10,
    API_TextID = 15,
    API_LabelID = 16,
    API_ZoneID = 17,
    API_HatchID = 18,
    API_LineID = 19,
    API_PolyLineID = 20,
    API_ArcID = 21,
    API_CircleID = 22,
    API_HotspotID = 24,
    API_ShellID = 43,
    API_SkylightID = 44,
};

// A tool's variation (four-character codes); most tools have only the generic one.
using API_ElemVariationID = GSType;
constexpr API_ElemVariationID APIVarId_Generic = 0;
constexpr API_ElemVariationID APIVarId_Symb = 0x53594D42; // 'SYMB', the symbol label

enum API_ModelElemStructureType : Int32 {
    API_BasicStructure = 0, // one building material and a thickness
    API_CompositeStructure = 1,
    API_ProfileStructure = 2,
};

enum API_LblClassID : Int32 { APILblClass_Text = 1, APILblClass_Symbol = 2 };

struct API_Elem_Head {
    API_ElemTypeID typeID = API_ZombieElemID;
    API_ElemVariationID variationID = APIVarId_Generic;
    API_Guid guid;
};

// Attribute indices are 32 bits wide in element records.
struct API_WallType {
    API_Elem_Head head;
    API_ModelElemStructureType modelElemStructureType = API_BasicStructure;
    Int32 composite = 0;
    Int32 buildingMaterial = 0;
    double thickness = 0;
};

struct API_SlabType {
    API_Elem_Head head;
    API_ModelElemStructureType modelElemStructureType = API_BasicStructure;
    Int32 composite = 0;
    Int32 buildingMaterial = 0;
    double thickness = 0;
};

// The structure that roofs and shells share.
struct API_ShellBaseType {
    API_ModelElemStructureType modelElemStructureType = API_BasicStructure;
    Int32 composite = 0;
    Int32 buildingMaterial = 0;
    double thickness = 0;
};

struct API_RoofType {
    API_Elem_Head head;
    API_ShellBaseType shellBase;
};

struct API_ShellType {
    API_Elem_Head head;
    API_ShellBaseType shellBase;
};

// What windows, doors and skylights share: the library part and its sizes A and B.
struct API_OpeningBaseType {
    Int32 libInd = 0;
    double width = 0;
    double height = 0;
};

struct API_WindowType {
    API_Elem_Head head;
    API_OpeningBaseType openingBase;
};

struct API_DoorType {
    API_Elem_Head head;
    API_OpeningBaseType openingBase;
};

struct API_SkylightType {
    API_Elem_Head head;
    API_OpeningBaseType openingBase;
};

// Library objects; xRatio and yRatio are the sizes A and B.
struct API_ObjectType {
    API_Elem_Head head;
    Int32 libInd = 0;
    double xRatio = 0;
    double yRatio = 0;
};

struct API_LabelType {
    API_Elem_Head head;
    API_LblClassID labelClass = API_LblClassID(0);
    Int32 libInd = 0; // the library part of a symbol label
};

// Any element: the header and the record of each type share their first bytes.
union API_Element {
    API_Element();

    API_Elem_Head header;
    API_WallType wall;
    API_SlabType slab;
    API_RoofType roof;
    API_ShellType shell;
    API_WindowType window;
    API_DoorType door;
    API_SkylightType skylight;
    API_ObjectType object;
    API_LabelType label;
};

// What travels with an element record besides it: the library part parameters of objects.
struct API_ElementMemo {
    API_AddParType** params = nullptr;
};

#define ACAPI_ELEMENT_MASK_CLEAR(mask) (std::memset(static_cast<void*>(&(mask)), 0, sizeof(mask)))
#define ACAPI_ELEMENT_MASK_SETFULL(mask) (std::memset(static_cast<void*>(&(mask)), 0xFF, sizeof(mask)))

// The defaults of the tool of element->header (type and variation). With a memo its handles
// are new and released with ACAPI_DisposeElemMemoHdls.
GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo);
// Writes the fields marked in mask into the tool's defaults; a project change.
GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask);
// The placed element of element->header.guid. APIERR_BADID when there is none.
GSErrCode ACAPI_Element_Get(API_Element* element, UInt32 mask = 0);
// Writes the fields marked in mask into the placed element; a project change. The record's type
// must be the element's (APIERR_BADPARS otherwise).
GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                               UInt64 memoMask, bool withDel);
// Releases the memo's handles and sets them to nullptr.
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo);
