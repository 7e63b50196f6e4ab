// The host's text library: character codes and the comparison of narrow texts.
#pragma once

#include "GSTypes.hpp"

enum GSCharCode : Int32 {
    CC_Default = 0, // the system's narrow encoding (UTF-8 here)
    CC_UTF8 = 99,
};

enum CHCaseType : Int32 {
    CHCaseSensitive = 0,
    CHCaseInsensitive = 1, // ASCII letters only
};

// Like strcmp: 0 when the two zero-terminated texts are equal under the case type.
Int32 CHCompareTexts(const char* a, const char* b, Int32 caseType = CHCaseSensitive,
                     GSCharCode code = CC_Default);
