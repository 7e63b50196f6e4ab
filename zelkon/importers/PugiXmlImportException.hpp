// The errors of reading typed objects from XML.
#pragma once

#include <stdexcept>
#include <string>

namespace zelkon::importers {

// A short fixed name of a value type, used in the import error messages. The record types of a
// file kind add their own specialisation next to their importer.
template <typename T, typename = void> struct TypeLabel;

template <> struct TypeLabel<std::u16string> { static constexpr const char* value = "UTF-16 string"; };
template <> struct TypeLabel<std::string> { static constexpr const char* value = "string"; };
template <> struct TypeLabel<short> { static constexpr const char* value = "short"; };
template <> struct TypeLabel<int> { static constexpr const char* value = "int"; };
template <> struct TypeLabel<long> { static constexpr const char* value = "long"; };
template <> struct TypeLabel<long long> { static constexpr const char* value = "long long"; };
template <> struct TypeLabel<double> { static constexpr const char* value = "double"; };

// Deliberately outside the ZelkonException family.
class PugiXmlImportException : public std::runtime_error {
public:
    explicit PugiXmlImportException(const std::string& message)
        : std::runtime_error("Xml ImportError: " + message) {}
};

// A record type (read from sub-elements) that a query found as an attribute.
template <typename T> class NotImportableFromXmlAttributeException : public PugiXmlImportException {
public:
    NotImportableFromXmlAttributeException()
        : PugiXmlImportException(std::string(TypeLabel<T>::value) +
                                 " is not importable from xml_attribute!") {}
};

} // namespace zelkon::importers
