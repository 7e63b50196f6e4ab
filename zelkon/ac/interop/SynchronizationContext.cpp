/*
 * Dispatches each plan object to the resource that writes its kind, and can take those writes
 * back. Model2API sends an object through the visitor, whose Visit overload picks the resource;
 * the outcome is recorded in the context through StoreSyncResult. KeepAttribute has to run before
 * an attribute is overwritten, since it saves the state the project has at that moment. UndoWrites
 * then works from the two lists gathered on the way, the kept and the created attributes, and
 * empties both.
 */
#include "zelkon/ac/interop/SynchronizationContext.hpp"

#include "zelkon/ac/interop/AttributeResources.hpp"
#include "zelkon/ac/interop/ElementResources.hpp"
#include "zelkon/ac/interop/FillResources.hpp"

#include <functional>
#include <string_view>

namespace zelkon {
namespace ac {
namespace interop {

PlanObjectGuid ModelGuid(const API_Guid& guid) {
    static_assert(sizeof(API_Guid) == 16 && sizeof(PlanObjectGuid) == 16, "16-byte identifiers");
    unsigned char host[16];
    std::memcpy(host, &guid, sizeof host);
    // Reverses the first three fields (4, 2 and 2 bytes) and leaves the last eight bytes alone:
    // host bytes 33 22 11 00 55 44 77 66 become 00 11 22 33 44 55 66 77.
    static const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    unsigned char model[16];
    for (int i = 0; i < 16; ++i)
        model[i] = host[order[i]];
    PlanObjectGuid result;
    std::memcpy(&result, model, sizeof model);
    return result;
}

namespace detail {

// Hashes all sixteen raw bytes, so equal identifiers give equal hashes.
size_t GuidHash::operator()(const PlanObjectGuid& guid) const {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&guid), sizeof guid));
}

// The resource lives for this one write; whatever must outlast it belongs in the context.
template <typename R, typename K> void Model2APIVisitor::DoModel2Api(const std::shared_ptr<K>& obj) {
    R resource;
    resource.Model2Api(obj, context);
}

void Model2APIVisitor::Visit(const std::shared_ptr<SolidFillAttribute>& obj) {
    DoModel2Api<SolidFillResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<VectorFillAttribute>& obj) {
    DoModel2Api<VectorFillResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<SymbolFillAttribute>& obj) {
    DoModel2Api<SymbolFillResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<ImageFillAttribute>& obj) {
    DoModel2Api<ImageFillResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<SurfaceMaterialAttribute>& obj) {
    DoModel2Api<SurfaceMaterialResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<BuildingMaterialAttribute>& obj) {
    DoModel2Api<BuildingMaterialResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<CompositeAttribute>& obj) {
    DoModel2Api<CompositeResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<LayerAttribute>& obj) {
    DoModel2Api<LayerResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<ZoneCategoryAttribute>& obj) {
    DoModel2Api<ZoneCategoryResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<HotspotElement>& obj) {
    DoModel2Api<HotspotResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<LineElement>& obj) {
    DoModel2Api<LineResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<CircleOrEllipseElement>& obj) {
    DoModel2Api<CircleOrEllipseResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<ArcElement>& obj) {
    DoModel2Api<ArcResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<PolyLineElement>& obj) {
    DoModel2Api<PolyLineResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<HatchElement>& obj) {
    DoModel2Api<HatchResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<TextElement>& obj) {
    DoModel2Api<TextResource>(obj);
}
void Model2APIVisitor::Visit(const std::shared_ptr<ZoneElement>& obj) {
    DoModel2Api<ZoneResource>(obj);
}

} // namespace detail

SynchronizationContext::SynchronizationContext(const Configuration& configuration)
    : configuration(configuration), visitor(std::make_unique<detail::Model2APIVisitor>(*this)) {
    proxies.max_load_factor(1.0f);
    objectsById.max_load_factor(1.0f);
}

// An attribute as the project had it before a write overwrote it: the record, its definition data
// and the texts the record points to.
struct SynchronizationContext::KeptAttribute {
    API_Attribute record;
    API_AttributeDefExt definitions;
    // The record holds only pointers to texts, so the strings themselves are kept beside it.
    GS::UniString name, id, manufacturer, description;

    KeptAttribute() {
        ClearRecord(record);
        ClearRecord(definitions);
    }
    ~KeptAttribute() {
        ACAPI_DisposeAttrDefsHdlsExt(&definitions);
        // The kinds share storage in API_Attribute, so the texture's file location may be read and
        // deleted only when the record is a material.
        if (record.header.typeID == API_MaterialID)
            delete record.material.texture.fileLoc;
    }
    // A copy would free the same handles twice, and its record would point at the other object's
    // texts.
    KeptAttribute(const KeptAttribute&) = delete;
    KeptAttribute& operator=(const KeptAttribute&) = delete;

    void PointAtTexts() {
        record.header.uniStringNamePtr = &name;
        // These fields overlap the data of other kinds, so they are set for building materials
        // alone.
        if (record.header.typeID == API_BuildingMaterialID) {
            record.buildingMaterial.id = &id;
            record.buildingMaterial.manufacturer = &manufacturer;
            record.buildingMaterial.description = &description;
        }
    }
};

// Defined here because destroying `kept` needs the complete KeptAttribute, which the header only
// declares.
SynchronizationContext::~SynchronizationContext() = default;

bool SynchronizationContext::KeepAttribute(API_AttrTypeID type, const GS::UniString& name) {
    auto attribute = std::make_unique<KeptAttribute>();
    attribute->record.header.typeID = type;
    attribute->name = name;
    attribute->PointAtTexts();
    if (ACAPI_Attribute_Get(&attribute->record) != NoError)
        return false;
    // Set again once the read has filled the record, so the pointers lead to this object's own
    // strings.
    attribute->PointAtTexts();
    if (ACAPI_Attribute_GetDefExt(type, attribute->record.header.index, &attribute->definitions) != NoError)
        return false;
    // Stored only when record and definitions are both there. Moving the unique_ptr leaves the
    // object at its address, which the record's text pointers rely on.
    kept.push_back(std::move(attribute));
    return true;
}

// Restoring comes before deleting, so overwritten attributes have their former definitions back
// before the created ones go.
GSErrCode SynchronizationContext::UndoWrites() {
    GSErrCode refused = NoError;
    const auto note = [&refused](GSErrCode err) {
        if (err != NoError && refused == NoError)
            refused = err;
    };
    // The last overwritten first: an attribute written twice gets what it had at the start.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        KeptAttribute& attribute = **it;
        attribute.PointAtTexts();
        note(ACAPI_Attribute_ModifyExt(&attribute.record, &attribute.definitions));
    }
    kept.clear();
    // Dependencies are written first: the last created go first, one call per kind.
    std::vector<API_AttrTypeID> order;
    std::unordered_map<int, GS::Array<API_AttributeIndex>> byType;
    // Kinds are queued in the order met from the end: fill 5, then building materials 7 and 8
    // created gives building materials 8, 7 first, then fill 5.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        if (byType.find(it->type) == byType.end())
            order.push_back(it->type);
        byType[it->type].Push(it->index);
    }
    for (API_AttrTypeID type : order)
        note(ACAPI_Attribute_DeleteMore(type, byType[type]));
    created.clear();
    return refused;
}

} // namespace interop
} // namespace ac
} // namespace zelkon
