/*
 * Writes a set of fills and surfaces into the simulated project for the lifetime of one
 * TemporaryAttributes object and checks the project during and after it. While the object lives,
 * surfaces must point at the indexes of the fills written for them. Once it is destroyed, what it
 * wrote must be gone, and attributes the user already had must be unchanged.
 */
#include "src/controllers/TemporaryAttributes.hpp"

#include "host/testing/AttributeBuilders.hpp"
#include "tests/zelkon/ac/interop/InteropTestSupport.hpp"
#include "zelkon/Strings.hpp"

namespace {

using namespace zelkon::ac;
using HostTesting::AttributeNamed;
using InteropTesting::Named;

class TemporaryAttributesTest : public InteropTesting::InCommandTest {
protected:
    // An entry can still be found after its deletion, marked as deleted, so finding it by name is
    // not enough. Gives null both for a missing and for a deleted attribute.
    static const Host::AttributeEntry* Present(API_AttrTypeID type, const std::u16string& name) {
        const Host::AttributeEntry* entry = AttributeNamed(type, name);
        return entry && !entry->deleted ? entry : nullptr;
    }
};

// The surfaces keep the fills written for them, a fill that only a surface names goes again too,
// and the user's own fill and surface stay as they are.
TEST_F(TemporaryAttributesTest, SurfacesKeepTheirWrittenFillsAndEverythingWrittenGoesAgain) {
    const API_AttributeIndex userFill = HostTesting::AddFill(u"User hatch");
    HostTesting::AddSurfaceMaterial(u"User plaster", userFill);

    AttributeDatabase database;
    auto hatch = Named<SolidFillAttribute>(u"Temporary hatch");
    auto ownFill = Named<SolidFillAttribute>(u"Glass fill");
    auto userNamed = Named<SolidFillAttribute>(u"User hatch");
    for (const auto& fill : {hatch, ownFill, userNamed})
        fill->percent = 100;
    auto brick = Named<SurfaceMaterialAttribute>(u"Temporary brick");
    brick->fill = hatch;
    auto glass = Named<SurfaceMaterialAttribute>(u"Temporary glass");
    glass->fill = ownFill;
    auto stone = Named<SurfaceMaterialAttribute>(u"Temporary stone");
    stone->fill = userNamed;
    // The glass fill is left out of the database's fills on purpose: it can reach the project only
    // through the surface that refers to it.
    database.fills.AddAttribute(hatch);
    database.fills.AddAttribute(userNamed);
    for (const auto& surface : {brick, glass, stone})
        database.surfaceMaterials.AddAttribute(surface);

    {
        // The constructor writes the attributes and the end of this block removes them, so the
        // checks on written attributes have to stay inside the braces.
        Corvane::TemporaryAttributes temporary(database);
        ASSERT_TRUE(Present(API_MaterialID, u"Temporary brick"));
        EXPECT_EQ(Present(API_MaterialID, u"Temporary brick")->record.material.fillIndex,
                  Present(API_FilltypeID, u"Temporary hatch")->Index());
        ASSERT_TRUE(Present(API_MaterialID, u"Temporary glass"));
        EXPECT_EQ(Present(API_MaterialID, u"Temporary glass")->record.material.fillIndex,
                  Present(API_FilltypeID, u"Glass fill")->Index());
        ASSERT_TRUE(Present(API_MaterialID, u"Temporary stone"));
        // The project already has a fill named "User hatch". The surface is still written, but
        // with fill index 0 instead of the index of the user's fill.
        EXPECT_EQ(Present(API_MaterialID, u"Temporary stone")->record.material.fillIndex, 0);
    }
    for (const auto& [type, name] :
         std::vector<std::pair<API_AttrTypeID, std::u16string>>{{API_FilltypeID, u"Temporary hatch"},
                                                                {API_FilltypeID, u"Glass fill"},
                                                                {API_MaterialID, u"Temporary brick"},
                                                                {API_MaterialID, u"Temporary glass"},
                                                                {API_MaterialID, u"Temporary stone"}}) {
        SCOPED_TRACE(zelkon::S(name));
        EXPECT_FALSE(Present(type, name));
    }
    ASSERT_TRUE(Present(API_FilltypeID, u"User hatch"));
    // The index is compared as well as the name, because the user's plaster refers to its fill by
    // that number.
    EXPECT_EQ(Present(API_FilltypeID, u"User hatch")->Index(), userFill);
    ASSERT_TRUE(Present(API_MaterialID, u"User plaster"));
    EXPECT_EQ(Present(API_MaterialID, u"User plaster")->record.material.fillIndex, userFill);
}

} // namespace
