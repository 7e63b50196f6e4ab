// A data folder for a controller: the sample files or small ones of the test; a view that
// records what the controller asks of it.
#pragma once

#include "src/controllers/CorvaneController.hpp"

#include "tests/src/DataFolderTest.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Puts the input files in place first and then constructs the controller from them. Tests fill
// DataFolder() through the Use and Write helpers, and Build() reads what is there at that moment,
// so a later file change needs another Build(). RecordingView is independent of the fixture: it
// answers from its public fields and logs to calls.
class ControllerTest : public DataFolderTest {
protected:
    static std::filesystem::path Samples() {
        return HostTesting::SourceDir() / "samples" / "appdata" / "Corvane";
    }

    // Overwriting lets a test restore a file it has changed or removed, as loops over cases do;
    // without the option copy_file fails on an existing target.
    void UseSample(const std::string& file) const {
        std::filesystem::copy_file(Samples() / file, DataFolder() / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void UseSamples() const {
        for (const char* file : {"attributes.xml", "Corvane_DB.xml", "addon_data.xml"})
            UseSample(file);
    }
    // Replaces any earlier content. Binary mode keeps the bytes exact for size and content
    // comparisons, and the temporary stream closes with the statement, so a following Build() sees
    // the whole file.
    void WriteData(const std::string& file, const std::string& content) const {
        std::ofstream(DataFolder() / file, std::ios::binary) << content;
    }

    // Each call gives a new controller owned by the caller; exceptions from its constructor reach
    // the test.
    std::unique_ptr<Corvane::CorvaneController> Build() {
        return InCommand([] {
            return std::make_unique<Corvane::CorvaneController>(
                "Corvane/attributes.xml", "Corvane/Corvane_DB.xml", "Corvane/addon_data.xml");
        });
    }
};

// Records every call, in order, as "Operation(entity name)".
class RecordingView : public Corvane::IProductManagerView {
public:
    void GetGeneralCompositeInfo(bool& openToolSettings, bool& addToFavorites,
                                 std::shared_ptr<Corvane::FeluletiEllenallas>& surfaceResistances,
                                 double& uValue) override {
        calls.push_back("GetGeneralCompositeInfo");
        openToolSettings = openSettings;
        addToFavorites = favorite;
        surfaceResistances = resistances;
        uValue = u;
    }
    void CloseWindow(bool accept) override {
        calls.push_back(accept ? "CloseWindow(OK)" : "CloseWindow(Cancel)");
    }
    void SetNavigationEnd(const std::shared_ptr<Corvane::BoxableEntity>& entity) override {
        calls.push_back("SetNavigationEnd(" + Name(entity) + ")");
    }
    void LoadSiblingsOfEntityToTopBoxes(const std::shared_ptr<Corvane::BoxableEntity>& entity) override {
        calls.push_back("LoadSiblingsOfEntityToTopBoxes(" + Name(entity) + ")");
    }
    // For an entity with Id G1 this logs "LoadTabPagesForEntity(G1, true)", or
    // "LoadTabPagesForEntity(G1)" when selectFirst is false.
    void LoadTabPagesForEntity(const std::shared_ptr<Corvane::BoxableEntity>& entity,
                               bool selectFirst) override {
        calls.push_back("LoadTabPagesForEntity(" + Name(entity) + (selectFirst ? ", true)" : ")"));
    }

    static std::string Name(const std::shared_ptr<Corvane::BoxableEntity>& entity) {
        if (!entity)
            return "none";
        std::string name;
        // Narrows each UTF-16 unit to one char, so only ASCII ids are logged faithfully.
        for (char16_t c : entity->Id)
            name += static_cast<char>(c);
        return name;
    }

    std::vector<std::string> calls;
    bool openSettings = true;
    bool favorite = true;
    // Handed out as the same shared object, not a copy.
    std::shared_ptr<Corvane::FeluletiEllenallas> resistances =
        std::make_shared<Corvane::FeluletiEllenallas>();
    double u = 0.25;
};
