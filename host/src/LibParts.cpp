/*
 * Keeps the project's library parts in a vector and answers the search, parameter and dispose
 * calls on it. A part's index is its vector position plus one: ACAPI_LibPart_Search reports it,
 * and ACAPI_LibPart_GetParams turns it into a new parameter list that goes back through
 * ACAPI_DisposeAddParHdl. ParameterList and DisposeParameterList belong together, since the second
 * must release the array handles the first has put into the entries.
 */
#include "host/src/LibParts.hpp"
#include "APIErrors.h"
#include "host/src/HostState.hpp"
#include "host/src/Memory.hpp"
#include "host/src/ZeroedRecord.hpp"

#include <algorithm>
#include <cstring>

namespace Host {
namespace {

std::vector<LibPartRecord> parts;
// After a reset indices start from 1 again, so one kept from before may name another part or none.
ResetHook resetLibParts([] { parts.clear(); });

// Packs one array parameter into a new handle: numbers as consecutive doubles, texts end to end
// with a zero after each. "A" and "BC" become A 0 B C 0, five code units; an empty text still
// takes its zero.
GSHandle ArrayHandle(const LibPartParam& param, bool numeric) {
    if (numeric) {
        GSHandle handle = Host::NewHandle(GSSize(param.numbers.size() * sizeof(double)), ALLOCATE_CLEAR);
        std::memcpy(*handle, param.numbers.data(), param.numbers.size() * sizeof(double));
        return handle;
    }
    std::u16string units;
    for (const auto& text : param.texts) {
        units += text;
        units += u'\0';
    }
    GSHandle handle = Host::NewHandle(GSSize(units.size() * sizeof(char16_t)), ALLOCATE_CLEAR);
    std::memcpy(*handle, units.data(), units.size() * sizeof(char16_t));
    return handle;
}

// IsNumeric and IsText choose which member of an entry's value is filled. A type in neither group
// gets no value, even when isArray is set.
bool IsNumeric(API_AddParID type) {
    return (type >= 1 && type <= 11) || type == 13;
}
bool IsText(API_AddParID type) {
    return type == 12 || type == 15;
}

} // namespace

std::vector<LibPartRecord>& LibParts() {
    return parts;
}

Int32 AddLibPart(const LibPartRecord& part) {
    parts.push_back(part);
    return Int32(parts.size());
}

API_AddParType** ParameterList(const LibPartRecord& part) {
    // NewHandle takes no injected faults, so one set for BMAllocateHandle is not used up by the
    // host's own list.
    GSHandle list = NewHandle(GSSize(part.params.size() * sizeof(API_AddParType)), ALLOCATE_CLEAR);
    auto* entries = reinterpret_cast<API_AddParType*>(*list);
    for (size_t i = 0; i < part.params.size(); ++i) {
        const LibPartParam& param = part.params[i];
        // Starts zeroed, so that fields not set below, such as the dimensions of a single value,
        // hold zero.
        API_AddParType entry = Host::Zeroed<API_AddParType>();
        entry.typeID = param.type;
        entry.index = Int16(i);
        // Copies at most one byte less than the field holds; the last byte stays zero and ends a
        // name cut short.
        std::strncpy(entry.name, param.name.c_str(), sizeof entry.name - 1);
        bool numeric = IsNumeric(param.type);
        if (param.isArray && (numeric || IsText(param.type))) {
            entry.typeMod = API_ParArray;
            entry.dim1 = param.dim1;
            entry.dim2 = param.dim2;
            entry.value.array = ArrayHandle(param, numeric);
        } else if (numeric) {
            entry.value.real = param.real;
        } else if (IsText(param.type)) {
            size_t count = std::min<size_t>(param.text.size(), 255);
            std::memcpy(entry.value.uStr, param.text.data(), count * sizeof(char16_t));
        }
        // Copied as raw bytes, because the handle's memory is plain char storage without
        // constructed entries.
        std::memcpy(static_cast<void*>(&entries[i]), &entry, sizeof entry);
    }
    return reinterpret_cast<API_AddParType**>(list);
}

} // namespace Host

