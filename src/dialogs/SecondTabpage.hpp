// The product manager's second tab: the editor of one layer build-up. The layer list and the
// preview show the same layers in the same order; the totals are computed from the list's cells.
#pragma once

#include "src/dialogs/ColorButtonUserItem.hpp"
#include "src/dialogs/CompositeUserItem.hpp"
#include "src/dialogs/DisplayRules.hpp"

#include "src/db/DBEntity.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/ListBoxes.hpp"
#include "zelkon/ac/dgx/Panels.hpp"
#include "zelkon/ac/dgx/PopUps.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane {

class CorvaneController;

namespace dialogs {

class SecondTabpage final : public zelkon::ac::dgx::TabPageX {
public:
    using LayerPtr = std::shared_ptr<Template::TLayer>;
    using Color = std::array<double, 3>; // r, g, b from 0 to 1

    // The defaults give white for pen 0. The components use the same scale as Color, but by name
    // instead of by index, so converting means Red to element 0, Green to 1 and Blue to 2.
    struct PenColor {
        std::int16_t Pen = 0;
        double Red = 1.0;
        double Green = 1.0;
        double Blue = 1.0;
    };

    // The controller is held by reference for the whole life of the page, so it must outlive the
    // page.
    SecondTabpage(const DG::TabControl& tabControl, short tabItem, short resourceId,
                  CorvaneController& controller, zelkon::ApplicationContentCache& cache);
    ~SecondTabpage();

    // What the product manager calls.
    void SwitchToModificationMode();
    void LoadActualComposite();
    void SetItemDefaults(bool openToolSettings, bool addToFavorites);
    // Counterpart of SetItemDefaults: the same two flags in the same order, handed back through
    // the references. Both are bool, so swapped arguments would compile without a warning.
    void GetGUIStatus(bool& openToolSettings, bool& addToFavorites);
    // Both parameters are results. The set pointer is taken by non-const reference, so the
    // caller's own pointer can be made to point at another set.
    void GetGeneralInfoOfComposite(std::shared_ptr<FeluletiEllenallas>& set, double& uValue);

    // Templates. A load that fails (a layer without a product or a type) changes nothing, writes
    // the reason into the report and leaves the build-up shown as it was.
    void LoadTemplate(const std::shared_ptr<Template>& tmpl);
    void LoadSimpleComposite(const std::shared_ptr<Product>& product);
    void LoadComplexComposite(const std::shared_ptr<Template>& tmpl, std::shared_ptr<Product> product);
    void LoadMatchingTemplates(const std::shared_ptr<BoxableEntity>& entity);
    // The product pointer is passed by non-const reference, here and in SyncProdAddpars, so the
    // call can replace the caller's product. It needs a named variable, not a temporary;
    // LoadComplexComposite takes its product by value and can't change the caller's pointer.
    bool RefreshTemplate(std::shared_ptr<Product>& product);
    void LoadOwnTemplates();
    bool SyncProdAddpars(std::shared_ptr<Product>& product);
    CompositeUserItem::Component ComponentFromTLayer(const LayerPtr& layer);
    Color GetPenColor(short pen);
    void NormalTemplateChanged(const std::shared_ptr<Template>& tmpl);
    void OwnTemplateChanged(const std::shared_ptr<Template>& tmpl);
    void SaveOwnTemplateButtonClicked();
    void DeleteOwnLayerIconClicked();

    // The build-up and its totals.
    void SzerkezetTipusChanged();
    void FeluletiEllenallasChanged(const std::shared_ptr<FeluletiEllenallas>& set);
    void CreateButtonClicked();
#if HOST_VERSION == 19
    // The host-19 form: a given set takes the place of the one chosen in the pop-up.
    void CalculatePhysicalParamsOfLayers(double& thickness, double& uValue,
                                         const std::shared_ptr<FeluletiEllenallas>& set);
#endif
    // Returns both results through the references, thickness first. This form exists on every
    // host; the one that takes a set is compiled only for HOST_VERSION 19, so a call with three
    // arguments needs the same guard.
    void CalculatePhysicalParamsOfLayers(double& thickness, double& uValue);

    // Layer editing.
    void LayerChanged(const LayerPtr& layer);
    // A move can change the U value, not just the picture. CalculateThermalTotals counts a row
    // above the conductivity limit, and the rows after it, with lambda 1000. If such a row moves
    // from third to first place, the two rows it passes lose their own lambda: 100 mm at 0.04 then
    // adds 0.0001 instead of 2.5.
    void LayerMoved(short from, short to);
    void CompositeDrawingClicked();
    // The cell text for a thickness comes from ThicknessCellText: 120.0 becomes "120 mm", which
    // ReadCellNumber turns back into 120 for the totals.
    void OnTabThickEditChanged(double value);
    // A value outside the range of LambdaCellText doesn't survive in the cell: 2000 becomes "- ",
    // and CellLambda reads that back as 1000.
    void OnTabLambdaEditChanged(double value);
    void OnTabTypePopupChanged(Layer_Type type);
    void OnTabTextEditChanged(std::u16string text);
    void OnTabProductPopupChanged(const std::shared_ptr<Product>& product);
    void NewLayerButtonClicked();
    void DuplicateLayerButtonClicked();
    void DeleteLayerButtonClicked();
    void LayerSettingsButtonClicked();

