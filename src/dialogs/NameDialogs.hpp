// The two small dialogs that ask the name of the build-up being edited: the composite's name
// before it is created (checked against the project's composites) and an own template's name.
#pragma once

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/Panels.hpp"

#include <string>

namespace Corvane {

class CorvaneController;

namespace dialogs {

// What the two share: OK (item 1), the label (2) and the name edit (3), which start with the
// default composite name and keep centred when the dialog is resized.
class NameDialog : public zelkon::ac::dgx::DialogX<DG::ModalDialog> {
public:
    void OnResized();

protected:
    NameDialog(short resourceId, CorvaneController& controller);
    // With `needsName` the name edit keeps OK enabled only for a usable name.
    void StartNameDialog(bool needsName);

    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    zelkon::ac::dgx::ButtonX OkButton;    // 1
    zelkon::ac::dgx::LeftTextX NameLabel; // 2
    zelkon::ac::dgx::TextEditX NameEdit;  // 3
};

class NameCheckerDialog : public NameDialog {
public:
    explicit NameCheckerDialog(CorvaneController& controller);

    void InitializeComponents() override;
    void CloseWindow(bool accept);
    bool CloseRequestHandler(bool accepted, bool cancelled);
    // True when the user kept the existing composite of the chosen name: nothing is to be
    // created, and the build-up keeps its name.
    bool Declined() const { return declined_; }

private:
    bool declined_ = false;
};

// OK is enabled only while the trimmed name is not empty.
class TemplateNameDialog : public NameDialog {
public:
    explicit TemplateNameDialog(CorvaneController& controller);

    void InitializeComponents() override;
    void Finalize();
};

// Whether a name has something besides blanks.
bool IsUsableName(const std::u16string& name);

} // namespace dialogs
} // namespace Corvane
