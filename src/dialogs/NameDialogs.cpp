#include "dialogs/NameDialogs.hpp"

#include "controllers/CorvaneController.hpp"

#include "zelkon/ac/dgx/Icons.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/platform/Addon.hpp"

#include <algorithm>

namespace Corvane {
namespace dialogs {
namespace {

enum Item : short { OkItem = 1, LabelItem = 2, NameItem = 3 };
constexpr short CheckerResource = 32504;
constexpr short TemplateNameResource = 32507;
constexpr short ExistingCompositeAlert = 32531;
constexpr short DialogIcon = 32504;
constexpr short MinClientWidth = 200;

// Keeps OK centred and the edit with equal margins; the label as wide as the edit.
template <typename Dialog> void Recentre(Dialog& dialog) {
    const short width = dialog->GetClientWidth();
    DG::Button& ok = dialog.OkButton.GetItem();
    const short okWidth = ok.GetWidth();
    const short okX = ok.GetPosition().x;
    ok.Move(static_cast<short>(width / 2 - okWidth / 2 - okX), 0);
    const short margin = dialog.NameEdit->GetPosition().x;
    const short fieldWidth = static_cast<short>(width - 2 * margin);
    dialog.NameEdit->SetWidth(fieldWidth);
    dialog.NameLabel->SetWidth(fieldWidth);
}

// Both dialogs start the same. With `needsName` the name edit keeps OK enabled only for a usable
// name: an own template without one could not be told apart from the others.
template <typename Dialog> void StartNameDialog(Dialog& dialog, CorvaneController& controller, bool needsName) {
    dialog.NameEdit.SetText(controller.GetDefaultCompositeName());
    dialog.ResizeHandler = [&dialog] { dialog.OnResized(); };
    dialog->SetMinClientWidth(MinClientWidth);
    if (needsName) {
        dialog.OkButton->SetStatus(IsUsableName(dialog.NameEdit.GetText()));
        dialog.NameEdit.TextChangeHandler = [&dialog](const std::u16string& text) {
            dialog.OkButton->SetStatus(IsUsableName(text));
        };
    }
    dialog->SetIcon(zelkon::ac::dgx::ResourceIcon(DialogIcon).Icon());
    DGSetFocus(0, -1);
}

Template& Working(CorvaneController& controller) {
    if (!controller.WorkingTemplate)
        throw zelkon::ZelkonException("No layer build-up is being edited!");
    return *controller.WorkingTemplate;
}

} // namespace

bool IsUsableName(const std::u16string& name) {
    return std::any_of(name.begin(), name.end(), [](char16_t c) {
        return c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\v' && c != u'\f';
    });
}

NameCheckerDialog::NameCheckerDialog(CorvaneController& controller)
    : DialogX(CheckerResource, cache_), cache_(zelkon::platform::ApplicationRootPath()), controller_(controller),
      OkButton(GetItem(), OkItem, cache_), NameLabel(GetItem(), LabelItem, cache_),
      NameEdit(GetItem(), NameItem, cache_) {
    InitializeComponents();
}

void NameCheckerDialog::InitializeComponents() {
    CloseQueryHandler = [this](bool accepted, bool cancelled) { return CloseRequestHandler(accepted, cancelled); };
    StartNameDialog(*this, controller_, false);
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
    if (zelkon::ac::interop::IsExistingAttribute(API_CompWallID, name))
        working.Name = DGResAlert(ACAPI_GetOwnResModule(), ExistingCompositeAlert) == 1 ? name : std::u16string();
    else
        working.Name = name;
    return true;
}

void NameCheckerDialog::OnResized() {
    Recentre(*this);
}

TemplateNameDialog::TemplateNameDialog(CorvaneController& controller)
    : DialogX(TemplateNameResource, cache_), cache_(zelkon::platform::ApplicationRootPath()),
      controller_(controller), OkButton(GetItem(), OkItem, cache_), NameLabel(GetItem(), LabelItem, cache_),
      NameEdit(GetItem(), NameItem, cache_) {
    InitializeComponents();
}

void TemplateNameDialog::InitializeComponents() {
    StartNameDialog(*this, controller_, true);
    OkButton.ClickHandler = [this] { Finalize(); };
}

void TemplateNameDialog::Finalize() {
    if (!IsUsableName(NameEdit.GetText()))
        return;
    Working(controller_).Name = NameEdit.GetText();
    GetItem().PostCloseRequest(DG::ModalDialog::Accept);
}

void TemplateNameDialog::OnResized() {
    Recentre(*this);
}

} // namespace dialogs
} // namespace Corvane
