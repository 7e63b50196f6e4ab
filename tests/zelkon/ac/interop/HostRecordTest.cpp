// Every host record a resource holds starts zeroed whole, whatever the memory held before: a
// union's `{}` clears only its first member, and a compiler may leave the rest as it was (an
// indeterminate texture location that the surface's destructor deletes).
#include "zelkon/ac/interop/AttributeResources.hpp"
#include "zelkon/ac/interop/ElementResources.hpp"
#include "zelkon/ac/interop/FillResources.hpp"

#include "host/testing/HostTest.hpp"

#include <cstring>
#include <new>
#include <string>

namespace {

using namespace zelkon::ac::interop;

template <typename T> bool AllZero(const T& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

template <typename R> struct AttributeProbe : R {
    using R::attribute;
    using R::definitions;
};
template <typename R> struct ElementProbe : R {
    using R::element;
    using R::memo;
};

// Builds the resource on memory full of a non-zero pattern and tells whether its records are
// zero but for the type the resource sets; the records are cleared before it is destroyed, so an
// uncleared one does not take the test down.
template <typename Probe, typename Check> void ExpectClearedOnDirtyMemory(const char* name, Check check) {
    SCOPED_TRACE(name);
    alignas(Probe) unsigned char storage[sizeof(Probe)];
    std::memset(storage, 0xA5, sizeof storage);
    // Default-initialised: `Probe()` would zero the whole object before any constructor runs.
    Probe* probe = new (storage) Probe;
    check(*probe);
    probe->~Probe();
}

template <typename Probe> void ExpectAttributeCleared(const char* name) {
    ExpectClearedOnDirtyMemory<Probe>(name, [](Probe& probe) {
        API_Attribute rest = probe.attribute;
        rest.header.typeID = API_ZombieAttrID;
        const bool cleared = AllZero(rest) && AllZero(probe.definitions);
        EXPECT_TRUE(cleared);
        if (!cleared) {
            const API_AttrTypeID type = probe.attribute.header.typeID;
            std::memset(&probe.attribute, 0, sizeof probe.attribute);
            std::memset(&probe.definitions, 0, sizeof probe.definitions);
            probe.attribute.header.typeID = type;
        }
    });
}

template <typename Probe> void ExpectElementCleared(const char* name) {
    ExpectClearedOnDirtyMemory<Probe>(name, [](Probe& probe) {
        API_Element rest = probe.element;
        rest.header.typeID = API_ZombieElemID;
        const bool cleared = AllZero(rest) && AllZero(probe.memo);
        EXPECT_TRUE(cleared);
        if (!cleared) {
            std::memset(&probe.element, 0, sizeof probe.element);
            std::memset(&probe.memo, 0, sizeof probe.memo);
        }
    });
}

class HostRecordTest : public HostTesting::HostTest {};

TEST_F(HostRecordTest, EveryResourceStartsWithItsRecordsZeroedWhole) {
    ExpectAttributeCleared<AttributeProbe<SolidFillResource>>("solid fill");
    ExpectAttributeCleared<AttributeProbe<VectorFillResource>>("vector fill");
    ExpectAttributeCleared<AttributeProbe<SymbolFillResource>>("symbol fill");
    ExpectAttributeCleared<AttributeProbe<ImageFillResource>>("image fill");
    ExpectAttributeCleared<AttributeProbe<SurfaceMaterialResource>>("surface material");
    ExpectAttributeCleared<AttributeProbe<BuildingMaterialResource>>("building material");
    ExpectAttributeCleared<AttributeProbe<CompositeResource>>("composite");
    ExpectAttributeCleared<AttributeProbe<LayerResource>>("layer");
    ExpectAttributeCleared<AttributeProbe<ZoneCategoryResource>>("zone category");
    ExpectElementCleared<ElementProbe<HotspotResource>>("hotspot");
    ExpectElementCleared<ElementProbe<LineResource>>("line");
    ExpectElementCleared<ElementProbe<CircleOrEllipseResource>>("circle");
    ExpectElementCleared<ElementProbe<ArcResource>>("arc");
    ExpectElementCleared<ElementProbe<PolyLineResource>>("polyline");
    ExpectElementCleared<ElementProbe<HatchResource>>("hatch");
    ExpectElementCleared<ElementProbe<TextResource>>("text");
    ExpectElementCleared<ElementProbe<ZoneResource>>("zone");
}

} // namespace
