// The common base of the attribute resources: the host attribute record, its definition data
// and the name the record points to.
#pragma once

#include "zelkon/ac/interop/APIResource.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"

namespace zelkon {
namespace ac {
namespace interop {

namespace detail {

// The member of the host's attribute union that holds a kind's record.
inline API_FilltypeType& RecordOf(API_Attribute& a, const API_FilltypeType*) {
    return a.filltype;
}
inline API_MaterialType& RecordOf(API_Attribute& a, const API_MaterialType*) {
    return a.material;
}
inline API_BuildingMaterialType& RecordOf(API_Attribute& a, const API_BuildingMaterialType*) {
    return a.buildingMaterial;
}
inline API_CompWallType& RecordOf(API_Attribute& a, const API_CompWallType*) {
    return a.compWall;
}
inline API_LayerType& RecordOf(API_Attribute& a, const API_LayerType*) {
    return a.layer;
}
inline API_ZoneCatType& RecordOf(API_Attribute& a, const API_ZoneCatType*) {
    return a.zoneCat;
}

} // namespace detail

template <typename T, typename H> class AttributeAPIResource : public APIResource<T> {
public:
    ~AttributeAPIResource() override {
        ACAPI_DisposeAttrDefsHdlsExt(&definitions);
        attribute.header.uniStringNamePtr = nullptr;
    }
    AttributeAPIResource(const AttributeAPIResource&) = delete;
    AttributeAPIResource& operator=(const AttributeAPIResource&) = delete;

    PlanObjectProxy GetProxy() const override {
        PlanObjectProxy proxy;
        proxy.index = static_cast<Int16>(attribute.header.index);
        proxy.guid = attribute.header.guid;
        return proxy;
    }

    API_Guid* APIGuid() override { return &attribute.header.guid; }

    bool KeepBeforeModify(SynchronizationContext& context) override {
        return context.KeepAttribute(attribute.header.typeID, name);
    }

    GSErrCode CreateAPIObjectImpl() override { return ACAPI_Attribute_CreateExt(&attribute, &definitions); }
    GSErrCode ModifyAPIObjectImpl() override { return ACAPI_Attribute_ModifyExt(&attribute, &definitions); }

    // The common part: the host finds the attribute by kind and name, so neither index nor
    // identifier is set.
    void Model2ApiImpl(T& obj, SynchronizationContext& context) override {
        name = GS::UniString(obj.name);
        attribute.header.uniStringNamePtr = &name;
    }

    void Api2ModelImpl(T& obj, SynchronizationContext& context, DefinitionLevel level) override {
        obj.name = U(name);
        obj.index = static_cast<Int16>(attribute.header.index);
    }

    GSErrCode SearchAPIObjectImpl(DefinitionLevel level) override {
        if (GSErrCode err = ReadRecord())
            return err;
        if (level == DefinitionLevel::Definitions)
            return ACAPI_Attribute_GetDefExt(attribute.header.typeID, attribute.header.index, &definitions);
        return NoError;
    }

protected:
    explicit AttributeAPIResource(API_AttrTypeID type) {
        ClearRecord(attribute);
        ClearRecord(definitions);
        attribute.header.typeID = type;
    }

    H& Record() { return detail::RecordOf(attribute, static_cast<const H*>(nullptr)); }

    // The search without the definition data: by index when known, else by name, else by the
    // identifier the resource holds.
    GSErrCode ReadRecord() {
        attribute.header.uniStringNamePtr = &name;
        if (attribute.header.index <= 0 && name.IsEmpty()) {
            if (attribute.header.guid == APINULLGuid)
                throw SyncException(-7003, "Insufficent information for SearchAPIObjectImpl()");
            if (GSErrCode err = ACAPI_Attribute_Search(&attribute.header))
                return err;
        }
        return ACAPI_Attribute_Get(&attribute);
    }

    API_Attribute attribute;
    API_AttributeDefExt definitions;
    GS::UniString name;
};

} // namespace interop
} // namespace ac
} // namespace zelkon
