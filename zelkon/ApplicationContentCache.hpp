// Content files (pictures) below a root folder, loaded on demand into content objects and kept by
// file name and an optional extra key.
#pragma once

#include "zelkon/AnyKey.hpp"
#include "zelkon/VirtualSharedFromThis.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace zelkon {

// Whether a content file name stays inside the folder it is joined to. Names come from data files
// (the catalogue's picture names), so an empty name, an absolute one ("/x", "\x", "C:x") or one with
// a ".." component (separators "/" and "\") is refused.
bool IsSafeContentName(const std::string& fileName);

// What one content file may cost: its bytes, and for a picture the pixels its header declares
// (decoded, each takes four bytes, and a small file can declare millions of them).
struct ContentLimits {
    std::uint64_t fileBytes = std::uint64_t(16) << 20;
    std::uint64_t pixels = std::uint64_t(4096) * 4096;
};

// Base of content kinds: the bytes of one content file.
class ApplicationContentObject : public virtual VirtualSharedFromThis<ApplicationContentObject> {
public:
    ApplicationContentObject() = default;
    ApplicationContentObject(const ApplicationContentObject&) = delete;
    ApplicationContentObject& operator=(const ApplicationContentObject&) = delete;
    virtual ~ApplicationContentObject() = default;

    // Reads the whole file; a file that gives nothing leaves no data, size 0 and a "NOT FOUND: " line
    // on the standard error stream, a file over the limit of bytes the same with a "TOO LARGE: "
    // line. The key is for the content kinds.
    void Init(const char* path, const AnyKey& key, const ContentLimits& limits = {});

    std::unique_ptr<char[]> data;
    std::int64_t size = 0;
};

// The path of content of kind T: root + "/" + file name. Content kinds that live elsewhere specialise
// it, for example by deriving the specialisation from PicturesContentPath.
template <typename T, typename Enable = void> struct ContentPathProvider {
    std::string operator()(const std::string& root, const std::string& fileName) const {
        return root + "/" + fileName;
    }
};

// root + "/Pictures/" + file name, joined as text.
struct PicturesContentPath {
    std::string operator()(const std::string& root, const std::string& fileName) const {
        return root + "/Pictures/" + fileName;
    }
};

namespace detail {

struct _CacheKey {
    std::string fileName;
    AnyKey key;
};

inline bool operator==(const _CacheKey& a, const _CacheKey& b) {
    return a.fileName == b.fileName && a.key.Equals(b.key);
}

struct _CacheKeyHash {
    std::size_t operator()(const _CacheKey& cacheKey) const {
        std::size_t seed = boost::hash<std::string>()(cacheKey.fileName);
        boost::hash_combine(seed, cacheKey.key.Hash());
        return seed;
    }
};

void ReportNotFound(const std::string& path);
void ReportTooLarge(const std::string& path);

// The path with every link resolved, when it names a regular file inside `folder` (itself
// resolved); empty otherwise.
std::string ResolvedInside(const std::string& folder, const std::string& path);

} // namespace detail

// A content kind T derives from ApplicationContentObject, is constructible from a UTF-8 path, an
// AnyKey and the cache's limits, and calls Init with them. Only objects that read some bytes are
// kept; entries are never removed. Copies share the objects loaded so far, not the later ones. A
// cache without a root reads nothing.
class ApplicationContentCache {
public:
    explicit ApplicationContentCache(std::string root, ContentLimits limits = {});

    template <typename T, typename K>
    std::shared_ptr<T> Find(const std::string& fileName, const std::optional<K>& key = std::nullopt) {
        return Find<T>(fileName, key ? AnyKey(*key) : AnyKey());
    }

    template <typename T> std::shared_ptr<T> Find(const std::string& fileName, const AnyKey& key) {
        return GetImpl<T>(detail::_CacheKey{fileName, key});
    }

    // The cached object, or a new one when its file gave bytes. Empty when the file gave none, when
    // the name is not safe or the file, its links resolved, is no regular file inside the kind's
    // folder (nothing is read), or when the cached object is of another kind.
    template <typename T> std::shared_ptr<T> GetImpl(const detail::_CacheKey& cacheKey) {
        static_assert(std::is_base_of<ApplicationContentObject, T>::value,
                      "content kinds derive from ApplicationContentObject");
        const ContentPathProvider<T> provider;
        const std::string path = provider(root_, cacheKey.fileName);
        if (root_.empty() || !IsSafeContentName(cacheKey.fileName)) {
            detail::ReportNotFound(path);
            return nullptr;
        }
        const auto found = entries_.find(cacheKey);
        if (found != entries_.end())
            return std::dynamic_pointer_cast<T>(found->second);
        // A link in the folder may lead anywhere: what is read is where it leads.
        const std::string resolved = detail::ResolvedInside(provider(root_, ""), path);
        if (resolved.empty()) {
            detail::ReportNotFound(path);
            return nullptr;
        }
        auto object = std::make_shared<T>(resolved, cacheKey.key, limits_);
        if (object->size == 0 || !object->data)
            return nullptr;
        entries_.emplace(cacheKey, object);
        return object;
    }

private:
    std::unordered_map<detail::_CacheKey, std::shared_ptr<ApplicationContentObject>, detail::_CacheKeyHash>
        entries_;
    std::string root_;
    ContentLimits limits_;
};

} // namespace zelkon
