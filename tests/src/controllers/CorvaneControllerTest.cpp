#include "tests/src/controllers/ControllerTest.hpp"

#include "host/src/PropertyImport.hpp"
#include "host/src/Report.hpp"
#include "tests/support/ExceptionMessage.hpp"
#include "tests/support/FileContent.hpp"
#include "tests/support/FileSizeLimit.hpp"

#include "src/Messages.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::u16string> Ids(const std::vector<std::weak_ptr<Corvane::Template>>& templates) {
    std::vector<std::u16string> ids;
    for (const auto& weak : templates)
        if (auto tmpl = weak.lock())
            ids.push_back(tmpl->Id);
    return ids;
}

class CorvaneControllerTest : public ControllerTest {};

TEST_F(CorvaneControllerTest, TheSampleDataIsPreparedForTheDialogs) {
    UseSamples();
    auto controller = Build();
    const auto& db = controller->DB;

    // Catalogue templates are offered by the groups and products they name.
    EXPECT_EQ(Ids(db.FindProdGroup(u"G_WALLS")->Templates), (std::vector<std::u16string>{u"T_WALL_ETICS"}));
    EXPECT_EQ(Ids(db.FindProdGroup(u"G_WALL_BRICKS")->Templates),
              (std::vector<std::u16string>{u"T_WALL_ETICS", u"T_WALL_BRICK"}));
    EXPECT_EQ(Ids(db.FindProdGroup(u"G_WALL_INSULATION")->Templates),
              (std::vector<std::u16string>{u"T_WALL_ETICS"}));
    EXPECT_EQ(Ids(db.FindProdGroup(u"G_ROOF_TILES")->Templates),
              (std::vector<std::u16string>{u"T_ROOF_PITCHED"}));
    EXPECT_TRUE(db.FindProdGroup(u"G_PLASTERS")->Templates.empty());
    EXPECT_EQ(Ids(db.FindProduct(u"P_FACADE_100")->Templates),
              (std::vector<std::u16string>{u"T_WALL_ETICS", u"T_SLAB_FLOOR"}));

    // One single-layer template per catalogue product that may be a layer.
    for (const auto& product : db.Products()) {
        SCOPED_TRACE(zelkon::S(product->Id));
        const bool expected = !product->IsGeneralLayer && product->IsLayer;
        ASSERT_EQ(db.ContainsTemplate(u"SC " + product->Id), expected);
        if (!expected)
            continue;
        const auto& tmpl = db.FindTemplate(u"SC " + product->Id);
        ASSERT_EQ(tmpl->Layers.size(), 1u);
        EXPECT_EQ(tmpl->Layers[0]->CurrentProduct, product);
        EXPECT_TRUE(tmpl->Name.empty());
        EXPECT_FALSE(tmpl->IsCatalogueTemplate);
        EXPECT_EQ(tmpl->ElemTypeMask, product->ElementTypes ? product->ElementTypes->ElemTypeMask : 0);
    }
    EXPECT_FALSE(db.ContainsTemplate(u"SC P_SKYLIGHT"));
    EXPECT_FALSE(db.ContainsTemplate(u"SC OWN_HEMP_120"));
    EXPECT_EQ(db.FindTemplate(u"dummy_template")->Name,
              Corvane::LocalizedUText(Corvane::ManagerText::EmptyTemplate));
    EXPECT_FALSE(db.FindTemplate(u"dummy_template")->Name.empty());

    // One building material per product.
    struct Case {
        std::u16string name;
        std::u16string manufacturer;
        double conductivity;
        Int32 shownPriority;
    };
    const Case cases[] = {
        {u"TG_Corvane Blokk 30", u"Corvane", 0.114, 800},
        {u"Vasbeton", u"", 1.55, 900},
        {u"Saját kenderszigetelés 120 mm", u"", 0.042, 600},
        {u"TG_Corvane Tetőablak 78×118", u"Corvane", 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelkon::S(c.name));
        const auto material = controller->buildingMaterials.Find(c.name);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->manufacturer, c.manufacturer);
        EXPECT_DOUBLE_EQ(material->thermalConductivity, c.conductivity);
        Int32 shown = c.shownPriority;
        Int32 element = 0;
        ACAPI_Goodies(APIAny_UI2ElemPriorityID, &shown, &element);
        EXPECT_EQ(material->connectionPriority, element);
        EXPECT_EQ(material->cutFillOrientation, 1);
        EXPECT_TRUE(material->showUncutLines);
        EXPECT_TRUE(material->collisionDetection);
    }
    // The skylight gives no physical values: all are 0.
    const auto skylight = controller->buildingMaterials.Find(u"TG_Corvane Tetőablak 78×118");
    for (double value :
         {skylight->density, skylight->heatCapacity, skylight->embodiedEnergy, skylight->embodiedCarbon})
        EXPECT_EQ(value, 0.0);

    EXPECT_NE(controller->WorkingTemplate, nullptr);
    EXPECT_TRUE(controller->WorkingTemplate->Layers.empty());
    EXPECT_EQ(controller->View, nullptr);
    EXPECT_EQ(controller->TopEntity, nullptr);
}

