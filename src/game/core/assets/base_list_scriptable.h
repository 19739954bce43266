#pragma once

#include <vector>

#include "engine/scene/data_asset.h"

namespace Game {

/// Base of the tables that scenes share, such as faction relations and upgrades.
template <class T>
class BaseListScriptable : public Engine::DataAsset {
public:
    /// Throws when out of range.
    T& Item(int index) { return m_Details.at(index); }
    const T& Item(int index) const { return m_Details.at(index); }
    int Count() const { return static_cast<int>(m_Details.size()); }
    void Add(T element) { m_Details.push_back(std::move(element)); }
    void Clear() { m_Details.clear(); }

    auto begin() { return m_Details.begin(); }
    auto end() { return m_Details.end(); }

private:
    std::vector<T> m_Details;
};

}  // namespace Game
