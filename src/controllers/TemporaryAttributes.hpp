// The fills and surfaces that the layer settings dialog picks from, written into the project for
// the length of the dialog.
#pragma once

#include "zelkon/ac/AttributeCollection.hpp"

#include <ACAPinc.h>

namespace Corvane {

// The fills and surfaces of the attribute database that the project lacks, created for the layer
// settings dialog and deleted when it is done. Attributes the project already has are left as the
// user has them. A write the host refuses deletes what was created before it, then throws.
class TemporaryAttributes {
public:
    explicit TemporaryAttributes(const zelkon::ac::AttributeDatabase& database);
    ~TemporaryAttributes();
    TemporaryAttributes(const TemporaryAttributes&) = delete;
    TemporaryAttributes& operator=(const TemporaryAttributes&) = delete;

private:
    void Delete() noexcept;

    GS::Array<API_AttributeIndex> fills_;
    GS::Array<API_AttributeIndex> surfaces_;
};

} // namespace Corvane
