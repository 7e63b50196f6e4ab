#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace zelkon {

template <typename Parent> class HasParent {
public:
    // Empty or expired: no parent.
    std::weak_ptr<Parent> parent;
};

// Owns its children, in insertion order. The derived parent must be reachable through
// std::enable_shared_from_this.
template <typename Parent, typename Child> class HasChildren {
public:
    std::vector<std::shared_ptr<Child>> children;

    // Appends child and links it back to this parent. With `unique`, an object already among the
    // children (by identity) is not added again and false is returned. Throws std::bad_weak_ptr
    // when the parent is not owned by a shared pointer; the child then stays appended.
    bool AddChild(const std::shared_ptr<Child>& child, bool unique) {
        if (unique && std::find(children.begin(), children.end(), child) != children.end())
            return false;
        children.push_back(child);
        auto& self = static_cast<Parent&>(*this);
        // `self` is the Parent: a pointer to it that shares its ownership needs no checked cast.
        std::shared_ptr<Parent> parent(self.shared_from_this(), &self);
        static_cast<HasParent<Parent>&>(*child).parent = parent;
        return true;
    }
};

} // namespace zelkon
