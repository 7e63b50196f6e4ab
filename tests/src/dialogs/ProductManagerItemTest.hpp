// The product manager's custom-drawn items on the host's dialog 32501, over a copy of the sample
// data folder: the events a user item gets are handed to it directly, its drawing is recorded.
#pragma once

#include "tests/src/DataFolderTest.hpp"

#include "DG.h"
#include "host/src/dialogs/World.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/Drawing.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/Strings.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Puts the product manager's dialog and a content cache on a filled data folder, so that a test
// can drive a custom-drawn item without a running dialog. SetUp copies the sample files over the
// base class's folder, then opens the dialog, then the cache. Click and Draw build the events
// themselves and call the item's handlers directly; Draw returns the recorded commands, which
// OfKind and Texts then filter for a test's expectations.
class ProductManagerItemTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        std::filesystem::copy(HostTesting::SourceDir() / "samples" / "appdata" / "Corvane", DataFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        dialog_ = std::make_unique<DG::ModalDialog>(ACAPI_GetOwnResModule(), Corvane::DialogIds::Manager,
                                                    ACAPI_GetOwnResModule());
        cache_.emplace(DataFolder().string());
    }
    void TearDown() override {
        // Released in the reverse order of SetUp and before the base class ends its part, because
        // the cache was made for that class's data folder.
        cache_.reset();
        dialog_.reset();
        DataFolderTest::TearDown();
    }

    const DG::Panel& Dialog() const { return *dialog_; }
    zelkon::ApplicationContentCache& Cache() { return *cache_; }
    std::filesystem::path Pictures() const { return DataFolder() / "Pictures"; }

    template <typename UserItem> static void Click(UserItem& item, short x, short y) {
        item.HandleClicked(DG::UserItemClickEvent(&item.GetItem(), DG::Point(x, y)));
    }
    template <typename UserItem> static Host::Dialogs::Drawing Draw(UserItem& item) {
        Host::Dialogs::Drawing drawing;
        item.HandleUpdate(DG::UserItemUpdateEvent(&item.GetItem(),
                                                  std::make_shared<Host::Dialogs::RecordingCanvas>(drawing)));
        return drawing;
    }
    // The pointers returned lead into the drawing passed in, so keep that drawing in a variable
    // for as long as they are used.
    static std::vector<const Host::Dialogs::DrawCommand*> OfKind(const Host::Dialogs::Drawing& drawing,
                                                                 Host::Dialogs::DrawCommand::Kind kind) {
        std::vector<const Host::Dialogs::DrawCommand*> found;
        for (const auto& command : drawing)
            if (command.kind == kind)
                found.push_back(&command);
        return found;
    }
    static std::vector<std::u16string> Texts(const Host::Dialogs::Drawing& drawing) {
        std::vector<std::u16string> texts;
        // Texts come in the order they were drawn; commands without a text are passed over.
        for (const auto& command : drawing)
            if (!command.text.empty())
                texts.push_back(command.text);
        return texts;
    }

private:
    std::unique_ptr<DG::ModalDialog> dialog_;
    std::optional<zelkon::ApplicationContentCache> cache_;
};
