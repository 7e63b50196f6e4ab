// What the update tests share: a data folder, a loopback update server and archives built here.
#pragma once

#include "host/src/Report.hpp"
#include "host/src/Resources.hpp"
#include "src/StringLists.hpp"
#include "tests/src/DataFolderTest.hpp"
#include "tests/src/LoopbackHttpServer.hpp"

#include "zelkon/Strings.hpp"

#include <zip.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// An alert the host showed, as UTF-8 texts.
struct ShownAlert {
    std::string source;
    std::vector<std::string> texts;
    std::vector<std::string> buttons;
    // Lists are compared in order and by length, so one extra empty button label already makes two
    // alerts differ.
    bool operator==(const ShownAlert& other) const {
        return source == other.source && texts == other.texts && buttons == other.buttons;
    }
};

// Google Test finds this operator by the argument's type and prints mismatches with it. A
// "DGAlert" with the text A and the buttons OK and "" reads "DGAlert: [A] buttons [OK] []", so
// empty labels stay visible.
inline std::ostream& operator<<(std::ostream& out, const ShownAlert& alert) {
    out << alert.source << ":";
    for (const auto& text : alert.texts)
        out << " [" << text << "]";
    out << " buttons";
    for (const auto& button : alert.buttons)
        out << " [" << button << "]";
    return out;
}

// Serve() has to come before Server() and Url(): both go through server_, which is null until
// then.
class UpdateTest : public DataFolderTest {
protected:
    using Routes = std::map<std::string, LoopbackHttpServer::Response>;

    void SetUp() override {
        DataFolderTest::SetUp();
        SetEnvironment("CORVANE_UPDATE_TIMEOUT", "1");
    }

    // Starts the server and makes it the update server.
    LoopbackHttpServer& Serve(Routes routes) {
        // The new server is built before the assignment destroys the one from an earlier call; a
        // reference which that call returned dangles from here on.
        server_ = std::make_unique<LoopbackHttpServer>(std::move(routes));
        SetEnvironment("CORVANE_UPDATE_SERVER", server_->Address());
        return *server_;
    }
    LoopbackHttpServer& Server() { return *server_; }
    // The path's first character is dropped, so "/a/b.xml" adds "a/b.xml" to the address. An empty
    // path makes substr throw std::out_of_range.
    std::string Url(const std::string& path) const { return server_->Address() + path.substr(1); }

    // `releases` goes in unescaped, so the caller supplies finished markup; an empty text leaves a
    // root without children.
    static std::string AppVersions(const std::string& releases) {
        return "<?xml version=\"1.0\"?>\n<ApplicationVersionInfo>" + releases + "</ApplicationVersionInfo>\n";
    }
    static std::string DbVersions(const std::string& releases) {
        return "<?xml version=\"1.0\"?>\n<DatabaseVersionInfo>" + releases + "</DatabaseVersionInfo>\n";
    }
    static std::string HostText() { return std::to_string(HOST_VERSION); }

    // A zip archive of (name, content) entries; a name ending in "/" is a folder. `link` names
    // entries stored as symbolic links (their content is the link's target).
    static std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries,
                           const std::vector<std::string>& links = {}) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
        // zip_close() gives up the archive's reference to the source. This extra one keeps the
        // written bytes readable afterwards, until zip_source_free() below.
        zip_source_keep(memory);
        zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
        for (const auto& [name, content] : entries) {
            zip_int64_t index;
            if (!name.empty() && name.back() == '/') {
                index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            } else {
                // The last argument 0 leaves the buffer with the caller: libzip does not copy it
                // and reads it when the archive is closed. `content` refers into `entries`, which
                // outlives that.
                zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
                // With ZIP_FL_OVERWRITE a repeated file name replaces the earlier entry, so the
                // last content stays.
                index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            }
            EXPECT_GE(index, 0) << name << ": " << zip_strerror(archive);
            // The upper 16 bits of the attributes hold the Unix mode. Octal 0120777 is 0xA1FF, a
            // symbolic link with permissions 0777; shifted it becomes 0xA1FF0000.
            for (const std::string& link : links)
                if (link == name)
                    zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                     zip_uint32_t(0120777) << 16);
        }
        EXPECT_EQ(zip_close(archive), 0);
        std::string bytes;
        zip_stat_t stat;
        // zip_close() has put the finished archive into `memory`. If it cannot be opened again,
        // the result is an empty string.
        if (zip_source_stat(memory, &stat) == 0 && zip_source_open(memory) == 0) {
            bytes.resize(size_t(stat.size));
            EXPECT_EQ(zip_source_read(memory, bytes.data(), stat.size), zip_int64_t(stat.size));
            zip_source_close(memory);
        }
        zip_source_free(memory);
        return bytes;
    }

    // An archive without entries: the end record alone.
    static std::string EmptyZip() { return std::string("PK\x05\x06", 4) + std::string(18, '\0'); }
    // Bytes that do not compress, the same in every run.
    static std::string Noise(size_t size) {
        std::string bytes(size, '\0');
        std::uint32_t state = 12345;
        for (char& byte : bytes) {
            // Unsigned arithmetic wraps modulo 2^32, which is well defined. The top byte is taken
            // because the low bits of such a generator repeat after short periods.
            state = state * 1664525u + 1013904223u;
            byte = char(state >> 24);
        }
        return bytes;
    }

    // Every file below `root` with its content, by path relative to `root`.
    static std::map<std::string, std::string> Files(const std::filesystem::path& root) {
        std::map<std::string, std::string> files;
        // The directory iterator throws for a missing folder; a root that does not exist gives an
        // empty map instead.
        if (!std::filesystem::exists(root))
            return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            // Links are tested first because is_directory() follows them and would list a link to
            // a folder as a folder.
            if (entry.is_symlink())
                files[relative] = "-> " + std::filesystem::read_symlink(entry.path()).string();
            else if (entry.is_directory())
                files[relative + "/"] = "";
            else {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream content;
                content << in.rdbuf();
                files[relative] = content.str();
            }
        }
        return files;
    }

    template <typename Entry> static std::string Resource(Entry entry) {
        // A text the host does not have becomes a visible marker instead of a null dereference.
        const std::u16string* text = Host::ResourceString(Corvane::ListOf(entry), Corvane::IndexOf(entry));
        return text ? zelkon::S(*text) : std::string("<no resource>");
    }

    using Alert = ShownAlert;
    static std::vector<Alert> Alerts() {
        std::vector<Alert> alerts;
        for (const auto& alert : Host::Alerts()) {
            Alert shown{alert.source, {}, {}};
            for (const auto& text : alert.texts)
                shown.texts.push_back(zelkon::S(text));
            for (const auto& button : alert.buttons)
                shown.buttons.push_back(zelkon::S(button));
            alerts.push_back(shown);
        }
        return alerts;
    }
    // The alert that reports `text` in the session report.
    static Alert ReportAlert(const std::string& text) { return {"ACAPI_WriteReport", {text}, {"OK"}}; }
    static Alert DbQuestion() {
        // The empty third label is part of the comparison with Alerts().
        return {"DGAlert",
                {Resource(Corvane::DbUpdateText::Title), Resource(Corvane::DbUpdateText::Heading),
                 Resource(Corvane::DbUpdateText::Question)},
                {Resource(Corvane::DbUpdateText::Update), Resource(Corvane::DbUpdateText::NotNow), ""}};
    }

private:
    std::unique_ptr<LoopbackHttpServer> server_;
};
