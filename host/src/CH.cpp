#include "CH.hpp"

#include "host/src/HostState.hpp"

namespace {
unsigned char Fold(unsigned char c, Int32 caseType) {
    if (caseType == CHCaseInsensitive && c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A' + 'a');
    return c;
}
} // namespace

Int32 CHCompareTexts(const char* a, const char* b, Int32 caseType, GSCharCode) {
    if (a == nullptr || b == nullptr) {
        Host::RecordMisuse("CHCompareTexts with a null text");
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    for (;; ++a, ++b) {
        const unsigned char x = Fold(static_cast<unsigned char>(*a), caseType);
        const unsigned char y = Fold(static_cast<unsigned char>(*b), caseType);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}
