// Generated catalogues for the benchmarks, shaped like the real one, and what the benchmarks
// measure around them: cold-heap timings beside the bare pugixml parse of the same file, and
// the peak resident memory of one run.
#pragma once

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

enum class Shape {
    Regular,       // groups of four subgroups, a template for every tenth product
    ManyTemplates, // as Regular, with as many templates as products
    Nested,        // every group nested in the one before, one product in each
    OneGroup,      // as Regular, with every product in one group
    ManyFills,     // as Regular, with a fill of its own for every product
};

inline const char* ShapeName(Shape shape) {
    switch (shape) {
    case Shape::Regular:
        return "regular";
    case Shape::ManyTemplates:
        return "templates";
    case Shape::Nested:
        return "nested";
    case Shape::OneGroup:
        return "onegroup";
    case Shape::ManyFills:
        return "fills";
    }
    return "";
}

inline void WriteCommonSections(std::ostream& xml, int fills, int downloads, int generalLayers) {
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
    xml << "</AltalanosRetegek>\n";
}

inline void WriteProduct(std::ostream& xml, int i, int fills, int downloads, const std::string& group) {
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
        << "listShortDesc=\"Hőszigetelés " << i << "\" listFireResistanceClass=\"A1\" listProdDim_1=\"1000\" "
        << "listProdDim_2=\"600\" ProductGroup=\"" << group << "\"/>\n";
}

inline void WriteTemplate(std::ostream& xml, int i, int products, int layerGroups, int generalLayers,
                          const std::string& group) {
    const int a = (i * 3) % products;
    const int b = (i * 5 + 1) % products;
    xml << "<Retegrend id=\"T" << i << "\" nameHun=\"Rétegrend " << i << "\" layerRefs=\"P" << a << ";LG"
        << i % layerGroups << ";GL" << i % generalLayers << ";P" << b << "\" layerThicknesses=\"50\" "
        << "layerDefaults=\"P" << a << ";P" << (i * 7) % products << ";P" << b << "\" FeluletiEll_Ref=\"FE"
        << i % 3 << "\" productGroupRef=\"" << group << "\" productRef=\"P" << a << ";P" << b
        << "\" compACElementType=\"Wall,Slab\"/>\n";
}

// A catalogue of `products` products (for Nested: as many groups, each in the one before).
inline std::string GenerateCatalogue(Shape shape, int products) {
    const int fills = shape == Shape::ManyFills ? products : std::max(10, products / 100);
    const int downloads = std::max(10, products / 10);
    const int generalLayers = 20;
    const int roots = std::max(2, products / 200);
    const int subgroupsPerRoot = 4;
    const int subgroups = roots * subgroupsPerRoot;
    const bool nested = shape == Shape::Nested;
    const int layerGroups = nested ? 1 : std::max(5, products / 50);
    const int templates = shape == Shape::ManyTemplates ? products
                          : nested                      ? 10
                                                        : std::max(10, products / 10);
    auto subgroupOf = [&](int i) {
        const int sub = shape == Shape::OneGroup ? 0 : i % subgroups;
        return "G" + std::to_string(sub / subgroupsPerRoot) + "_" + std::to_string(sub % subgroupsPerRoot);
    };

    std::ostringstream xml;
    WriteCommonSections(xml, fills, downloads, generalLayers);
    xml << "<TGProductGroups>\n";
    if (nested) {
        for (int g = 0; g < products; ++g)
            xml << "<TGProductGroup id=\"G" << g << "\" nameHun=\"Csoport " << g << "\" ImgRef=\"g" << g
                << ".png\" Appearance=\"top\" ParentGroupRef=\""
                << (g == 0 ? "" : "G" + std::to_string(g - 1)) << "\"/>\n";
    } else {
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
    }
    xml << "</TGProductGroups>\n<TGProducts>\n";
    for (int i = 0; i < products; ++i)
        WriteProduct(xml, i, fills, downloads, nested ? "G" + std::to_string(i) : subgroupOf(i));
    xml << "</TGProducts>\n<FeluletiEllenallas>\n";
    for (int i = 0; i < 3; ++i)
        xml << "<FeluletiEllenall id=\"FE" << i << "\" nameHun=\"Set " << i
            << "\" kulsoFelEllenallas_Rse=\"0.04\" belsoFelEllenallas_Rsi=\"0.13\"/>\n";
    xml << "</FeluletiEllenallas>\n<TGLayerGroups>\n";
    for (int i = 0; i < layerGroups; ++i)
        xml << "<TGLayerGroup id=\"LG" << i << "\" nameHun=\"Rétegcsoport " << i << "\" memberGroups=\""
            << (nested ? "G0" : subgroupOf(i)) << "\" memberProducts=\"P" << (i * 7) % products << ",P"
            << (i * 13) % products << "\"/>\n";
    xml << "</TGLayerGroups>\n<Retegrendek>\n";
    for (int i = 0; i < templates; ++i) {
        // Nested: the first template is offered by the whole chain, the others from deeper down.
        const std::string group = nested ? "G" + std::to_string(i == 0 ? 0 : products - products / (i + 1))
                                         : "G" + std::to_string(i % roots);
        WriteTemplate(xml, i, products, layerGroups, generalLayers, group);
    }
    xml << "</Retegrendek>\n</Root>\n";
    return xml.str();
}

