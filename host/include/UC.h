// The host's user controls: attribute pickers whose value is an attribute index.
#pragma once

#include "DGItem.hpp"

namespace UC {

// Picks an attribute of the kind its resource gives.
class UC257 : public DG::UserControl {
public:
    // The host's picker kinds (the "controlType" of the resource).
    enum ControlType : short {
        PenControl = 1,
        LineTypeControl = 2,
        FillControl = 3,
        CutFillControl = 4,
        PenWithNoneControl = 5,
        SurfaceControl = 6,
        CompositeControl = 7,
        LayerControl = 8,
        MaterialControl = 9,
        ZoneCategoryControl = 10,
        BuildingMaterialControl = 11
    };

    UC257(const DG::Panel& panel, short itemId);
    ControlType GetControlType() const;
};

// The host's pen-and-colour picker.
class UC261 : public DG::UserControl {
public:
    UC261(const DG::Panel& panel, short itemId);
};

} // namespace UC
