// The selection of the project.
#pragma once

#include "API_Base.h"
#include "API_Elements.h"
#include "GSRoot.hpp"

constexpr GSErrCode APIERR_NOSEL = static_cast<GSErrCode>(0x81060066);

// What a selected element is, as the selection tells it; ACAPI_Goodies with
// APIAny_NeigIDToElemTypeID gives its element type. The numbers are not element type numbers.
enum API_NeigID : Int32 {
    APINeig_None = 0,
    APINeig_Wall = 2,
    APINeig_Colu = 3,
    APINeig_Beam = 4,
    APINeig_Wind = 5,
    APINeig_Door = 6,
    APINeig_Symb = 7,
    APINeig_Shell = 8,
    APINeig_Slab = 9,
    APINeig_Roof = 10,
    APINeig_Mesh = 11,
    APINeig_Word = 12,
    APINeig_Hatch = 13,
    APINeig_Line = 14,
    APINeig_Room = 15,
};

struct API_Neig {
    API_NeigID neigID;
    API_Guid guid;
    Int32 inIndex;
};

enum API_SelTypeID : Int32 {
    API_SelEmpty = 0,
    API_SelElems = 1,
    API_MarqueePoly = 2,
    API_MarqueeHorBox = 3,
};

enum API_SelRelativePosID : Int32 {
    API_InsidePartially = 0,
    API_InsideEntirely = 1,
    API_OutsidePartially = 2,
    API_OutsideEntirely = 3,
};

// A polygon; coords is a handle of nCoords points when set.
struct API_Region {
    API_Coord** coords;
    Int32 nCoords;
};

struct API_SelectionInfo {
    API_SelTypeID typeID;
    Int32 sel_nElem;
    Int32 sel_nElemEdit;
    // The marquee's outline when there is one; the caller releases its handle.
    API_Region marquee;
};

// The selected elements in selection order; APIERR_NOSEL when nothing is selected.
#if HOST_VERSION <= 22
// *selNeigs becomes a new handle of sel_nElem records (nullptr when none), which the caller releases.
GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, API_Neig*** selNeigs, bool onlyEditable,
                              bool ignorePartialSelection = true,
                              API_SelRelativePosID relativePosToMarquee = API_InsidePartially);
#else
GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs,
                              bool onlyEditable, bool ignorePartialSelection = true,
                              API_SelRelativePosID relativePosToMarquee = API_InsidePartially);
#endif