    // An entry carries its own pen number, so its position in the vector need not match it. The
    // vector itself keeps the entries neither sorted nor unique.
    std::vector<PenColor> PenColorCache;

private:
    // Declared ahead of the item members, so it is constructed before them and destroyed after
    // them. Moving it below them would reverse that for any item that refers to it.
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

    // The constructor's steps: each group of items with its handlers.
    void SetUpStructureType();
    void SetUpSurfaceResistances();
    void SetUpLayerList();
    void SetUpCellEditors();
    void SetUpTemplateChoices();
    void SetUpButtons();
    void ShowTotals(const std::shared_ptr<FeluletiEllenallas>& set = nullptr);
    void ShowNoTotals();
    // NormalTemplates and OwnTemplates have the same pop-up type, so this one helper fits both.
    void SelectPlaceholderIn(zelkon::ac::dgx::PopUpX<std::shared_ptr<Template>>& popUp);
    void CollectBuildUp();
    void PlaceDesignInformation();
    short SelectedRow() const;
    // Takes every cell editor off its column.
    void RemoveEditors();
    void ReplaceBand(short row, const LayerPtr& layer);
    // The value has the type that the pop-ups FirstParameter and SecondParameter carry, so a
    // chosen entry can be passed on as it is.
    void RememberParameterChoice(std::size_t option, const AdditionalParameter::t_name_value& value);

    // The product whose options items 26 to 29 show.
    std::shared_ptr<Product> parameterProduct_;

public:
    // Starts false, so a new page counts as unchanged. It is public, so code outside the page can
    // read and reset it.
    bool BuildUpChanged = false;

    // The number beside each member is its dialog item. Items 5, 13, 15, 16, 18 and 20 have no
    // member here. The members are constructed in this order, whatever order an initializer list
    // uses.
    zelkon::ac::dgx::PushRadioX SimpleRadio;                                         // 1
    zelkon::ac::dgx::PushRadioX ComplexRadio;                                        // 2
    zelkon::ac::dgx::LeftTextX TemplateNameLabel;                                    // 3
    zelkon::ac::dgx::LeftTextX TemplateName;                                         // 4
    // The chosen set supplies the resistance that is there before the first layer: with Rse 0.04
    // and Rsi 0.13 the sum starts at 0.17.
    zelkon::ac::dgx::PopUpX<std::shared_ptr<FeluletiEllenallas>> SurfaceResistances; // 6
    CompositeUserItem Preview;                                                       // 7
    // Items 8 to 12 are the cell editors. Their numbers don't follow the list's columns: thickness
    // is item 8 but column 3, lambda is item 12 but column 4.
    zelkon::ac::dgx::RealEditX ThicknessEditor;                                      // 8
    zelkon::ac::dgx::PopUpX<Layer_Type> TypeEditor;                                  // 9
    zelkon::ac::dgx::TextEditX NameEditor;                                           // 10
    zelkon::ac::dgx::PopUpX<std::shared_ptr<Product>> ProductEditor;                 // 11
    zelkon::ac::dgx::RealEditX LambdaEditor;                                         // 12
    // Column 3 holds the thickness text and column 4 the lambda text. The totals are read from
    // these texts, so a changed layer counts only once its cells are rewritten, and with the
    // digits shown: "%g" keeps six, so 123.4567 counts as 123.457.
    zelkon::ac::dgx::SingleSelListBoxX<LayerPtr, 5> Layers;                          // 14
    zelkon::ac::dgx::LeftTextX ThicknessTotal;                                       // 17
    zelkon::ac::dgx::LeftTextX UValueTotal;                                          // 19
    ColorButtonUserItem CreateButton;                                                // 21
    zelkon::ac::dgx::CheckBoxX OpenToolSettings;                                     // 22
    zelkon::ac::dgx::GroupBoxX TemplateFrame;                                        // 23
    zelkon::ac::dgx::LeftTextX NormalTemplatesLabel;                                 // 24
    zelkon::ac::dgx::PopUpX<std::shared_ptr<Template>> NormalTemplates;              // 25
    zelkon::ac::dgx::LeftTextX FirstParameterName;                                   // 26
    zelkon::ac::dgx::PopUpX<AdditionalParameter::t_name_value> FirstParameter;       // 27
    zelkon::ac::dgx::LeftTextX SecondParameterName;                                  // 28
    zelkon::ac::dgx::PopUpX<AdditionalParameter::t_name_value> SecondParameter;      // 29
    zelkon::ac::dgx::ButtonX DrawingButton;                                          // 30
    zelkon::ac::dgx::CheckBoxX AddToFavorites;                                       // 31
    zelkon::ac::dgx::IconItemX DesignInfoIcon;                                       // 32
    zelkon::ac::dgx::LeftTextX DesignInfo;                                           // 33
    ColorButtonUserItem NewLayerButton;                                              // 34
    ColorButtonUserItem DuplicateLayerButton;                                        // 35
    ColorButtonUserItem DeleteLayerButton;                                           // 36
    zelkon::ac::dgx::LeftTextX OwnTemplatesLabel;                                    // 37
    zelkon::ac::dgx::PopUpX<std::shared_ptr<Template>> OwnTemplates;                 // 38
    ColorButtonUserItem SaveOwnTemplateButton;                                       // 39
    ColorButtonUserItem LayerSettingsButton;                                         // 40
    zelkon::ac::dgx::IconItemX DeleteOwnTemplateIcon;                                // 41
};

} // namespace dialogs
} // namespace Corvane
