// Surface materials, building materials, composite structures, layers and zone categories as
// host attributes.
#pragma once

#include "zelkon/ac/interop/AttributeAPIResource.hpp"

namespace zelkon {
namespace ac {
namespace interop {

class SurfaceMaterialResource : public AttributeAPIResource<SurfaceMaterialAttribute, API_MaterialType> {
public:
    SurfaceMaterialResource();
    ~SurfaceMaterialResource() override;

    void Model2ApiImpl(SurfaceMaterialAttribute& obj, SynchronizationContext& context) override;
    void Api2ModelImpl(SurfaceMaterialAttribute& obj, SynchronizationContext& context,
                       DefinitionLevel level) override;
    GSErrCode SearchAPIObjectImpl(DefinitionLevel level) override;
};

class BuildingMaterialResource
    : public AttributeAPIResource<BuildingMaterialAttribute, API_BuildingMaterialType> {
public:
    BuildingMaterialResource();
    ~BuildingMaterialResource() override;

    void Model2ApiImpl(BuildingMaterialAttribute& obj, SynchronizationContext& context) override;
    void Api2ModelImpl(BuildingMaterialAttribute& obj, SynchronizationContext& context,
                       DefinitionLevel level) override;
    GSErrCode SearchAPIObjectImpl(DefinitionLevel level) override;

private:
    // The texts the host record points to.
    GS::UniString idText;
    GS::UniString manufacturer;
    GS::UniString description;
};

class CompositeResource : public AttributeAPIResource<CompositeAttribute, API_CompWallType> {
public:
    CompositeResource();
    ~CompositeResource() override;

    void Model2ApiImpl(CompositeAttribute& obj, SynchronizationContext& context) override;
};

class LayerResource : public AttributeAPIResource<LayerAttribute, API_LayerType> {
public:
    LayerResource();
    ~LayerResource() override;

    void Model2ApiImpl(LayerAttribute& obj, SynchronizationContext& context) override;
};

class ZoneCategoryResource : public AttributeAPIResource<ZoneCategoryAttribute, API_ZoneCatType> {
public:
    ZoneCategoryResource();
    ~ZoneCategoryResource() override;

    void Model2ApiImpl(ZoneCategoryAttribute& obj, SynchronizationContext& context) override;
    void Api2ModelImpl(ZoneCategoryAttribute& obj, SynchronizationContext& context,
                       DefinitionLevel level) override;
};

} // namespace interop
} // namespace ac
} // namespace zelkon
