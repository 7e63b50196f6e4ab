// The development kit's glue, compiled into every add-on: the two functions by which the host
// finds the add-on's entry points.
#include "ACAPinc.h"

#define API_ADDON_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

API_HostInfo hostInfo;

} // namespace

API_ADDON_EXPORT GSErrCode APIAddOn_GetEntryPoints(API_AddOnEntryPoints* entryPoints) {
    if (entryPoints == nullptr)
        return APIERR_BADPARS;
    entryPoints->protocolVersion = API_AddOnProtocolVersion;
    entryPoints->hostVersion = HOST_VERSION;
    entryPoints->checkEnvironment = CheckEnvironment;
    entryPoints->registerInterface = RegisterInterface;
    entryPoints->initialize = Initialize;
    entryPoints->freeData = FreeData;
    return NoError;
}

// An add-on runs only in the host version it was built for.
API_ADDON_EXPORT GSErrCode APIAddOn_SetHostInfo(const API_HostInfo* info) {
    if (info == nullptr)
        return APIERR_BADPARS;
    if (info->protocolVersion != API_AddOnProtocolVersion || info->hostVersion != HOST_VERSION)
        return APIERR_NOTSUPPORTED;
    hostInfo = *info;
    return NoError;
}
