// Reading generated catalogues of 1,000 to 100,000 products against the bare XML parse of the
// same file. peak_MB is how far the resident set of a child process grows while it reads once.
#include "db/CorvaneImportContext.hpp"

#include "zelkon/importers/ImportFromXmlFile.hpp"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// A catalogue with `products` products and groups, layer groups, templates and the smaller
// sections in proportion, shaped like the real one.
std::string GenerateCatalogue(int products) {
    const int fills = std::max(10, products / 100);
    const int downloads = std::max(10, products / 10);
    const int roots = std::max(2, products / 200);
    const int subgroupsPerRoot = 4;
    const int subgroups = roots * subgroupsPerRoot;
    const int layerGroups = std::max(5, products / 50);
    const int templates = std::max(10, products / 10);
    const int generalLayers = 20;

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root ver=\"bench\">\n<Additionaparameters>\n";
    for (int i = 0; i < 10; ++i)
        xml << "<Additionaparameter id=\"AP" << i << "\" nameHun=\"Szín " << i
            << "\" resultParam=\"ACSurfaceRef_Postfix\" resultvalues=\"_a;_b;_c\" "
               "controlValues=\"Vörös;Szürke;Fekete\"/>\n";
    xml << "</Additionaparameters>\n<TDownloads>\n";
    for (int i = 0; i < downloads; ++i)
        xml << "<Download id=\"D" << i << "\" nameHun=\"Műszaki adatlap " << i
            << "\" size=\"412 kB\" URL=\"https://www.corvane.example/docs/d" << i
            << ".pdf\" picture=\"download_pdf.png\" downloadGroup=\"Műszaki adatlap\"/>\n";
    xml << "</TDownloads>\n<TGTexts>\n<TTGText id=\"text_url_youtube\" "
           "nameHun=\"https://www.youtube.com/@corvane\"/>\n"
        << "</TGTexts>\n<ACKitoltesek>\n";
    for (int i = 0; i < fills; ++i)
        xml << "<ACKitoltes id=\"F" << i << "\" nameHun=\"Fill " << i << "\"/>\n";
    xml << "</ACKitoltesek>\n<ACFeluletek>\n";
    for (int i = 0; i < fills; ++i)
        for (const char* postfix : {"", "_a", "_b", "_c"})
            xml << "<ACFelulet id=\"S" << i << postfix << "\" nameHun=\"Surface " << i << postfix << "\"/>\n";
    xml << "</ACFeluletek>\n<AltalanosRetegek>\n";
    for (int i = 0; i < generalLayers; ++i)
        xml << "<Product id=\"GL" << i << "\" nameHun=\"Általános réteg " << i << "\" ImgRef=\"gl" << i
            << ".png\" type=\"other\" ACFramePenIndex=\"1\" ACFillForegroundPenIndex=\"3\" "
               "ACFillBackgroundPenIndex=\"19\" "
            << "ACFillRef=\"F" << i % fills << "\" ACSurfaceRef=\"S" << i % fills
            << "\" priority=\"100\" Thickness=\"50\" ThCond=\"1.4\" ACElementType=\"Slab/Wall\" "
               "Visibility=\"1\"/>\n";
    xml << "</AltalanosRetegek>\n<TGProductGroups>\n";
    for (int r = 0; r < roots; ++r) {
        xml << "<TGProductGroup id=\"G" << r << "\" nameHun=\"Csoport " << r << "\" ImgRef=\"g" << r
            << ".png\" ImgRef2=\"g" << r
            << "b.png\" DescriptionHun=\"Termékcsoport leírása.\" DownloadIDs=\"D" << r % downloads
            << "\" Appearance=\"top_large\" ParentGroupRef=\"\"/>\n";
        for (int s = 0; s < subgroupsPerRoot; ++s)
            xml << "<TGProductGroup id=\"G" << r << "_" << s << "\" nameHun=\"Alcsoport " << r << "/" << s
                << "\" ImgRef=\"g" << r << "_" << s << ".png\" Appearance=\"top\" ParentGroupRef=\"G" << r
                << "\"/>\n";
    }
    xml << "</TGProductGroups>\n<TGProducts>\n";
    for (int i = 0; i < products; ++i) {
        const int sub = i % subgroups;
        xml << "<Product id=\"P" << i << "\" nameHun=\"Corvane termék " << i << "\" Picture=\"p" << i
            << ".png\" DescHun=\"Kőzetgyapot hőszigetelő lemez, " << i << ". változat.\" "
            << "ProdInfoURL=\"https://www.corvane.example/products/p" << i << "\" DownloadIDs=\"D"
            << i % downloads << ",D" << (i + 1) % downloads << "\" ";
        if (i % 10 == 0)
            xml << "additionalParam=\"AP" << i % 10 << "\" addParDefValue=\"_b\" ";
        xml << "type=\"core\" ACFramePenIndex=\"1\" ACFillForegroundPenIndex=\"161\" "
               "ACFillBackgroundPenIndex=\"19\" "
            << "ACFillRef=\"F" << i % fills << "\" ACSurfaceRef=\"S" << i % fills << "\" AC_ID=\"CV-" << i
            << "\" priority=\"500\" Thickness=\"" << 50 + i % 200 << "\" ThCond=\"0.035\" Density=\"140\" "
            << "HeatCap=\"1030\" EmbEnergy=\"16.8\" EmbCarbon=\"1.2\" ACElementType=\"Wall/Slab\" "
               "Visibility=\"1\" "
            << "listShortDesc=\"Hőszigetelés " << i
            << "\" listFireResistanceClass=\"A1\" listProdDim_1=\"1000\" "
            << "listProdDim_2=\"600\" ProductGroup=\"G" << sub / subgroupsPerRoot << "_"
            << sub % subgroupsPerRoot << "\"/>\n";
    }
    xml << "</TGProducts>\n<FeluletiEllenallas>\n";
    for (int i = 0; i < 3; ++i)
        xml << "<FeluletiEllenall id=\"FE" << i << "\" nameHun=\"Set " << i
            << "\" kulsoFelEllenallas_Rse=\"0.04\" belsoFelEllenallas_Rsi=\"0.13\"/>\n";
    xml << "</FeluletiEllenallas>\n<TGLayerGroups>\n";
    for (int i = 0; i < layerGroups; ++i) {
        const int sub = i % subgroups;
        xml << "<TGLayerGroup id=\"LG" << i << "\" nameHun=\"Rétegcsoport " << i << "\" memberGroups=\"G"
            << sub / subgroupsPerRoot << "_" << sub % subgroupsPerRoot << "\" memberProducts=\"P"
            << (i * 7) % products << ",P" << (i * 13) % products << "\"/>\n";
    }
    xml << "</TGLayerGroups>\n<Retegrendek>\n";
    for (int i = 0; i < templates; ++i) {
        const int a = (i * 3) % products;
        const int b = (i * 5 + 1) % products;
        xml << "<Retegrend id=\"T" << i << "\" nameHun=\"Rétegrend " << i << "\" layerRefs=\"P" << a << ";LG"
            << i % layerGroups << ";GL" << i % generalLayers << ";P" << b << "\" layerThicknesses=\"50\" "
            << "layerDefaults=\"P" << a << ";P" << (i * 7) % products << ";P" << b
            << "\" FeluletiEll_Ref=\"FE" << i % 3 << "\" productGroupRef=\"G" << i % roots
            << "\" productRef=\"P" << a << ";P" << b << "\" compACElementType=\"Wall,Slab\"/>\n";
    }
    xml << "</Retegrendek>\n</Root>\n";
    return xml.str();
}

