// Attribute records and calls of the host: pens, layers, line types, fills, composite structures,
// surface materials, zone categories and building materials.
#pragma once

#include "API_Base.h"
#include "API_LibParts.h"
#include "GSRoot.hpp"
#include "Location.hpp"

#include <cstring>

enum API_AttrTypeID : Int32 {
    API_ZombieAttrID = 0,
    API_PenID = 1,
    API_LayerID = 2,
    API_LinetypeID = 3,
    API_FilltypeID = 4,
    API_CompWallID = 5,
    API_MaterialID = 6,
    API_ZoneCatID = 9,
#if HOST_VERSION == 19
    API_BuildingMaterialID = 18,
#else
    API_BuildingMaterialID = 17,
#endif
};

using API_AttributeIndex = Int32;

// Fixed-size text fields, each with room for its terminating zero.
constexpr int API_AttrNameLen = 256;    // narrow name of an attribute header
constexpr int API_UniLongNameLen = 256; // UTF-16 texts of records

struct API_Attr_Head {
    API_AttrTypeID typeID;
    API_AttributeIndex index;
    Int16 flags;
    // The name in the host's narrow encoding (UTF-8 here), zero-terminated.
    char name[API_AttrNameLen];
    // When set, the host reads the name from here (create, modify, search) and writes it here (get).
    GS::UniString* uniStringNamePtr;
    API_Guid guid;
};

struct API_PenType {
    API_Attr_Head head;
    API_RGBColor rgb;
    double width;
};

struct API_LayerType {
    API_Attr_Head head;
};

struct API_LinetypeType {
    API_Attr_Head head;
};

// Fills

enum API_FillSubtype : Int32 {
    APIFill_Vector = 0,
    APIFill_Symbol = 1,
    APIFill_Solid = 2,
    APIFill_Empty = 3,
    APIFill_LinearGradient = 4,
    APIFill_RadialGradient = 5,
    APIFill_Image = 6,
};

// Header flags of fills.
constexpr Int16 APIFill_ScaleWithPlan = 1;
constexpr Int16 APIFill_ForSection = 2;
constexpr Int16 APIFill_ForDraft = 4;
constexpr Int16 APIFill_ForPolygon = 8;

struct API_Pattern {
    UInt8 bytes[8];
};

struct API_Texture {
    // A location object the host may hand back with a record; whoever receives it deletes it.
    IO::Location* fileLoc;
    GS::UniChar::Layout name[API_UniLongNameLen];
    Int16 status;
    double xSize;
    double ySize;
    double rotation;
};

struct API_FilltypeType {
    API_Attr_Head head;
    API_FillSubtype subType;
    API_Pattern bitPattern;
    double xSpacing;
    double ySpacing;
    double angle;
    Int32 lineCount; // vector fill lines or symbol fill lines in the definition data
    Int32 arcCount;  // symbol fill arcs in the definition data
    API_Coord c1;
    API_Coord c2;
    API_Texture texture; // image fills
    double percentage;   // solid fills
};

// One hatch line family of a vector fill; its dash and gap lengths are partCount doubles of the
// definition data's line lengths, from partOffset on.
struct API_FillLine {
    double frequency;
    double angle;
    double offsetLine;
    API_Coord offset;
    Int16 filler;
    Int16 partCount;
    Int32 partOffset;
};

struct API_SFill_Line {
    API_Coord begin;
    API_Coord end;
};

struct API_SFill_Arc {
    API_Coord begin;
    API_Coord origin;
    double angle;
};

// Composite structures

// Header flags: the element kinds that may use the structure.
constexpr Int16 APICWall_ForWall = 1;
constexpr Int16 APICWall_ForSlab = 2;
constexpr Int16 APICWall_ForRoof = 4;
constexpr Int16 APICWall_ForShell = 8;

struct API_CompWallType {
    API_Attr_Head head;
    double totalThickness;
    Int16 componentCount;
};

// Skin flags.
constexpr Int16 APICWallComp_Core = 2;
constexpr Int16 APICWallComp_Finish = 32;

struct API_CWallComponent {
    API_AttributeIndex buildingMaterial;
    Int16 endFacePen;
    Int16 flagBits;
    double thickness;
};

