// The library parts of the project's libraries.
#pragma once

#include "API_LibParts.h"

#include <string>
#include <vector>

namespace Host {

// One parameter as the host keeps it; an array is dim1 rows of dim2 values, row after row.
struct LibPartParam {
    std::string name; // at most 31 bytes
    API_AddParID type = APIParT_RealNum;
    bool isArray = false;
    double real = 0;
    std::u16string text; // at most 255 code units
    Int32 dim1 = 0;
    Int32 dim2 = 0;
    std::vector<double> numbers;
    std::vector<std::u16string> texts;
};

struct LibPartRecord {
    std::u16string fileName; // "Window 1.gsm"
    std::string location;    // the file's path
    double a = 0;
    double b = 0;
    std::vector<LibPartParam> params;
    std::u16string docName; // "Window 1"
    bool placeable = true;  // false for macros and other parts that cannot be placed
};

// Index i + 1 is entry i.
std::vector<LibPartRecord>& LibParts();
// Adds a library part and returns its index (from 1).
Int32 AddLibPart(const LibPartRecord& part);
// A new parameter list handle with the part's parameters, array entries with handles of their own.
API_AddParType** ParameterList(const LibPartRecord& part);
// Releases a parameter list with its array handles; APIERR_BADPARS (and a recorded misuse) for
// a handle that is not live.
GSErrCode DisposeParameterList(API_AddParType** list);

} // namespace Host
