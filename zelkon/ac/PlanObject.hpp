// The bases of the plan-object model: host attributes and plan elements as objects of their own,
// held by shared pointers and dispatched over their kind by PlanObjectVisitor.
#pragma once

#include "zelkon/VirtualSharedFromThis.hpp"
#include "zelkon/ac/HostVersion.hpp"

#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <ostream>
#include <string>

namespace zelkon::ac {

class PlanObjectVisitor;
class Attribute;

// The host's attribute type numbers of the kinds.
enum class AttributeType : std::int32_t {
    Layer = 2,
    Line = 3,
    Fill = 4,
    Composite = 5,
    SurfaceMaterial = 6,
    ZoneCategory = 9,
    BuildingMaterial = HostVersion::BuildingMaterialType,
};

// The host's element type numbers of the element kinds.
enum class ElementType : std::int32_t {
    Text = 15,
    Zone = 17,
    Hatch = 18,
    Line = 19,
    PolyLine = 20,
    Arc = 21,
    CircleOrEllipse = 22,
    Hotspot = 24,
};

// The template argument has no effect: every use casts to the concrete kind.
class PlanObject : public VirtualSharedFromThis<Attribute> {
public:
    // Nil until the host bridge writes the object; then the host's identifier.
    boost::uuids::uuid guid = boost::uuids::nil_uuid();

    virtual ~PlanObject() = default;

    // The concrete kinds call their own visitor slot; needs shared ownership of the object.
    virtual void Accept(PlanObjectVisitor& visitor);
    virtual std::string DisplayName() const;
    virtual std::ostream& PrintImpl(std::ostream& out) const;
};

class Attribute : public PlanObject {
public:
    std::u16string name;
    // Set only when read back from the host; the write path does not use it.
    std::int16_t index = 0;

    virtual AttributeType GetType() const = 0;
    // "Name: " and "Guid: " lines, the start of every attribute's text.
    std::ostream& PrintImpl(std::ostream& out) const override;
};

template <typename D, AttributeType N> class AttributeBase : public Attribute {
public:
    static constexpr AttributeType Type = N;

    AttributeType GetType() const override { return N; }
};

} // namespace zelkon::ac
