// The own product dialog: a layer material of the user's own, saved into the catalogue, the
// own-data file and the attribute database on OK.
#pragma once

#include "src/db/CorvaneDB.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/Panels.hpp"
#include "zelkon/ac/dgx/PopUps.hpp"

#include <string>

namespace Corvane {

class CorvaneController;

namespace dialogs {

class NewOwnLayerDialog : public zelkon::ac::dgx::DialogX<DG::ModalDialog> {
public:
    explicit NewOwnLayerDialog(CorvaneController& controller);

    void InitializeComponents() override;
    // Saves the product and closes with accept; a fill or surface that the attribute database
    // does not take keeps the dialog open and says so.
    void Finalize();
    void CloseWindow(bool accept);
    void NameEditChanged(std::u16string text);

private:
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    zelkon::ac::dgx::ButtonX OkButton;              // 1
    zelkon::ac::dgx::ButtonX CancelButton;          // 2
    zelkon::ac::dgx::TextEditX NameEdit;            // 5
    zelkon::ac::dgx::RealEditX ThicknessEdit;       // 7
    zelkon::ac::dgx::RealEditX ConductivityEdit;    // 9
    zelkon::ac::dgx::UserControl257X FillPicker;    // 11
    zelkon::ac::dgx::UserControl257X SurfacePicker; // 13
    zelkon::ac::dgx::PopUpX<Layer_Type> TypePopUp;  // 15
    zelkon::ac::dgx::PosIntEditX PriorityEdit;      // 17
};

} // namespace dialogs
} // namespace Corvane
