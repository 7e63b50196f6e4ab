#pragma once

#include <stdexcept>
#include <string>

namespace zelkon::geom {

// Deliberately outside the ZelkonException family.
class GeometryException : public std::runtime_error {
public:
    explicit GeometryException(const std::string& message) : std::runtime_error(message) {}
};

class PolyBuildException : public GeometryException {
public:
    explicit PolyBuildException(const std::string& message) : GeometryException(message) {}
};

class ZeroDirectionVectorException : public GeometryException {
public:
    explicit ZeroDirectionVectorException(const std::string& message) : GeometryException(message) {}
};

} // namespace zelkon::geom
