// The four fill kinds as host fill attributes.
#pragma once

#include "zelkon/ac/interop/AttributeAPIResource.hpp"

namespace zelkon {
namespace ac {
namespace interop {

template <typename T, API_FillSubtype S>
class FillResource : public AttributeAPIResource<T, API_FilltypeType> {
    using Base = AttributeAPIResource<T, API_FilltypeType>;

public:
    FillResource() : Base(API_FilltypeID) {}

    // The name, then the part that every fill shares.
    void Model2ApiImpl(T& obj, SynchronizationContext& context) override {
        Base::Model2ApiImpl(obj, context);
        API_FilltypeType& fill = this->Record();
        fill.subType = S;
        this->attribute.header.flags = static_cast<Int16>(obj.flags);
        static_assert(sizeof obj.pattern == sizeof fill.bitPattern, "an 8-byte pattern");
        std::memcpy(&fill.bitPattern, &obj.pattern, sizeof fill.bitPattern);
        fill.xSpacing = obj.spacingX;
        fill.ySpacing = obj.spacingY;
        fill.angle = obj.angle;
        fill.percentage = obj.percent;
    }

    void Api2ModelImpl(T& obj, SynchronizationContext& context, DefinitionLevel level) override {
        Base::Api2ModelImpl(obj, context, level);
        const API_FilltypeType& fill = this->Record();
        obj.flags = this->attribute.header.flags;
        std::memcpy(&obj.pattern, &fill.bitPattern, sizeof fill.bitPattern);
        obj.spacingX = fill.xSpacing;
        obj.spacingY = fill.ySpacing;
        obj.angle = fill.angle;
        obj.percent = fill.percentage;
    }
};

class SolidFillResource : public FillResource<SolidFillAttribute, APIFill_Solid> {
public:
    void Model2ApiImpl(SolidFillAttribute& obj, SynchronizationContext& context) override;
    void Api2ModelImpl(SolidFillAttribute& obj, SynchronizationContext& context,
                       DefinitionLevel level) override;
};

class VectorFillResource : public FillResource<VectorFillAttribute, APIFill_Vector> {
public:
    void Model2ApiImpl(VectorFillAttribute& obj, SynchronizationContext& context) override;
};

class SymbolFillResource : public FillResource<SymbolFillAttribute, APIFill_Symbol> {
public:
    void Model2ApiImpl(SymbolFillAttribute& obj, SynchronizationContext& context) override;
};

class ImageFillResource : public FillResource<ImageFillAttribute, APIFill_Image> {
public:
    void Model2ApiImpl(ImageFillAttribute& obj, SynchronizationContext& context) override;
};

} // namespace interop
} // namespace ac
} // namespace zelkon
