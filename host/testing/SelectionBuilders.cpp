/*
 * Sets the host's selection, builds composite attributes and places elements that use them. The
 * index AddComposite returns is what PlaceStructured expects as its composite, so the composite
 * has to be added first.
 */
#include "host/testing/SelectionBuilders.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/ProjectBuilders.hpp"

namespace HostTesting {

void SelectElements(const std::vector<API_Guid>& elements, bool withMarquee) {
    Host::Selection().elements = elements;
    // Cleared in every case, so that a marquee from an earlier call does not remain when this one
    // asks for none.
    Host::Selection().marquee.clear();
    if (withMarquee)
        Host::Selection().marquee = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
}

API_AttributeIndex AddComposite(const std::u16string& name, Int16 useFlags,
                                const std::vector<SkinSpec>& skins) {
    Host::AttributeEntry entry = NewAttribute(API_CompWallID, name);
    entry.record.header.flags = useFlags;
    // Skin thicknesses are summed for the composite's total: 0.02, 0.10 and 0.02 give 0.14.
    double total = 0;
    for (const SkinSpec& skin : skins) {
        API_CWallComponent component{};
        component.buildingMaterial = skin.buildingMaterial;
        component.thickness = skin.thickness;
        component.flagBits = skin.flagBits;
        component.endFacePen = skin.endFacePen;
        entry.skins.push_back(component);
        total += skin.thickness;
    }
    // The bound is inclusive because lines lie on both outer faces and between neighbouring skins:
    // 3 skins need 4 lines, and no skins still give 1.
    for (size_t i = 0; i <= skins.size(); ++i) {
        API_CWallLineComponent line{};
        line.lineType = 1;
        line.pen = 1;
        entry.skinLines.push_back(line);
    }
    entry.record.compWall.totalThickness = total;
    entry.record.compWall.componentCount = static_cast<Int16>(skins.size());
    return AddAttribute(entry);
}

API_Guid PlaceStructured(API_ElemTypeID type, API_AttributeIndex composite) {
    API_Element element = NewElement(type);
    const API_ModelElemStructureType kind = composite > 0 ? API_CompositeStructure : API_BasicStructure;
    // Each type keeps its structure fields in its own member of the element's union, so only the
    // member matching the type may be written. Roof and shell hold them in shellBase. Other types
    // are placed without structure data, whatever the composite.
    switch (type) {
    case API_WallID:
        element.wall.modelElemStructureType = kind;
        element.wall.composite = composite;
        break;
    case API_SlabID:
        element.slab.modelElemStructureType = kind;
        element.slab.composite = composite;
        break;
    case API_RoofID:
        element.roof.shellBase.modelElemStructureType = kind;
        element.roof.shellBase.composite = composite;
        break;
    case API_ShellID:
        element.shell.shellBase.modelElemStructureType = kind;
        element.shell.shellBase.composite = composite;
        break;
    default:
        break;
    }
    return PlaceElement(element);
}

} // namespace HostTesting
