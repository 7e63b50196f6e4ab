#include "zelkon/importers/XmlFile.hpp"

#include "zelkon/ZelkonException.hpp"
#include "zelkon/platform/Files.hpp"
#include "zelkon/platform/Paths.hpp"

#include <boost/filesystem.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace zelkon::importers::detail {
namespace fs = boost::filesystem;

namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

// A file without elements is an empty document when nothing but markup the parser drops (the
// declaration, comments, white space) is in it; text outside any element is a damaged file.
bool HoldsNoData(const std::string& content) {
    pugi::xml_document fragment;
    return fragment.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_fragment) &&
           !fragment.first_child();
}

// The file's bytes, read again; empty when it cannot be read.
std::string ReadWhole(const fs::path& filePath) {
    std::ifstream stream = platform::TryOpenIfstream(filePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

[[noreturn]] void ThrowSaveFailure(const std::string& path, int error) {
    throw ZelkonException("Xml file could not be saved: " + path + " (" + std::strerror(error) + ")");
}

} // namespace

XmlFileLoad LoadXmlFile(const std::string& path, pugi::xml_document& document) {
    document.reset();
    const fs::path filePath = platform::ToPath(path);
    std::ifstream stream = platform::TryOpenIfstream(filePath, std::ios::binary);
    if (!stream.is_open()) {
        // A folder or a FIFO in the file's place is not opened (a FIFO would block), and is no
        // missing file either.
        boost::system::error_code error;
        const fs::file_type type = fs::status(filePath, error).type();
        if (type != fs::file_not_found && type != fs::regular_file && type != fs::status_error)
            throw ZelkonException("Xml file cannot be read: " + path);
        return XmlFileLoad::NotOpened;
    }

    // Read it all first: a stream that fails half-way (a folder, a failing device) is an error,
    // not a shorter file. The buffer is the parser's own, parsed in place, so the file is in
    // memory once.
    boost::system::error_code ignored;
    const auto expected = fs::file_size(filePath, ignored);
    std::size_t capacity = ignored ? std::size_t(1) << 16 : static_cast<std::size_t>(expected) + 2;
    std::size_t size = 0;
    char* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(capacity));
    if (!buffer)
        throw std::bad_alloc();
    auto release = [&] { pugi::get_memory_deallocation_function()(buffer); };
    for (;;) {
        if (size + 1 >= capacity) { // room for the bytes and the NUL after them
            char* larger = static_cast<char*>(pugi::get_memory_allocation_function()(capacity * 2));
            if (!larger) {
                release();
                throw std::bad_alloc();
            }
            std::memcpy(larger, buffer, size);
            release();
            buffer = larger;
            capacity *= 2;
        }
        stream.read(buffer + size, static_cast<std::streamsize>(capacity - size));
        size += static_cast<std::size_t>(stream.gcount());
        if (!stream)
            break;
    }
    if (stream.bad()) {
        release();
        throw ZelkonException("Xml file cannot be read: " + path);
    }
    // Ended by a NUL, as the parser's own copy would be, so that offsets read the same. From here
    // the document owns the buffer, whatever the outcome.
    buffer[size] = '\0';
    const pugi::xml_parse_result result = document.load_buffer_inplace_own(buffer, size + 1);
    if (result.status == pugi::status_ok)
        return XmlFileLoad::Loaded;
    // The parse has changed the buffer: a file without elements is judged on its text read again.
    if (result.status == pugi::status_no_document_element && HoldsNoData(ReadWhole(filePath)))
        return XmlFileLoad::Loaded;
    document.reset();
    throw ZelkonException("Xml parse error in " + path + ": " + result.description() + " at offset " +
                          std::to_string(result.offset));
}

bool XmlFileIsMissing(const std::string& path) {
    boost::system::error_code error;
    return fs::status(platform::ToPath(path), error).type() == fs::file_not_found;
}

void SaveXmlFile(const pugi::xml_document& document, const std::string& path) {
    StringWriter writer;
    document.save(writer, "\t", pugi::format_indent, pugi::encoding_auto);

    // Through a link, replace the file it points to, not the link.
    fs::path target = platform::ToPath(path);
    boost::system::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error)) && fs::exists(target, error))
        target = fs::canonical(target, error);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(&temporary[0]);
    if (fd < 0)
        ThrowSaveFailure(path, errno);
    auto fail = [&](int code) {
        ::close(fd);
        ::unlink(temporary.c_str());
        ThrowSaveFailure(path, code);
    };

    // The new file keeps the old one's permissions; a first file gets the usual ones.
    struct stat old;
    mode_t mode;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        fail(errno);

    const char* data = writer.text.data();
    std::size_t left = writer.text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        ThrowSaveFailure(path, code);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        ThrowSaveFailure(path, code);
    }
}

} // namespace zelkon::importers::detail