// Mended: the sample catalogue named fills and surfaces that the sample attribute file did not
// define, so its products' building materials had neither and the composite was written bare.
TEST_F(CorvaneControllerTest, EveryFillAndSurfaceOfTheSampleDataIsDefinedInTheSampleAttributes) {
    UseSamples();
    auto controller = Build();
    const auto& db = controller->DB;

    ASSERT_FALSE(db.ACFills().empty());
    for (const auto& fill : db.ACFills()) {
        SCOPED_TRACE(zelkon::S(fill->Id + u" " + fill->Name));
        EXPECT_NE(controller->fills.Find(fill->Name), nullptr);
    }
    ASSERT_FALSE(db.ACSurfaces().empty());
    for (const auto& surface : db.ACSurfaces()) {
        SCOPED_TRACE(zelkon::S(surface->Id + u" " + surface->Name));
        const auto material = controller->surfaceMaterials.Find(surface->Name);
        ASSERT_NE(material, nullptr);
        EXPECT_NE(material->fill, nullptr);
    }

    // Each product's building material has the cut fill and cut surface its references name.
    for (const auto& product : db.Products()) {
        SCOPED_TRACE(zelkon::S(product->Id));
        const auto material = controller->buildingMaterials.Find(
            product->IsGeneralLayer ? product->Name : u"TG_" + product->Name);
        ASSERT_NE(material, nullptr);
        if (product->Fill) {
            EXPECT_NE(material->cutFill, nullptr);
            EXPECT_EQ(material->cutFill, controller->fills.Find(product->Fill->Name));
        }
        if (product->Surface) {
            EXPECT_NE(material->cutSurface, nullptr);
            EXPECT_EQ(material->cutSurface, controller->surfaceMaterials.Find(product->Surface->Name));
        }
    }
}

std::string Catalogue(const std::string& groups, const std::string& products, const std::string& templates) {
    return "<Root><TGProductGroups>" + groups + "</TGProductGroups><TGProducts>" + products +
           "</TGProducts><Retegrendek>" + templates + "</Retegrendek></Root>";
}

std::string Group(const std::string& id, const std::string& parent) {
    return "<TGProductGroup id=\"" + id + "\" nameHun=\"" + id + "\" ParentGroupRef=\"" + parent + "\"/>";
}

std::string Tmpl(const std::string& id, const std::string& groups, const std::string& products = "") {
    return "<Retegrend id=\"" + id + "\" nameHun=\"" + id + "\" FeluletiEll_Ref=\"\" productGroupRef=\"" +
           groups + "\" productRef=\"" + products + "\"/>";
}

