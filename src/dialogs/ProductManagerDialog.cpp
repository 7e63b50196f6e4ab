#include "src/dialogs/ProductManagerDialog.hpp"

#include "src/StringLists.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/ContentCaches.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/Drawing.hpp"
#include "src/dialogs/TileLayout.hpp"

#include "src/Messages.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/platform/Addon.hpp"

#include <vector>

namespace Corvane {
namespace dialogs {
namespace {

enum Item : short {
    CreateItem = 1,
    CancelItem = 2,
    NavigationSeparatorItem = 3,
    NavigationItem = 4,
    TilesTopSeparatorItem = 5,
    TilesItem = 6,
    TilesBottomSeparatorItem = 7,
    TabControlItem = 8,
    FooterItem = 9
};

enum Tab : short { InformationTab = 1, EditorTab = 2, DownloadsTab = 3 };

constexpr short NormalHeight = 756;
constexpr short ModificationHeight = 482;

template <typename Templates> std::shared_ptr<Template> FirstTemplate(const Templates& templates) {
    return templates.empty() ? nullptr : templates.front().lock();
}

} // namespace

ProductManagerDialog::ProductManagerDialog(CorvaneController& controller)
    : DialogX(DialogIds::Manager, cache_), cache_(DataFolderPictures()), controller_(controller),
      ModificationModeOffset(ModificationHeight - NormalHeight),
      TabControl(GetItem(), TabControlItem, cache_),
      InformationPage(TabControl.GetItem(), InformationTab, DialogIds::InformationPage, controller, cache_),
      EditorPage(TabControl.GetItem(), EditorTab, DialogIds::Editor, controller, cache_),
      DownloadsPage(TabControl.GetItem(), DownloadsTab, DialogIds::DownloadsPage, controller, cache_),
      CreateButton(GetItem(), CreateItem, cache_), CancelButton(GetItem(), CancelItem, cache_),
      NavigationSeparator(GetItem(), NavigationSeparatorItem, cache_),
      NavigationBar(GetItem(), NavigationItem, cache_),
      TilesTopSeparator(GetItem(), TilesTopSeparatorItem, cache_), TopTiles(GetItem(), TilesItem, cache_),
      TilesBottomSeparator(GetItem(), TilesBottomSeparatorItem, cache_),
      Footer(GetItem(), FooterItem, cache_) {
    controller_.View = this;
    InitializeComponents();
}

bool ProductManagerDialog::InModificationMode() const {
    return !controller_.SelectedElements.IsEmpty();
}

void ProductManagerDialog::SetTabCaption(short tab, const std::u16string& text) {
    TabControl->SetItemText(tab, HostText(u" " + text + u" "));
}

void ProductManagerDialog::InitializeComponents() {
    TopTiles->SetBackground(Opaque(255, 255, 255));
    if (InModificationMode()) {
        NavigationBar->Hide();
        NavigationSeparator->Hide();
        TopTiles->Hide();
        TilesTopSeparator->Hide();
        TilesBottomSeparator->Hide();
        // The page objects stay members; only their host pages go, and the editor becomes tab 1.
        DownloadsPage.DestroyPage();
        TabControl->DeleteItem(DownloadsTab);
        InformationPage.DestroyPage();
        TabControl->DeleteItem(InformationTab);
        SetTabCaption(1, LocalizedUText(ManagerText::ModifySelection));
        EditorPage.SwitchToModificationMode();
        EditorPage.LoadActualComposite();
        TabControl->Move(0, ModificationModeOffset);
        Footer->Move(0, ModificationModeOffset);
    } else {
        NavigationBar->SetBackground(Opaque(238, 238, 238));
        NavigationBar.InitSettings(LocalizedUText(ManagerText::Title));
        NavigationBar->Redraw(true, false);
        TabControl->SelectItem(InformationTab);
        for (const auto& group : controller_.DB.ProdGroups())
            if (!group->ParentGroup.lock()) {
                controller_.TopEntityChanged(group, true);
                break;
            }
    }
    Footer->SetBackground(Opaque(50, 50, 50));
    Footer->Redraw(true, false);
    CreateButton->Disable();
    CreateButton->Hide();
    CancelButton->SetPosition(10, -30);

    OpenHandler = [this] { OnOpened(); };
    CloseQueryHandler = [this](bool accepted, bool cancelled) {
        return CloseRequestHandler(accepted, cancelled);
    };
    CreateButton.ClickHandler = [this] { controller_.CreateButtonClicked(); };
    CancelButton.ClickHandler = [this] { CloseWindow(false); };
    NavigationBar.ClickHandler = [this] { NavigationBarClicked(); };
    TopTiles.ClickHandler = [this] { TopMenuClicked(); };

    bool openToolSettings = false;
    bool addToFavorites = false;
    controller_.OwnData.LoadMainDialogState(openToolSettings, addToFavorites);
    storedOpenToolSettings_ = openToolSettings;
    storedAddToFavorites_ = addToFavorites;
    EditorPage.SetItemDefaults(openToolSettings, addToFavorites);
    StartDialog(GetItem());
    IsInitialized = true;
}

void ProductManagerDialog::OnOpened() {
    GetItem().SetClientHeight(InModificationMode() ? ModificationHeight : NormalHeight, DG::Dialog::TopLeft,
                              false);
}

bool ProductManagerDialog::CloseRequestHandler(bool, bool) {
    bool openToolSettings = false;
    bool addToFavorites = false;
    EditorPage.GetGUIStatus(openToolSettings, addToFavorites);
    if (openToolSettings == storedOpenToolSettings_ && addToFavorites == storedAddToFavorites_)
        return true;
    try {
        controller_.OwnData.SaveMainDialogState(openToolSettings, addToFavorites);
        storedOpenToolSettings_ = openToolSettings;
        storedAddToFavorites_ = addToFavorites;
    } catch (const std::exception& e) {
        // Only the two check boxes are lost; Create, Place and Cancel go on.
        zelkon::ac::interop::WriteReport(utils::Message(MessageId::CheckBoxesNotSaved, e.what()), false);
    }
    return true;
}

void ProductManagerDialog::NavigationBarClicked() {
    if (const auto entity = NavigationBar.GetSelectedEntity())
        controller_.TopEntityChanged(entity, false);
}

void ProductManagerDialog::TopMenuClicked() {
    if (const auto entity = TopTiles.GetSelectedEntity())
        controller_.TopEntityChanged(entity, true);
}

void ProductManagerDialog::GetGeneralCompositeInfo(bool& openToolSettings, bool& addToFavorites,
                                                   std::shared_ptr<FeluletiEllenallas>& surfaceResistances,
                                                   double& uValue) {
    EditorPage.GetGUIStatus(openToolSettings, addToFavorites);
    EditorPage.GetGeneralInfoOfComposite(surfaceResistances, uValue);
}

void ProductManagerDialog::CloseWindow(bool accept) {
    GetItem().PostCloseRequest(accept ? 1 : 2);
}

void ProductManagerDialog::SetNavigationEnd(const std::shared_ptr<BoxableEntity>& entity) {
    const std::shared_ptr<ProdGroup> parent = ParentOf(entity);
    if (!parent) {
        NavigationBar.DeleteAllEntities();
    } else {
        // Keep the path down to the parent; a jump elsewhere rebuilds it from the root.
        while (!NavigationBar.Entities.empty()) {
            const auto last = std::dynamic_pointer_cast<ProdGroup>(NavigationBar.GetLastEntity());
            if (last && last->Id == parent->Id)
                break;
            NavigationBar.DeleteLastEntity();
        }
        if (NavigationBar.Entities.empty()) {
            std::vector<std::shared_ptr<ProdGroup>> chain;
            for (auto group = parent; group; group = group->ParentGroup.lock())
                chain.push_back(group);
            for (auto group = chain.rbegin(); group != chain.rend(); ++group)
                NavigationBar.AppendEntity(*group);
        }
    }
    if (entity)
        NavigationBar.AppendEntity(entity);
    NavigationBar->Redraw(true, false);
}

void ProductManagerDialog::LoadSiblingsOfEntityToTopBoxes(const std::shared_ptr<BoxableEntity>& entity) {
    TopTiles.Clear();
    const auto group = std::dynamic_pointer_cast<ProdGroup>(entity);
    const auto product = std::dynamic_pointer_cast<Product>(entity);
    const std::shared_ptr<ProdGroup> parent = group ? group->ParentGroup.lock() : nullptr;
    const std::shared_ptr<ProdGroup> productGroup = product ? product->parent.lock() : nullptr;
    if (parent)
        TopTiles.ApplyLayout(SubgroupSiblingsLayout());
    else if (productGroup)
        TopTiles.ApplyLayout(GroupProductsLayout());
    else if (group)
        TopTiles.ApplyLayout(RootGroupsLayout());
    else
        return;
    // The entity's own tile is the first shown one of its id.
    std::int64_t selected = -1;
    const auto show = [&](const std::shared_ptr<BoxableEntity>& shown) {
        TopTiles.AppendEntity(shown);
        if (selected < 0 && shown->Id == entity->Id)
            selected = static_cast<std::int64_t>(TopTiles.Entities.size()) - 1;
    };
    if (parent) {
        for (const auto& sibling : parent->SubGroups)
            if (HasShownContent(*sibling))
                show(sibling);
    } else if (productGroup) {
        TopTiles.Entities.reserve(productGroup->children.size());
        for (const auto& sibling : productGroup->children)
            if (!sibling->Hidden)
                show(sibling);
    } else {
        for (const auto& root : controller_.DB.ProdGroups())
            if (!root->ParentGroup.lock() && HasShownContent(*root))
                show(root);
    }
    TopTiles.SelectedIndex = selected;
    TopTiles->Redraw(true, false);
}

void ProductManagerDialog::LoadTabPagesForEntity(const std::shared_ptr<BoxableEntity>& entity,
                                                 bool selectFirstTab) {
    DownloadsPage.LoadDownloadBoxes(entity);
    auto group = std::dynamic_pointer_cast<ProdGroup>(entity);
    auto product = std::dynamic_pointer_cast<Product>(entity);
    if (group) {
        SetTabCaption(InformationTab, group->TabDescription.size() >= 2
                                          ? group->TabDescription
                                          : LocalizedUText(ManagerText::ProductInformation));
        InformationPage.LoadChildrenOfProdGroup(group);
        if (group->Templates.empty()) {
            if (TabControl->GetSelectedItem() == EditorTab)
                TabControl->SelectItem(InformationTab);
            TabControl->DisableItem(EditorTab);
        } else {
            TabControl->EnableItem(EditorTab);
            EditorPage.LoadMatchingTemplates(entity);
            if (!EditorPage.BuildUpChanged)
                if (const auto first = FirstTemplate(group->Templates))
                    EditorPage.LoadComplexComposite(first, nullptr);
        }
    } else if (product) {
        SetTabCaption(InformationTab, LocalizedUText(ManagerText::ProductInformation));
        InformationPage.LoadProductInfo(product);
        if (product->IsLayer) {
            TabControl->EnableItem(EditorTab);
            EditorPage.LoadMatchingTemplates(entity);
            const std::shared_ptr<Template>& current = controller_.CurrentTemplate;
            if (!current || current->Name.empty()) {
                EditorPage.LoadSimpleComposite(product);
            } else if (!EditorPage.RefreshTemplate(product)) {
                std::shared_ptr<Template> tmpl = FirstTemplate(product->Templates);
                if (!tmpl)
                    if (const auto productGroup = product->parent.lock())
                        tmpl = FirstTemplate(productGroup->Templates);
                if (tmpl)
                    EditorPage.LoadComplexComposite(tmpl, product);
            }
        } else {
            if (TabControl->GetSelectedItem() == EditorTab)
                TabControl->SelectItem(InformationTab);
            TabControl->DisableItem(EditorTab);
        }
    } else {
        TabControl->SelectItem(InformationTab);
        TabControl->DisableItem(EditorTab);
        TabControl->SetItemText(InformationTab, HostText(u" - "));
        InformationPage.LoadChildrenOfProdGroup(nullptr);
    }
    if ((group || product) && selectFirstTab)
        TabControl->SelectItem(InformationTab);
}

} // namespace dialogs
} // namespace Corvane
