// The tolerances that every approximate test of the geometry library goes through.
#pragma once

#include <glm/vec2.hpp>

#include <cmath>

namespace zelkon::geom {

template <typename T> struct ApproximateComparer {
    T linear; // compared with lengths, coordinates and their differences
    T negLinear;
    T square; // compared with squared distances and cross products
    T negSquare;
    T third; // linear * sqrt(linear)
    T negThird;

    static ApproximateComparer Make(T epsilon) {
        const T sq = epsilon * epsilon;
        const T th = epsilon * std::sqrt(epsilon);
        return ApproximateComparer{epsilon, -epsilon, sq, -sq, th, -th};
    }

    // One shared comparer per scalar type, built on first use.
    static const ApproximateComparer& DefaultComparer() {
        static const ApproximateComparer comparer = Make(T(1e-5));
        return comparer;
    }

    bool IsZero(T v) const { return negLinear < v && v < linear; }
    bool IsSquareZero(T v) const { return negSquare < v && v < square; }
    bool Equal(const glm::vec<2, T>& p, const glm::vec<2, T>& q) const {
        return IsZero(p.x - q.x) && IsZero(p.y - q.y);
    }
    bool IsAbove(T u, T w) const { return u > w + linear; }
};

} // namespace zelkon::geom
