#include "host/src/AddOnLoader.hpp"
#include "APIErrors.h"
#include "host/src/HostState.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace Host {

API_EnvirParams MakeEnvirParams() {
    API_EnvirParams envir;
    std::string server = GetSetting("server-application");
    envir.serverInfo.serverApplication = server.empty() ? APIAppl_ArchiCADID : std::atoi(server.c_str());
    envir.serverInfo.mainVersion = HOST_VERSION;
    return envir;
}

AddOnLoader::~AddOnLoader() {
    if (handle_ != nullptr)
        dlclose(handle_);
}

bool AddOnLoader::Load(const std::string& bundlePath, std::string* error) {
    if (handle_ != nullptr) {
        *error = "an add-on is loaded already";
        return false;
    }
    void* handle = dlopen(bundlePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        *error = std::string("cannot load the bundle: ") + dlerror();
        return false;
    }
    auto* getEntryPoints =
        reinterpret_cast<APIAddOn_GetEntryPointsProc*>(dlsym(handle, APIAddOn_GetEntryPointsName));
    auto* setHostInfo = reinterpret_cast<APIAddOn_SetHostInfoProc*>(dlsym(handle, APIAddOn_SetHostInfoName));
    API_AddOnEntryPoints entryPoints;
    API_HostInfo hostInfo;
    hostInfo.protocolVersion = API_AddOnProtocolVersion;
    hostInfo.hostVersion = HOST_VERSION;
    if (getEntryPoints == nullptr || setHostInfo == nullptr) {
        *error = "the bundle is not an add-on (it does not export the add-on functions)";
    } else if (getEntryPoints(&entryPoints) != NoError ||
               entryPoints.protocolVersion != API_AddOnProtocolVersion) {
        *error = "the bundle gives no entry points of this host's protocol";
    } else if (entryPoints.hostVersion != HOST_VERSION) {
        *error = "the add-on is built for host version " + std::to_string(entryPoints.hostVersion) +
                 ", this host is version " + std::to_string(HOST_VERSION);
    } else if (!entryPoints.checkEnvironment || !entryPoints.registerInterface || !entryPoints.initialize ||
               !entryPoints.freeData) {
        *error = "the add-on lacks an entry point";
    } else if (setHostInfo(&hostInfo) != NoError) {
        *error = "the add-on refuses this host";
    } else {
        handle_ = handle;
        entryPoints_ = entryPoints;
        SetSetting("own-location", bundlePath);
        return true;
    }
    dlclose(handle);
    return false;
}

API_AddonType AddOnLoader::CheckEnvironment(API_EnvirParams* envir) {
    Log("CheckEnvironment");
    return handle_ ? entryPoints_.checkEnvironment(envir) : APIAddon_DontRegister;
}

GSErrCode AddOnLoader::RegisterInterface() {
    Log("RegisterInterface");
    return handle_ ? entryPoints_.registerInterface() : APIERR_GENERAL;
}

GSErrCode AddOnLoader::Initialize() {
    Log("Initialize");
    return handle_ ? entryPoints_.initialize() : APIERR_GENERAL;
}

GSErrCode AddOnLoader::FreeData() {
    Log("FreeData");
    return handle_ ? entryPoints_.freeData() : APIERR_GENERAL;
}

} // namespace Host
