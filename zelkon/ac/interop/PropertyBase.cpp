#include "zelkon/ac/interop/PropertyBase.hpp"

#include "zelkon/importers/Converters.hpp"

#include <locale>

namespace zelkon {
namespace ac {
namespace interop {

PropertyBase::PropertyBase(const std::u16string& groupName, const std::u16string& propertyName)
    : groupName(groupName), propertyName(propertyName), groupNameText(groupName),
      propertyNameText(propertyName) {}

SimpleStringProperty::SimpleStringProperty(const std::u16string& groupName,
                                           const std::u16string& propertyName, const std::u16string& value)
    : PropertyBase(groupName, propertyName), value(value), valueText(value) {}

double SimpleStringProperty::GetRealValue() const {
    if (valueText.empty())
        return 0;
    return converters::Converter<std::u16string, double>()(valueText, std::locale::classic());
}

SimpleRealProperty::SimpleRealProperty(const std::u16string& groupName, const std::u16string& propertyName,
                                       double value)
    : PropertyBase(groupName, propertyName), value(value) {}

} // namespace interop
} // namespace ac
} // namespace zelkon
