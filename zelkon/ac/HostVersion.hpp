// Facts that differ between the host versions the add-on is built for. The only place in the
// model that asks HOST_VERSION.
#pragma once

#ifndef HOST_VERSION
#error "HOST_VERSION must be defined (19 to 24)"
#endif

namespace zelkon::ac {

struct HostVersion {
    static constexpr int Number = HOST_VERSION;

    // The host's attribute type number of building materials.
#if HOST_VERSION == 19
    static constexpr int BuildingMaterialType = 18;
#else
    static constexpr int BuildingMaterialType = 17;
#endif
};

} // namespace zelkon::ac
