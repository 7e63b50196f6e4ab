// The element resources: one per element kind, each filling a host element record and its memo
// from the model element. The layer and the zone category must have been written through the
// same synchronization context before.
#pragma once

#include "zelkon/ac/Elements.hpp"
#include "zelkon/ac/interop/APIResource.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"

namespace zelkon {
namespace ac {
namespace interop {

namespace detail {

inline API_LineType& ElementRecordOf(API_Element& e, const API_LineType*) {
    return e.line;
}
inline API_ArcType& ElementRecordOf(API_Element& e, const API_ArcType*) {
    return e.arc;
}
inline API_PolyLineType& ElementRecordOf(API_Element& e, const API_PolyLineType*) {
    return e.polyLine;
}

// The first fill named "Nur Vordergrund-Stift" or "Foreground", else the first solid fill, else 1.
Int32 DefaultFillIndex();

} // namespace detail

template <typename T> class ElementApiResource : public APIResource<T> {
public:
    ~ElementApiResource() override { ACAPI_DisposeElemMemoHdls(&memo); }
    ElementApiResource(const ElementApiResource&) = delete;
    ElementApiResource& operator=(const ElementApiResource&) = delete;

    PlanObjectProxy GetProxy() const override {
        PlanObjectProxy proxy;
        proxy.index = 0;
        proxy.guid = element.header.guid;
        return proxy;
    }
    API_Guid* APIGuid() override { return &element.header.guid; }

    GSErrCode CreateAPIObjectImpl() override { return ACAPI_Element_Create(&element, &memo); }
    GSErrCode ModifyAPIObjectImpl() override {
        API_Element mask;
        ACAPI_ELEMENT_MASK_SETFULL(mask);
        return ACAPI_Element_Change(&element, &mask, &memo, 0x3FFFFFFFBFFFFFFF, true);
    }

    // The tool's defaults, then the layer and the drawing order when the element has them.
    void Model2ApiImpl(T& obj, SynchronizationContext& context) override {
        ACAPI_Element_GetDefaults(&element, &memo);
        if (obj.layer)
            element.header.layer = context.GetProxy(obj.layer).index;
        if (obj.drawIndex)
            element.header.drwIndex = *obj.drawIndex;
    }

protected:
    ElementApiResource() {
        ClearRecord(element);
        ClearRecord(memo);
        element.header.typeID = static_cast<API_ElemTypeID>(T::Type);
    }

    API_Element element;
    API_ElementMemo memo;
};

// The line settings of lines, circles, arcs and polylines; the line type keeps the tool's default.
template <typename T, typename H> class LineResourceBase : public ElementApiResource<T> {
protected:
    H& Record() { return detail::ElementRecordOf(this->element, static_cast<const H*>(nullptr)); }

    void WriteLineSettings(const T& obj, bool arrows, bool arrowPen) {
        H& record = Record();
        record.linePen.penIndex = obj.pen;
        record.linePen.colorOverridePenIndex = obj.pen;
        record.lineFlags = obj.lineFlag;
        record.lineCode = obj.lineCode;
        if (arrows) {
            record.arrowData.arrowType = obj.arrowType;
            record.arrowData.begArrow = obj.beginArrow;
            record.arrowData.endArrow = obj.endArrow;
            record.arrowData.arrowSize = obj.arrowSize;
        }
        if (arrowPen)
            record.arrowData.arrowPen = obj.pen;
        record.lineValue = obj.lineValue;
    }
};

class HotspotResource : public ElementApiResource<HotspotElement> {
public:
    HotspotResource() = default;
    void Model2ApiImpl(HotspotElement& obj, SynchronizationContext& context) override;
};

class LineResource : public LineResourceBase<LineElement, API_LineType> {
public:
    LineResource() = default;
    void Model2ApiImpl(LineElement& obj, SynchronizationContext& context) override;
};

class CircleOrEllipseResource : public LineResourceBase<CircleOrEllipseElement, API_ArcType> {
public:
    CircleOrEllipseResource() = default;
    void Model2ApiImpl(CircleOrEllipseElement& obj, SynchronizationContext& context) override;
};

class ArcResource : public LineResourceBase<ArcElement, API_ArcType> {
public:
    ArcResource() = default;
    void Model2ApiImpl(ArcElement& obj, SynchronizationContext& context) override;
};

// Throws ZelkonException for a polyline without an edge.
class PolyLineResource : public LineResourceBase<PolyLineElement, API_PolyLineType> {
public:
    PolyLineResource() = default;
    void Model2ApiImpl(PolyLineElement& obj, SynchronizationContext& context) override;
};

// Throws ZelkonException for a loop without an edge.
class HatchResource : public ElementApiResource<HatchElement> {
public:
    HatchResource() = default;
    void Model2ApiImpl(HatchElement& obj, SynchronizationContext& context) override;
    static Int32 GetDefaultFillIndex() { return detail::DefaultFillIndex(); }
};

class TextResource : public ElementApiResource<TextElement> {
public:
    TextResource() = default;
    void Model2ApiImpl(TextElement& obj, SynchronizationContext& context) override;
};

// The category must be set and written through the same context; texts that do not fit the
// host's fields throw ZelkonException "CopyString: limit exceeded!" before anything is created.
class ZoneResource : public ElementApiResource<ZoneElement> {
public:
    ZoneResource() = default;
    void Model2ApiImpl(ZoneElement& obj, SynchronizationContext& context) override;
    static Int32 GetDefaultFillIndex() { return detail::DefaultFillIndex(); }
};

} // namespace interop
} // namespace ac
} // namespace zelkon
