#include "src/dialogs/ContentCaches.hpp"

#include "src/UpdateTransfer.hpp"

#include "zelkon/ac/interop/GSException.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/platform/Addon.hpp"

namespace Corvane {
namespace dialogs {

zelkon::ApplicationContentCache DataFolderPictures() {
    return zelkon::ApplicationContentCache(zelkon::ac::interop::GetAppDataFullPath2("Corvane"),
                                           utils::ReadPictureLimits());
}

zelkon::ApplicationContentCache AddOnPictures() {
    std::string root;
    try {
        root = zelkon::platform::ApplicationRootPath();
    } catch (const zelkon::ac::interop::GSException&) {
        // Icons are no reason to stop the command the dialog belongs to.
    }
    return zelkon::ApplicationContentCache(root, utils::ReadPictureLimits());
}

} // namespace dialogs
} // namespace Corvane