TEST_F(CorvaneControllerTest, TemplatesAreLinkedGroupByGroupInTheirCatalogueOrder) {
    UseSamples();
    std::filesystem::remove(DataFolder() / "addon_data.xml");
    // A > X > Z, A > Y; E > E1, E > E2 > E21; F without templates anywhere.
    const std::string groups = Group("A", "") + Group("X", "A") + Group("Y", "A") + Group("Z", "X") +
                               Group("E", "") + Group("E1", "E") + Group("E2", "E") + Group("E21", "E2") +
                               Group("F", "");
    const std::string products = "<Product id=\"P1\" nameHun=\"P1\" ProductGroup=\"A\"/>"
                                 "<Product id=\"P2\" nameHun=\"P2\" ProductGroup=\"Y\"/>";
    const std::string templates = Tmpl("T1", "X", "P1") + Tmpl("T2", "A;A") +
                                  Tmpl("T3", "Z;X;UNKNOWN", "P1;P1") + Tmpl("T4", "E1;E21") +
                                  Tmpl("T5", "E1", "P2;P1") + Tmpl("T6", "E21");
    WriteData("Corvane_DB.xml", Catalogue(groups, products, templates));
    auto controller = Build();
    const auto& db = controller->DB;

    using IdList = std::vector<std::u16string>;
    const struct {
        const char16_t* group;
        IdList templates;
    } groupCases[] = {
        {u"A", {u"T2"}},
        // A comes first among the groups, so the template it names comes first below it.
        {u"X", {u"T2", u"T1", u"T3"}},
        {u"Y", {u"T2"}},
        {u"Z", {u"T2", u"T1", u"T3"}},
        // E and E2 have none of their own: they show those of their subgroups, first those of the
        // first, once each; E2 has received from E21 before E takes from it.
        {u"E", {u"T4", u"T5", u"T6"}},
        {u"E1", {u"T4", u"T5"}},
        {u"E2", {u"T4", u"T6"}},
        {u"E21", {u"T4", u"T6"}},
        {u"F", {}},
    };
    for (const auto& c : groupCases) {
        SCOPED_TRACE(zelkon::S(c.group));
        EXPECT_EQ(Ids(db.FindProdGroup(c.group)->Templates), c.templates);
    }
    EXPECT_EQ(Ids(db.FindProduct(u"P1")->Templates), (IdList{u"T1", u"T3", u"T5"}));
    EXPECT_EQ(Ids(db.FindProduct(u"P2")->Templates), (IdList{u"T5"}));
}

// 200,000 groups, each nested in the one before: read, linked and destroyed with no walk
// recursing once per level.
TEST_F(CorvaneControllerTest, AChainOfTwoHundredThousandGroupsIsPrepared) {
    constexpr int Depth = 200000;
    UseSamples();
    std::filesystem::remove(DataFolder() / "addon_data.xml");
    std::string groups = Group("G0", "");
    for (int i = 1; i < Depth; ++i)
        groups += Group("G" + std::to_string(i), "G" + std::to_string(i - 1));
    const std::string bottom = "G" + std::to_string(Depth - 1);
    // A second chain of groups that share one id: only its first is in the catalogue, the rest
    // are held by their parents alone.
    for (int i = 0; i < Depth / 4; ++i)
        groups += Group("SAME", i == 0 ? "" : "SAME");
    const std::string products = "<Product id=\"DEEP\" nameHun=\"DEEP\" ProductGroup=\"" + bottom + "\"/>";
    WriteData("Corvane_DB.xml", Catalogue(groups, products, Tmpl("T_BOTTOM", bottom, "DEEP")));
    {
        auto controller = Build();
        const auto& db = controller->DB;
        ASSERT_EQ(db.ProdGroups().size(), static_cast<std::size_t>(Depth) + 1);
        // The bottom group's template rises through every group above it.
        for (const char* id : {"G0", "G1", "G100000", "G199999"}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(Ids(db.FindProdGroup(zelkon::U(id))->Templates),
                      (std::vector<std::u16string>{u"T_BOTTOM"}));
        }
        const auto& root = db.FindProdGroup(u"G0");
        EXPECT_EQ(root->GetFirstProduct(), db.FindProduct(u"DEEP"));
        EXPECT_EQ(RootGroupOf(*db.FindProduct(u"DEEP")), root);
    }
    EXPECT_EQ(CallsOf("ACAPI_WriteReport").size(), 0u);
}

