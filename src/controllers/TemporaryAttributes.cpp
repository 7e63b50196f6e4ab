#include "src/controllers/TemporaryAttributes.hpp"

#include "src/Messages.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/ac/interop/SynchronizationContext.hpp"

#include <memory>
#include <string>

namespace Corvane {
namespace {

template <typename T>
void Add(zelkon::ac::interop::SynchronizationContext& context, const std::shared_ptr<T>& attribute,
         API_AttrTypeID type, GS::Array<API_AttributeIndex>& created) {
    if (zelkon::ac::interop::IsExistingAttribute(type, attribute->name))
        return;
    if (context.Model2API(attribute) != zelkon::ac::interop::SyncResult::Created)
        return;
    const Int16 index = zelkon::ac::interop::GetAttributeIndex(attribute);
    if (index > 0)
        created.Push(index);
}

void DeleteAll(API_AttrTypeID type, GS::Array<API_AttributeIndex>& indices, MessageId kept) noexcept {
    if (indices.GetSize() == 0)
        return;
    const GSErrCode err = ACAPI_Attribute_DeleteMore(type, indices);
    if (err != NoError)
        try {
            utils::ReportMessage(
                kept, {std::to_string(indices.GetSize()), zelkon::ac::interop::HostErrorText(err)});
        } catch (...) {
        }
    indices = {};
}

} // namespace

TemporaryAttributes::TemporaryAttributes(const zelkon::ac::AttributeDatabase& database) {
    try {
        zelkon::ac::interop::SynchronizationContext context;
        for (const auto& fill : database.fills.items)
            Add(context, fill, API_FilltypeID, fills_);
        for (const auto& surface : database.surfaceMaterials.items) {
            // Writing a surface writes its fill too: a fill the user has under that name
            // stays untouched, and the temporary surface goes without it.
            std::shared_ptr<zelkon::ac::SurfaceMaterialAttribute> written = surface;
            if (surface->fill &&
                zelkon::ac::interop::IsExistingAttribute(API_FilltypeID, surface->fill->name)) {
                written = std::make_shared<zelkon::ac::SurfaceMaterialAttribute>(*surface);
                written->fill.reset();
            }
            Add(context, written, API_MaterialID, surfaces_);
        }
    } catch (...) {
        Delete();
        throw;
    }
}

TemporaryAttributes::~TemporaryAttributes() {
    Delete();
}

// A refusal is told: the user finds them among the project's attributes.
void TemporaryAttributes::Delete() noexcept {
    DeleteAll(API_FilltypeID, fills_, MessageId::TemporaryFillsKept);
    DeleteAll(API_MaterialID, surfaces_, MessageId::TemporarySurfacesKept);
}

} // namespace Corvane
