// Property values to write into the host: a target named by its property group's name and its
// property's name as the user reads them, and a number or a text.
#pragma once

#include <UniString.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zelkon {
namespace ac {
namespace interop {

class PropertyBase {
public:
    PropertyBase(const std::u16string& groupName, const std::u16string& propertyName);

    virtual double GetRealValue() const = 0;
    virtual GS::UniString GetStringValue() const = 0;

    const GS::UniString groupName;
    const GS::UniString propertyName;
    const std::u16string groupNameText;
    const std::u16string propertyNameText;
    // Set by the change functions once the value has been used for a host property in the
    // current call.
    bool applied = false;

protected:
    // Values are made and shared as their concrete kind and never deleted through the base.
    ~PropertyBase() = default;
    PropertyBase(const PropertyBase&) = default;
};

// In order of preference.
using PropertyList = std::vector<std::shared_ptr<PropertyBase>>;

class SimpleStringProperty final : public PropertyBase {
public:
    SimpleStringProperty(const std::u16string& groupName, const std::u16string& propertyName,
                         const std::u16string& value);

    // 0 for an empty text; otherwise the number the text starts with (classic locale), 0 when none.
    double GetRealValue() const override;
    GS::UniString GetStringValue() const override { return value; }

    const GS::UniString value;
    const std::u16string valueText;
};

class SimpleRealProperty final : public PropertyBase {
public:
    SimpleRealProperty(const std::u16string& groupName, const std::u16string& propertyName, double value);

    double GetRealValue() const override { return value; }
    // Empty.
    GS::UniString GetStringValue() const override { return GS::UniString(); }

    const double value;
};

} // namespace interop
} // namespace ac
} // namespace zelkon
