/*
 * Keeps a location as one path string and edits it at its slashes, without looking at the disk.
 * The constructors strip trailing slashes, and the editing methods rely on that form and preserve
 * it. An empty path stands for no location, which the methods here refuse with IO_ERR_BADLOCATION.
 */
#include "Location.hpp"
#include "APIErrors.h"
#include "host/src/HostState.hpp"
#include "host/src/Memory.hpp"

namespace IO {
namespace {

// A path with an embedded NUL is no path: the location stays empty.
std::string PathOf(const GS::UniString& text) {
    for (auto unit : text.Units())
        if (unit == 0)
            return {};
    return text.ToCStr().Get();
}

// "/a/b//" becomes "/a/b"; the size test keeps the root "/" whole.
std::string Normalized(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

Name::Name(const GS::UniString& name) : name_(name) {}
Name::Name(const char* utf8) : name_(utf8) {}

// The text after the last dot: "plan.tar.gz" gives "gz". A name whose only dot comes first, such
// as ".profile", has no extension.
GS::UniString Name::GetExtension() const {
    const auto& units = name_.Units();
    auto dot = units.rfind(u'.');
    if (dot == std::u16string::npos || dot == 0)
        return {};
    return GS::UniString(units.substr(dot + 1));
}

Location::Location(const GS::UniString& path) : path_(Normalized(PathOf(path))) {}
Location::Location(const char* utf8Path) : Location(GS::UniString(utf8Path)) {}

Location::~Location() {
    // The host tracks locations by address, so this one must leave the registry before its memory
    // is reused.
    Host::ForgetLocation(this);
}

// Location calls are too frequent for the call log; an injected fault still hits them.
GSErrCode Location::AppendToLocal(const Name& name) {
    if (GSErrCode err = Host::TakeFault("IO::Location::AppendToLocal"))
        return err;
    // A name has to be exactly one step of the path; with "a/b" or "..", DeleteLastLocalName would
    // no longer undo the append.
    const auto& units = name.ToString().Units();
    if (units.empty() || units == u"." || units == u".." || units.find(u'/') != std::u16string::npos ||
        units.find(u'\0') != std::u16string::npos)
        return IO_ERR_BADNAME;
    if (path_.empty())
        return IO_ERR_BADLOCATION;
    // The root already ends in a slash: "/" and "a" give "/a".
    if (path_.back() != '/')
        path_ += '/';
    path_ += name.ToString().ToCStr().Get();
    return NoError;
}

GSErrCode Location::DeleteLastLocalName() {
    if (GSErrCode err = Host::TakeFault("IO::Location::DeleteLastLocalName"))
        return err;
    auto slash = path_.rfind('/');
    if (path_.empty() || path_ == "/" || slash == std::string::npos)
        return IO_ERR_BADLOCATION;
    // "/a/b" is cut at 2 to "/a"; for "/a" the slash at 0 is kept, leaving the root.
    path_.erase(slash == 0 ? 1 : slash);
    return NoError;
}

GSErrCode Location::GetLastLocalName(Name* name) const {
    if (GSErrCode err = Host::TakeFault("IO::Location::GetLastLocalName"))
        return err;
    if (name == nullptr)
        return IO_ERR_BADNAME;
    if (path_.empty() || path_ == "/")
        return IO_ERR_BADLOCATION;
    // A path without a slash is returned whole as the name.
    auto slash = path_.rfind('/');
    *name = Name(path_.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    return NoError;
}

GSErrCode Location::ToPath(GS::UniString* path) const {
    if (GSErrCode err = Host::TakeFault("IO::Location::ToPath"))
        return err;
    if (path == nullptr || path_.empty())
        return IO_ERR_BADLOCATION;
    *path = GS::UniString(path_);
    return NoError;
}

} // namespace IO