// The line between two skins (and the two outer lines): componentCount + 1 of them.
#if HOST_VERSION <= 22
struct API_CWallLineComponent {
    API_AttributeIndex lineType;
    Int16 pen;
    Int16 filler_1;
};
#else
struct API_CWallLineComponent {
    API_AttributeIndex lineType;
    Int16 pen;
    Int16 filler_1;
    Int32 filler_2;
    Int32 filler_3;
};
#endif

// Surface materials

struct API_MaterialType {
    API_Attr_Head head;
    Int32 materialType;
    Int16 ambientReflection;
    Int16 diffuseReflection;
    Int16 specularReflection;
    Int16 transparency;
    Int16 shine;
    Int16 transparencyAttenuation;
    Int16 emissionAttenuation;
    API_RGBColor surfaceRGB;
    API_RGBColor specularRGB;
    API_RGBColor emissionRGB;
    API_AttributeIndex fillIndex;
    Int16 fillColor;
    API_Texture texture;
    bool textureOn;
};

// Zone categories

struct API_ZoneCatType {
    API_Attr_Head head;
    GS::UniChar::Layout code[API_UniLongNameLen];
    GS::UniChar::Layout stampName[API_UniLongNameLen];
    API_RGBColor rgb;
};

// Building materials

struct API_BuildingMaterialType {
    API_Attr_Head head;
    Int32 connectionPriority;
    API_AttributeIndex cutFill;
    Int16 cutFillPen;
    Int16 cutFillBackgroundPen;
    API_AttributeIndex cutSurface;
    Int32 cutFillOrientation;
    double thermalConductivity;
    double density;
    double heatCapacity;
    // Texts: when set, the host reads them from here (create, modify) and writes them here (get).
    GS::UniString* id;
    GS::UniString* manufacturer;
    GS::UniString* description;
    double embodiedEnergy;
    double embodiedCarbon;
    bool showUncutLines;
    bool collisionDetection;
};

// A plain record: the caller zeroes it whole (BNZeroMemory); `{}` clears only the header.
union API_Attribute {
    API_Attr_Head header;
    API_PenType pen;
    API_LayerType layer;
    API_LinetypeType linetype;
    API_FilltypeType filltype;
    API_CompWallType compWall;
    API_MaterialType material;
    API_ZoneCatType zoneCat;
    API_BuildingMaterialType buildingMaterial;
};

// Definition data that travels with an attribute record: host handles, each an array of records.
// A handle left empty means none. The zone category's parameter list is one of the host's
// parameter lists, with array handles of its own.
struct API_AttributeDefExt {
    API_FillLine** fill_lineItems;
    double** fill_lineLength;
    API_SFill_Line** sfill_Lines;
    API_SFill_Arc** sfill_Arcs;
    API_CWallComponent** cwall_compItems;
    API_CWallLineComponent** cwall_compLItems;
    API_AddParType** zone_addParItems;
};

// The attribute of the header's type with its index when positive, otherwise with its name
// (the UTF-16 name when uniStringNamePtr is set and not empty, else the narrow name), otherwise
// with its guid. The record is filled; the UTF-16 name and a building material's texts go where
// the caller's pointers point. A surface material with a texture comes with a new location of
// the texture's file in texture.fileLoc, which the caller deletes.
GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute);
// Finds the attribute of the header's type by name (as ACAPI_Attribute_Get, the index ignored)
// and writes its index and guid into the header.
GSErrCode ACAPI_Attribute_Search(API_Attr_Head* header);
// Fills the definition handles of the attribute; the caller releases them.
GSErrCode ACAPI_Attribute_GetDefExt(API_AttrTypeID typeID, API_AttributeIndex index,
                                    API_AttributeDefExt* defs);
// Creates an attribute from the record and a copy of the definition data; the header receives
// the new index and guid. APIERR_ATTREXIST when the type has an attribute of that name.
GSErrCode ACAPI_Attribute_CreateExt(API_Attribute* attribute, API_AttributeDefExt* defs);
// Overwrites the attribute that the header names (index when positive, else name); the header
// receives its index and guid.
GSErrCode ACAPI_Attribute_ModifyExt(API_Attribute* attribute, API_AttributeDefExt* defs);
// Deletes the attributes of one type with the given indices.
GSErrCode ACAPI_Attribute_DeleteMore(API_AttrTypeID typeID, const GS::Array<API_AttributeIndex>& indices);
// Releases every handle of the definition data; the record keeps its (now dangling) pointers.
GSErrCode ACAPI_DisposeAttrDefsHdlsExt(API_AttributeDefExt* defs);
