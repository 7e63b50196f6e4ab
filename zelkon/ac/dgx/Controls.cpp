#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"

namespace zelkon {
namespace ac {
namespace dgx {

namespace {

// The host user-control type of the one fixed-kind picker.
constexpr Int32 UC261UserControlType = 21;

struct ControlTypeMapping {
    Int32 controlType;
    Int32 userControlType;
};
// Types 5 and 7 have no counterpart.
constexpr ControlTypeMapping ControlTypes[] = {{1, 0},  {2, 6},  {3, 15},  {4, 16}, {6, 18},
                                               {8, 19}, {9, 18}, {10, 26}, {11, 28}};

// The host's answer is not looked at: a refused registration leaves the control in use.
void RegisterUserControl(Int32 userControlType, short panelId, short itemId) {
    API_UCCallbackType callback;
    zelkon::ac::interop::ClearRecord(callback);
    callback.type = userControlType;
    callback.dialogID = panelId;
    callback.itemID = itemId;
    ACAPI_Interface(APIIo_SetUserControlCallbackID, &callback, nullptr);
}

} // namespace

Int32 UserControlTypeOf(Int32 controlType) {
    for (const ControlTypeMapping& mapping : ControlTypes)
        if (mapping.controlType == controlType)
            return mapping.userControlType;
    throw ZelkonException("Cannot map UC::UC257::ControlType to API_UserControlType!");
}

void PosIntEditX::HandleItemChanged() {
    if (!ChangeHandler)
        return;
    ChangeHandler(GetItem().GetValue());
}

ScrollBarControlX::ScrollBarControlX(const DG::Panel& panel, short itemId, ApplicationContentCache& cache)
    : BarControlX(panel, itemId, cache), scrollBarObserver_(this) {
    GetItem().Detach(itemObserver_);
    GetItem().Attach(scrollBarObserver_);
}

void ScrollBarControlX::HandleScrollChanged(int previous) {
    if (ScrollHandler)
        ScrollHandler(previous, GetItem().GetValue());
}

UserControl257X::UserControl257X(const DG::Panel& panel, short itemId, ApplicationContentCache& cache)
    : ItemControlX(panel, itemId, cache) {
    const Int32 controlType = static_cast<Int32>(GetItem().GetControlType());
    const short panelId = panel.GetId();
    RegisterUserControl(UserControlTypeOf(controlType), panelId, itemId);
    GetItem().SetValue(1);
}

void UserControl257X::HandleSelectionChanged() {
    if (!ChangeHandler)
        return;
    ChangeHandler(static_cast<std::int64_t>(GetItem().GetValue()));
}

UserControl261X::UserControl261X(const DG::Panel& panel, short itemId, ApplicationContentCache& cache)
    : ItemControlX(panel, itemId, cache) {
    RegisterUserControl(UC261UserControlType, panel.GetId(), itemId);
    GetItem().SetValue(1);
}

void UserControl261X::HandleSelectionChanged() {
    if (!ChangeHandler)
        return;
    ChangeHandler(static_cast<std::int64_t>(GetItem().GetValue()));
}

} // namespace dgx
} // namespace ac
} // namespace zelkon
