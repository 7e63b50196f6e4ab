// The product manager with 10,000 products in one group: drawing a page of the top tiles, a hit
// test of tiles and breadcrumb, and a navigation step through the controller and the dialog's
// view operations (breadcrumb, tiles, the three tab pages).
#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/ProductManagerDialog.hpp"

#include "bench/SampleDataFolder.hpp"
#include "host/src/HostState.hpp"
#include "host/src/dialogs/World.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int Products = 10000;

void Replace(std::string& text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
}

// The sample data folder with a first root group whose one subgroup holds every product.
fs::path MakeDataFolder() {
    const fs::path samples = bench::Samples();
    const fs::path root = bench::NewDataFolder("corvane-pm-bench");
    const fs::path data = root / "Corvane";
    fs::copy(samples / "Pictures", data / "Pictures",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string catalogue = bench::ReadAll(samples / "Corvane_DB.xml");
    Replace(catalogue, "<TGProductGroups>",
            "<TGProductGroups>\n<TGProductGroup id=\"G_BENCH\" nameHun=\"Mérés\" ImgRef=\"group_walls.png\" "
            "ParentGroupRef=\"\"/>\n<TGProductGroup id=\"G_BIG\" nameHun=\"Tízezer termék\" "
            "ImgRef=\"group_bricks.png\" DownloadIDs=\"D_TDS_BRICK\" ParentGroupRef=\"G_BENCH\"/>\n");
    const char* pictures[] = {"brick_30.png", "brick_38.png", "facade_board.png", "roof_wool.png",
                              "tile_classic.png"};
    std::ostringstream products;
    for (int i = 0; i < Products; ++i)
        products << "<Product id=\"PB" << i << "\" nameHun=\"Termék " << i << "\" Picture=\""
                 << pictures[i % 5] << "\" DescHun=\"A mérés " << i
                 << ". terméke.\" DownloadIDs=\"D_TDS_BRICK\" type=\"core\" "
                    "ACFillRef=\"FILL_BRICK\" ACSurfaceRef=\"SURF_BRICK\" Thickness=\"100\" ThCond=\"0.1\" "
                    "ACElementType=\"Wall\" Visibility=\"1\" ProductGroup=\"G_BIG\"/>\n";
    Replace(catalogue, "</TGProducts>", products.str() + "</TGProducts>");
    std::ofstream(data / "Corvane_DB.xml", std::ios::binary) << catalogue;
    return root;
}

// One controller and its dialog, built once, as the menu command builds them.
struct Manager {
    Manager() : folder(MakeDataFolder()) {
        bench::PointHostAt(folder);
        Host::CommandScope scope(false);
        controller = std::make_unique<Corvane::CorvaneController>(
            "Corvane/attributes.xml", "Corvane/Corvane_DB.xml", "Corvane/addon_data.xml");
        dialog = std::make_unique<Corvane::dialogs::ProductManagerDialog>(*controller);
        group = controller->DB.FindProdGroup(u"G_BIG");
        root = controller->DB.FindProdGroup(u"G_BENCH");
    }
    ~Manager() {
        dialog.reset();
        controller.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::shared_ptr<Corvane::BoxableEntity> ProductAt(int i) const { return group->children[size_t(i)]; }

    fs::path folder;
    std::unique_ptr<Corvane::CorvaneController> controller;
    std::unique_ptr<Corvane::dialogs::ProductManagerDialog> dialog;
    std::shared_ptr<Corvane::ProdGroup> group, root;
};

Manager& TheManager() {
    static Manager manager;
    return manager;
}

// A page of the top row while it holds all 10,000 products: at the first and at the last page.
void BM_TilePageDraw(benchmark::State& state) {
    Manager& m = TheManager();
    m.controller->TopEntityChanged(m.ProductAt(0), true);
    auto& tiles = m.dialog->TopTiles;
    tiles.FirstVisibleIndex = state.range(0) == 0 ? 0 : Products - 6;
    Host::Dialogs::Drawing drawing;
    for (auto _ : state) {
        drawing.clear();
        tiles.HandleUpdate(DG::UserItemUpdateEvent(
            &tiles.GetItem(), std::make_shared<Host::Dialogs::RecordingCanvas>(drawing)));
        benchmark::DoNotOptimize(drawing.data());
    }
    state.counters["tiles"] = double(tiles.Entities.size());
    state.counters["commands"] = double(drawing.size());
}
BENCHMARK(BM_TilePageDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TileHitTest(benchmark::State& state) {
    Manager& m = TheManager();
    m.controller->TopEntityChanged(m.ProductAt(0), true);
    auto& tiles = m.dialog->TopTiles;
    tiles.FirstVisibleIndex = 0;
    const float width = tiles.GetItem().GetWidth();
    const float height = tiles.GetItem().GetHeight();
    for (auto _ : state) {
        // The last tile of the page, and a point below every row.
        benchmark::DoNotOptimize(tiles.GetEntityIndexAtPoint(900, 100, width, height));
        benchmark::DoNotOptimize(tiles.GetEntityIndexAtPoint(900, 229, width, height));
    }
}
BENCHMARK(BM_TileHitTest)->Unit(benchmark::kMicrosecond);

void BM_BreadcrumbHitTest(benchmark::State& state) {
    Manager& m = TheManager();
    m.controller->TopEntityChanged(m.ProductAt(Products - 1), true);
    auto& bar = m.dialog->NavigationBar;
    for (auto _ : state)
        benchmark::DoNotOptimize(bar.GetEntityIndexAtPoint(150, 20));
    state.counters["entries"] = double(bar.Entities.size());
}
BENCHMARK(BM_BreadcrumbHitTest)->Unit(benchmark::kMicrosecond);

// Arg 0: from one product to the next of the 10,000 (the top row stays); arg 1: from the root
// group to a product of the big group and back (the top row is refilled with 10,000 tiles).
void BM_NavigationStep(benchmark::State& state) {
    Manager& m = TheManager();
    const bool refill = state.range(0) == 1;
    m.controller->TopEntityChanged(m.ProductAt(0), true);
    int i = 0;
    for (auto _ : state) {
        ++i;
        if (refill) {
            state.PauseTiming();
            m.controller->TopEntityChanged(m.root, true);
            state.ResumeTiming();
        }
        m.controller->TopEntityChanged(m.ProductAt(i % Products), true);
    }
    state.counters["tiles"] = double(m.dialog->TopTiles.Entities.size());
}
BENCHMARK(BM_NavigationStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
