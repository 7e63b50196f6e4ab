// Taking fills, surface materials and building materials of the open host project into the
// command's attribute database. An attribute of that kind and name already in the database is the
// result as it is; otherwise a model attribute is built from the host's, appended and returned.
// The result is empty when nothing was acquired.
#pragma once

#include "zelkon/ac/AttributeCollection.hpp"

#include <memory>
#include <string>

namespace Corvane::utils {

// A host fill of a kind the model does not take (solid, empty, gradients) is not acquired.
void AcquireACAttribute(long index, zelkon::ac::AttributeDatabase& db,
                        std::shared_ptr<zelkon::ac::FillAttribute>& fill);
// A name that does not fit the host's name field (255 bytes of UTF-8) is not found.
void AcquireACAttribute(const std::string& name, zelkon::ac::AttributeDatabase& db,
                        std::shared_ptr<zelkon::ac::FillAttribute>& fill);

// The surface's fill is acquired first, so it stands in the database before the surface.
void AcquireACAttribute(long index, zelkon::ac::AttributeDatabase& db,
                        std::shared_ptr<zelkon::ac::SurfaceMaterialAttribute>& surface);
void AcquireACAttribute(const std::string& name, zelkon::ac::AttributeDatabase& db,
                        std::shared_ptr<zelkon::ac::SurfaceMaterialAttribute>& surface);

// The cut fill and cut surface are acquired first. thermalConductivity (when not null) receives
// the host's conductivity when a building material found in the database differs from it by
// 1e-5 or more, and -1.0 otherwise: for a new one, a found one that agrees, or none acquired.
void AcquireACAttribute(long index, zelkon::ac::AttributeDatabase& db,
                        std::shared_ptr<zelkon::ac::BuildingMaterialAttribute>& material,
                        double* thermalConductivity);

} // namespace Corvane::utils