TEST_F(CorvaneControllerTest, TheListingPropertyDefinitionsOfThisHostVersionAreHandedToTheHost) {
    UseSamples();
    for (int version = 19; version <= 24; ++version)
        WriteData("AC" + std::to_string(version) + "_ListingProperties.xml",
                  "<Definitions version=\"" + std::to_string(version) + "\"/>");
    Build();
    std::vector<std::u16string> imported;
    for (const auto& import : Host::PropertyImports()) {
        imported.push_back(import.xml);
        EXPECT_EQ(import.policy, 2);
    }
    if (HOST_VERSION >= 21)
        EXPECT_EQ(imported, std::vector<std::u16string>{zelkon::U("<Definitions version=\"" +
                                                                  std::to_string(HOST_VERSION) + "\"/>")});
    else
        EXPECT_TRUE(imported.empty());

    // Without the file the construction goes on.
    Host::PropertyImports().clear();
    std::filesystem::remove(DataFolder() / ("AC" + std::to_string(HOST_VERSION) + "_ListingProperties.xml"));
    EXPECT_NE(Build()->WorkingTemplate, nullptr);
    EXPECT_TRUE(Host::PropertyImports().empty());
}

TEST_F(CorvaneControllerTest, AMissingOrDamagedDataFileEndsTheConstruction) {
    struct Case {
        const char* name;
        std::string file;
        std::string content; // empty: the file is missing
        std::string message;
    };
    const std::string attributes = (DataFolder() / "attributes.xml").string();
    const std::string catalogue = (DataFolder() / "Corvane_DB.xml").string();
    const Case cases[] = {
        {"no attribute file", "attributes.xml", "", "File not found: " + attributes},
        {"no catalogue", "Corvane_DB.xml", "", "File not found: " + catalogue},
        {"an attribute file without its root", "attributes.xml", "<Other/>",
         "Xml object AttributeFile/RegisteredAttributes not found in " + attributes},
        {"a catalogue read in part", "Corvane_DB.xml",
         "<Root><Retegrendek><Retegrend id=\"T\" nameHun=\"T\" layerRefs=\"NOTHING\"/></Retegrendek></Root>",
         "The catalogue could not be read: " + catalogue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseSamples();
        std::filesystem::remove(DataFolder() / "addon_data.xml");
        if (c.content.empty())
            std::filesystem::remove(DataFolder() / c.file);
        else
            WriteData(c.file, c.content);
        try {
            Build();
            ADD_FAILURE() << "no exception";
        } catch (const zelkon::ZelkonException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The own-data file is neither read nor created.
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / "addon_data.xml"));
    }
    // A missing own-data file is no failure.
    UseSamples();
    std::filesystem::remove(DataFolder() / "addon_data.xml");
    EXPECT_FALSE(Build()->DB.ContainsProduct(u"OWN_HEMP_120"));
}

