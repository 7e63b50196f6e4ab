#pragma once

#include <memory>

namespace zelkon {

// The one weak self-reference of an object, however many VirtualSharedFromThis bases it has.
class VirtualSharedFromThisBase : public std::enable_shared_from_this<VirtualSharedFromThisBase> {
public:
    virtual ~VirtualSharedFromThisBase() = default;
};

template <typename T> class VirtualSharedFromThis : public virtual VirtualSharedFromThisBase {
public:
    // A shared pointer to this object as U: empty when the object is no U; throws
    // std::bad_weak_ptr when no shared pointer owns the object.
    template <typename U> std::shared_ptr<U> SharedFromThis() {
        return std::dynamic_pointer_cast<U>(VirtualSharedFromThisBase::shared_from_this());
    }
    template <typename U> std::shared_ptr<const U> SharedFromThis() const {
        return std::dynamic_pointer_cast<const U>(VirtualSharedFromThisBase::shared_from_this());
    }
};

} // namespace zelkon
