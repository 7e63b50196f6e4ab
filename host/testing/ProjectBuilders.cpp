/*
 * Wraps the host's element, tool default and library part stores in short calls for building and
 * reading test data. A test usually takes a zeroed record from NewElement, fills it, and hands it
 * to PlaceElement or SetToolDefaults; the header's type and variation then decide which tool's
 * defaults are replaced. The parameter builders produce records that AddLibPart stores with the
 * part. The reading functions return copies, so changing a result leaves the project as it was.
 */
#include "host/testing/ProjectBuilders.hpp"
#include "host/src/ZeroedRecord.hpp"

namespace HostTesting {

API_Element NewElement(API_ElemTypeID type, API_ElemVariationID variation) {
    API_Element element = Host::Zeroed<API_Element>();
    // The type must be set before any type-specific fields are read, as it tells which member of
    // the element's union holds the data.
    element.header.typeID = type;
    element.header.variationID = variation;
    return element;
}

API_Guid PlaceElement(const API_Element& element) {
    return Host::PlaceElement(element);
}

API_Element ElementOf(const API_Guid& guid) {
    const API_Element* placed = Host::FindElement(guid);
    // An unknown GUID gives a value-initialised record, so a test can tell it by the type 0 in its
    // header.
    return placed ? *placed : API_Element();
}

std::vector<API_Guid> PlacedElementGuids() {
    std::vector<API_Guid> guids;
    for (const API_Element& element : Host::PlacedElements())
        guids.push_back(element.header.guid);
    return guids;
}

Host::ElementMemoData MemoOf(const API_Guid& guid) {
    const Host::ElementMemoData* memo = Host::PlacedMemo(guid);
    return memo ? *memo : Host::ElementMemoData();
}

void SetToolDefaults(const API_Element& defaults) {
    // The whole record is assigned, so fields left at zero replace earlier defaults too.
    Host::ToolDefaults(defaults.header.typeID, defaults.header.variationID) = defaults;
}

void SetToolDefaultMemo(API_ElemTypeID type, const Host::ElementMemoData& memo,
                        API_ElemVariationID variation) {
    Host::ToolDefaultMemo(type, variation) = memo;
}

API_Element ToolDefaultsOf(API_ElemTypeID type, API_ElemVariationID variation) {
    return Host::ToolDefaults(type, variation);
}

namespace {

Host::LibPartParam Param(const std::string& name, API_AddParID type) {
    Host::LibPartParam param;
    param.name = name;
    param.type = type;
    return param;
}

// The array's size from its rows (as many columns as the first row has), its cells row by row.
template <typename Cell>
void SetArray(Host::LibPartParam& param, const std::vector<std::vector<Cell>>& rows,
              std::vector<Cell>& cells) {
    // The rows {1, 2, 3} and {4, 5, 6} give dim1 = 2, dim2 = 3 and the cells 1 to 6 in that order.
    // The rows must be equally long for dim1 * dim2 to match the number of cells. No rows at all
    // give an array of 0 by 0.
    param.isArray = true;
    param.dim1 = Int32(rows.size());
    param.dim2 = rows.empty() ? 0 : Int32(rows.front().size());
    for (const auto& row : rows)
        cells.insert(cells.end(), row.begin(), row.end());
}

} // namespace

Host::LibPartParam NumberParam(const std::string& name, API_AddParID type, double value) {
    Host::LibPartParam param = Param(name, type);
    param.real = value;
    return param;
}

Host::LibPartParam TextParam(const std::string& name, const std::u16string& text, API_AddParID type) {
    Host::LibPartParam param = Param(name, type);
    param.text = text;
    return param;
}

Host::LibPartParam NumberArrayParam(const std::string& name, API_AddParID type,
                                    const std::vector<std::vector<double>>& rows) {
    Host::LibPartParam param = Param(name, type);
    // The cells go into the parameter's own vector: numbers here, texts in TextArrayParam.
    SetArray(param, rows, param.numbers);
    return param;
}

Host::LibPartParam TextArrayParam(const std::string& name,
                                  const std::vector<std::vector<std::u16string>>& rows, API_AddParID type) {
    Host::LibPartParam param = Param(name, type);
    SetArray(param, rows, param.texts);
    return param;
}

Int32 AddLibPart(const std::u16string& fileName, double a, double b,
                 const std::vector<Host::LibPartParam>& params) {
    Host::LibPartRecord part;
    // The document name is the file name without its extension, as a library's parts mostly have.
    part.docName = fileName.substr(0, fileName.rfind(u'.'));
    part.fileName = fileName;
    part.location = "/Library/" + std::string(GS::UniString(fileName).ToCStr().Get());
    part.a = a;
    part.b = b;
    part.params = params;
    return Host::AddLibPart(part);
}

} // namespace HostTesting
