// The settings of one layer of the build-up on a scrolling page, written back into the
// controller's current layer on OK.
#pragma once

#include "src/dialogs/DisplayRules.hpp"

#include "src/db/DBEntity.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/Panels.hpp"
#include "zelkon/ac/dgx/PopUps.hpp"

namespace Corvane {

class CorvaneController;

namespace dialogs {

class MyTabpage : public zelkon::ac::dgx::TabPageX {
public:
    MyTabpage(const DG::TabControl& tabControl, short tab, short resId, CorvaneController& controller,
              zelkon::ApplicationContentCache& cache);

    // The message for the first edited number the layer cannot take; empty when there is none.
    std::string RefusedNumber();
    // Writes the items into the current layer. A fill or surface picker the user left alone keeps
    // the layer's reference; one the attribute database does not take keeps it too, and the user
    // is told.
    void StoreData();
    void SetDrawBeginOffset(int step);

private:
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    int DrawBeginOffset = 0;

    zelkon::ac::dgx::LeftTextX NameText;                        // 3
    zelkon::ac::dgx::TextEditX NameEdit;                        // 4
    zelkon::ac::dgx::LeftTextX ThicknessText;                   // 6
    zelkon::ac::dgx::RealEditX ThicknessEdit;                   // 7
    zelkon::ac::dgx::LeftTextX ConductivityText;                // 10
    zelkon::ac::dgx::RealEditX ConductivityEdit;                // 11
    zelkon::ac::dgx::LeftTextX TypeText;                        // 14
    zelkon::ac::dgx::PopUpX<Layer_Type> TypePopUp;              // 15
    zelkon::ac::dgx::LeftTextX FillText;                        // 18
    zelkon::ac::dgx::UserControl257X FillPicker;                // 19
    zelkon::ac::dgx::UserControl257X FillForegroundPicker;      // 21
    zelkon::ac::dgx::UserControl257X FillBackgroundPicker;      // 23
    zelkon::ac::dgx::PopUpX<Fill_Direction> FillDirectionPopUp; // 25
    zelkon::ac::dgx::LeftTextX SurfaceText;                     // 27
    zelkon::ac::dgx::UserControl257X SurfacePicker;             // 28
    zelkon::ac::dgx::PosIntEditX PriorityEdit;                  // 30
    zelkon::ac::dgx::CheckBoxX TopLineCheck;                    // 33
    zelkon::ac::dgx::UserControl261X TopLineTypePicker;         // 35
    zelkon::ac::dgx::UserControl257X TopLinePenPicker;          // 37
    zelkon::ac::dgx::CheckBoxX BottomLineCheck;                 // 39
    zelkon::ac::dgx::UserControl261X BottomLineTypePicker;      // 41
    zelkon::ac::dgx::UserControl257X BottomLinePenPicker;       // 43
    zelkon::ac::dgx::CheckBoxX SideLineCheck;                   // 45
    zelkon::ac::dgx::UserControl257X SideLinePenPicker;         // 47
    zelkon::ac::dgx::LeftTextX DensityText;                     // 50
    zelkon::ac::dgx::RealEditX DensityEdit;                     // 51
    zelkon::ac::dgx::LeftTextX HeatCapacityText;                // 54
    zelkon::ac::dgx::RealEditX HeatCapacityEdit;                // 55
    zelkon::ac::dgx::LeftTextX EmbodiedEnergyText;              // 58
    zelkon::ac::dgx::RealEditX EmbodiedEnergyEdit;              // 59
    zelkon::ac::dgx::LeftTextX EmbodiedCarbonText;              // 62
    zelkon::ac::dgx::RealEditX EmbodiedCarbonEdit;              // 63

private:
    // What the pickers showed when the page was filled.
    Int32 shownFill_ = 0;
    Int32 shownSurface_ = 0;
};

class LayerSettingsDialog : public zelkon::ac::dgx::DialogX<DG::ModalDialog> {
public:
    explicit LayerSettingsDialog(CorvaneController& controller);

    void InitializeComponents() override;
    void Finalize();
    void CloseWindow(bool accept);
    void ScrollbarHandle(int value);

private:
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    zelkon::ac::dgx::ButtonX OkButton;            // 1
    zelkon::ac::dgx::ButtonX CancelButton;        // 2
    zelkon::ac::dgx::NormalTabX Tab;              // 4
    MyTabpage Page;                               // on tab 1 of item 4
    zelkon::ac::dgx::ScrollBarControlX ScrollBar; // 5
};

} // namespace dialogs
} // namespace Corvane
