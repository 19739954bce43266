#pragma once

#include "engine/serial/serializer.h"

/// The game's JSON: compact text that records the types of its values.
namespace Game::VorlaSerializier {

template <class T>
std::string JSONSerialize(const T& value) {
    return Engine::Serial::Write(value);
}

/// Text that is not JSON throws; JSON that holds no T, or names a type that the game does not store, gives an empty T.
/// Without a T, the value is rebuilt as the type that the text records.
template <class T = Engine::Serial::Any>
T JSONDeserialize(std::string_view text) {
    try {
        return Engine::Serial::Read<T>(text);
    } catch (const Engine::SerialError&) {
        return T{};
    }
}

}  // namespace Game::VorlaSerializier
