// File streams that do not throw, and reading a whole file into memory.
#pragma once

#include "zelkon/TypeTraits.hpp"
#include "zelkon/platform/Paths.hpp"

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <type_traits>

namespace zelkon {
namespace platform {

// Opened with mode | in; a file that cannot be opened or is no regular file (a folder, a FIFO, a
// device) gives a stream in the fail state, not open.
std::ifstream TryOpenIfstream(const boost::filesystem::path& path, std::ios::openmode mode);

template <typename Text,
          typename = std::enable_if_t<!std::is_same<RemoveCR<Text>, boost::filesystem::path>::value>>
std::ifstream TryOpenIfstream(Text&& text, std::ios::openmode mode) {
    return TryOpenIfstream(ToPath(std::string(std::forward<Text>(text))), mode);
}

// Opened with mode | out; a file that cannot be opened gives a stream in the fail state.
std::ofstream TryOpenOfstream(const boost::filesystem::path& path, std::ios::openmode mode);
// The same on a stream of the caller's; the stream stays closed when the file cannot be opened.
void TryOpenOfstream(std::ofstream& stream, const boost::filesystem::path& path, std::ios::openmode mode);

// Reads the whole file into a new array that the caller releases with delete[]. Returns the number
// of bytes read. A file that cannot be opened, is no regular file, is empty or yields no bytes gives
// 0 and leaves `buffer` as it was. A file that gives fewer bytes than its size (it shrank, or reports a size
// it does not have) returns the bytes really read; the array may be longer than that.
std::int64_t ReadFile(const char* path, char*& buffer);

// Whether both are regular files (or links to them) with the same bytes.
bool SameFileContent(const boost::filesystem::path& a, const boost::filesystem::path& b);

namespace detail {
// ReadFile's work on an opened stream.
std::int64_t ReadWhole(std::istream& stream, char*& buffer);
} // namespace detail

} // namespace platform
} // namespace zelkon
