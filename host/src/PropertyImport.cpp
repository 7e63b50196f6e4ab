#include "host/src/PropertyImport.hpp"
#include "APIErrors.h"
#include "API_PropertyImport.h"
#include "host/src/HostState.hpp"

namespace Host {
namespace {

std::vector<PropertyImport> imports;
ResetHook resetImports([] { imports.clear(); });

} // namespace

std::vector<PropertyImport>& PropertyImports() {
    return imports;
}

} // namespace Host

#if HOST_VERSION >= 21
// The text is kept as the project's imported definitions; this host does not read its groups.
GSErrCode ACAPI_Property_Import(const GS::UniString& propertyXml,
                                API_PropertyDefinitionConflictPolicy policy) {
    if (auto err = Host::Enter("ACAPI_Property_Import", std::to_string(policy)))
        return err;
    if (policy < API_KeepExisting || policy > API_AppendNew)
        return APIERR_BADPARS;
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    Host::PropertyImports().push_back({propertyXml.Units(), policy});
    return NoError;
}
#endif
