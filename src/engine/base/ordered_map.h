#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps its entries in order of insertion, with the standard containers' names. Look-ups are linear;
/// adding or erasing a key invalidates references, as in a vector.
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

    auto find(const auto& key) { return std::find_if(begin(), end(), Matching(key)); }
    auto find(const auto& key) const { return std::find_if(begin(), end(), Matching(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }
    V& at(const auto& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const auto& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("The map has no such key");
        return found->second;
    }

    V& operator[](const K& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries.emplace_back(key, V{}).second;
    }
    std::size_t erase(const auto& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        entries.erase(found);
        return 1;
    }
    void clear() { entries.clear(); }
    void reserve(std::size_t count) { entries.reserve(count); }

    // Spelt out rather than defaulted, so that a value type may still be incomplete where the map is declared.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    static auto Matching(const auto& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    std::vector<value_type> entries;
};

}  // namespace Engine
