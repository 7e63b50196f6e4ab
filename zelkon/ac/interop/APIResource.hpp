// The resource interface: one resource class per model kind translates it into host records.
#pragma once

#include "zelkon/ac/interop/SynchronizationContext.hpp"

namespace zelkon {
namespace ac {
namespace interop {

namespace detail {

// A zero-filled handle of count records (definition data, memo), released by the resource.
template <typename R> R** AllocateRecords(size_t count) {
    auto** handle =
        reinterpret_cast<R**>(BMAllocateHandle(static_cast<GSSize>(count * sizeof(R)), ALLOCATE_CLEAR, 0));
    if (handle == nullptr)
        throw ZelkonException("The host has no memory left for the data of a project attribute or element!");
    return handle;
}

// A memo handle of count records in place of the one the tool's defaults brought, which is
// released first.
template <typename R> void ReplaceRecords(R**& handle, size_t count) {
    GSHandle brought = reinterpret_cast<GSHandle>(handle);
    BMKillHandle(&brought);
    handle = nullptr;
    handle = AllocateRecords<R>(count);
}

} // namespace detail

class APIResourceBase {
public:
    virtual ~APIResourceBase() = default;
};

template <typename T> class APIResource : public APIResourceBase {
public:
    ~APIResource() override = default;

    // The host index and identifier of the host record as it stands.
    virtual PlanObjectProxy GetProxy() const = 0;
    virtual API_Guid* APIGuid() = 0;
    // Fills the host record from obj, writing what obj refers to first.
    virtual void Model2ApiImpl(T& obj, SynchronizationContext& context) = 0;
    // Fills obj from the host record.
    virtual void Api2ModelImpl(T& obj, SynchronizationContext& context, DefinitionLevel level) {}
    virtual GSErrCode CreateAPIObjectImpl() = 0;
    virtual GSErrCode ModifyAPIObjectImpl() = 0;
    // Locates and reads the host object.
    virtual GSErrCode SearchAPIObjectImpl(DefinitionLevel level) { return -7003; }
    // Before the host object of obj's kind and name is overwritten: keeps it as it is, so that the
    // write can be undone; false when the host did not give it.
    virtual bool KeepBeforeModify(SynchronizationContext& context) { return true; }

    // Create, or modify when the host has one of that kind and name.
    SyncResult Model2Api(const std::shared_ptr<T>& obj, SynchronizationContext& context);
};

template <typename T>
SyncResult APIResource<T>::Model2Api(const std::shared_ptr<T>& obj, SynchronizationContext& context) {
    Model2ApiImpl(*obj, context);
    SyncResult result = SyncResult::Failed;
    const GSErrCode code = CreateAPIObjectImpl();
    if (code == APIERR_ATTREXIST) {
        if (KeepBeforeModify(context) && ModifyAPIObjectImpl() == NoError)
            result = SyncResult::Updated;
    } else if (code == NoError) {
        result = SyncResult::Created;
    } else if (code == APIERR_REFUSEDCMD) {
        throw SyncException(APIERR_REFUSEDCMD, "I'm afraid, you forgot to open an undoable session, Vesk!");
    }
    if (result == SyncResult::Failed) {
        context.lastResult = SyncResult::Failed;
        return SyncResult::Failed;
    }
    obj->guid = ModelGuid(*APIGuid());
    context.StoreSyncResult(obj, GetProxy(), result);
    return result;
}

} // namespace interop
} // namespace ac
} // namespace zelkon
