#include "zelkon/platform/Files.hpp"

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace zelkon {
namespace platform {

std::ifstream TryOpenIfstream(const boost::filesystem::path& path, std::ios::openmode mode) {
    // Opening a FIFO blocks until someone writes to it, a device may never end: such a path is
    // not opened at all.
    boost::system::error_code error;
    if (!boost::filesystem::is_regular_file(path, error)) {
        std::ifstream closed;
        closed.setstate(std::ios::failbit);
        return closed;
    }
    return std::ifstream(path.string(), mode | std::ios::in);
}

std::ofstream TryOpenOfstream(const boost::filesystem::path& path, std::ios::openmode mode) {
    return std::ofstream(path.string(), mode | std::ios::out);
}

void TryOpenOfstream(std::ofstream& stream, const boost::filesystem::path& path, std::ios::openmode mode) {
    stream.open(path.string(), mode | std::ios::out);
}

bool SameFileContent(const boost::filesystem::path& a, const boost::filesystem::path& b) {
    boost::system::error_code error;
    if (!boost::filesystem::is_regular_file(a, error) || !boost::filesystem::is_regular_file(b, error) ||
        boost::filesystem::file_size(a, error) != boost::filesystem::file_size(b, error) || error)
        return false;
    std::ifstream left = TryOpenIfstream(a, std::ios::binary);
    std::ifstream right = TryOpenIfstream(b, std::ios::binary);
    std::vector<char> one(1 << 16), other(1 << 16);
    while (left && right) {
        left.read(one.data(), std::streamsize(one.size()));
        right.read(other.data(), std::streamsize(other.size()));
        if (left.gcount() != right.gcount() ||
            !std::equal(one.begin(), one.begin() + left.gcount(), other.begin()))
            return false;
    }
    return left.eof() && right.eof();
}

std::int64_t ReadFile(const char* path, char*& buffer) {
    // A folder opens as a stream too, and reports a size it cannot deliver; the stream opens only
    // regular files.
    std::ifstream stream = TryOpenIfstream(path, std::ios::binary);
    if (!stream.is_open())
        return 0;
    const std::int64_t length = detail::ReadWhole(stream, buffer);
    stream.close();
    return length;
}

namespace detail {

std::int64_t ReadWhole(std::istream& stream, char*& buffer) {
    if (!stream.seekg(0, std::ios::end))
        return 0;
    const std::streamoff size = stream.tellg();
    if (size <= 0 || !stream.seekg(0, std::ios::beg))
        return 0;
    std::unique_ptr<char[]> data(new char[static_cast<std::size_t>(size)]);
    stream.read(data.get(), size);
    const std::streamsize read = stream.gcount();
    if (read <= 0)
        return 0;
    buffer = data.release();
    return read;
}

} // namespace detail
} // namespace platform
} // namespace zelkon
