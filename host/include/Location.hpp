// InputOutput: names and locations of the file system. A location holds a UTF-8 path.
#pragma once

#include "GSRoot.hpp"

#include <string>

namespace IO {

// One entry name of a folder (no separator in it).
class Name {
public:
    Name() = default;
    explicit Name(const GS::UniString& name);
    explicit Name(const char* utf8);

    bool IsEmpty() const { return name_.IsEmpty(); }
    const GS::UniString& ToString() const { return name_; }
    // The text after the last '.', without the dot; empty when there is none (or only a
    // leading one, as in ".profile").
    GS::UniString GetExtension() const;

    bool operator==(const Name& o) const { return name_ == o.name_; }
    bool operator!=(const Name& o) const { return name_ != o.name_; }

private:
    GS::UniString name_;
};

class Location {
public:
    Location() = default;
    // An absolute or relative path; trailing separators are dropped (except for "/" itself).
    explicit Location(const GS::UniString& path);
    explicit Location(const char* utf8Path);
    Location(const Location&) = default;
    Location& operator=(const Location&) = default;
    // A location the host handed out is forgotten by the host when it is deleted.
    ~Location();

    bool IsEmpty() const { return path_.empty(); }

    // Appends one entry name. A name that is empty or holds '/', a NUL, "." or ".." is refused
    // with IO_ERR_BADNAME and the location stays as it was.
    GSErrCode AppendToLocal(const Name& name);
    // Removes the last entry name; IO_ERR_BADLOCATION when there is none.
    GSErrCode DeleteLastLocalName();
    GSErrCode GetLastLocalName(Name* name) const;
    // The path text; IO_ERR_BADLOCATION for an empty location.
    GSErrCode ToPath(GS::UniString* path) const;

    const std::string& Utf8Path() const { return path_; }

    bool operator==(const Location& o) const { return path_ == o.path_; }
    bool operator!=(const Location& o) const { return path_ != o.path_; }

private:
    std::string path_;
};

} // namespace IO