namespace {
// The text of a name field up to its zero; the whole field when it has none.
std::u16string FieldText(const GS::UniChar::Layout (&field)[256]) {
    return std::u16string(field, std::find(field, field + 256, u'\0'));
}
// Clears the whole field first, so no tail of a longer old name remains. At most 255 units are
// copied, which keeps the last one zero.
void SetField(GS::UniChar::Layout (&field)[256], const std::u16string& text) {
    std::fill(std::begin(field), std::end(field), u'\0');
    std::copy_n(text.begin(), std::min<size_t>(text.size(), 255), field);
}
} // namespace

GSErrCode ACAPI_LibPart_Search(API_LibPart* ancestor, bool createIfMissing, bool onlyPlaceable) {
    if (ancestor == nullptr)
        return APIERR_BADPARS;
    const std::u16string docName = FieldText(ancestor->docu_UName);
    const std::u16string fileName = FieldText(ancestor->file_UName);
    // The document name is the log detail, or the file name when that is empty; a fault injected
    // with a detail must use the same one.
    if (auto err = Host::Enter("ACAPI_LibPart_Search",
                               GS::UniString(docName.empty() ? fileName : docName).ToCStr().Get()))
        return err;
    if (docName.size() == 256 || fileName.size() == 256)
        return APIERR_BADPARS; // no terminating zero
    if (docName.empty() && fileName.empty())
        return APIERR_BADPARS;
    if (createIfMissing)
        return APIERR_NOTSUPPORTED;
    const auto& parts = Host::LibParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        const Host::LibPartRecord& part = parts[i];
        // An empty name matches any part, while two given names must both match. The first fitting
        // part in list order wins.
        if ((!docName.empty() && part.docName != docName) ||
            (!fileName.empty() && part.fileName != fileName) || (onlyPlaceable && !part.placeable))
            continue;
        ancestor->index = Int32(i + 1);
        // Both names are written back, so a search by one also yields the other.
        SetField(ancestor->docu_UName, part.docName);
        SetField(ancestor->file_UName, part.fileName);
        // A new object for each hit, which the caller has to delete.
        ancestor->location = Host::HandOutLocation(part.location);
        return NoError;
    }
    return APIERR_BADNAME;
}

GSErrCode ACAPI_LibPart_GetParams(Int32 libInd, double* a, double* b, Int32* addParNum,
                                  API_AddParType*** addPars) {
    if (auto err = Host::Enter("ACAPI_LibPart_GetParams", std::to_string(libInd)))
        return err;
    if (a == nullptr || b == nullptr || addParNum == nullptr || addPars == nullptr)
        return APIERR_BADPARS;
    const auto& parts = Host::LibParts();
    // Indices start at 1; 0 must stop here, as libInd - 1 would otherwise reach before the first
    // part.
    if (libInd < 1 || size_t(libInd) > parts.size())
        return APIERR_BADINDEX;
    const Host::LibPartRecord& part = parts[size_t(libInd - 1)];
    // Made after all checks, so an error return leaves no list behind. From here the caller owns
    // it.
    API_AddParType** list = Host::ParameterList(part);
    *a = part.a;
    *b = part.b;
    *addParNum = Int32(part.params.size());
    *addPars = list;
    return NoError;
}

GSErrCode ACAPI_DisposeAddParHdl(API_AddParType*** addPars) {
    if (auto err = Host::Enter("ACAPI_DisposeAddParHdl"))
        return err;
    if (addPars == nullptr)
        return APIERR_BADPARS;
    // The list is released; *addPars keeps its value, which the caller clears.
    return *addPars == nullptr ? NoError : Host::DisposeParameterList(*addPars);
}

GSErrCode Host::DisposeParameterList(API_AddParType** addPars) {
    GSHandle list = reinterpret_cast<GSHandle>(addPars);
    // Tested before the list is dereferenced: the memory of a released one is gone.
    if (!Host::IsLiveHandle(list)) {
        BMKillHandle(&list); // records the misuse
        return APIERR_BADPARS;
    }
    // The number of entries follows from the handle's size, so the caller need not pass it.
    size_t count = size_t(BMGetHandleSize(list)) / sizeof(API_AddParType);
    auto* entries = reinterpret_cast<API_AddParType*>(*list);
    // The array handles are stored in the entries alone, so they must be released before the list.
    // typeMod tells whether value holds a handle.
    for (size_t i = 0; i < count; ++i)
        if (entries[i].typeMod == API_ParArray && entries[i].value.array != nullptr)
            BMKillHandle(&entries[i].value.array);
    BMKillHandle(&list);
    return NoError;
}
