#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zelkon {

template <typename Parent> class HasParent {
public:
    // Empty or expired: no parent. Set by HasChildren::AddChild alone.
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
        if (unique && WasLinked(*child) && Holds(child.get()))
            return false;
        children.push_back(child);
        auto& self = static_cast<Parent&>(*this);
        // `self` is the Parent: a pointer to it that shares its ownership needs no checked cast.
        std::shared_ptr<Parent> parent(self.shared_from_this(), &self);
        static_cast<HasParent<Parent>&>(*child).parent = parent;
        return true;
    }

private:
    // Only AddChild links a child back, so a child whose link never had an owner is in no list:
    // a group of thousands takes fresh children without scanning them.
    static bool WasLinked(const Child& child) {
        const std::weak_ptr<Parent>& link = static_cast<const HasParent<Parent>&>(child).parent;
        const std::weak_ptr<Parent> none;
        return link.owner_before(none) || none.owner_before(link);
    }

    // Whether the object is among the children. The first place of each child is indexed as it
    // is first needed, so that children that come back (moved from another group, or listed twice)
    // cost a lookup each instead of a scan of the group. The list grows by AddChild; one emptied
    // or shortened from outside is indexed again.
    bool Holds(const Child* child) {
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1 || indexed_ > children.size())
                Reindex();
            for (; indexed_ < children.size(); ++indexed_)
                firstPlace_.emplace(children[indexed_].get(), indexed_);
            const auto found = firstPlace_.find(child);
            if (found == firstPlace_.end())
                return false;
            if (found->second < children.size() && children[found->second].get() == child)
                return true;
        }
        return false;
    }

    void Reindex() {
        firstPlace_.clear();
        indexed_ = 0;
    }

    std::unordered_map<const Child*, std::size_t> firstPlace_;
    std::size_t indexed_ = 0; // children[0, indexed_) are in firstPlace_
};

} // namespace zelkon
