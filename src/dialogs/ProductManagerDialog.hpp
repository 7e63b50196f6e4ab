// The product manager: the breadcrumb of the catalogue path, a row of tiles with the siblings of
// the shown entity, three tab pages (product information, layer build-up editor, downloads) and
// the footer. It is the controller's view: the controller decides what is shown, the dialog
// turns that into items and forwards the user's navigation clicks.
#pragma once

#include "src/dialogs/BoxedTilesUserItem.hpp"
#include "src/dialogs/FirstTabpage.hpp"
#include "src/dialogs/NavigationBarUserItem.hpp"
#include "src/dialogs/SecondTabpage.hpp"
#include "src/dialogs/ThirdTabpage.hpp"

#include "src/controllers/IProductManagerView.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/Panels.hpp"

#include <memory>

namespace Corvane {

class CorvaneController;

namespace dialogs {

class ProductManagerDialog final : public zelkon::ac::dgx::DialogX<DG::ModalDialog>,
                                   public IProductManagerView {
public:
    explicit ProductManagerDialog(CorvaneController& controller);

    void InitializeComponents() override;

    void GetGeneralCompositeInfo(bool& openToolSettings, bool& addToFavorites,
                                 std::shared_ptr<FeluletiEllenallas>& surfaceResistances,
                                 double& uValue) override;
    void CloseWindow(bool accept) override;
    void SetNavigationEnd(const std::shared_ptr<BoxableEntity>& entity) override;
    void LoadSiblingsOfEntityToTopBoxes(const std::shared_ptr<BoxableEntity>& entity) override;
    void LoadTabPagesForEntity(const std::shared_ptr<BoxableEntity>& entity, bool selectFirstTab) override;

    void OnOpened();
    // Stores the editor's two check boxes when they changed and lets every request close the
    // dialog: a data folder the user cannot write costs the state, never the close.
    bool CloseRequestHandler(bool accepted, bool cancelled);
    void NavigationBarClicked();
    void TopMenuClicked();

private:
    bool InModificationMode() const;
    void SetTabCaption(short tab, const std::u16string& text);

    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;
    // The check boxes as the own-data file gave them.
    bool storedOpenToolSettings_ = false;
    bool storedAddToFavorites_ = false;

public:
    short ModificationModeOffset;
    zelkon::ac::dgx::NormalTabX TabControl;
    FirstTabpage InformationPage;
    SecondTabpage EditorPage;
    ThirdTabpage DownloadsPage;
    zelkon::ac::dgx::ButtonX CreateButton;
    zelkon::ac::dgx::ButtonX CancelButton;
    zelkon::ac::dgx::SeparatorX NavigationSeparator;
    NavigationBarUserItem<std::shared_ptr<BoxableEntity>> NavigationBar;
    zelkon::ac::dgx::SeparatorX TilesTopSeparator;
    BoxedTilesUserItem<std::shared_ptr<BoxableEntity>> TopTiles;
    zelkon::ac::dgx::SeparatorX TilesBottomSeparator;
    FooterUserItem Footer;
    bool IsInitialized = false;
};

} // namespace dialogs
} // namespace Corvane
