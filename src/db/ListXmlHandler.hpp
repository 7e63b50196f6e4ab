// The listing-property rules of "TG_listazasDB.xml": per element type, which host property gets
// which catalogue value of a layer build-up.
#pragma once

#include "src/db/CorvaneDB.hpp"

#include "zelkon/ac/interop/PropertyBase.hpp"
#include "zelkon/importers/PugiXmlHandler.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Corvane {

// The listing file's section of roof rules, the one whose products are taken by position;
// "Properies" misspelt as the file has it.
inline constexpr char RoofListingSection[] = "TGRoofProperies";

class ListXmlHandler {
public:
    // Nothing is read yet.
    explicit ListXmlHandler(const std::string& filePath);

    // Appends one value per applicable rule of the section's records, in record order, for the
    // build-up of `products` (its catalogue products in layer order) whose U value is
    // `calculated`. A missing file gives no values; a file that cannot be read or parsed throws
    // ZelkonException and is left as it is.
    void LoadProperties(const CorvaneDB& db, zelkon::ac::interop::PropertyList& properties, double calculated,
                        const std::vector<std::shared_ptr<Product>>& products, const std::string& sectionName,
                        const std::string& recordName);

    // Reads the file as LoadProperties does, to know that it reads before it is needed: throws
    // ZelkonException for a file that cannot be read or parsed, or that holds no rules' root
    // (a file of no elements reads as one without rules, but is no rules file).
    void Read();

private:
    zelkon::PugiXmlHandler store_;
};

} // namespace Corvane