// Mended: a stale reference in the own data, or a file of an older version, ended every command
// or emptied the own data without a word.
TEST_F(CorvaneControllerTest, OwnDataThatCannotBeUsedIsReportedAndTheCommandGoesOn) {
    const std::string file = (DataFolder() / "addon_data.xml").string();
    UseSamples();
    std::string stale = TestSupport::FileContent(file);
    const std::string ref = "ACFillRef=\"FILL_PLASTER_COARSE\"";
    ASSERT_NE(stale.find(ref), std::string::npos);
    stale.replace(stale.find(ref), ref.size(), "ACFillRef=\"F_RENDER\"");
    WriteData("addon_data.xml", stale);
    auto controller = Build();
    EXPECT_FALSE(controller->DB.ContainsProduct(u"OWN_CLAY_PLASTER"));
    EXPECT_TRUE(controller->DB.ContainsProduct(u"OWN_HEMP_120"));
    EXPECT_FALSE(controller->DB.ContainsTemplate(u"OwnTemplate10")) << "it uses the skipped product";
    ASSERT_EQ(Host::SessionReport().size(), 1u);
    const std::string report = zelkon::S(Host::SessionReport()[0].text);
    EXPECT_TRUE(Host::SessionReport()[0].alert);
    EXPECT_EQ(report.rfind(Corvane::utils::Message(Corvane::MessageId::OwnRecordsSkipped), 0), 0u) << report;
    EXPECT_NE(report.find("Product \"OWN_CLAY_PLASTER\": Invalid ACFill id: F_RENDER"), std::string::npos);
    EXPECT_NE(report.find("Template \"OwnTemplate10\": Invalid Product id: OWN_CLAY_PLASTER"),
              std::string::npos);
    EXPECT_EQ(TestSupport::FileContent(file), stale);

    Host::SessionReport().clear();
    const std::string older =
        "<AddonData version=\"1.9\"><OwnProducts><Product id=\"mine\"/></OwnProducts></AddonData>";
    WriteData("addon_data.xml", older);
    controller = Build();
    EXPECT_FALSE(controller->DB.ContainsProduct(u"mine"));
    ASSERT_EQ(Host::SessionReport().size(), 1u);
    EXPECT_EQ(zelkon::S(Host::SessionReport()[0].text),
              Corvane::utils::Message(Corvane::MessageId::OwnDataReset, file + ".bak"));
    EXPECT_NE(Corvane::utils::Message(Corvane::MessageId::OwnDataReset, file + ".bak").find(file + ".bak"),
              std::string::npos);
    EXPECT_EQ(TestSupport::FileContent(file + ".bak"), older);

    // A reset that cannot be saved (a full disk) says so, and trying again makes no second copy.
    const std::string tiny = "<AddonData version=\"1.9\"/>";
    WriteData("addon_data.xml", tiny);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Host::SessionReport().clear();
        ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(tiny.size(), [&] { controller = Build(); }));
        ASSERT_EQ(Host::SessionReport().size(), 2u);
        EXPECT_EQ(zelkon::S(Host::SessionReport()[1].text),
                  Corvane::utils::Message(Corvane::MessageId::OlderOwnDataNotReset, file + ".bak2"));
        EXPECT_EQ(TestSupport::FileContent(file), tiny);
        EXPECT_EQ(TestSupport::FileContent(file + ".bak2"), tiny);
    }
    EXPECT_FALSE(fs::exists(file + ".bak3"));
}

