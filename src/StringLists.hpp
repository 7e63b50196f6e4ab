// The string lists of the add-on's resource file: one enum of entries per list, and the list each
// enum names, so that every use of an entry can be found by its name.
#pragma once

#include "zelkon/platform/Addon.hpp"

#include <cstdint>
#include <string>

namespace Corvane {

// The add-on's name and its description in the host's list of add-ons; "%s" is the version.
enum class AddOnText : std::int16_t { Name = 1, Description = 2 };

// Errors of the catalogue file and of the own-data file; ThicknessCountMismatch serves both.
enum class FileError : std::int16_t {
    ThicknessCountMismatch = 2,
    MixedComposites = 3,
    LayerDefaultCountMismatch = 4,
    UnknownLayerRef = 6,
    EmptyLayerGroup = 8,
    ParameterValueCountMismatch = 9,
    ProductOptionCountMismatch = 10,
};

// Own data and commands that could not do what was asked; "%s" is the path, the name or the
// host's error. The tools' names, for the favourites and the refusal alert, are in this list.
enum class MessageId : std::int16_t {
    OwnDataReset = 1,
    OlderOwnDataNotCopied = 2,
    OwnRecordsSkipped = 3,
    LayerNameWithBar = 4,
    SelectionUnread = 5,
    PriorityNotConverted = 7,
    ManualMissing = 8,
    CatalogueMissing = 9,
    DataFolderMissing = 10,
    LayerMaterialUnread = 12,
    WallTool = 13,
    SlabTool = 14,
    RoofTool = 15,
    ShellTool = 16,
    OlderOwnDataNotReset = 17,
    DownloadNotStarted = 18,
    ProductNameWithBar = 19,
    DamagedOwnDataReplaced = 20,
    DamagedOwnDataNotCopied = 21,
    DamagedOwnDataNotReplaced = 22,
    OwnDataNotUsed = 23,
    ListingRulesUnread = 24,
    // The refusal alert: the heading, then one line per refused step.
    RefusedHeading = 25,
    RefusedToolStructure = 26,
    RefusedToolListing = 27,
    RefusedToolFavorite = 28,
    RefusedElementStructure = 29,
    RefusedElementListing = 30,
    RefusedToolsAndElements = 31,
    RefusedToolChoice = 32,
    RefusedToolSettings = 33,
    LibraryNotLoaded = 34,
    ElementsUnread = 35,
    SelectionCompositeUnread = 36,
    CompositeNameMissing = 37,
    // The layer-name clash: the text stored users and peers know, kept as it stands.
    LayerNameInUse = 38,
    CompositeNotWrittenUndone = 39,
    CompositeNotWrittenNotUndone = 40,
    CompositeIndexUnknown = 41,
    TemporaryFillsKept = 42,
    TemporarySurfacesKept = 43,
    CheckBoxesNotSaved = 44,
    LayerAttributeRefused = 45,
    OwnProductAttributeRefused = 46,
};

// Texts of the product manager.
enum class ManagerText : std::int16_t {
    Title = 3,
    ResistanceUnit = 5,
    ProductInformation = 8,
    LayerHeader = 10,
    ThicknessHeader = 11,
    LambdaHeader = 12,
    TypeHeader = 13,
    Create = 14,
    NewLayer = 16,
    DeleteLayer = 17,
    CatalogueProducts = 18,
    GeneralLayers = 19,
    OwnProducts = 20,
    DuplicateLayer = 21,
    SaveAsOwnTemplate = 22,
    EmptyTemplate = 23,
    LayerSettings = 24,
    CompositeName = 25,
    Core = 26,
    Finish = 27,
    Other = 28,
    ProjectOrigin = 29,
    ElementOrigin = 30,
    FitToSkin = 31,
    ModifySelection = 32,
    Place = 33,
    ListCut = 34, // "%d" shown, "%d" offered
};

// The name of the undo step that writes a composite.
enum class UndoText : std::int16_t { CreateComposite = 2 };

// A newer add-on: the question (Title to NotNow; "%s" in Download is the installer's file type)
// and the report once its download was started.
enum class AppUpdateText : std::int16_t {
    Title = 1,
    Heading = 2,
    Question = 3,
    Download = 4,
    NotNow = 5,
    DownloadStarted = 6,
};

// A newer catalogue: the question (Title to NotNow) and the reports of its installation.
enum class DbUpdateText : std::int16_t {
    Title = 1,
    Heading = 2,
    Question = 3,
    Update = 4,
    NotNow = 5,
    Installed = 6,
    Refused = 7,
    NotStarted = 8,
    KeptAside = 9, // "%s" is the folder that holds the old files
};

constexpr std::int16_t ListOf(AddOnText) {
    return 32000;
}
constexpr std::int16_t ListOf(FileError) {
    return 23000;
}
constexpr std::int16_t ListOf(MessageId) {
    return 23100;
}
constexpr std::int16_t ListOf(ManagerText) {
    return 17770;
}
constexpr std::int16_t ListOf(UndoText) {
    return 17780;
}
constexpr std::int16_t ListOf(AppUpdateText) {
    return 17771;
}
constexpr std::int16_t ListOf(DbUpdateText) {
    return 17772;
}

template <typename Entry> constexpr std::int16_t IndexOf(Entry entry) {
    return static_cast<std::int16_t>(entry);
}

// The entry's text in the add-on's resources.
template <typename Entry> std::string LocalizedText(Entry entry) {
    return zelkon::platform::GetLocalizedString(ListOf(entry), IndexOf(entry));
}
template <typename Entry> std::u16string LocalizedUText(Entry entry) {
    return zelkon::platform::GetLocalizedUString(ListOf(entry), IndexOf(entry));
}

} // namespace Corvane
