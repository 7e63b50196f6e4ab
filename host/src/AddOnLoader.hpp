// Loads an add-on bundle and calls its entry points the way the host does.
#pragma once

#include "API_AddOn.h"

#include <string>

namespace Host {

// The environment record the host hands to CheckEnvironment: server application from the
// setting "server-application" (APIAppl_ArchiCADID when not set), the host version.
API_EnvirParams MakeEnvirParams();

class AddOnLoader {
public:
    AddOnLoader() = default;
    ~AddOnLoader();
    AddOnLoader(const AddOnLoader&) = delete;
    AddOnLoader& operator=(const AddOnLoader&) = delete;

    // Opens the bundle, takes its entry points and hands it the host's information; the
    // bundle's path becomes the add-on's own location. false with *error when any step fails.
    bool Load(const std::string& bundlePath, std::string* error);

    // The entry points, in the host's order. Each returns APIERR_GENERAL when nothing is loaded.
    API_AddonType CheckEnvironment(API_EnvirParams* envir);
    GSErrCode RegisterInterface();
    GSErrCode Initialize();
    GSErrCode FreeData();

    const API_AddOnEntryPoints& EntryPoints() const { return entryPoints_; }

private:
    void* handle_ = nullptr;
    API_AddOnEntryPoints entryPoints_;
};

} // namespace Host
