// Axis-aligned boxes in 2 or 3 dimensions.
#pragma once

#include "zelkon/geom/ApproximateComparer.hpp"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace zelkon::geom {

// Empty when some min component exceeds the matching max component; Identity() is the
// canonical empty box.
template <typename T, int N> class AABB {
public:
    using Vector = glm::vec<N, T>;

    Vector min;
    Vector max;

    // The point box at the origin, not the empty box.
    AABB() : min(T(0)), max(T(0)) {}
    AABB(const Vector& minCorner, const Vector& maxCorner) : min(minCorner), max(maxCorner) {}

    static const ApproximateComparer<T>& DefaultApx() { return ApproximateComparer<T>::DefaultComparer(); }

    const Vector& Min() const { return min; }
    const Vector& Max() const { return max; }
    Vector Center() const { return (min + max) * T(0.5); }

    AABB operator-() const { return AABB(max, min); }

    static AABB Union(const AABB& a, const AABB& b) {
        return AABB(glm::min(a.min, b.min), glm::max(a.max, b.max));
    }
    AABB& operator+=(const AABB& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
        return *this;
    }

    static const AABB& Infinite() {
        static const AABB box(Vector(-std::numeric_limits<T>::infinity()),
                              Vector(std::numeric_limits<T>::infinity()));
        return box;
    }
    // Neutral for Union: min +inf, max -inf.
    static const AABB& Identity() {
        static const AABB box = -Infinite();
        return box;
    }

    bool IsValid(const ApproximateComparer<T>& apx = DefaultApx()) const {
        for (int i = 0; i < N; ++i)
            if (!(max[i] > min[i] - apx.linear))
                return false;
        return true;
    }

    static AABB FromPoints(const Vector& p) { return AABB(p, p); }
    static AABB FromPoints(const Vector& p, const Vector& q) { return AABB(glm::min(p, q), glm::max(p, q)); }
    static AABB FromPoints(const Vector& p, const Vector& q, const Vector& r) {
        return AABB(glm::min(glm::min(p, q), r), glm::max(glm::max(p, q), r));
    }
};

} // namespace zelkon::geom
