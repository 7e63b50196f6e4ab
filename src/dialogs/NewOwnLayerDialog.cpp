#include "src/dialogs/NewOwnLayerDialog.hpp"

#include "src/Messages.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/db/Decimals.hpp"
#include "src/dialogs/ContentCaches.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/DisplayRules.hpp"
#include "src/dialogs/NameDialogs.hpp"

#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/platform/Addon.hpp"

#include <cmath>

namespace Corvane {
namespace dialogs {
namespace {

enum Item : short {
    OkItem = 1,
    CancelItem = 2,
    NameItem = 5,
    ThicknessItem = 7,
    ConductivityItem = 9,
    FillItem = 11,
    SurfaceItem = 13,
    TypeItem = 15,
    PriorityItem = 17,
};

} // namespace

NewOwnLayerDialog::NewOwnLayerDialog(CorvaneController& controller)
    : DialogX(DialogIds::OwnProduct, cache_), cache_(AddOnPictures()), controller_(controller),
      OkButton(GetItem(), OkItem, cache_), CancelButton(GetItem(), CancelItem, cache_),
      NameEdit(GetItem(), NameItem, cache_), ThicknessEdit(GetItem(), ThicknessItem, cache_),
      ConductivityEdit(GetItem(), ConductivityItem, cache_), FillPicker(GetItem(), FillItem, cache_),
      SurfacePicker(GetItem(), SurfaceItem, cache_), TypePopUp(GetItem(), TypeItem, cache_),
      PriorityEdit(GetItem(), PriorityItem, cache_) {
    InitializeComponents();
}

void NewOwnLayerDialog::InitializeComponents() {
    OkButton->Disable();
    OkButton.ClickHandler = [this] { Finalize(); };
    CancelButton.ClickHandler = [this] { CloseWindow(false); };
    NameEdit.TextChangeHandler = [this](const std::u16string& text) { NameEditChanged(text); };
    ThicknessEdit->SetValue(100.0);
    ConductivityEdit->SetValue(0.01);
    for (const Layer_Type type : {Layer_Type::core, Layer_Type::finish, Layer_Type::other})
        TypePopUp.AppendEntity(type, false);
    PriorityEdit->SetValue(500);
    StartDialog(GetItem());
}

void NewOwnLayerDialog::NameEditChanged(std::u16string text) {
    // A product needs a name to be found in the chooser's list and search.
    OkButton->SetStatus(IsUsableName(text));
}

void NewOwnLayerDialog::Finalize() {
    const std::u16string name = NameEdit.GetText();
    if (!IsUsableName(name))
        return;
    // The product's name becomes its layers' name, which the own-data file keeps in a list split
    // at "|": a build-up using it could never be saved.
    if (!OwnXmlHandler::IsStorableLayerName(name)) {
        utils::ReportMessage(MessageId::ProductNameWithBar, zelkon::S(name));
        return;
    }
    for (const auto& [edit, what] :
         {std::pair{&ThicknessEdit, "thickness"}, {&ConductivityEdit, "thermal conductivity"}})
        if (const double value = (*edit)->GetValue(); !std::isfinite(value)) {
            zelkon::ac::interop::WriteReport(NotFiniteMessage(value, what), true);
            return;
        }
    const long fillIndex = FillPicker->GetValue();
    const long surfaceIndex = SurfacePicker->GetValue();
    // A product without its fill or surface would draw and write as something else.
    if (!controller_.SaveACFillIntoDBs(fillIndex) || !controller_.SaveACSurfaceIntoDBs(surfaceIndex)) {
        utils::ReportMessage(MessageId::OwnProductAttributeRefused);
        return;
    }
    auto product = std::make_shared<Product>();
    product->Id = NextOwnProductId(controller_.DB);
    product->Name = name;
    product->Thickness = ThicknessEdit->GetValue();
    product->ThCond = ConductivityEdit->GetValue();
    product->Type = TypePopUp.GetSelectedEntity();
    product->Priority = PriorityEdit->GetValue();
    product->IsOwnProduct = true;
    controller_.SaveOwnProduct(product, fillIndex, surfaceIndex);
    GetItem().PostCloseRequest(DG::ModalDialog::Accept);
}

void NewOwnLayerDialog::CloseWindow(bool accept) {
    GetItem().PostCloseRequest(accept ? DG::ModalDialog::Accept : DG::ModalDialog::Cancel);
}

} // namespace dialogs
} // namespace Corvane
