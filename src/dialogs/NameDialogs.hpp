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

class NameCheckerDialog : public zelkon::ac::dgx::DialogX<DG::ModalDialog> {
public:
    explicit NameCheckerDialog(CorvaneController& controller);

    void InitializeComponents() override;
    void CloseWindow(bool accept);
    bool CloseRequestHandler(bool accepted, bool cancelled);
    void OnResized();

private:
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    zelkon::ac::dgx::ButtonX OkButton;      // 1
    zelkon::ac::dgx::LeftTextX NameLabel;   // 2
    zelkon::ac::dgx::TextEditX NameEdit;    // 3
};

// OK is enabled only while the trimmed name is not empty.
class TemplateNameDialog : public zelkon::ac::dgx::DialogX<DG::ModalDialog> {
public:
    explicit TemplateNameDialog(CorvaneController& controller);

    void InitializeComponents() override;
    void Finalize();
    void OnResized();

private:
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    zelkon::ac::dgx::ButtonX OkButton;      // 1
    zelkon::ac::dgx::LeftTextX NameLabel;   // 2
    zelkon::ac::dgx::TextEditX NameEdit;    // 3
};

// Whether a name has something besides blanks.
bool IsUsableName(const std::u16string& name);

} // namespace dialogs
} // namespace Corvane
