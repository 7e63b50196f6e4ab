// Positions in a list of texts (ids, names) found by their text. The list keeps the texts; the
// index keeps, per entry, one slot of a part of the text's hash and the position, and asks the
// list for a position's text where the hashes agree. A catalogue of 100,000 products is looked
// up by id several times per product while it is read: a node-based map would allocate a node per
// id and chase a pointer to reach it, where this reaches a slot in one contiguous table.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zelkon {

template <typename Char> class IdIndex {
public:
    using Text = std::basic_string_view<Char>;
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

    std::size_t Size() const { return size_; }

    // Room for `count` entries without growing.
    void Reserve(std::size_t count) {
        std::size_t capacity = slots_.empty() ? MinCapacity : slots_.size();
        while (capacity * 3 < count * 4)
            capacity *= 2;
        if (capacity > slots_.size())
            Rehash(capacity);
    }

    void Clear() {
        slots_.clear();
        size_ = 0;
    }

    // The position of the text; None when it is not there. `textAt(position)` gives the list's
    // text at a position.
    template <typename TextAt> std::size_t Find(Text text, const TextAt& textAt) const {
        if (slots_.empty())
            return None;
        const std::uint32_t hash = Hash(text);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position == 0)
                return None;
            if (slot.hash == hash && Text(textAt(slot.position - 1)) == text)
                return slot.position - 1;
        }
    }

    // Asks for the memory where a Find or Insert of the text starts, so that one made a little
    // later need not wait for it. Changes nothing.
    void Prefetch(Text text) const {
#if defined(__GNUC__)
        if (!slots_.empty())
            __builtin_prefetch(&slots_[Hash(text) & (slots_.size() - 1)]);
#else
        (void)text;
#endif
    }

    // Adds the text at `position` unless it is there already: None when added, otherwise the
    // position that has it.
    template <typename TextAt> std::size_t Insert(Text text, std::size_t position, const TextAt& textAt) {
        if (position >= std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("IdIndex: too many entries");
        if ((size_ + 1) * 4 > slots_.size() * 3)
            Rehash(slots_.empty() ? MinCapacity : slots_.size() * 2);
        const std::uint32_t hash = Hash(text);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.position == 0) {
                slot = {hash, static_cast<std::uint32_t>(position + 1)};
                ++size_;
                return None;
            }
            if (slot.hash == hash && Text(textAt(slot.position - 1)) == text)
                return slot.position - 1;
        }
    }

private:
    struct Slot {
        std::uint32_t hash;
        std::uint32_t position; // position + 1; 0: empty
    };
    static constexpr std::size_t MinCapacity = 16;

    // Eight bytes at a time, each mixed in with a multiply; the last ones padded with zeros.
    static std::uint32_t Hash(Text text) {
        const char* bytes = reinterpret_cast<const char*>(text.data());
        std::size_t length = text.size() * sizeof(Char);
        std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ length;
        for (; length >= 8; bytes += 8, length -= 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, bytes, 8);
            hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
            hash ^= hash >> 32;
        }
        if (length > 0) {
            std::uint64_t chunk = 0;
            std::memcpy(&chunk, bytes, length);
            hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
        }
        hash ^= hash >> 33;
        hash *= 0xC4CEB9FE1A85EC53ull;
        hash ^= hash >> 33;
        return static_cast<std::uint32_t>(hash);
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity, Slot{0, 0});
        old.swap(slots_);
        const std::size_t mask = capacity - 1;
        for (const Slot& slot : old) {
            if (slot.position == 0)
                continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].position != 0)
                i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_; // a power of two in size, at most three quarters full
    std::size_t size_ = 0;
};

} // namespace zelkon
