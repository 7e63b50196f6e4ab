/*
 * Edits the controller's current layer through a scrolled tab page. The page copies the layer into
 * its items when it is built, and nothing goes back before OK. Finalize then checks the name and
 * the numbers, stores the data and only after that posts the accepting close, so a cancel or a
 * refused number leaves the layer unchanged. Whether the layer's product is a general layer
 * decides throughout what can be edited: for a general layer also the name, type and physical
 * values, for other products only the drawing attributes and the priority, with the rest shown as
 * text.
 */
#include "src/dialogs/LayerSettingsDialog.hpp"

#include "src/StringLists.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/db/Decimals.hpp"
#include "src/dialogs/ContentCaches.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/NameDialogs.hpp"

#include "src/Messages.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/CopyString.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/importers/Converters.hpp"
#include "zelkon/platform/Addon.hpp"

#include <cmath>
#include <locale>

namespace Corvane {
namespace dialogs {
namespace {

constexpr int ScrollStep = 24;

// The classic locale keeps the decimal sign a point whatever locale the user has set.
std::u16string NumberText(double value) {
    return zelkon::converters::TransitiveConverter<double, std::string, std::u16string>()(
        value, std::locale::classic());
}

// The host index of the project's attribute of that name; 0 when the project has none.
API_AttributeIndex HostIndexByName(API_AttrTypeID type, const std::u16string& name) {
    API_Attribute attribute;
    // Cleared so that the request carries nothing but the type and the name, by which the host
    // then finds the attribute.
    zelkon::ac::interop::ClearRecord(attribute);
    attribute.header.typeID = type;
    const std::string narrow = zelkon::S(name);
    // A name as long as the buffer is refused too, because the closing zero needs a byte: a buffer
    // of n bytes takes n - 1. Cutting the name could find a different attribute.
    if (narrow.size() >= sizeof attribute.header.name)
        return 0;
    zelkon::ac::interop::CopyString(attribute.header.name, narrow);
    if (ACAPI_Attribute_Get(&attribute) != NoError)
        return 0;
    // The host hands a textured fill's or surface's texture location over to the caller.
    if (type == API_MaterialID)
        delete attribute.material.texture.fileLoc;
    else if (type == API_FilltypeID)
        delete attribute.filltype.texture.fileLoc;
    return attribute.header.index;
}

// Throws instead of returning nothing, so callers use the layer and its product without a test.
// The reference is to the controller's own layer, and writing through it changes that layer at
// once.
Template::TLayer& Current(CorvaneController& controller) {
    if (!controller.CurrentLayer || !controller.CurrentLayer->CurrentProduct)
        throw zelkon::ZelkonException("No layer with a product is being edited!");
    return *controller.CurrentLayer;
}

} // namespace

MyTabpage::MyTabpage(const DG::TabControl& tabControl, short tab, short resId, CorvaneController& controller,
                     zelkon::ApplicationContentCache& cache)
    : TabPageX(tabControl, tab, resId, cache_), cache_(cache), controller_(controller),
      NameText(GetItem(), 3, cache_), NameEdit(GetItem(), 4, cache_), ThicknessText(GetItem(), 6, cache_),
      ThicknessEdit(GetItem(), 7, cache_), ConductivityText(GetItem(), 10, cache_),
      ConductivityEdit(GetItem(), 11, cache_), TypeText(GetItem(), 14, cache_),
      TypePopUp(GetItem(), 15, cache_), FillText(GetItem(), 18, cache_), FillPicker(GetItem(), 19, cache_),
      FillForegroundPicker(GetItem(), 21, cache_), FillBackgroundPicker(GetItem(), 23, cache_),
      FillDirectionPopUp(GetItem(), 25, cache_), SurfaceText(GetItem(), 27, cache_),
      SurfacePicker(GetItem(), 28, cache_), PriorityEdit(GetItem(), 30, cache_),
      TopLineCheck(GetItem(), 33, cache_), TopLineTypePicker(GetItem(), 35, cache_),
      TopLinePenPicker(GetItem(), 37, cache_), BottomLineCheck(GetItem(), 39, cache_),
      BottomLineTypePicker(GetItem(), 41, cache_), BottomLinePenPicker(GetItem(), 43, cache_),
      SideLineCheck(GetItem(), 45, cache_), SideLinePenPicker(GetItem(), 47, cache_),
      DensityText(GetItem(), 50, cache_), DensityEdit(GetItem(), 51, cache_),
      HeatCapacityText(GetItem(), 54, cache_), HeatCapacityEdit(GetItem(), 55, cache_),
      EmbodiedEnergyText(GetItem(), 58, cache_), EmbodiedEnergyEdit(GetItem(), 59, cache_),
      EmbodiedCarbonText(GetItem(), 62, cache_), EmbodiedCarbonEdit(GetItem(), 63, cache_) {
    // Both pop-ups need their entries before the Select calls further down can choose the layer's
    // value.
    for (const Layer_Type type : {Layer_Type::core, Layer_Type::finish, Layer_Type::other})
        TypePopUp.AppendEntity(type, false);
    for (const Fill_Direction direction :
         {Fill_Direction::projectorigin, Fill_Direction::elementorigin, Fill_Direction::fittoskin})
        FillDirectionPopUp.AppendEntity(direction, false);
    // Fill and surface are chosen in pickers for every product, so their text items are not used
    // in either case below.
    FillText->Hide();
    SurfaceText->Hide();

    // Throws when no layer with a product is being edited, and then neither the page nor the
    // dialog comes into being.
    const Template::TLayer& layer = Current(controller_);
    // Each of these values has an edit item and a text item. One of the two is hidden and the
    // other filled, so the user sees a value once.
    if (layer.CurrentProduct->IsGeneralLayer) {
        for (zelkon::ac::dgx::LeftTextX* text :
             {&NameText, &ThicknessText, &ConductivityText, &TypeText, &DensityText, &HeatCapacityText,
              &EmbodiedEnergyText, &EmbodiedCarbonText})
            (*text)->Hide();
        NameEdit.SetText(layer.Name);
        ThicknessEdit->SetValue(layer.Thickness);
        ConductivityEdit->SetValue(layer.Lambda);
        TypePopUp.Select(layer.LayerType);
        DensityEdit->SetValue(layer.Density);
        HeatCapacityEdit->SetValue(layer.HeatCapacity);
        EmbodiedEnergyEdit->SetValue(layer.EmbodiedEnergy);
        EmbodiedCarbonEdit->SetValue(layer.EmbodiedCarbon);
    } else {
        NameEdit->Hide();
        ThicknessEdit->Hide();
        ConductivityEdit->Hide();
        TypePopUp->Hide();
        for (zelkon::ac::dgx::RealEditX* edit :
             {&DensityEdit, &HeatCapacityEdit, &EmbodiedEnergyEdit, &EmbodiedCarbonEdit})
            (*edit)->Hide();
        NameText.SetText(layer.Name);
        ThicknessText.SetText(NumberText(layer.Thickness));
        // Zero or less is not written as a number, and the text item keeps what it held. The same
        // goes for the four values below, while the thickness is written in any case.
        if (layer.Lambda > 0)
            ConductivityText.SetText(NumberText(layer.Lambda));
        const ManagerText typeText = layer.LayerType == Layer_Type::core     ? ManagerText::Core
                                     : layer.LayerType == Layer_Type::finish ? ManagerText::Finish
                                                                             : ManagerText::Other;
        TypeText.SetText(LocalizedUText(typeText));
        const std::pair<zelkon::ac::dgx::LeftTextX*, double> values[] = {
            {&DensityText, layer.Density},
            {&HeatCapacityText, layer.HeatCapacity},
            {&EmbodiedEnergyText, layer.EmbodiedEnergy},
            {&EmbodiedCarbonText, layer.EmbodiedCarbon}};
        for (const auto& [text, value] : values)
            if (value > 0)
                text->SetText(NumberText(value));
    }

    // Index 0 means the project has no attribute of that name; the picker then keeps the value it
    // had.
    if (layer.Fill)
        if (const API_AttributeIndex index = HostIndexByName(API_FilltypeID, layer.Fill->Name); index != 0)
            FillPicker->SetValue(index);
    if (layer.Surface)
        if (const API_AttributeIndex index = HostIndexByName(API_MaterialID, layer.Surface->Name); index != 0)
            SurfacePicker->SetValue(index);
    // Read back from the pickers, not taken from the layer. If the layer's fill is not in the
    // project and the picker stands at 3, then 3 is remembered, and StoreData replaces the fill
    // only when the user picks something other than 3. Without this, an untouched picker would
    // overwrite the layer's fill.
    shownFill_ = FillPicker->GetValue();
    shownSurface_ = SurfacePicker->GetValue();

    FillForegroundPicker->SetValue(layer.FillForegroundPen);
    FillBackgroundPicker->SetValue(layer.FillBackgroundPen);
    FillDirectionPopUp.Select(layer.FillDirection);
    PriorityEdit->SetValue(static_cast<UInt32>(layer.Priority));
    TopLineCheck->SetState(layer.TopLineNeed);
    TopLineTypePicker->SetValue(layer.TopLineType);
    TopLinePenPicker->SetValue(layer.TopLinePen);
    BottomLineCheck->SetState(layer.BottomLineNeed);
    BottomLineTypePicker->SetValue(layer.BottomLineType);
    BottomLinePenPicker->SetValue(layer.BottomLinePen);
    SideLineCheck->SetState(layer.SideLineNeed);
    SideLinePenPicker->SetValue(layer.SideLinePen);
}

// Returns the message for the first number that cannot be stored, or an empty string when all can.
// For other products the edits are hidden and StoreData does not read them, so there is nothing to
// check.
std::string MyTabpage::RefusedNumber() {
    if (!Current(controller_).CurrentProduct->IsGeneralLayer)
        return {};
    const std::pair<zelkon::ac::dgx::RealEditX*, const char*> edits[] = {
        {&ThicknessEdit, "thickness"},
        {&ConductivityEdit, "thermal conductivity"},
        {&DensityEdit, "density"},
        {&HeatCapacityEdit, "heat capacity"},
        {&EmbodiedEnergyEdit, "embodied energy"},
        {&EmbodiedCarbonEdit, "embodied carbon"},
    };
    // Only infinities and values that are not a number are refused here; there is no check of
    // range, so 0 passes.
    for (const auto& [edit, what] : edits)
        if (const double value = (*edit)->GetValue(); !std::isfinite(value))
            return NotFiniteMessage(value, what);
    return {};
}

// Takes the name and the numbers as they stand, so RefusedNumber and the name test have to come
// first, as in Finalize.
void MyTabpage::StoreData() {
    Template::TLayer& layer = Current(controller_);
    if (layer.CurrentProduct->IsGeneralLayer) {
        layer.Name = NameEdit.GetText();
        layer.Thickness = ThicknessEdit->GetValue();
        layer.Lambda = ConductivityEdit->GetValue();
        layer.LayerType = TypePopUp.GetSelectedEntity();
        layer.Density = DensityEdit->GetValue();
        layer.HeatCapacity = HeatCapacityEdit->GetValue();
        layer.EmbodiedEnergy = EmbodiedEnergyEdit->GetValue();
        layer.EmbodiedCarbon = EmbodiedCarbonEdit->GetValue();
    }
    layer.FillForegroundPen = FillForegroundPicker->GetValue();
    layer.FillBackgroundPen = FillBackgroundPicker->GetValue();
    layer.FillDirection = FillDirectionPopUp.GetSelectedEntity();
    layer.Priority = PriorityEdit->GetValue();
    layer.TopLineNeed = TopLineCheck->IsChecked();
    layer.TopLinePen = TopLinePenPicker->GetValue();
    layer.TopLineType = TopLineTypePicker->GetValue();
    layer.BottomLineNeed = BottomLineCheck->IsChecked();
    layer.BottomLinePen = BottomLinePenPicker->GetValue();
    layer.BottomLineType = BottomLineTypePicker->GetValue();
    layer.SideLineNeed = SideLineCheck->IsChecked();
    layer.SideLinePen = SideLinePenPicker->GetValue();

    // Fill and surface are tried independently, and one message covers a refusal of either or
    // both. A refused one leaves the layer its former reference, while everything else stays
    // stored.
    bool refused = false;
    if (const Int32 fill = FillPicker->GetValue(); fill != shownFill_) {
        if (auto reference = controller_.SaveACFillIntoDBs(fill))
            layer.Fill = reference;
        else
            refused = true;
    }
    if (const Int32 surface = SurfacePicker->GetValue(); surface != shownSurface_) {
        if (auto reference = controller_.SaveACSurfaceIntoDBs(surface))
            layer.Surface = reference;
        else
            refused = true;
    }
    if (refused)
        utils::ReportMessage(MessageId::LayerAttributeRefused);
}

void MyTabpage::SetDrawBeginOffset(int step) {
    if (step == DrawBeginOffset)
        return;
    // Items are moved relative to where they are: from step 2 to step 5 gives (2 - 5) * 24 = -72,
    // and going back gives +72. DrawBeginOffset must therefore always hold the step last applied,
    // or the page would drift.
    GetItem().MoveItems(0, static_cast<short>((DrawBeginOffset - step) * ScrollStep));
    GetItem().RedrawItems();
    DrawBeginOffset = step;
}

LayerSettingsDialog::LayerSettingsDialog(CorvaneController& controller)
    : DialogX(DialogIds::Settings, cache_), cache_(AddOnPictures()), controller_(controller),
      OkButton(GetItem(), 1, cache_), CancelButton(GetItem(), 2, cache_), Tab(GetItem(), 4, cache_),
      Page(Tab.GetItem(), 1, DialogIds::SettingsPage, controller_, cache_), ScrollBar(GetItem(), 5, cache_) {
    // Comes after the page has been filled, because the first state of OK depends on the name in
    // its edit item.
    InitializeComponents();
}

void LayerSettingsDialog::InitializeComponents() {
    OkButton.ClickHandler = [this] { Finalize(); };
    CancelButton.ClickHandler = [this] { CloseWindow(false); };
    ScrollBar.ScrollHandler = [this](int, int current) { ScrollbarHandle(current); };
    // The bar runs from 1 to 14 and ScrollbarHandle takes 1 off, so the steps are 0 to 13 and the
    // page moves by at most 13 * 24 = 312.
    ScrollBar->SetMin(1);
    ScrollBar->SetMax(14);
    ScrollBar->SetValue(1);
    // A layer without a name could not be written: OK waits for one.
    if (Current(controller_).CurrentProduct->IsGeneralLayer) {
        // Sets the state for the name already loaded; the handler below sees only later changes.
        OkButton->SetStatus(IsUsableName(Page.NameEdit.GetText()));
        Page.NameEdit.TextChangeHandler = [this](const std::u16string& text) {
            OkButton->SetStatus(IsUsableName(text));
        };
    }
    StartDialog(GetItem());
}

void LayerSettingsDialog::Finalize() {
    // Tested again although OK is disabled for such a name, so that the rule holds however this
    // method is reached.
    if (Current(controller_).CurrentProduct->IsGeneralLayer && !IsUsableName(Page.NameEdit.GetText()))
        return;
    // A value the layer cannot take keeps the dialog open and the layer as it was.
    if (const std::string refused = Page.RefusedNumber(); !refused.empty()) {
        zelkon::ac::interop::WriteReport(refused, true);
        return;
    }
    // Stored before the close is posted, so an accepted dialog has already written its layer. A
    // fill or surface refused in there is reported but does not keep the dialog open.
    Page.StoreData();
    GetItem().PostCloseRequest(DG::ModalDialog::Accept);
}

void LayerSettingsDialog::CloseWindow(bool accept) {
    GetItem().PostCloseRequest(accept ? DG::ModalDialog::Accept : DG::ModalDialog::Cancel);
}

void LayerSettingsDialog::ScrollbarHandle(int value) {
    // The focus is dropped before the page's items move under it.
    DropFocus();
    Page.SetDrawBeginOffset(value - 1);
}

} // namespace dialogs
} // namespace Corvane
