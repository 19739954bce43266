#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

/// Whether keys of type K can be hashed, and a lookup by `Key` may go by that hash: a K itself, or any text for a
/// text-like K.
template <class K>
concept HashableKey = std::convertible_to<const K&, std::string_view> || requires(const K& key) {
    { std::hash<K>{}(key) } -> std::convertible_to<std::size_t>;
};
template <class K, class Key>
concept HashedLookup = HashableKey<K> &&
    (std::same_as<std::remove_cvref_t<Key>, K> ||
     (std::convertible_to<const K&, std::string_view> && std::convertible_to<const Key&, std::string_view>));

template <class K>
std::size_t HashOf(const auto& key) {
    if constexpr (std::convertible_to<const K&, std::string_view>) {
        return std::hash<std::string_view>{}(std::string_view(key));
    } else {
        return std::hash<K>{}(key);
    }
}

}  // namespace Detail

/// A map that keeps its entries in order of insertion, with the standard containers' names. Small maps are searched
/// in order; larger ones keep a hash table of positions beside the entries, so that building one from a file of a
/// million keys takes as long as reading them. Adding or erasing a key invalidates references, as in a vector. Keys
/// must not be changed through an iterator.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    auto find(const auto& key) { return begin() + static_cast<std::ptrdiff_t>(PositionOf(key)); }
    auto find(const auto& key) const { return begin() + static_cast<std::ptrdiff_t>(PositionOf(key)); }
    bool contains(const auto& key) const { return PositionOf(key) != size(); }
    V& at(const auto& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const auto& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("The map has no such key");
        return found->second;
    }

    V& operator[](const K& key) { return Entry(key); }
    V& operator[](K&& key) { return Entry(std::move(key)); }
    std::size_t erase(const auto& key) {
        const std::size_t position = PositionOf(key);
        if (position == size()) return 0;
        entries.erase(begin() + static_cast<std::ptrdiff_t>(position));
        // Every later entry has moved one place forward.
        Reindex();
        return 1;
    }
    void clear() {
        entries.clear();
        slots.clear();
    }
    void reserve(std::size_t count) { entries.reserve(count); }

    // Spelt out rather than defaulted, so that a value type may still be incomplete where the map is declared.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    /// Up to this many entries a search in order is faster than hashing, and the table takes no room.
    static constexpr std::size_t kMostUnindexed = 8;

    /// Takes a `const K&` or a `K&&`.
    template <class Key>
    V& Entry(Key&& key) {
        const std::size_t position = PositionOf(key);
        if (position != size()) return entries[position].second;
        V& added = entries.emplace_back(std::forward<Key>(key), V{}).second;
        Indexed(size() - 1);
        return added;
    }

    /// A place in the table: the entry's index plus one (0 when vacant), and bits of its key's hash that spare most
    /// comparisons of keys that only share a slot.
    struct Slot {
        std::uint32_t Position = 0;
        std::uint32_t Tag = 0;
    };

    /// The entry's index, or `size()` when there is none.
    template <class Key>
    std::size_t PositionOf(const Key& key) const {
        if constexpr (Detail::HashedLookup<K, Key>) {
            if (!slots.empty()) {
                const std::uint64_t hash = Mixed(Detail::HashOf<K>(key));
                for (std::size_t at = Home(hash);; at = Next(at)) {
                    const Slot slot = slots[at];
                    if (slot.Position == 0) return size();
                    if (slot.Tag == Tag(hash) && entries[slot.Position - 1].first == key) return slot.Position - 1;
                }
            }
        }
        const auto found = std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
        return static_cast<std::size_t>(found - begin());
    }

    /// Fibonacci hashing spreads keys that differ only in a few bits, such as multiples of a power of two.
    static std::uint64_t Mixed(std::size_t hash) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        return std::uint64_t{hash} * kGoldenRatio;
    }
    /// The high bits pick the slot, the low ones make the tag.
    std::size_t Home(std::uint64_t hash) const {
        return static_cast<std::size_t>(hash >> (64 - std::countr_zero(slots.size())));
    }
    static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash); }
    std::size_t Next(std::size_t at) const { return (at + 1) & (slots.size() - 1); }

    /// Enters a new last entry in the table, growing the table to stay at most half full.
    void Indexed(std::size_t position) {
        if constexpr (Detail::HashableKey<K>) {
            if (size() <= kMostUnindexed) return;
            if (2 * size() > slots.size()) return Reindex();
            Place(position);
        }
    }

    void Reindex() {
        if constexpr (Detail::HashableKey<K>) {
            slots.clear();
            if (size() <= kMostUnindexed) return;
            slots.assign(std::bit_ceil(2 * size() + 1), Slot{});
            for (std::size_t position = 0; position < size(); ++position) Place(position);
        }
    }

    void Place(std::size_t position) {
        const std::uint64_t hash = Mixed(Detail::HashOf<K>(entries[position].first));
        std::size_t at = Home(hash);
        while (slots[at].Position != 0) at = Next(at);
        // No map in memory reaches 2^32 entries.
        slots[at] = {static_cast<std::uint32_t>(position + 1), Tag(hash)};
    }

    std::vector<value_type> entries;
    std::vector<Slot> slots;  ///< Empty while the map is small or its keys cannot be hashed.
};

}  // namespace Engine
