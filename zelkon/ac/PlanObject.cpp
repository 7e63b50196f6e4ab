#include "zelkon/ac/PlanObject.hpp"

#include "zelkon/Strings.hpp"

#include <boost/uuid/uuid_io.hpp>

namespace zelkon::ac {

void PlanObject::Accept(PlanObjectVisitor&) {}

std::string PlanObject::DisplayName() const {
    return "ACPlanObject";
}

std::ostream& PlanObject::PrintImpl(std::ostream& out) const {
    return out;
}

std::ostream& Attribute::PrintImpl(std::ostream& out) const {
    out << "Name: " << S(name) << std::endl;
    out << "Guid: " << boost::uuids::to_string(guid) << std::endl;
    return out;
}

} // namespace zelkon::ac
