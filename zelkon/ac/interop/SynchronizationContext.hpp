// Writing plan objects into the host project by create-or-modify, dependencies first.
#pragma once

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/PlanObject.hpp"
#include "zelkon/ac/PlanObjectVisitor.hpp"
#include "zelkon/ac/interop/GSException.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"

#include <ACAPinc.h>

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zelkon {
namespace ac {
namespace interop {

// The outcome of one write.
enum class SyncResult : int {
    None = 0,    // nothing written
    Created = 1, // the host created a new attribute or element
    Updated = 2, // an attribute of the same kind and name was overwritten
    Failed = 3,  // the host rejected the write; nothing was recorded
};

// Passed to the read direction; level 1 also reads the attribute's definition data.
enum class DefinitionLevel : int { Header = 0, Definitions = 1 };

// The host-side handle of a written object.
struct PlanObjectProxy {
    Int16 index = 0; // the host attribute index; 0 for elements
    API_Guid guid{};
};

class SyncException : public GSException {
public:
    SyncException(int code, const char* message) : GSException(code, message) {}
};

using PlanObjectGuid = boost::uuids::uuid;

// The model identifier of a host identifier: the host keeps the first three fields in the
// machine's (little-endian) byte order, the model all sixteen bytes in RFC 4122 order.
PlanObjectGuid ModelGuid(const API_Guid& guid);

class SynchronizationContext;

namespace detail {

class Model2APIVisitor : public PlanObjectVisitor {
public:
    explicit Model2APIVisitor(SynchronizationContext& context) : context(context) {}

    void Visit(const std::shared_ptr<SolidFillAttribute>& obj) override;
    void Visit(const std::shared_ptr<VectorFillAttribute>& obj) override;
    void Visit(const std::shared_ptr<SymbolFillAttribute>& obj) override;
    void Visit(const std::shared_ptr<ImageFillAttribute>& obj) override;
    void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& obj) override;
    void Visit(const std::shared_ptr<BuildingMaterialAttribute>& obj) override;
    void Visit(const std::shared_ptr<CompositeAttribute>& obj) override;
    void Visit(const std::shared_ptr<LayerAttribute>& obj) override;
    void Visit(const std::shared_ptr<ZoneCategoryAttribute>& obj) override;
    void Visit(const std::shared_ptr<HotspotElement>& obj) override;
    void Visit(const std::shared_ptr<LineElement>& obj) override;
    void Visit(const std::shared_ptr<CircleOrEllipseElement>& obj) override;
    void Visit(const std::shared_ptr<ArcElement>& obj) override;
    void Visit(const std::shared_ptr<PolyLineElement>& obj) override;
    void Visit(const std::shared_ptr<HatchElement>& obj) override;
    void Visit(const std::shared_ptr<TextElement>& obj) override;
    void Visit(const std::shared_ptr<ZoneElement>& obj) override;
    using PlanObjectVisitor::Visit;

private:
    template <typename R, typename K> void DoModel2Api(const std::shared_ptr<K>& obj);

    SynchronizationContext& context;
};

struct GuidHash {
    size_t operator()(const PlanObjectGuid& guid) const;
};

} // namespace detail

class SynchronizationContext {
public:
    class Configuration {
    public:
        virtual ~Configuration() = default;
        virtual int GetSyncMode(const PlanObject& obj) const { return 2; }
    };

    explicit SynchronizationContext(const Configuration& configuration = Configuration());
    ~SynchronizationContext();
    SynchronizationContext(const SynchronizationContext&) = delete;
    SynchronizationContext& operator=(const SynchronizationContext&) = delete;

    // Writes obj, and first what it refers to, into the project; the outcome of writing obj
    // itself. An object of a kind that has no resource is not written: None.
    template <typename T> SyncResult Model2API(std::shared_ptr<T> obj);

    // The host index and identifier recorded for obj by its last successful write.
    template <typename T> const PlanObjectProxy& GetProxy(const std::shared_ptr<T>& obj) const;

    template <typename T>
    void StoreSyncResult(const std::shared_ptr<T>& obj, const PlanObjectProxy& proxy, SyncResult result);

    // A host attribute that a write through this context created.
    struct CreatedAttribute {
        API_AttrTypeID type;
        API_AttributeIndex index;
    };
    const std::vector<CreatedAttribute>& CreatedAttributes() const { return created; }
    // Keeps the project's attribute of that kind and name as it is before a write overwrites it;
    // false when the host did not give it.
    bool KeepAttribute(API_AttrTypeID type, const GS::UniString& name);
    // Undoes the writes through this context: the attributes they overwrote get back what they
    // had, those they created are deleted, those that refer to others first. The host's first
    // error when it refused a step (the others are still asked), NoError otherwise.
    GSErrCode UndoWrites();

private:
    template <typename T> friend class APIResource;

    Configuration configuration;
    std::unique_ptr<detail::Model2APIVisitor> visitor;
    SyncResult lastResult = SyncResult::None;
    std::unordered_map<std::shared_ptr<PlanObject>, PlanObjectProxy> proxies;
    std::unordered_map<PlanObjectGuid, std::shared_ptr<PlanObject>, detail::GuidHash> objectsById;
    std::vector<CreatedAttribute> created;
    struct KeptAttribute;
    std::vector<std::unique_ptr<KeptAttribute>> kept;
};

template <typename T> SyncResult SynchronizationContext::Model2API(std::shared_ptr<T> obj) {
    // Every write starts afresh, so an object that is not written never reports the result of
    // an earlier write.
    lastResult = SyncResult::None;
    obj->Accept(*visitor);
    return lastResult;
}

template <typename T>
const PlanObjectProxy& SynchronizationContext::GetProxy(const std::shared_ptr<T>& obj) const {
    if (!obj)
        throw ZelkonException("SynchronizationContext.GetProxy(): obj is null!");
    auto it = proxies.find(std::static_pointer_cast<PlanObject>(obj));
    if (it == proxies.end())
        throw ZelkonException(zelkon::detail::Stringize([&](std::ostream& s) {
            s << "SynchronizationContext.GetProxy(): " << obj->DisplayName() << " not imported yet :(";
        }));
    return it->second;
}

template <typename T>
void SynchronizationContext::StoreSyncResult(const std::shared_ptr<T>& obj, const PlanObjectProxy& proxy,
                                             SyncResult result) {
    std::shared_ptr<PlanObject> object = obj;
    proxies[object] = proxy;
    objectsById[object->guid] = object;
    lastResult = result;
    if (result == SyncResult::Created)
        if (const auto* attribute = dynamic_cast<const Attribute*>(object.get()))
            created.push_back({static_cast<API_AttrTypeID>(attribute->GetType()), proxy.index});
}

// The host attribute type number of the declared kind T.
template <typename T> constexpr API_AttrTypeID HostAttributeType() {
    return static_cast<API_AttrTypeID>(T::Type);
}
static_assert(HostAttributeType<BuildingMaterialAttribute>() == API_BuildingMaterialID, "one type number");

// The index of the project's attribute of T's kind with obj's name, written in this operation
// or not; -1 when there is none.
template <typename T> Int16 GetAttributeIndex(const std::shared_ptr<T>& obj) {
    API_Attr_Head header;
    ClearRecord(header);
    header.typeID = HostAttributeType<T>();
    GS::UniString name(obj->name);
    header.uniStringNamePtr = &name;
    if (ACAPI_Attribute_Search(&header) != NoError)
        return -1;
    return static_cast<Int16>(header.index);
}

} // namespace interop
} // namespace ac
} // namespace zelkon