// Waits until the file written is on the disk: the system writing it back while a benchmark runs
// would slow whatever runs then.
inline void FlushToDisk(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
}

// The file of that shape and size in the temporary folder, written once per run.
inline const std::string& CatalogueFile(Shape shape, int products) {
    static std::map<std::pair<Shape, int>, std::string> files;
    auto found = files.find({shape, products});
    if (found != files.end())
        return found->second;
    const auto path =
        std::filesystem::temp_directory_path() /
        ("corvane-bench-" + std::string(ShapeName(shape)) + "-" + std::to_string(products) + ".xml");
    std::ofstream(path, std::ios::binary) << GenerateCatalogue(shape, products);
    FlushToDisk(path);
    return files.emplace(std::make_pair(shape, products), path.string()).first->second;
}

// An attribute file of `fills` solid fills named as the catalogue's fills ("Fill 0", ...), in the
// temporary folder, written once per run.
inline const std::string& AttributeFile(int fills) {
    static std::map<int, std::string> files;
    auto found = files.find(fills);
    if (found != files.end())
        return found->second;
    const auto path = std::filesystem::temp_directory_path() /
                      ("corvane-bench-attributes-" + std::to_string(fills) + ".xml");
    {
        std::ofstream xml(path, std::ios::binary);
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AttributeFile>\n<RegisteredAttributes>\n"
               "<Attributes Type=\"Fill Types\">\n";
        for (int i = 0; i < fills; ++i)
            xml << "<Fill Name=\"Fill " << i << "\" Idx=\"" << i + 1
                << "\"><FillType>SolidFill</FillType><Pattern>FFFFFFFFFFFFFFFF</Pattern><Angle>0</Angle>"
                   "<XSpace>0</XSpace><YSpace>0</YSpace><Flags>SectionFill|DrawingFill</Flags>"
                   "<Percent>100</Percent></Fill>\n";
        xml << "</Attributes>\n</RegisteredAttributes>\n</AttributeFile>\n";
    }
    FlushToDisk(path);
    return files.emplace(fills, path.string()).first->second;
}

inline void Parse(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        std::abort();
    benchmark::DoNotOptimize(document.first_child());
}

// Page faults of this process so far; a fault on a fresh page is much of the cost of memory.
inline long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Seconds that `work` takes on a cold heap: free memory is handed back to the system first.
template <typename Work> double ColdSeconds(Work&& work) {
    malloc_trim(0);
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Resident-set figures of /proc/self/status, in kB.
inline long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::stol(line.substr(length + 1));
    return -1;
}

// Maps in the pages of every file the process has mapped (its code and read-only data). A forked
// child maps them again one by one as it first runs each part of the code; they are no memory of
// the work it runs, and would count as such.
inline void MapFilePages() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        if (path.empty() || path[0] != '/' || permissions[0] != 'r')
            continue;
        const std::size_t dash = range.find('-');
        const std::uintptr_t from = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t to = std::stoull(range.substr(dash + 1), nullptr, 16);
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_READ); // a failure only counts more
    }
}

