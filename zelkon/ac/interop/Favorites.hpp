// Saving a tool's current default settings as a host favourite.
#pragma once

#include <ACAPinc.h>

namespace zelkon {
namespace ac {
namespace interop {

// Stores the defaults of the tool as the favourite `name` in the folder `folderName`, replacing
// a favourite of that name. Where the folder goes, and what the favourite keeps besides the
// element's settings, depend on the host version. A project change: the caller runs it inside an
// undoable host command. A host error ends it and is handed back.
GSErrCode AddFavorite(API_ElemTypeID type, API_ElemVariationID variation, const GS::UniString& name,
                      const GS::UniString& folderName);

} // namespace interop
} // namespace ac
} // namespace zelkon
