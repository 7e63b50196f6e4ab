#include "zelkon/ac/dgx/Panels.hpp"

namespace zelkon {
namespace ac {
namespace dgx {

TabPageX::TabPageX(const DG::TabControl& tabControl, short tabIndex, short resId,
                   ApplicationContentCache& cache)
    : PanelBaseX(cache) {
    Init(tabControl, tabIndex, resId);
}

void TabPageX::Init(const DG::TabControl& tabControl, short tabIndex, short resId) {
    InitImpl([&] {
        return std::make_unique<DG::TabPage>(tabControl, tabIndex, ACAPI_GetOwnResModule(), resId,
                                             ACAPI_GetOwnResModule());
    });
}

void TabPageX::DestroyPage() {
    item_.reset();
}

} // namespace dgx
} // namespace ac
} // namespace zelkon
