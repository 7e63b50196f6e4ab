#include "zelkon/platform/Opener.hpp"

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zelkon {
namespace platform {
namespace {

#ifdef __APPLE__
constexpr const char* DefaultOpener = "open";
#else
constexpr const char* DefaultOpener = "xdg-open";
#endif

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

bool IsWebAddress(const std::string& address) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(address, "http://"))
        hostStart = 7;
    else if (StartsWithNoCase(address, "https://"))
        hostStart = 8;
    else
        return false;
    return hostStart < address.size() && std::string("/?#").find(address[hostStart]) == std::string::npos &&
           !HasControlCharacter(address);
}

// The diagnostic shows the text without its control characters.
void Refuse(const char* function, const std::string& text, const char* reason) {
    std::string shown = text;
    std::replace_if(shown.begin(), shown.end(), IsControl, '?');
    std::cerr << function << ": not opened (" << reason << "): " << shown << std::endl;
}

// The intermediate child starts the opener and exits at once, so the opener is reparented and
// reaped by the system; only the intermediate is waited for.
bool Launch(const char* function, const std::string& target) {
    const char* setting = std::getenv("CORVANE_OPENER");
    std::string program = setting && *setting ? setting : DefaultOpener;
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};

    const pid_t child = fork();
    if (child < 0) {
        std::cerr << function << ": cannot start " << program << std::endl;
        return false;
    }
    if (child == 0) {
        pid_t opener;
        const int error = posix_spawnp(&opener, argv[0], nullptr, nullptr, argv, environ);
        _exit(error == 0 ? 0 : 127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    std::cerr << function << ": cannot start " << program << std::endl;
    return false;
}

bool Hand(const char* function, const std::string& target) {
    const char* log = std::getenv("CORVANE_OPEN_LOG");
    if (!log || !*log)
        return Launch(function, target);
    std::ofstream out(log, std::ios::binary | std::ios::app);
    out << target << '\n';
    out.close();
    if (out)
        return true;
    std::cerr << function << ": cannot write " << log << std::endl;
    return false;
}

bool IsBelow(const boost::filesystem::path& file, const boost::filesystem::path& folder) {
    auto f = file.begin();
    for (auto part = folder.begin(); part != folder.end(); ++part, ++f)
        if (f == file.end() || *f != *part)
            return false;
    return f != file.end();
}

} // namespace

bool OpenUrl(const std::string& address) {
    if (!IsWebAddress(address)) {
        Refuse("OpenUrl", address, "not an http or https address");
        return false;
    }
    return Hand("OpenUrl", address);
}

void OpenFile(const std::string& path, const std::string& allowedFolder) {
    boost::system::error_code error;
    const boost::filesystem::path file = path.empty() ? path : boost::filesystem::canonical(path, error);
    if (path.empty() || error || !boost::filesystem::is_regular_file(file, error)) {
        Refuse("OpenFile", path, "no such file");
        return;
    }
    if (HasControlCharacter(file.string())) {
        Refuse("OpenFile", path, "control characters in the name");
        return;
    }
    if (!allowedFolder.empty()) {
        const boost::filesystem::path folder = boost::filesystem::canonical(allowedFolder, error);
        if (error || !IsBelow(file, folder)) {
            Refuse("OpenFile", path, "outside the allowed folder");
            return;
        }
    }
    Hand("OpenFile", file.string());
}

} // namespace platform
} // namespace zelkon