// Mended: an own-data file that did not parse ended every command until it was mended by hand.
// Now it is kept aside and the command goes on without own data; where it cannot be replaced it
// stays as it is and nothing of the command reads or writes it.
TEST_F(CorvaneControllerTest, ADamagedOwnDataFileIsKeptAndTheCommandGoesOn) {
    const std::string file = (DataFolder() / "addon_data.xml").string();
    const std::string damaged = "<AddonData version=\"1.11\"><OwnProducts><Product id=\"m";
    struct Case {
        const char* name;
        rlim_t writable;            // bytes a file may have: none, the copy's, or any
        Corvane::MessageId message; // the alert, naming where the user's data is
        bool copied;
        bool replaced;
    };
    const Case cases[] = {
        {"a folder that can be written", RLIM_INFINITY, Corvane::MessageId::DamagedOwnDataReplaced, true,
         true},
        {"a folder that cannot be written", 0, Corvane::MessageId::DamagedOwnDataNotCopied, false, false},
        {"room for the copy only", damaged.size(), Corvane::MessageId::DamagedOwnDataNotReplaced, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSamples();
        for (const char* backup : {".bak", ".bak2"})
            fs::remove(file + backup);
        WriteData("addon_data.xml", damaged);
        Host::SessionReport().clear();
        std::unique_ptr<Corvane::CorvaneController> controller;
        ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(c.writable, [&] { controller = Build(); }));
        ASSERT_TRUE(controller);
        EXPECT_TRUE(controller->DB.ContainsProduct(u"GL_CONCRETE")) << "the catalogue is there";
        EXPECT_FALSE(controller->DB.ContainsProduct(u"OWN_HEMP_120"));

        std::vector<std::string> alerts;
        bool whereDamaged = false;
        for (const auto& entry : Host::SessionReport()) {
            const std::string text = zelkon::S(entry.text);
            if (entry.alert)
                alerts.push_back(text);
            else
                whereDamaged = whereDamaged || text.rfind("Xml parse error in " + file, 0) == 0;
        }
        EXPECT_TRUE(whereDamaged);
        ASSERT_FALSE(alerts.empty());
        const std::string expected = Corvane::utils::Message(c.message, c.copied ? file + ".bak" : file);
        EXPECT_EQ(alerts.back().rfind(expected, 0), 0u) << alerts.back();
        EXPECT_EQ(fs::exists(file + ".bak"), c.copied);
        if (c.copied) {
            EXPECT_EQ(TestSupport::FileContent(file + ".bak"), damaged);
        }
        EXPECT_EQ(TestSupport::FileContent(file) == damaged, !c.replaced);
        EXPECT_FALSE(fs::exists(file + ".bak2"));

        // Later in the command: a kept damaged file is neither read nor written, also once the
        // folder can be written again; a replaced one takes the new own product.
        EXPECT_EQ(controller->OwnData.IsDisused(), !c.replaced);
        auto own = std::make_shared<Corvane::Product>();
        own->Id = u"OwnProduct10";
        own->Name = u"Mine";
        if (c.replaced) {
            controller->SaveOwnProduct(own, 0, 0);
            EXPECT_NE(TestSupport::FileContent(file).find("OwnProduct10"), std::string::npos);
        } else {
            EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>(
                          [&] { controller->SaveOwnProduct(own, 0, 0); }),
                      Corvane::utils::Message(Corvane::MessageId::OwnDataNotUsed, file));
            EXPECT_FALSE(controller->DB.ContainsProduct(u"OwnProduct10"));
            EXPECT_EQ(TestSupport::FileContent(file), damaged);
        }
    }
}

TEST_F(CorvaneControllerTest, APriorityTheHostCannotConvertEndsTheConstructionNamingTheProduct) {
    UseSamples();
    Host::InjectFault("ACAPI_Goodies", "U2EP", APIERR_GENERAL, 2);
    const std::string message = TestSupport::MessageOf<zelkon::ZelkonException>([&] { Build(); });
    bool named = false;
    const auto controller = Build();
    for (const auto& product : controller->DB.Products())
        named = named || message == Corvane::utils::Message(Corvane::MessageId::PriorityNotConverted,
                                                            zelkon::S(product->Name));
    EXPECT_TRUE(named) << message;
}

// Mended: every command wrote the own-data file back, so its comments and form were lost, and on
// a full disk or in a folder that could not be written the read itself failed the command.
TEST_F(CorvaneControllerTest, PreparingTheDataWritesNoFile) {
    UseSamples();
    UseSample("TG_listazasDB.xml");
    const fs::path own = DataFolder() / "addon_data.xml";
    const std::string content = "<!-- my own data -->\n" + TestSupport::FileContent(own);
    WriteData("addon_data.xml", content);
    std::unique_ptr<Corvane::CorvaneController> controller;
    ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(0, [&] { controller = Build(); }));
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->DB.ContainsTemplate(u"OwnTemplate10"));
    EXPECT_EQ(TestSupport::FileContent(own), content);
    EXPECT_TRUE(Host::SessionReport().empty());
}

} // namespace
