#include "src/dialogs/NameDialogs.hpp"

#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/ContentCaches.hpp"
#include "src/dialogs/DialogIds.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/platform/Addon.hpp"

namespace Corvane {
namespace dialogs {
namespace {

enum Item : short { OkItem = 1, LabelItem = 2, NameItem = 3 };
constexpr short MinClientWidth = 200;

Template& Working(CorvaneController& controller) {
    if (!controller.WorkingTemplate)
        throw zelkon::ZelkonException("No layer build-up is being edited!");
    return *controller.WorkingTemplate;
}

} // namespace

bool IsUsableName(const std::u16string& name) {
    return !zelkon::IsBlank(name);
}

NameDialog::NameDialog(short resourceId, CorvaneController& controller)
    : DialogX(resourceId, cache_), cache_(AddOnPictures()), controller_(controller),
      OkButton(GetItem(), OkItem, cache_), NameLabel(GetItem(), LabelItem, cache_),
      NameEdit(GetItem(), NameItem, cache_) {}

void NameDialog::StartNameDialog(bool needsName) {
    NameEdit.SetText(controller_.GetDefaultCompositeName());
    ResizeHandler = [this] { OnResized(); };
    GetItem().SetMinClientWidth(MinClientWidth);
    // An own template without a name could not be told apart from the others.
    if (needsName) {
        OkButton->SetStatus(IsUsableName(NameEdit.GetText()));
        NameEdit.TextChangeHandler = [this](const std::u16string& text) {
            OkButton->SetStatus(IsUsableName(text));
        };
    }
    StartDialog(GetItem());
}

// Keeps OK centred and the edit with equal margins; the label as wide as the edit.
void NameDialog::OnResized() {
    const short width = GetItem().GetClientWidth();
    DG::Button& ok = OkButton.GetItem();
    const short okWidth = ok.GetWidth();
    const short okX = ok.GetPosition().x;
    ok.Move(static_cast<short>(width / 2 - okWidth / 2 - okX), 0);
    const short margin = NameEdit->GetPosition().x;
    const short fieldWidth = static_cast<short>(width - 2 * margin);
    NameEdit->SetWidth(fieldWidth);
    NameLabel->SetWidth(fieldWidth);
}

NameCheckerDialog::NameCheckerDialog(CorvaneController& controller)
    : NameDialog(DialogIds::CompositeName, controller) {
    InitializeComponents();
}

void NameCheckerDialog::InitializeComponents() {
    CloseQueryHandler = [this](bool accepted, bool cancelled) {
        return CloseRequestHandler(accepted, cancelled);
    };
    StartNameDialog(false);
    OkButton.ClickHandler = [this] { CloseWindow(true); };
}

void NameCheckerDialog::CloseWindow(bool accept) {
    GetItem().PostCloseRequest(accept ? DG::ModalDialog::Accept : DG::ModalDialog::Cancel);
}

bool NameCheckerDialog::CloseRequestHandler(bool accepted, bool) {
    if (!accepted)
        return true;
    const std::u16string name = NameEdit.GetText();
    Template& working = Working(controller_);
    declined_ = zelkon::ac::interop::IsExistingAttribute(API_CompWallID, name) &&
                DGResAlert(ACAPI_GetOwnResModule(), DialogIds::ExistingCompositeAlert) != 1;
    if (!declined_)
        working.Name = name;
    return true;
}

TemplateNameDialog::TemplateNameDialog(CorvaneController& controller)
    : NameDialog(DialogIds::TemplateName, controller) {
    InitializeComponents();
}

void TemplateNameDialog::InitializeComponents() {
    StartNameDialog(true);
    OkButton.ClickHandler = [this] { Finalize(); };
}

void TemplateNameDialog::Finalize() {
    if (!IsUsableName(NameEdit.GetText()))
        return;
    Working(controller_).Name = NameEdit.GetText();
    GetItem().PostCloseRequest(DG::ModalDialog::Accept);
}

} // namespace dialogs
} // namespace Corvane