struct ChildMemory {
    double peak = -1; // MB the resident set grew by at its highest
    double kept = -1; // MB it had grown by with what the work built still held
};

// How far the resident set of a child grows while it runs `work` once, and how much of that is
// still there while the child holds what `work` returned, in MB. Free memory is handed back
// first, so that the child cannot reuse pages that are already resident, and the pages of mapped
// files are in before the count starts.
template <typename Work> ChildMemory ChildMegabytes(Work&& work) {
    malloc_trim(0);
    int pipes[2];
    if (pipe(pipes) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        MapFilePages();
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        const long before = StatusKilobytes("VmRSS:");
        ChildMemory grown;
        {
            auto built = work();
            malloc_trim(0);
            grown.kept = (StatusKilobytes("VmRSS:") - before) / 1024.0;
        }
        grown.peak = (StatusKilobytes("VmHWM:") - before) / 1024.0;
        ssize_t written = write(pipes[1], &grown, sizeof grown);
        _exit(written == sizeof grown ? 0 : 1);
    }
    close(pipes[1]);
    ChildMemory grown;
    if (read(pipes[0], &grown, sizeof grown) != sizeof grown)
        grown = {};
    close(pipes[0]);
    waitpid(child, nullptr, 0);
    return grown;
}

// Times `make` against the bare parse of the same file, the two taken in turn in every
// iteration so that both see the same load of the machine. `make` returns what it built; its
// destruction is timed apart (destroy_ms), since a command destroys its data only at its end.
// Counters: x_parse, the median time over the median parse; us_per_item; the file's size; the
// page faults over the parse's; the peak memory of one run of each, the run's peak over the file
// size, and what the run's result holds over the file size.
template <typename Make>
void CompareWithParse(benchmark::State& state, const std::vector<std::string>& paths, Make&& make);

template <typename Make>
void CompareWithParse(benchmark::State& state, const std::string& path, Make&& make) {
    CompareWithParse(state, std::vector<std::string>{path}, std::forward<Make>(make));
}

// The same against the bare parse of every file that `make` reads.
template <typename Make>
void CompareWithParse(benchmark::State& state, const std::vector<std::string>& paths, Make&& make) {
    const auto parseAll = [&] {
        for (const std::string& path : paths)
            Parse(path);
    };
    std::vector<double> parses;
    std::vector<double> runs;
    std::vector<double> destructions;
    std::vector<double> parseFaults;
    std::vector<double> faults;
    for (auto _ : state) {
        const long beforeParse = MinorFaults();
        parses.push_back(ColdSeconds(parseAll));
        parseFaults.push_back(static_cast<double>(MinorFaults() - beforeParse));
        malloc_trim(0);
        const long before = MinorFaults();
        const auto start = std::chrono::steady_clock::now();
        auto built = make();
        const auto made = std::chrono::steady_clock::now();
        faults.push_back(static_cast<double>(MinorFaults() - before));
        built.reset();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(made - start).count();
        runs.push_back(seconds);
        destructions.push_back(std::chrono::duration<double>(end - made).count());
        state.SetIterationTime(seconds);
    }
    double fileMegabytes = 0;
    for (const std::string& path : paths)
        fileMegabytes += std::filesystem::file_size(path) / (1024.0 * 1024.0);
    const ChildMemory memory = ChildMegabytes(make);
    state.counters["x_parse"] = Median(runs) / Median(parses);
    state.counters["parse_ms"] = Median(parses) * 1e3;
    state.counters["destroy_ms"] = Median(destructions) * 1e3;
    state.counters["us_per_item"] = Median(runs) * 1e6 / static_cast<double>(state.range(0));
    state.counters["file_MB"] = fileMegabytes;
    state.counters["faults_x_parse"] = Median(faults) / Median(parseFaults);
    state.counters["parse_peak_MB"] = ChildMegabytes([&] {
                                          parseAll();
                                          return 0;
                                      }).peak;
    state.counters["peak_MB"] = memory.peak;
    state.counters["peak_x_file"] = memory.peak / fileMegabytes;
    state.counters["kept_x_file"] = memory.kept / fileMegabytes;
}

} // namespace bench
