// The layer build-up editor with 100 layers over a catalogue of 10,000 general layers: the
// totals, a thickness edit, a lambda edit and a row move on the page, and a search keystroke in
// the layer product chooser.
#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/LayerAddDialog.hpp"
#include "src/dialogs/SecondTabpage.hpp"

#include "bench/SampleDataFolder.hpp"
#include "host/src/HostState.hpp"
#include "host/src/dialogs/World.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int Products = 10000;
constexpr int Layers = 100;

// The sample data folder with 10,000 more general layers.
fs::path MakeDataFolder() {
    const fs::path samples = bench::Samples();
    const fs::path root = bench::NewDataFolder("corvane-editor-bench");
    const fs::path data = root / "Corvane";
    std::string catalogue = bench::ReadAll(samples / "Corvane_DB.xml");
    std::ostringstream layers;
    for (int i = 0; i < Products; ++i)
        layers << "<Product id=\"GB" << i << "\" nameHun=\"Réteg " << i
               << "\" type=\"core\" ACFillRef=\"FILL_BRICK\" "
               << "ACSurfaceRef=\"SURF_BRICK\" Thickness=\"" << 10 + i % 90 << "\" ThCond=\""
               << 0.03 + (i % 50) * 0.01 << "\" ACElementType=\"Wall\" Visibility=\"1\"/>\n";
    const std::string end = "</AltalanosRetegek>";
    catalogue.replace(catalogue.find(end), end.size(), layers.str() + end);
    std::ofstream(data / "Corvane_DB.xml", std::ios::binary) << catalogue;
    return root;
}

// The editor on tab 2 of the product manager's tab control, holding a build-up of 100 layers.
struct Editor {
    Editor() : folder(MakeDataFolder()) {
        bench::PointHostAt(folder);
        // The small dialogs root their caches at the add-on's own folder.
        Host::SetSetting("own-location", (folder / "corvane.bundle").string());
        Host::CommandScope scope(false);
        controller = std::make_unique<Corvane::CorvaneController>(
            "Corvane/attributes.xml", "Corvane/Corvane_DB.xml", "Corvane/addon_data.xml");
        frame = std::make_unique<DG::ModalDialog>(ACAPI_GetOwnResModule(), 32501, ACAPI_GetOwnResModule());
        tab = std::make_unique<DG::NormalTab>(*frame, 8);
        cache = std::make_unique<zelkon::ApplicationContentCache>((folder / "Corvane").string());
        page = std::make_unique<Corvane::dialogs::SecondTabpage>(*tab, 2, 32601, *controller, *cache);
        auto tmpl = std::make_shared<Corvane::Template>();
        tmpl->Id = u"T_BENCH";
        tmpl->Name = u"Száz réteg";
        tmpl->SurfaceResistance = controller->DB.FeluletiEllenallasok().front();
        for (int i = 0; i < Layers; ++i) {
            auto layer = std::make_shared<Corvane::Template::TLayer>();
            layer->SetProductData(controller->DB.FindProduct(u"GB" + zelkon::U(std::to_string(i * 97))));
            tmpl->Layers.push_back(layer);
        }
        controller->DB.AddTemplate(tmpl);
        page->LoadTemplate(tmpl);
        page->Layers->SelectItem(Layers / 2);
        chooser = std::make_unique<Corvane::dialogs::LayerAddDialog>(*controller);
    }
    ~Editor() {
        chooser.reset();
        page.reset();
        tab.reset();
        frame.reset();
        controller.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    std::unique_ptr<Corvane::CorvaneController> controller;
    std::unique_ptr<DG::ModalDialog> frame;
    std::unique_ptr<DG::NormalTab> tab;
    std::unique_ptr<zelkon::ApplicationContentCache> cache;
    std::unique_ptr<Corvane::dialogs::SecondTabpage> page;
    std::unique_ptr<Corvane::dialogs::LayerAddDialog> chooser;
};

Editor& TheEditor() {
    static Editor editor;
    return editor;
}

void BM_EditorTotals(benchmark::State& state) {
    Editor& e = TheEditor();
    double thickness = 0;
    double uValue = 0;
    for (auto _ : state) {
        e.page->CalculatePhysicalParamsOfLayers(thickness, uValue);
        benchmark::DoNotOptimize(uValue);
    }
    state.counters["layers"] = Layers;
}
BENCHMARK(BM_EditorTotals)->Unit(benchmark::kMicrosecond);

// The cell, the layer, the band and the totals shown again.
void BM_EditorThicknessEdit(benchmark::State& state) {
    Editor& e = TheEditor();
    double value = 100;
    for (auto _ : state) {
        e.page->OnTabThickEditChanged(value);
        value = value == 100 ? 120.5 : 100;
    }
}
BENCHMARK(BM_EditorThicknessEdit)->Unit(benchmark::kMicrosecond);

void BM_EditorLambdaEdit(benchmark::State& state) {
    Editor& e = TheEditor();
    double value = 0.04;
    for (auto _ : state) {
        e.page->OnTabLambdaEditChanged(value);
        value = value == 0.04 ? 0.25 : 0.04;
    }
}
BENCHMARK(BM_EditorLambdaEdit)->Unit(benchmark::kMicrosecond);

// The list has moved its row and entry (the host's part); the page moves the band and shows the
// totals again.
void BM_EditorRowMove(benchmark::State& state) {
    Editor& e = TheEditor();
    auto& entities = e.page->Layers.Entities;
    bool down = true;
    for (auto _ : state) {
        const short from = down ? 10 : 60;
        const short to = down ? 60 : 10;
        auto moved = entities[from];
        entities.erase(entities.begin() + from);
        entities.insert(entities.begin() + to, moved);
        e.page->LayerMoved(from, to);
        down = !down;
    }
}
BENCHMARK(BM_EditorRowMove)->Unit(benchmark::kMicrosecond);

// One keystroke in the general layers' search: the text after it matches 1, 111 or all 10,000
// of the added layers.
void BM_ChooserSearchKeystroke(benchmark::State& state) {
    Editor& e = TheEditor();
    const std::u16string texts[] = {u"réteg 1234", u"réteg 12", u"réteg"};
    const std::u16string text = texts[state.range(0)];
    const std::u16string before = text.substr(0, text.size() - 1);
    bool full = true;
    for (auto _ : state) {
        e.chooser->KeresesEditChanged(full ? text : before);
        full = !full;
    }
    state.counters["rows"] = static_cast<double>(e.chooser->Products.Entities.size());
}
BENCHMARK(BM_ChooserSearchKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A keystroke that takes the result from none to all 10,000 rows and back: every other one fills
// the whole list.
void BM_ChooserSearchRefill(benchmark::State& state) {
    Editor& e = TheEditor();
    bool full = true;
    for (auto _ : state) {
        e.chooser->KeresesEditChanged(full ? u"réteg" : u"rétegx");
        full = !full;
    }
}
BENCHMARK(BM_ChooserSearchRefill)->Unit(benchmark::kMicrosecond);

} // namespace