const std::string& CatalogueFile(int products) {
    static std::map<int, std::string> files;
    auto found = files.find(products);
    if (found != files.end())
        return found->second;
    const auto path =
        std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(products) + ".xml");
    std::ofstream(path, std::ios::binary) << GenerateCatalogue(products);
    return files.emplace(products, path.string()).first->second;
}

void Parse(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        std::abort();
    benchmark::DoNotOptimize(document.first_child());
}

void Read(const std::string& path) {
    Corvane::CorvaneDB db =
        zelkon::ImportFromXmlFile<Corvane::CorvaneImportContext, Corvane::CorvaneDB>(path, "Root");
    if (!db.Loaded)
        std::abort();
    benchmark::DoNotOptimize(db.Products().size());
}

// Resident-set figures of /proc/self/status, in kB.
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::stol(line.substr(length + 1));
    return -1;
}

// How far the resident set of a child grows while it runs `work` once, in MB. Free memory is
// handed back first, so that the child cannot reuse pages that are already resident.
template <typename Work> double ChildPeakMegabytes(Work work) {
    malloc_trim(0);
    int pipes[2];
    if (pipe(pipes) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        const long before = StatusKilobytes("VmRSS:");
        work();
        const double grown = (StatusKilobytes("VmHWM:") - before) / 1024.0;
        ssize_t written = write(pipes[1], &grown, sizeof grown);
        _exit(written == sizeof grown ? 0 : 1);
    }
    close(pipes[1]);
    double grown = -1;
    if (read(pipes[0], &grown, sizeof grown) != sizeof grown)
        grown = -1;
    close(pipes[0]);
    waitpid(child, nullptr, 0);
    return grown;
}

void FileCounters(benchmark::State& state, const std::string& path) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_MB"] = std::filesystem::file_size(path) / (1024.0 * 1024.0);
}

void BM_ParseCatalogueXml(benchmark::State& state) {
    const std::string& path = CatalogueFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Parse(path);
    FileCounters(state, path);
    state.counters["peak_MB"] = ChildPeakMegabytes([&] { Parse(path); });
    state.SetComplexityN(state.range(0));
}

void BM_ReadCatalogue(benchmark::State& state) {
    const std::string& path = CatalogueFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Read(path);
    FileCounters(state, path);
    state.counters["peak_MB"] = ChildPeakMegabytes([&] { Read(path); });
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ParseCatalogueXml)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ReadCatalogue)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
