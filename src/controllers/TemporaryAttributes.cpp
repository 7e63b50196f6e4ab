#include "src/controllers/TemporaryAttributes.hpp"

#include "src/Messages.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/ac/interop/SynchronizationContext.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Corvane {
namespace {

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
    using zelkon::ac::interop::IsExistingAttribute;
    zelkon::ac::interop::SynchronizationContext context;
    try {
        // A fill the user has under a surface's fill name stays untouched, and the temporary
        // surface goes without it; asked before any fill is written here.
        std::vector<bool> userFill;
        for (const auto& surface : database.surfaceMaterials.items)
            userFill.push_back(surface->fill && IsExistingAttribute(API_FilltypeID, surface->fill->name));
        for (const auto& fill : database.fills.items)
            if (!IsExistingAttribute(API_FilltypeID, fill->name))
                context.Model2API(fill);
        for (std::size_t i = 0; i < database.surfaceMaterials.items.size(); ++i) {
            const auto& surface = database.surfaceMaterials.items[i];
            if (IsExistingAttribute(API_MaterialID, surface->name))
                continue;
            std::shared_ptr<zelkon::ac::SurfaceMaterialAttribute> written = surface;
            if (userFill[i]) {
                written = std::make_shared<zelkon::ac::SurfaceMaterialAttribute>(*surface);
                written->fill.reset();
            }
            context.Model2API(written);
        }
    } catch (...) {
        Keep(context);
        Delete();
        throw;
    }
    Keep(context);
}

TemporaryAttributes::~TemporaryAttributes() {
    Delete();
}

// What the writes created, a surface's own fill among them, is what goes again.
void TemporaryAttributes::Keep(const zelkon::ac::interop::SynchronizationContext& context) {
    for (const auto& created : context.CreatedAttributes())
        (created.type == API_FilltypeID ? fills_ : surfaces_).Push(created.index);
}

// A refusal is told: the user finds them among the project's attributes.
void TemporaryAttributes::Delete() noexcept {
    DeleteAll(API_FilltypeID, fills_, MessageId::TemporaryFillsKept);
    DeleteAll(API_MaterialID, surfaces_, MessageId::TemporarySurfacesKept);
}

} // namespace Corvane
