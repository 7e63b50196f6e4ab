// Where the dialogs' pictures come from.
#pragma once

#include "zelkon/ApplicationContentCache.hpp"

namespace Corvane {
namespace dialogs {

// The product manager's: the data folder's pictures, within the picture limits of the settings.
zelkon::ApplicationContentCache DataFolderPictures();
// A small dialog's: the add-on's own folder. Without a root (so without icons) when the host does
// not give that folder: the dialog opens all the same.
zelkon::ApplicationContentCache AddOnPictures();

} // namespace dialogs
} // namespace Corvane
