/*
 * Runs the editor tab where a layer build-up is assembled: loading a template fills a five-column
 * row list and a parallel preview with one band per layer, and further edits go through editors
 * laid over the cells of the selected row. Edits are written to the cell text and to the row's own
 * layer object. The thickness and U-value totals are then worked out again from the cell texts, so
 * a cell must be written before the totals are shown. List rows count from 1 and preview bands
 * from 0, and both must stay in the same order. CollectBuildUp carries the rows to the
 * controller's working template, which happens only before creating or saving.
 */
#include "src/dialogs/SecondTabpage.hpp"

#include "src/StringLists.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/controllers/TemporaryAttributes.hpp"
#include "src/dialogs/BuildUp.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/Drawing.hpp"
#include "src/dialogs/LayerAddDialog.hpp"
#include "src/dialogs/LayerSettingsDialog.hpp"
#include "src/dialogs/NameDialogs.hpp"
#include "src/dialogs/ThermalValues.hpp"

#include "src/db/Decimals.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/dgx/Icons.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"
#include "zelkon/platform/Addon.hpp"

#include <cmath>

namespace Corvane {
namespace dialogs {
namespace {

// The numbers are item positions in the tab page's dialog resource. The constructor binds each
// control by them, so a number changed here without the resource would attach a control and its
// handler to another item.
enum Item : short {
    SimpleRadioItem = 1,
    ComplexRadioItem = 2,
    TemplateNameLabelItem = 3,
    TemplateNameItem = 4,
    SurfaceResistancesItem = 6,
    PreviewItem = 7,
    ThicknessEditorItem = 8,
    TypeEditorItem = 9,
    NameEditorItem = 10,
    ProductEditorItem = 11,
    LambdaEditorItem = 12,
    LayersItem = 14,
    ThicknessTotalItem = 17,
    UValueTotalItem = 19,
    CreateItem = 21,
    OpenToolSettingsItem = 22,
    TemplateFrameItem = 23,
    NormalTemplatesLabelItem = 24,
    NormalTemplatesItem = 25,
    FirstParameterNameItem = 26,
    FirstParameterItem = 27,
    SecondParameterNameItem = 28,
    SecondParameterItem = 29,
    DrawingItem = 30,
    AddToFavoritesItem = 31,
    DesignInfoIconItem = 32,
    DesignInfoItem = 33,
    NewLayerItem = 34,
    DuplicateLayerItem = 35,
    DeleteLayerItem = 36,
    OwnTemplatesLabelItem = 37,
    OwnTemplatesItem = 38,
    SaveOwnTemplateItem = 39,
    LayerSettingsItem = 40,
    DeleteOwnTemplateItem = 41,
};

// Tab fields of the list count from 1. The order must match the bounds, justifications and headers
// in SetUpLayerList, where array index c describes field c + 1.
enum Column : short { GrabColumn = 1, NameColumn = 2, ThicknessColumn = 3, LambdaColumn = 4, TypeColumn = 5 };

// Marks rows with a catalogue product. The style belongs to a row number and not to the layer, so
// each place that adds a row sets it again: loading, adding and duplicating.
constexpr short CatalogueRowStyle = 16;

std::u16string Text(ManagerText entry) {
    return LocalizedUText(entry);
}

// The dot reaches the wrapper's own fields and the arrow the dialog item beneath. The fields only
// store the look, so the redraw comes last to bring all of them on screen.
void Paint(ColorButtonUserItem& button, const std::u16string& caption, double fontSize, Gfx::Color text,
           Gfx::Color fill, Gfx::Color frame) {
    button.Caption = caption;
    button.FontSize = fontSize;
    button.TextColor = text;
    button.FillColor = fill;
    button.FrameColor = frame;
    button->Redraw();
}

Gfx::Color White() {
    return Opaque(255, 255, 255);
}
Gfx::Color Black() {
    return Opaque(0, 0, 0);
}
Gfx::Color Red() {
    return Opaque(179, 0, 0);
}

void PaintRed(ColorButtonUserItem& button, const std::u16string& caption, double fontSize) {
    Paint(button, caption, fontSize, White(), Red(), Red());
}
void PaintWhite(ColorButtonUserItem& button, const std::u16string& caption) {
    Paint(button, caption, 12, Black(), White(), Red());
}

// A null product counts as not from the catalogue, so callers may ask before they dereference.
bool IsCatalogueProduct(const std::shared_ptr<Product>& product) {
    return product && !product->IsGeneralLayer;
}

// A layer the list and the preview can show: a product, and a type that has an icon.
void CheckShowable(const Template::TLayer& layer) {
    // Throws instead of returning a flag, so it has to run before the list or the preview is
    // touched. LayerChanged later dereferences CurrentProduct without a test and relies on this
    // check.
    if (!layer.CurrentProduct)
        throw zelkon::ZelkonException("A layer of the build-up has no product: " + zelkon::S(layer.Name));
    const auto type = static_cast<int>(layer.LayerType);
    if (type < 0 || type > 2)
        throw zelkon::ZelkonException("Unknown layer type!");
}

// Inverse of the icon choice in OnTabTypePopupChanged, which shows FirstLayerTypeIcon + type. An
// icon id of FirstLayerTypeIcon + 2 gives type 2; a cell with a foreign icon gives a number
// outside 0 to 2 and is refused.
Layer_Type LayerTypeOfIcon(short resourceId) {
    const int type = resourceId - DialogIds::FirstLayerTypeIcon;
    if (type < 0 || type > 2)
        throw zelkon::ZelkonException("Unknown layer type!");
    return static_cast<Layer_Type>(type);
}

// The products a catalogue layer may switch to in its name cell.
std::vector<std::shared_ptr<Product>> ReplacementsOf(const Template::TLayer& layer, const CorvaneDB& db) {
    // The layer's own choice group wins over what the product says. After it comes the group named
    // in SimpleReplace, and the siblings under the parent group come last.
    if (layer.ChoiceGroup)
        return layer.ChoiceGroup->GetAllProducts();
    const Product& product = *layer.CurrentProduct;
    if (!product.SimpleReplace.empty()) {
        if (db.ContainsLayerGroup(product.SimpleReplace))
            return db.FindLayerGroup(product.SimpleReplace)->GetAllProducts();
        // A replacement group that is named but not in the database yields an empty choice; it
        // does not fall through to the parent's children.
        return {};
    }
    // The parent is a weak link, so it may be gone; the product then offers no replacements.
    if (auto group = product.parent.lock())
        return group->children;
    return {};
}

} // namespace

// The handlers set up in the body capture this, so the page must stay at one address for as long
// as its controls can raise events.
SecondTabpage::SecondTabpage(const DG::TabControl& tabControl, short tabItem, short resourceId,
                             CorvaneController& controller, zelkon::ApplicationContentCache& cache)
    : TabPageX(tabControl, tabItem, resourceId, cache_), cache_(cache), controller_(controller),
      SimpleRadio(GetItem(), SimpleRadioItem, cache_), ComplexRadio(GetItem(), ComplexRadioItem, cache_),
      TemplateNameLabel(GetItem(), TemplateNameLabelItem, cache_),
      TemplateName(GetItem(), TemplateNameItem, cache_),
      SurfaceResistances(GetItem(), SurfaceResistancesItem, cache_), Preview(GetItem(), PreviewItem, cache_),
      ThicknessEditor(GetItem(), ThicknessEditorItem, cache_), TypeEditor(GetItem(), TypeEditorItem, cache_),
      NameEditor(GetItem(), NameEditorItem, cache_), ProductEditor(GetItem(), ProductEditorItem, cache_),
      LambdaEditor(GetItem(), LambdaEditorItem, cache_), Layers(GetItem(), LayersItem, cache_),
      ThicknessTotal(GetItem(), ThicknessTotalItem, cache_), UValueTotal(GetItem(), UValueTotalItem, cache_),
      CreateButton(GetItem(), CreateItem, cache_), OpenToolSettings(GetItem(), OpenToolSettingsItem, cache_),
      TemplateFrame(GetItem(), TemplateFrameItem, cache_),
      NormalTemplatesLabel(GetItem(), NormalTemplatesLabelItem, cache_),
      NormalTemplates(GetItem(), NormalTemplatesItem, cache_),
      FirstParameterName(GetItem(), FirstParameterNameItem, cache_),
      FirstParameter(GetItem(), FirstParameterItem, cache_),
      SecondParameterName(GetItem(), SecondParameterNameItem, cache_),
      SecondParameter(GetItem(), SecondParameterItem, cache_), DrawingButton(GetItem(), DrawingItem, cache_),
      AddToFavorites(GetItem(), AddToFavoritesItem, cache_),
      DesignInfoIcon(GetItem(), DesignInfoIconItem, cache_), DesignInfo(GetItem(), DesignInfoItem, cache_),
      NewLayerButton(GetItem(), NewLayerItem, cache_),
      DuplicateLayerButton(GetItem(), DuplicateLayerItem, cache_),
      DeleteLayerButton(GetItem(), DeleteLayerItem, cache_),
      OwnTemplatesLabel(GetItem(), OwnTemplatesLabelItem, cache_),
      OwnTemplates(GetItem(), OwnTemplatesItem, cache_),
      SaveOwnTemplateButton(GetItem(), SaveOwnTemplateItem, cache_),
      LayerSettingsButton(GetItem(), LayerSettingsItem, cache_),
      DeleteOwnTemplateIcon(GetItem(), DeleteOwnTemplateItem, cache_) {
    SetUpStructureType();
    SetUpSurfaceResistances();
    SetUpLayerList();
    SetUpCellEditors();
    SetUpTemplateChoices();
    SetUpButtons();
}

SecondTabpage::~SecondTabpage() = default;

void SecondTabpage::SetUpStructureType() {
    // Checked before the handlers are attached, so this starting choice cannot run
    // SzerkezetTipusChanged and load a composite while the page is still being set up.
    SimpleRadio->Check();
    SimpleRadio.ChangeHandler = [this](short) { SzerkezetTipusChanged(); };
    ComplexRadio.ChangeHandler = [this](short) { SzerkezetTipusChanged(); };
    TemplateNameLabel->Hide();
    TemplateName->Hide();
}

void SecondTabpage::SetUpSurfaceResistances() {
    SurfaceResistances.Fill(controller_.DB.FeluletiEllenallasok(), false);
    // The handler receives the chosen set, but the totals take the set from the popup's selection.
    SurfaceResistances.SelectionChangeHandler = [this](const std::shared_ptr<FeluletiEllenallas>& set) {
        FeluletiEllenallasChanged(set);
    };
}

void SecondTabpage::SetUpLayerList() {
    // Column edges are shares of the list's width, cut to whole pixels. A width of 400 gives 0,
    // 10, 280, 320, 360 and 400. The last edge is the width itself, so no rounding gap is left at
    // the right.
    const short width = Layers->GetItemWidth();
    const auto at = [width](double share) { return static_cast<short>(std::trunc(width * share)); };
    const short bounds[] = {0, at(0.025), at(0.7), at(0.8), at(0.9), width};
    const DG::ListBox::Justification justifications[] = {
        DG::ListBox::Center, DG::ListBox::Left, DG::ListBox::Right, DG::ListBox::Right, DG::ListBox::Center};
    const std::u16string headers[] = {u"", Text(ManagerText::LayerHeader), Text(ManagerText::ThicknessHeader),
                                      Text(ManagerText::LambdaHeader) + u"   ",
                                      Text(ManagerText::TypeHeader)};
    // Each column runs from its own edge to the next one, which is why there are six bounds for
    // five columns.
    for (short c = 0; c < 5; ++c) {
        Layers->SetTabFieldProperties(static_cast<short>(c + 1), bounds[c], bounds[c + 1], justifications[c],
                                      DG::ListBox::EndTruncate, true, true);
        Layers->SetHeaderItemText(static_cast<short>(c + 1), GS::UniString(headers[c]));
    }
    Layers->EnableMouseMoveEvent();
    Layers.ItemDragHandler = [this](short from, short to) { LayerMoved(from, to); };
    Layers.SelectionChangeHandler = [this](const LayerPtr& layer) {
        // The selection, editors and preview are reset before the exception goes on, so the caller
        // still learns of the failure but the page is not left half offering a row.
        try {
            LayerChanged(layer);
        } catch (...) {
            // A row the editors cannot be offered for stays unselected.
            Layers->DeselectItem(0);
            RemoveEditors();
            Preview.SelectedIndex = -1;
            Preview->Redraw();
            throw;
        }
    };
    // A click on a band is the second way to select a layer; it ends in the same LayerChanged as a
    // click in the list.
    Preview.ClickHandler = [this] { CompositeDrawingClicked(); };
}

void SecondTabpage::SetUpCellEditors() {
    // The editors start hidden because they have no cell yet. LayerChanged places them over the
    // selected row and RemoveEditors takes them off again.
    ThicknessEditor->Hide();
    ThicknessEditor.ChangeHandler = [this](double value) { OnTabThickEditChanged(value); };
    TypeEditor->Hide();
    for (const Layer_Type type : {Layer_Type::core, Layer_Type::finish, Layer_Type::other})
        TypeEditor.AppendEntity(type, false);
    TypeEditor.SelectionChangeHandler = [this](const Layer_Type& type) { OnTabTypePopupChanged(type); };
    NameEditor->Hide();
    NameEditor.TextChangeHandler = [this](const std::u16string& text) { OnTabTextEditChanged(text); };
    ProductEditor->Hide();
    ProductEditor.SelectionChangeHandler = [this](const std::shared_ptr<Product>& product) {
        OnTabProductPopupChanged(product);
    };
    LambdaEditor->Hide();
    LambdaEditor.ChangeHandler = [this](double value) { OnTabLambdaEditChanged(value); };
}

void SecondTabpage::SetUpTemplateChoices() {
    NormalTemplates.SelectionChangeHandler = [this](const std::shared_ptr<Template>& tmpl) {
        NormalTemplateChanged(tmpl);
    };
    // The option pairs stay hidden until SyncProdAddpars finds a product that has options.
    FirstParameterName->Hide();
    FirstParameter->Hide();
    SecondParameterName->Hide();
    SecondParameter->Hide();
    FirstParameter.SelectionChangeHandler = [this](const AdditionalParameter::t_name_value& value) {
        RememberParameterChoice(0, value);
    };
    SecondParameter.SelectionChangeHandler = [this](const AdditionalParameter::t_name_value& value) {
        // A single option is shown in the second pair, so this popup then stands for option 0.
        // With two or more options it stands for option 1, and the first popup for option 0. The
        // mapping must agree with SyncProdAddpars.
        const bool two = parameterProduct_ && parameterProduct_->AdditionalParams.size() >= 2;
        RememberParameterChoice(two ? 1 : 0, value);
    };
    DrawingButton.ClickHandler = [this] { controller_.DrawingButtonClicked(); };
    DrawingButton->Hide();
    DesignInfoIcon->Hide();
    DesignInfo->Hide();

    // Filled before the handler is attached, so building the list cannot trigger a template load.
    LoadOwnTemplates();
    OwnTemplates.SelectionChangeHandler = [this](const std::shared_ptr<Template>& tmpl) {
        OwnTemplateChanged(tmpl);
    };
    DeleteOwnTemplateIcon.ClickHandler = [this] { DeleteOwnLayerIconClicked(); };
}

void SecondTabpage::SetUpButtons() {
    PaintRed(CreateButton, Text(ManagerText::Create), 14.5);
    CreateButton.ClickHandler = [this] { CreateButtonClicked(); };
    PaintWhite(NewLayerButton, Text(ManagerText::NewLayer));
    NewLayerButton.ClickHandler = [this] { NewLayerButtonClicked(); };
    PaintWhite(DuplicateLayerButton, Text(ManagerText::DuplicateLayer));
    DuplicateLayerButton.ClickHandler = [this] { DuplicateLayerButtonClicked(); };
    PaintWhite(DeleteLayerButton, Text(ManagerText::DeleteLayer));
    DeleteLayerButton.ClickHandler = [this] { DeleteLayerButtonClicked(); };
    PaintRed(SaveOwnTemplateButton, Text(ManagerText::SaveAsOwnTemplate), 12.9);
    SaveOwnTemplateButton.ClickHandler = [this] { SaveOwnTemplateButtonClicked(); };
    PaintWhite(LayerSettingsButton, Text(ManagerText::LayerSettings));
    LayerSettingsButton.ClickHandler = [this] { LayerSettingsButtonClicked(); };
}

// The product manager's side.

void SecondTabpage::SwitchToModificationMode() {
    // These controls choose another structure or template. When an existing selection is being
    // modified there is nothing to choose from, so they go and the template's name takes their
    // place.
    for (auto* item : std::initializer_list<DG::Item*>{
             &SimpleRadio.GetItem(), &ComplexRadio.GetItem(), &TemplateFrame.GetItem(),
             &NormalTemplatesLabel.GetItem(), &NormalTemplates.GetItem(), &OwnTemplatesLabel.GetItem(),
             &OwnTemplates.GetItem(), &DeleteOwnTemplateIcon.GetItem()})
        item->Hide();
    PaintRed(CreateButton, Text(ManagerText::ModifySelection), 14.5);
    // The shift is relative to the present position, 99 pixels up. A second call would move the
    // button again, so the mode is to be entered once per page.
    SaveOwnTemplateButton->Move(0, -99);
    TemplateNameLabel->Show();
    TemplateName->Show();
}

void SecondTabpage::LoadActualComposite() {
    // LoadTemplate throws on a layer it cannot show, hence the wrapper. Without a working template
    // it returns at once and the page keeps what it shows.
    zelkon::ac::dgx::RunReported([this] { LoadTemplate(controller_.WorkingTemplate); });
}

void SecondTabpage::SetItemDefaults(bool openToolSettings, bool addToFavorites) {
    OpenToolSettings->SetState(openToolSettings);
    AddToFavorites->SetState(addToFavorites);
}

void SecondTabpage::GetGUIStatus(bool& openToolSettings, bool& addToFavorites) {
    openToolSettings = OpenToolSettings->IsChecked();
    addToFavorites = AddToFavorites->IsChecked();
}

void SecondTabpage::GetGeneralInfoOfComposite(std::shared_ptr<FeluletiEllenallas>& set, double& uValue) {
    set = SurfaceResistances.GetSelectedEntity();
    // The thickness is needed only as an output argument here; the caller gets the U-value and the
    // selected set.
    double thickness = 0;
    CalculatePhysicalParamsOfLayers(thickness, uValue);
}

// Totals.

namespace {

// The totals of the rows as the list shows them, with the products' own conductivities beside.
ThermalTotals ShownTotals(zelkon::ac::dgx::SingleSelListBoxX<SecondTabpage::LayerPtr, 5>& layers,
                          const FeluletiEllenallas* set) {
    // The numbers come from the cell texts and not from the layers, so the totals agree with what
    // the user reads. A handler that changes a layer without writing its cell would leave the
    // totals at the old value.
    std::vector<ThermalRow> rows;
    rows.reserve(layers.Entities.size());
    for (std::size_t i = 0; i < layers.Entities.size(); ++i) {
        const short row = static_cast<short>(i + 1);
        const auto& product = layers.Entities[i]->CurrentProduct;
        rows.push_back({zelkon::U(layers->GetTabItemText(row, ThicknessColumn)),
                        zelkon::U(layers->GetTabItemText(row, LambdaColumn)),
                        product ? product->ThCond : -1.0});
    }
    return CalculateThermalTotals(rows, set);
}

} // namespace

#if HOST_VERSION == 19
// This form lets a caller name the set to count with; null means the one selected in the popup.
void SecondTabpage::CalculatePhysicalParamsOfLayers(double& thickness, double& uValue,
                                                    const std::shared_ptr<FeluletiEllenallas>& set) {
    std::shared_ptr<FeluletiEllenallas> used = set ? set : SurfaceResistances.GetSelectedEntity();
    const ThermalTotals totals = ShownTotals(Layers, used.get());
    thickness = totals.Thickness;
    uValue = totals.UValue;
}

void SecondTabpage::CalculatePhysicalParamsOfLayers(double& thickness, double& uValue) {
    CalculatePhysicalParamsOfLayers(thickness, uValue, nullptr);
}
#else
// Here the selected set is the only source, so a caller that wants a certain set must select it in
// the popup first.
void SecondTabpage::CalculatePhysicalParamsOfLayers(double& thickness, double& uValue) {
    const std::shared_ptr<FeluletiEllenallas> set = SurfaceResistances.GetSelectedEntity();
    const ThermalTotals totals = ShownTotals(Layers, set.get());
    thickness = totals.Thickness;
    uValue = totals.UValue;
}
#endif

void SecondTabpage::ShowTotals(const std::shared_ptr<FeluletiEllenallas>& set) {
    // LoadTemplate selects the template's set in the popup before it calls this, so both branches
    // below count with the same one. The other callers pass no set and get the popup's selection.
    double thickness = 0;
    double uValue = 0;
#if HOST_VERSION == 19
    CalculatePhysicalParamsOfLayers(thickness, uValue, set);
#else
    (void)set;
    CalculatePhysicalParamsOfLayers(thickness, uValue);
#endif
    ThicknessTotal.SetText(ThicknessTotalText(thickness));
    UValueTotal.SetText(UValueTotalText(uValue));
}

void SecondTabpage::ShowNoTotals() {
    // An empty build-up shows dashes, because a zero thickness or U-value would read as a computed
    // result.
    ThicknessTotal.SetText(u"-");
    UValueTotal.SetText(u"-");
}

void SecondTabpage::FeluletiEllenallasChanged(const std::shared_ptr<FeluletiEllenallas>&) {
    ShowTotals();
}

// Structure type and Create.

void SecondTabpage::SzerkezetTipusChanged() {
    // The shown entity is either a product or a product group, so at most one of the two casts
    // succeeds. If no matching composite is found, the build-up on show stays as it is.
    const std::shared_ptr<BoxableEntity> entity = controller_.TopEntity;
    auto product = std::dynamic_pointer_cast<Product>(entity);
    auto group = std::dynamic_pointer_cast<ProdGroup>(entity);
    if (SimpleRadio->IsChecked()) {
        // Only a product marked as a layer has a simple composite to load. A group is represented
        // by its first product, and an empty group loads nothing.
        if (product && product->IsLayer)
            LoadSimpleComposite(product);
        else if (group)
            if (auto first = group->GetFirstProduct())
                LoadSimpleComposite(first);
        return;
    }
    if (product) {
        // The links are weak: templates that no longer exist are skipped and the first living one
        // is taken. The product's own templates come before those of its parent group.
        for (const auto& link : product->Templates)
            if (auto tmpl = link.lock()) {
                LoadComplexComposite(tmpl, product);
                return;
            }
        if (auto parent = product->parent.lock())
            for (const auto& link : parent->Templates)
                if (auto tmpl = link.lock()) {
                    // The product goes along although the template belongs to the group, so the
                    // build-up opens with the product the user is looking at.
                    LoadComplexComposite(tmpl, product);
                    return;
                }
    } else if (group) {
        for (const auto& link : group->Templates)
            if (auto tmpl = link.lock()) {
                // A group names no single product, so the template keeps its own default products.
                LoadComplexComposite(tmpl, nullptr);
                return;
            }
    }
}

void SecondTabpage::CollectBuildUp() {
    if (!controller_.WorkingTemplate)
        throw zelkon::ZelkonException("No layer build-up is being edited!");
    // The qualifier is needed: inside this method the plain name would find the member function,
    // which takes no arguments.
    dialogs::CollectBuildUp(*controller_.WorkingTemplate, Layers.Entities);
}

void SecondTabpage::CreateButtonClicked() {
    // The rows are collected before the name dialog opens, so the working template already holds
    // the edited build-up when the controller creates from it.
    CollectBuildUp();
    NameCheckerDialog dialog(controller_);
    // Keeping an existing composite returns to the editor with the build-up as it is.
    if (dialog->Invoke() && !dialog.Declined())
        controller_.CreateButtonClicked();
}

// Templates.

void SecondTabpage::SelectPlaceholderIn(zelkon::ac::dgx::PopUpX<std::shared_ptr<Template>>& popUp) {
    // A database without the placeholder leaves the popup's selection untouched.
    if (auto placeholder = PlaceholderTemplate(controller_.DB))
        popUp.Select(placeholder);
}

void SecondTabpage::LoadTemplate(const std::shared_ptr<Template>& tmpl) {
    if (!tmpl)
        return;
    // Everything that can refuse a layer is asked first, so that a refused load changes nothing.
    for (const auto& layer : tmpl->Layers)
        CheckShowable(*layer);

    DrawingButton->Hide();
    DesignInfoIcon->Hide();
    DesignInfo->Hide();
    // Stored before the page is filled, because PlaceDesignInformation at the end reads the
    // drawing link and the text from the controller's current template.
    controller_.StoreCurrentTemplate(tmpl);
    TemplateName.SetText(tmpl->Name);
    // Both popups go to the placeholder first and then try the template. In the opposite order the
    // placeholder would overwrite the choice just made.
    SelectPlaceholderIn(NormalTemplates);
    SelectPlaceholderIn(OwnTemplates);
    NormalTemplates.Select(tmpl);
    OwnTemplates.Select(tmpl);
    // The rows are about to match the template, so edits made to the earlier build-up no longer
    // count.
    BuildUpChanged = false;

    // With no layers there is nothing to add up and nothing to create. Create stays disabled until
    // a template with layers is loaded or a layer is added.
    if (tmpl->Layers.empty()) {
        Layers.Clear();
        Preview.ClearComponents();
        Preview.SelectedIndex = -1;
        Preview->Redraw();
        ShowNoTotals();
        CreateButton->Disable();
        return;
    }

    // A template without its own set leaves the user's present choice, and the totals below then
    // count with that one.
    if (tmpl->SurfaceResistance)
        SurfaceResistances.Select(tmpl->SurfaceResistance);
    Layers.Clear();
    // The list edits copies, so changing a cell does not touch the layers of the template that was
    // loaded.
    for (const LayerPtr& copy : CopiedLayers(tmpl->Layers, false))
        Layers.AppendEntity(copy);

    // Only the first catalogue product with options gets them shown. If row 1 has none and rows 2
    // and 3 do, the popups serve row 2; the loop still goes on to style row 3.
    bool synced = false;
    for (std::size_t i = 0; i < Layers.Entities.size(); ++i) {
        std::shared_ptr<Product> product = Layers.Entities[i]->CurrentProduct;
        if (!IsCatalogueProduct(product))
            continue;
        Layers->SetItemFontStyle(static_cast<short>(i + 1), CatalogueRowStyle);
        if (!synced)
            synced = SyncProdAddpars(product);
    }
    if (!synced) {
        // Options of an earlier build-up would otherwise stay on show.
        std::shared_ptr<Product> none;
        // The parameter is a non-const reference, so a named empty pointer is needed in place of a
        // literal nullptr.
        SyncProdAddpars(none);
    }

    Preview.ClearComponents();
    Preview.SelectedIndex = -1;
    Preview->Redraw();
    // Bands are appended in row order, which sets the pairing used by every later edit: row 1 is
    // band 0.
    for (const LayerPtr& layer : Layers.Entities) {
        CompositeUserItem::Component band = ComponentFromTLayer(layer);
        Preview.AppendComponent(band);
    }
    Preview.SelectedIndex = -1;
    Preview->Redraw();

    // Comes after the rows are filled, since the totals are read from their cells.
    ShowTotals(tmpl->SurfaceResistance);
    CreateButton->Enable();
    // Must follow the option sync above: the height of the text depends on whether an option name
    // is visible.
    PlaceDesignInformation();
}

void SecondTabpage::PlaceDesignInformation() {
    // The button's place is the anchor. With a drawing the text starts 44 below it and is 121
    // high; without one it starts at the anchor and is 165 high. Both end 165 below the anchor, or
    // 215 when no option is shown and 50 is added.
    const DG::Point origin = DrawingButton->GetPosition();
    short height = 0;
    if (controller_.CurrentTemplate && !controller_.CurrentTemplate->DrawingURLRef.empty()) {
        DrawingButton->Show();
        DesignInfoIcon->SetPosition(origin.x, static_cast<short>(origin.y + 44));
        DesignInfo->SetPosition(static_cast<short>(origin.x + 44), static_cast<short>(origin.y + 44));
        height = 121;
    } else {
        DesignInfoIcon->SetPosition(origin.x, origin.y);
        DesignInfo->SetPosition(static_cast<short>(origin.x + 44), origin.y);
        height = 165;
    }
    // The text reaches down into the options' place only when no option is shown there: one option
    // stands in items 28 and 29 alone.
    const bool options = FirstParameterName->IsVisible() || SecondParameterName->IsVisible();
    DesignInfo->SetHeight(options ? height : static_cast<short>(height + 50));
    const std::u16string& info = controller_.CurrentTemplate ? controller_.CurrentTemplate->DesignInfo : u"";
    // This method only shows items. It relies on LoadTemplate having hidden the button, icon and
    // text, so an empty text leaves them hidden.
    if (!info.empty()) {
        DesignInfoIcon->Show();
        DesignInfo.SetText(info);
        DesignInfo->Show();
    }
}

void SecondTabpage::LoadSimpleComposite(const std::shared_ptr<Product>& product) {
    zelkon::ac::dgx::RunReported([&] {
        // The radio buttons are set even when there is no product, so the page shows the right
        // structure type in either case.
        SimpleRadio->Check();
        ComplexRadio->Uncheck();
        if (!product)
            return;
        // A simple composite is a template whose id is the product's id with this prefix: product
        // "A1" is looked up as "SC A1". An unknown id leaves the present build-up in place.
        const std::u16string id = u"SC " + product->Id;
        if (controller_.DB.ContainsTemplate(id))
            LoadTemplate(controller_.DB.FindTemplate(id));
    });
}

void SecondTabpage::LoadComplexComposite(const std::shared_ptr<Template>& tmpl,
                                         std::shared_ptr<Product> product) {
    zelkon::ac::dgx::RunReported([&] {
        ComplexRadio->Check();
        SimpleRadio->Uncheck();
        if (!tmpl)
            return;
        // Has to happen before the load, because LoadTemplate copies the template's layers and a
        // product set afterwards would not reach the rows. It changes the template itself, not a
        // copy.
        if (product)
            tmpl->SetDefaultProduct(product);
        LoadTemplate(tmpl);
        NormalTemplates.Select(tmpl);
    });
}

void SecondTabpage::LoadMatchingTemplates(const std::shared_ptr<BoxableEntity>& entity) {
    zelkon::ac::dgx::RunReported([&] {
        NormalTemplates.Clear();
        // The placeholder is the first entry, so the popup has something to show when the current
        // template is not among the matching ones.
        if (auto placeholder = PlaceholderTemplate(controller_.DB))
            NormalTemplates.AppendEntity(placeholder, false);
        for (const auto& tmpl : MatchingTemplates(entity))
            NormalTemplates.AppendEntity(tmpl, false);
        if (controller_.CurrentTemplate)
            NormalTemplates.Select(controller_.CurrentTemplate);
    });
}

bool SecondTabpage::RefreshTemplate(std::shared_ptr<Product>& product) {
    // Lives outside the lambda so that the result survives the early returns inside it. A null
    // product, or one that no row accepts, gives false and leaves the page unchanged.
    bool changed = false;
    zelkon::ac::dgx::RunReported([&] {
        if (!product)
            return;
        for (std::size_t i = 0; i < Layers.Entities.size(); ++i) {
            const LayerPtr layer = Layers.Entities[i];
            // Every row whose choice group holds the product is switched, so one call can change
            // several rows. Rows without a choice group are never touched.
            if (!layer->ChoiceGroup || !layer->ChoiceGroup->ContainsProduct(product))
                continue;
            // ChangeSelectedEntity works on the selected row, so each row is selected just before
            // its change.
            Layers.Select(layer);
            layer->SetProductData(product);
            Layers.ChangeSelectedEntity(layer);
            ReplaceBand(static_cast<short>(i + 1), layer);
            changed = true;
        }
        if (!changed)
            return;
        // The loop has moved the selection from row to row; it is dropped here so that the last
        // changed row does not look like the user's choice.
        Preview.SelectedIndex = -1;
        Preview->Redraw();
        Layers->DeselectItem(0);
        Layers->Redraw();
        SyncProdAddpars(product);
        ShowTotals();
    });
    return changed;
}

void SecondTabpage::LoadOwnTemplates() {
    OwnTemplates.Clear();
    if (auto placeholder = PlaceholderTemplate(controller_.DB))
        OwnTemplates.AppendEntity(placeholder, false);
    // The qualifier picks the free function; the plain name is the popup member.
    for (const auto& tmpl : dialogs::OwnTemplates(controller_.DB))
        OwnTemplates.AppendEntity(tmpl, false);
}

bool SecondTabpage::SyncProdAddpars(std::shared_ptr<Product>& product) {
    // Everything is hidden first, so a product with fewer options than the last one leaves no old
    // pair on show. The return value tells whether options are shown now.
    FirstParameterName->Hide();
    FirstParameter->Hide();
    SecondParameterName->Hide();
    SecondParameter->Hide();
    parameterProduct_ = nullptr;
    if (!product || product->AdditionalParams.empty())
        return false;
    parameterProduct_ = product;
    const auto show = [&](zelkon::ac::dgx::LeftTextX& name,
                          zelkon::ac::dgx::PopUpX<AdditionalParameter::t_name_value>& values,
                          std::size_t option) {
        const AdditionalParameter& parameter = *product->AdditionalParams[option];
        name.SetText(parameter.Name);
        values.Fill(parameter.Values, false);
        // A product may have fewer stored choices than options; the popup is then filled but no
        // stored choice is selected.
        if (option < product->SelectedValues.size())
            values.Select(product->SelectedValues[option]);
        name->Show();
        values->Show();
    };
    if (product->AdditionalParams.size() == 1) {
        // A lone option takes the second pair, and the handler of that popup maps it back to
        // option 0. With three or more options only the first two are shown.
        show(SecondParameterName, SecondParameter, 0);
    } else {
        show(FirstParameterName, FirstParameter, 0);
        show(SecondParameterName, SecondParameter, 1);
    }
    return true;
}

void SecondTabpage::RememberParameterChoice(std::size_t option,
                                            const AdditionalParameter::t_name_value& value) {
    // The choice belongs to the product whose options are shown; collecting reads it from there.
    if (parameterProduct_ && option < parameterProduct_->SelectedValues.size())
        parameterProduct_->SelectedValues[option] = value;
}

// Starts from white and an empty pattern, and each lookup replaces its own part only. A layer with
// an unknown fill still gets its pens and surface colour, and one with an unknown surface stays
// white there.
CompositeUserItem::Component SecondTabpage::ComponentFromTLayer(const LayerPtr& layer) {
    CompositeUserItem::Component band;
    band.Pattern = {};
    band.ForegroundColor = {1, 1, 1};
    band.BackgroundColor = {1, 1, 1};
    band.SurfaceColor = {1, 1, 1};
    band.Thickness = layer->Thickness;
    band.ForegroundColor = GetPenColor(static_cast<short>(layer->FillForegroundPen));
    band.BackgroundColor = GetPenColor(static_cast<short>(layer->FillBackgroundPen));
    // Fill and surface are found by name in the controller's collections, so a renamed attribute
    // counts as not found.
    if (layer->Fill)
        if (auto fill = controller_.fills.Find(layer->Fill->Name))
            band.Pattern = fill->pattern;
    if (layer->Surface)
        if (auto surface = controller_.surfaceMaterials.Find(layer->Surface->Name))
            band.SurfaceColor = {surface->surfaceColor.red, surface->surfaceColor.green,
                                 surface->surfaceColor.blue};
    return band;
}

SecondTabpage::Color SecondTabpage::GetPenColor(short pen) {
    if (pen < 0)
        return {1, 1, 1};
    // Building a preview asks for the same few pens again and again; the cache spares a host call
    // for each repeat.
    for (const PenColor& cached : PenColorCache)
        if (cached.Pen == pen)
            return {cached.Red, cached.Green, cached.Blue};
    API_Attribute attribute;
    // The record is a plain C structure with undefined contents, so it is cleared before the type
    // and index that the host reads are set.
    zelkon::ac::interop::ClearRecord(attribute);
    attribute.header.typeID = API_PenID;
    attribute.header.index = pen;
    // A failed query gives white and is not cached, so the pen is asked for again the next time.
    if (ACAPI_Attribute_Get(&attribute) != NoError)
        return {1, 1, 1};
    const API_RGBColor& rgb = attribute.pen.rgb;
    PenColorCache.push_back({pen, rgb.red, rgb.green, rgb.blue});
    return {rgb.red, rgb.green, rgb.blue};
}

void SecondTabpage::NormalTemplateChanged(const std::shared_ptr<Template>& tmpl) {
    // The placeholder is no build-up. Picking it puts the popup back to the current template, if
    // there is one, and loads nothing.
    if (!tmpl || tmpl->Id == PlaceholderTemplateId) {
        if (controller_.CurrentTemplate)
            NormalTemplates.Select(controller_.CurrentTemplate);
        return;
    }
    // When the shown entity is a group the cast gives null, and the template is loaded with its
    // own products.
    LoadComplexComposite(tmpl, std::dynamic_pointer_cast<Product>(controller_.TopEntity));
}

void SecondTabpage::OwnTemplateChanged(const std::shared_ptr<Template>& tmpl) {
    if (!tmpl || tmpl->Id == PlaceholderTemplateId) {
        if (controller_.CurrentTemplate)
            OwnTemplates.Select(controller_.CurrentTemplate);
        return;
    }
    // No product is passed, so the user's template opens with the products it was saved with,
    // whatever entity is shown.
    LoadComplexComposite(tmpl, nullptr);
}

void SecondTabpage::SaveOwnTemplateButtonClicked() {
    // Collected before the snapshot below, so a refused save goes back to the rows as edited and
    // not to the state of the last load.
    CollectBuildUp();
    // A refused save changes nothing: the typed name is not kept, nor what the save had set.
    const std::shared_ptr<Template> working = controller_.WorkingTemplate;
    const std::u16string id = working->Id;
    const std::u16string name = working->Name;
    // Copying the vector copies pointers only. That is enough because the save assigns a new
    // vector of copied layers and leaves these layer objects alone.
    const std::vector<LayerPtr> layers = working->Layers;
    const std::shared_ptr<FeluletiEllenallas> resistances = working->SurfaceResistance;
    const auto restore = [&] {
        working->Id = id;
        working->Name = name;
        working->Layers = layers;
        working->SurfaceResistance = resistances;
    };
    TemplateNameDialog dialog(controller_);
    if (!dialog->Invoke())
        return;
    bool saved = false;
    try {
        // The saved template gets layers of its own: the list goes on editing its rows.
        working->Layers = CopiedLayers(working->Layers, true);
        saved = controller_.SaveTemplateToOwndata();
    } catch (...) {
        // The two ways to fail end differently: an exception restores the template and is passed
        // on, while a false result restores it and returns quietly.
        restore();
        throw;
    }
    if (!saved) {
        restore();
        return;
    }
    // Rebuilt first, because the template just saved can be selected only once the popup contains
    // it.
    LoadOwnTemplates();
    SelectPlaceholderIn(NormalTemplates);
    if (controller_.CurrentTemplate)
        OwnTemplates.Select(controller_.CurrentTemplate);
}

void SecondTabpage::DeleteOwnLayerIconClicked() {
    const std::shared_ptr<Template> tmpl = OwnTemplates.GetSelectedEntity();
    if (!tmpl || tmpl->Id == PlaceholderTemplateId)
        return;
    // The alert returns the number of the pressed button; any answer other than the first keeps
    // the template.
    if (DGResAlert(ACAPI_GetOwnResModule(), DialogIds::DeleteOwnTemplateAlert) != 1)
        return;
    // The local pointer keeps the template alive, so its id stays valid even when the controller
    // drops its own reference during the call.
    controller_.DeleteOwnTemplate(tmpl->Id);
    LoadOwnTemplates();
}

// Layer editing.

short SecondTabpage::SelectedRow() const {
    return Layers->GetSelectedItem(1);
}

void SecondTabpage::ReplaceBand(short row, const LayerPtr& layer) {
    // Signed arithmetic keeps row 0, meaning no row, as band -1, which the check turns away. Row 3
    // becomes band 2.
    const long band = row - 1;
    if (band < 0 || band >= static_cast<long>(Preview.Components.size()))
        return;
    CompositeUserItem::Component component = ComponentFromTLayer(layer);
    Preview.ChangeComponent(static_cast<unsigned>(band), component);
}

void SecondTabpage::RemoveEditors() {
    // The grab column is left out because it never gets an editor.
    for (const short column : {NameColumn, ThicknessColumn, LambdaColumn, TypeColumn})
        Layers->RemoveOnTabItem(column);
}

void SecondTabpage::LayerChanged(const LayerPtr& layer) {
    if (!layer) {
        RemoveEditors();
        Preview.SelectedIndex = -1;
        Preview->Redraw();
        return;
    }
    // The row comes from the list and not from the layer, so the layer passed in must be the
    // selected one. A caller that changes the selection in code has to do so before this call.
    const short row = SelectedRow();
    const Product& product = *layer->CurrentProduct;
    // The type is read first: a row without a known type offers no editors at all.
    const Layer_Type type = LayerTypeOfIcon(
        DGListGetTabItemIcon(GetItem().GetId(), Layers->GetId(), row, TypeColumn).GetResourceId());

    // An editor the previous row had would otherwise edit what this row keeps fixed.
    RemoveEditors();
    Preview.SelectIndex(row - 1);
    const std::u16string name = Trimmed(zelkon::U(Layers->GetTabItemText(row, NameColumn)));
    // A general layer may be renamed and given any thickness. A catalogue layer can only switch to
    // a replacement product, and its thickness gets no editor.
    if (product.IsGeneralLayer) {
        NameEditor.SetText(name);
        Layers->SetOnTabItem(NameColumn, NameEditor.GetItem());
        ThicknessEditor->SetValue(ReadCellNumber(zelkon::U(Layers->GetTabItemText(row, ThicknessColumn))));
        Layers->SetOnTabItem(ThicknessColumn, ThicknessEditor.GetItem());
    } else {
        ProductEditor.Clear();
        ProductEditor.Fill(ReplacementsOf(*layer, controller_.DB), false);
        ProductEditor.Select(layer->CurrentProduct);
        Layers->SetOnTabItem(NameColumn, ProductEditor.GetItem());
    }
    // Products left out of the U-value calculation get no conductivity editor, since an edit there
    // would have no meaning.
    if (!product.IgnoreUvCalv) {
        LambdaEditor->SetValue(CellLambda(zelkon::U(Layers->GetTabItemText(row, LambdaColumn))));
        Layers->SetOnTabItem(LambdaColumn, LambdaEditor.GetItem());
    }
    // The type can be changed for both kinds of layer, so this editor is placed in every case.
    TypeEditor.Select(type);
    Layers->SetOnTabItem(TypeColumn, TypeEditor.GetItem());
}

void SecondTabpage::LayerMoved(short from, short to) {
    CompositeUserItem::Component band;
    band.ForegroundColor = {1, 1, 1};
    band.BackgroundColor = {1, 1, 1};
    band.SurfaceColor = {1, 1, 1};
    // The band is copied before it is erased. Here from and to index the preview directly, without
    // subtracting one.
    if (from >= 0 && from < static_cast<short>(Preview.Components.size()))
        band = Preview.Components[static_cast<std::size_t>(from)];
    Preview.EraseIndex(static_cast<unsigned>(from));
    // The target counts in the preview after the erase. Moving A from 0 to 2 in A, B, C leaves B,
    // C and then gives B, C, A, the order the rows must have too.
    Preview.InsertComponent(band, static_cast<unsigned>(to));
    // The list keeps the selection it has after the drag; the preview and the editors follow it.
    LayerChanged(Layers.GetSelectedEntity());
    // The marker rule depends on the order of the rows.
    ShowTotals();
    BuildUpChanged = true;
}

void SecondTabpage::CompositeDrawingClicked() {
    const auto index = Preview.SelectedIndex;
    // Covers a click that hit no band (a negative index) as well as an index past the last row;
    // both clear the selection.
    if (index < 0 || index >= static_cast<std::int64_t>(Layers.Entities.size())) {
        Layers->DeselectItem(0);
        LayerChanged(nullptr);
        return;
    }
    const LayerPtr layer = Layers.Entities[static_cast<std::size_t>(index)];
    Layers.Select(layer);
    // Selecting in code raises no selection event: the row's editors are offered here.
    LayerChanged(layer);
}

void SecondTabpage::OnTabThickEditChanged(double value) {
    // Checked before anything is written, so a refused value reaches neither the cell nor the
    // layer.
    RequireFinite(value, "thickness");
    const short row = SelectedRow();
    const LayerPtr layer = Layers.GetSelectedEntity();
    if (!layer)
        return;
    // The cell comes first because ShowTotals reads it; the layer's value is what collecting and
    // the preview use.
    Layers->SetTabItemText(row, ThicknessColumn, GS::UniString(ThicknessCellText(value)));
    layer->Thickness = value;
    const long band = row - 1;
    if (band >= 0 && band < static_cast<long>(Preview.Components.size())) {
        // Only the thickness changes, so the band is adjusted in place and its pen, fill and
        // surface need no new lookup.
        Preview.Components[static_cast<std::size_t>(band)].Thickness = value;
        Preview->Redraw();
    }
    ShowTotals();
    BuildUpChanged = true;
}

void SecondTabpage::OnTabLambdaEditChanged(double value) {
    RequireFinite(value, "thermal conductivity");
    const short row = SelectedRow();
    const LayerPtr layer = Layers.GetSelectedEntity();
    if (!layer)
        return;
    Layers->SetTabItemText(row, LambdaColumn, GS::UniString(LambdaCellText(value)));
    // The preview does not depend on the conductivity, so unlike a thickness edit this needs no
    // redraw of the band.
    layer->Lambda = value;
    ShowTotals();
    BuildUpChanged = true;
}

void SecondTabpage::OnTabTypePopupChanged(Layer_Type type) {
    const auto number = static_cast<int>(type);
    // The number is checked before it is added to the icon id, so the cell never gets an icon that
    // LayerTypeOfIcon would refuse later.
    if (number < 0 || number > 2)
        throw zelkon::ZelkonException("Unknown layer type!");
    const short row = SelectedRow();
    const LayerPtr layer = Layers.GetSelectedEntity();
    if (!layer)
        return;
    // The icon is more than decoration: LayerChanged reads the row's type back from it, so it must
    // change together with the layer.
    Layers->SetTabItemIcon(
        row, TypeColumn,
        zelkon::ac::dgx::ResourceIcon(static_cast<short>(DialogIds::FirstLayerTypeIcon + number)).Icon());
    layer->LayerType = type;
    // The totals are not refreshed, because the type is not part of the rows they are computed
    // from.
    BuildUpChanged = true;
}

void SecondTabpage::OnTabTextEditChanged(std::u16string text) {
    const short row = SelectedRow();
    const LayerPtr layer = Layers.GetSelectedEntity();
    // A blank name could not be written: the cell keeps the layer's name.
    if (!layer || !IsUsableName(text))
        return;
    // The text is copied into the cell before the next line moves it into the layer; swapped, the
    // cell would receive a moved-from string.
    Layers->SetTabItemText(row, NameColumn, GS::UniString(text));
    layer->Name = std::move(text);
    BuildUpChanged = true;
}

void SecondTabpage::OnTabProductPopupChanged(const std::shared_ptr<Product>& product) {
    const short row = SelectedRow();
    const LayerPtr layer = Layers.GetSelectedEntity();
    if (!layer || !product)
        return;
    // The layer takes over the new product's data first, since both the row and the band below are
    // rebuilt from the layer.
    layer->SetProductData(product);
    Layers.ChangeSelectedEntity(layer);
    ReplaceBand(row, layer);
    const double conductivity = product->ThCond;
    // A conductivity outside 0.000999 to 999.9, or a product left out of the calculation, shows
    // 1000 in the editor. So 0.0005 and 1200 both appear as 1000, while 0.035 is shown as a usable
    // value.
    if (product->IgnoreUvCalv || conductivity < 0.000999 || conductivity > 999.9)
        LambdaEditor->SetValue(1000);
    else
        LambdaEditor->SetValue(CutDecimals(conductivity, 4));
    ShowTotals();
    BuildUpChanged = true;
}

void SecondTabpage::NewLayerButtonClicked() {
    // Cleared so that a product chosen in an earlier run cannot be taken for this one's choice.
    controller_.ClearProductToAdd();
    LayerAddDialog dialog(controller_);
    if (!dialog.Start() || !controller_.ProductToAdd)
        return;
    const std::shared_ptr<Product> product = controller_.ProductToAdd;
    auto layer = std::make_shared<Template::TLayer>();
    layer->SetProductData(product);
    // Checked before the layer enters the list, so a product that cannot be shown leaves rows,
    // preview and totals as they were.
    CheckShowable(*layer);
    // The layer gets a choice group spanning the product's root group, so its name cell offers
    // everything under that root. Without a root it has no group, and ReplacementsOf falls back to
    // the product's own links.
    if (IsCatalogueProduct(product))
        if (auto root = RootGroupOf(*product)) {
            auto group = std::make_shared<LayerGroup>();
            group->MemberGroups.push_back(root);
            layer->ChoiceGroup = group;
            layer->DefaultProduct = product;
        }
    Layers.AppendEntity(layer);
    if (IsCatalogueProduct(product))
        Layers->SetItemFontStyle(static_cast<short>(Layers.Entities.size()), CatalogueRowStyle);
    CompositeUserItem::Component band = ComponentFromTLayer(layer);
    Preview.AppendComponent(band);
    ShowTotals();
    // Create may have been disabled by an empty build-up; with this layer there is something to
    // create again.
    CreateButton->Enable();
    BuildUpChanged = true;
}

void SecondTabpage::DuplicateLayerButtonClicked() {
    const short row = SelectedRow();
    const LayerPtr selected = Layers.GetSelectedEntity();
    // The list and the preview must both have a selection, because the copy goes into each of
    // them.
    if (!selected || Preview.SelectedIndex < 0)
        return;
    auto copy = std::make_shared<Template::TLayer>();
    // The copy is a layer object of its own, so later edits of one row do not show up in the
    // other.
    copy->CopyData(selected);
    const short next = static_cast<short>(row + 1);
    // Behind the last row there is no position to insert at. With row 4 of 4 selected, next is 5
    // and the list's end marker is used instead.
    if (next > static_cast<short>(Layers.Entities.size()))
        Layers.InsertEntity(copy, zelkon::ac::dgx::LastItemPosition);
    else
        Layers.InsertEntity(copy, next);
    if (IsCatalogueProduct(copy->CurrentProduct))
        Layers->SetItemFontStyle(next, CatalogueRowStyle);
    CompositeUserItem::Component band = ComponentFromTLayer(copy);
    // The row number counts from 1, so as an index from 0 it already means the place after the
    // original. Copying row 2 puts the new row at 3 and the new band at index 2.
    Preview.InsertComponent(band, static_cast<unsigned>(row));
    ShowTotals();
    BuildUpChanged = true;
}

void SecondTabpage::DeleteLayerButtonClicked() {
    // Kept in a local variable so that the band to erase does not depend on what the deletions do
    // to the selection.
    const auto band = Preview.SelectedIndex;
    if (band < 0)
        return;
    Preview.EraseIndex(static_cast<unsigned>(band));
    Layers.DeleteSelectedEntity();
    // A build-up without layers is nothing to create.
    if (Layers.Entities.empty()) {
        ShowNoTotals();
        CreateButton->Disable();
    } else {
        // Comes after the row is gone, so its cells no longer count.
        ShowTotals();
    }
    BuildUpChanged = true;
}

void SecondTabpage::LayerSettingsButtonClicked() {
    const auto band = Preview.SelectedIndex;
    const LayerPtr layer = Layers.GetSelectedEntity();
    if (band < 0 || !layer)
        return;
    // The dialog works on the controller's current layer, which is read back below once the dialog
    // is accepted.
    controller_.StoreCurrentTLayer(layer);
    // Declared before the dialog, so it is destroyed after it. It lives to the end of the method
    // and so also covers the attribute lookups for the new band.
    TemporaryAttributes temporary(controller_);
    LayerSettingsDialog dialog(controller_);
    if (!dialog->Invoke())
        return;
    // Done while the row is still selected, since only the selected row can be exchanged; the
    // selection is dropped afterwards.
    Layers.ChangeSelectedEntity(controller_.CurrentLayer);
    Layers->DeselectItem(0);
    Layers->Redraw();
    Preview.SelectedIndex = -1;
    Preview->Redraw();
    // The saved index is used because SelectedIndex has just been reset. ReplaceBand expects a row
    // number, so band 2 is passed as row 3.
    ReplaceBand(static_cast<short>(band + 1), controller_.CurrentLayer);
    // The dialog may have changed the thickness or the conductivity.
    ShowTotals();
}

} // namespace dialogs
} // namespace Corvane
