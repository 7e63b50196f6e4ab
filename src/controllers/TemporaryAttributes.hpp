// The fills and surfaces that the layer settings dialog picks from, written into the project for
// the length of the dialog.
#pragma once

#include "zelkon/ac/AttributeCollection.hpp"
#include "zelkon/ac/interop/SynchronizationContext.hpp"

#include <ACAPinc.h>

namespace Corvane {

// The fills and surfaces of the attribute database that the project lacks, created for the layer
// settings dialog and deleted when it is done. Attributes the project already has are left as the
// user has them. One the host refuses to write is left out; an exception while writing deletes
// what was created before it.
class TemporaryAttributes {
public:
    explicit TemporaryAttributes(const zelkon::ac::AttributeDatabase& database);
    ~TemporaryAttributes();
    TemporaryAttributes(const TemporaryAttributes&) = delete;
    TemporaryAttributes& operator=(const TemporaryAttributes&) = delete;

private:
    void Keep(const zelkon::ac::interop::SynchronizationContext& context);
    void Delete() noexcept;

    GS::Array<API_AttributeIndex> fills_;
    GS::Array<API_AttributeIndex> surfaces_;
};

} // namespace Corvane
