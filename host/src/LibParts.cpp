#include "LibParts.hpp"
#include "APIErrors.h"
#include "HostState.hpp"
#include "Memory.hpp"

#include <algorithm>
#include <cstring>

namespace Host {
namespace {

std::vector<LibPartRecord> parts;
ResetHook resetLibParts([] { parts.clear(); });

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

} // namespace Host

GSErrCode ACAPI_LibPart_Search(API_LibPart* ancestor, bool createIfMissing, bool) {
    if (ancestor == nullptr)
        return APIERR_BADPARS;
    std::u16string name(ancestor->file_UName,
                        std::find(ancestor->file_UName, ancestor->file_UName + 256, u'\0') -
                            ancestor->file_UName);
    if (auto err = Host::Enter("ACAPI_LibPart_Search", GS::UniString(name).ToCStr().Get()))
        return err;
    if (name.size() == 256)
        return APIERR_BADPARS; // no terminating zero
    if (createIfMissing)
        return APIERR_NOTSUPPORTED;
    const auto& parts = Host::LibParts();
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].fileName == name) {
            ancestor->index = Int32(i + 1);
            ancestor->location = new IO::Location(parts[i].location.c_str());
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
    if (libInd < 1 || size_t(libInd) > parts.size())
        return APIERR_BADINDEX;
    const Host::LibPartRecord& part = parts[size_t(libInd - 1)];
    GSHandle list = Host::NewHandle(GSSize(part.params.size() * sizeof(API_AddParType)), ALLOCATE_CLEAR);
    auto* entries = reinterpret_cast<API_AddParType*>(*list);
    for (size_t i = 0; i < part.params.size(); ++i) {
        const Host::LibPartParam& param = part.params[i];
        API_AddParType entry{};
        entry.typeID = param.type;
        entry.index = Int16(i);
        std::strncpy(entry.name, param.name.c_str(), sizeof entry.name - 1);
        bool numeric = Host::IsNumeric(param.type);
        if (param.isArray && (numeric || Host::IsText(param.type))) {
            entry.typeMod = API_ParArray;
            entry.dim1 = param.dim1;
            entry.dim2 = param.dim2;
            entry.value.array = Host::ArrayHandle(param, numeric);
        } else if (numeric) {
            entry.value.real = param.real;
        } else if (Host::IsText(param.type)) {
            size_t count = std::min<size_t>(param.text.size(), 255);
            std::memcpy(entry.value.uStr, param.text.data(), count * sizeof(char16_t));
        }
        std::memcpy(static_cast<void*>(&entries[i]), &entry, sizeof entry);
    }
    *a = part.a;
    *b = part.b;
    *addParNum = Int32(part.params.size());
    *addPars = reinterpret_cast<API_AddParType**>(list);
    return NoError;
}

GSErrCode ACAPI_DisposeAddParHdl(API_AddParType*** addPars) {
    if (addPars == nullptr)
        return APIERR_BADPARS;
    Host::Log("ACAPI_DisposeAddParHdl");
    if (*addPars == nullptr)
        return NoError;
    GSHandle list = reinterpret_cast<GSHandle>(*addPars);
    if (!Host::IsLiveHandle(list)) {
        BMKillHandle(&list); // records the misuse
        *addPars = nullptr;
        return APIERR_BADPARS;
    }
    size_t count = size_t(BMGetHandleSize(list)) / sizeof(API_AddParType);
    auto* entries = reinterpret_cast<API_AddParType*>(*list);
    for (size_t i = 0; i < count; ++i)
        if (entries[i].typeMod == API_ParArray && entries[i].value.array != nullptr)
            BMKillHandle(&entries[i].value.array);
    BMKillHandle(&list);
    *addPars = nullptr;
    return NoError;
}
