// Library parts of the project's libraries and their parameters.
#pragma once

#include "GSRoot.hpp"
#include "Location.hpp"

// Parameter types: 1 to 11 and 13 hold numbers, 12 and 15 texts; the others hold no value.
enum API_AddParID : Int32 {
    APIParT_Integer = 1,
    APIParT_Length = 2,
    APIParT_Angle = 3,
    APIParT_RealNum = 4,
    APIParT_LightSw = 5,
    APIParT_ColRGB = 6,
    APIParT_Intens = 7,
    APIParT_LineTyp = 8,
    APIParT_Mater = 9,
    APIParT_FillPat = 10,
    APIParT_PenCol = 11,
    APIParT_CString = 12,
    APIParT_Boolean = 13,
    APIParT_Separator = 14,
    APIParT_Title = 15,
};

// Whether an entry holds one value or an array (dim1 rows of dim2 values).
enum API_AddParTypeMod : Int16 { API_ParSimple = 0, API_ParArray = 2 };

// One entry of a parameter list. An array is a handle: numbers as doubles row after row, or
// texts each followed by one zero code unit, row after row. The list owns the array handles.
struct API_AddParType {
    API_AddParID typeID;
    API_AddParTypeMod typeMod;
    Int16 index;
    char name[32];
    Int32 dim1;
    Int32 dim2;
    union {
        double real;
        GS::UniChar::Layout uStr[256];
        GSHandle array;
    } value;
};

struct API_LibPart {
    Int32 index;                         // from 1
    GS::UniChar::Layout docu_UName[256]; // the document name, e.g. "Window 1"
    GS::UniChar::Layout file_UName[256]; // the file name, e.g. "Window 1.gsm"
    IO::Location* location;              // set by the host; the caller deletes it
};

// Finds a library part by its exact document name, or by its exact file name when the document
// name is empty (both must match when both are given), and only among the placeable ones with
// onlyPlaceable. Fills index, both names and a new location, which the caller deletes.
// APIERR_BADNAME when there is none (the record is left as it was); createIfMissing is not served
// (APIERR_NOTSUPPORTED); a record with neither name is APIERR_BADPARS.
GSErrCode ACAPI_LibPart_Search(API_LibPart* ancestor, bool createIfMissing, bool onlyPlaceable = false);

// The default sizes A and B and the parameter list of library part libInd. The list is a new
// handle of addParNum entries; release it with ACAPI_DisposeAddParHdl. APIERR_BADINDEX for an
// unknown index; on an error nothing is written.
GSErrCode ACAPI_LibPart_GetParams(Int32 libInd, double* a, double* b, Int32* addParNum,
                                  API_AddParType*** addPars);

// Releases the list with the array handles of its entries; *addPars keeps its (now dangling) value.
GSErrCode ACAPI_DisposeAddParHdl(API_AddParType*** addPars);
