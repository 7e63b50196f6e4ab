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

// Records are plain: the caller zeroes them whole (BNZeroMemory), as the host expects; `{}` clears
// only the header.
struct API_Elem_Head {
    API_ElemTypeID typeID;
    API_ElemVariationID variationID;
    API_Guid guid;
    Int32 layer;    // the layer attribute; 0 for none
    UInt8 drwIndex; // the drawing order
};

// Attribute indices are 32 bits wide in element records.
struct API_WallType {
    API_Elem_Head head;
    API_ModelElemStructureType modelElemStructureType;
    Int32 composite;
    Int32 buildingMaterial;
    double thickness;
};

struct API_SlabType {
    API_Elem_Head head;
    API_ModelElemStructureType modelElemStructureType;
    Int32 composite;
    Int32 buildingMaterial;
    double thickness;
};

// The structure that roofs and shells share.
struct API_ShellBaseType {
    API_ModelElemStructureType modelElemStructureType;
    Int32 composite;
    Int32 buildingMaterial;
    double thickness;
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
    Int32 libInd;
    double width;
    double height;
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
    Int32 libInd;
    double xRatio;
    double yRatio;
};

struct API_LabelType {
    API_Elem_Head head;
    API_LblClassID labelClass;
    Int32 libInd; // the library part of a symbol label
};

// Drafting elements

// A pen and the pen that overrides its colour.
struct API_OverriddenPen {
    Int16 penIndex;
    Int16 colorOverridePenIndex;
};

struct API_ArrowData {
    Int32 arrowType;
    bool begArrow;
    bool endArrow;
    double arrowSize;
    Int16 arrowPen;
};

// The counts of a polygon whose points, sub-polygon ends and arcs travel in the memo. The
// coordinates start at index 1; sub-polygon end 0 is 0 and end j the index of sub-polygon j's
// last point.
struct API_Polygon {
    Int32 nCoords;
    Int32 nSubPolys;
    Int32 nArcs;
};

// The arc that replaces the straight edge from point begIndex to point endIndex.
struct API_PolyArc {
    Int32 begIndex;
    Int32 endIndex;
    double arcAngle; // signed: positive runs counter-clockwise
};

struct API_HotspotType {
    API_Elem_Head head;
    Int16 pen;
    API_Coord pos;
    double height;
};

struct API_LineType {
    API_Elem_Head head;
    API_OverriddenPen linePen;
    Int32 ltypeInd; // the line type attribute; 0 for none
    UInt8 lineFlags;
    Int16 lineCode;
    API_ArrowData arrowData;
    double lineValue;
    API_Coord begC;
    API_Coord endC;
};

// Circles and arcs; a circle is the element of type API_CircleID. The host draws an arc
// counter-clockwise from begAng to endAng.
struct API_ArcType {
    API_Elem_Head head;
    API_OverriddenPen linePen;
    Int32 ltypeInd;
    UInt8 lineFlags;
    Int16 lineCode;
    API_ArrowData arrowData;
    double lineValue;
    API_Coord origC;
    double r;
    double mainAxisDir;
    double ratio;
    double begAng;
    double endAng;
};

struct API_PolyLineType {
    API_Elem_Head head;
    API_OverriddenPen linePen;
    Int32 ltypeInd;
    UInt8 lineFlags;
    Int16 lineCode;
    API_ArrowData arrowData;
    double lineValue;
    API_Polygon poly;
};

// Every sub-polygon of a hatch or zone is closed: its last point repeats its first.
struct API_HatchType {
    API_Elem_Head head;
    API_OverriddenPen contourPen;
    Int32 contourFlags;
    API_OverriddenPen fillPen;
    Int32 fillInd; // the fill attribute
    API_Polygon poly;
};

constexpr Int32 APIFont_Default = 0;

// The text content travels in the memo, in the character code charCode.
struct API_TextType {
    API_Elem_Head head;
    Int16 pen;
    Int16 font;
    UInt8 styleFlags;
    double size;
    double angle;
    Int32 charCode;
    API_Coord loc;
    double width;
    double height;
    bool fixedSize;
};

struct API_ZoneType {
    API_Elem_Head head;
    Int16 pen;
    Int32 catInd; // the zone category attribute
    bool showName;
    bool showNumber;
    UInt8 stampFlags;
    GS::UniChar::Layout roomName[256];
    GS::UniChar::Layout roomNoStr[32];
    double zoneValue;
    bool valueSet;
    Int16 secondPen;
    Int32 fillInd; // the fill attribute
    Int16 thirdPen;
    UInt8 zoneFlags;
    bool fillSet;
    Int32 libInd; // the stamp's library part; 0 for none
    API_Polygon poly;
    API_Coord pos; // the stamp's position
};

// Any element: the header and the record of each type share their first bytes.
union API_Element {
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
    API_HotspotType hotspot;
    API_LineType line;
    API_ArcType arc;
    API_PolyLineType polyLine;
    API_HatchType hatch;
    API_TextType text;
    API_ZoneType zone;
};

// What travels with an element record besides it: the library part parameters of objects and
// zone stamps, polygon points, sub-polygon ends and arcs, and the content of a text (zero-
// terminated, in the text's character code).
struct API_ElementMemo {
    API_AddParType** params;
    API_Coord** coords;
    Int32** pends;
    API_PolyArc** parcs;
    char** textContent;
};

#define ACAPI_ELEMENT_MASK_CLEAR(mask) (std::memset(static_cast<void*>(&(mask)), 0, sizeof(mask)))
#define ACAPI_ELEMENT_MASK_SETFULL(mask) (std::memset(static_cast<void*>(&(mask)), 0xFF, sizeof(mask)))

// The defaults of the tool of element->header (type and variation). With a memo, every pointer
// of it is set: a new handle for each part the tool's defaults have (the parameters of its library
// part, a zone's stamp, and whatever the project gave the tool), nullptr for the others; the caller releases
// them with ACAPI_DisposeElemMemoHdls. On an error neither record is touched.
GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo);
// Writes the fields marked in mask into the tool's defaults; a project change.
GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask);
// The placed element of element->header.guid. APIERR_BADID when there is none.
GSErrCode ACAPI_Element_Get(API_Element* element, UInt32 mask = 0);
// Writes the fields marked in mask into the placed element, and with a memo the memo's parts of
// memoMask; a project change. The record's type must be the element's (APIERR_BADPARS
// otherwise); a change that marks nothing this host can apply, or memo data that does not match
// the record, is refused with APIERR_BADPARS and changes nothing.
GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                               UInt64 memoMask, bool withDel);
// Places a new element of the record's type with the memo's data and gives the record its GUID;
// a project change. Refused: a type that is not a drafting element (APIERR_BADELEMENTTYPE), a
// layer, line type, fill, zone category or library part that does not exist (APIERR_BADINDEX),
// memo data that does not match the record's counts (APIERR_BADPARS).
GSErrCode ACAPI_Element_Create(API_Element* element, API_ElementMemo* memo);
// Releases the memo's handles; the memo keeps its (now dangling) pointers.
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo);
