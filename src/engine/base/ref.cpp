/*
 * Backs weak references with a table of slots, each holding the serial of the thing living there.
 * Creating a Tracked takes a slot and a new serial, destroying it marks the slot vacant, and a
 * reference is alive while the two still match.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Engine {
namespace {

/// No tracked thing ever gets this serial, and neither does an empty Ref.
constexpr std::uint32_t kVacant = ~0u;

// Stands in for the table until the first Tracked is made, so that testing an empty Ref during
// static initialization already reads a valid slot.
constinit std::uint32_t firstSlot = kVacant;

struct SlotTable {
    std::vector<std::uint32_t> Serials{kVacant};
    std::vector<std::uint32_t> Free;
    std::uint32_t LastSerial = 0;
};

/// Never freed: statics of any file may be tracked, and end in any order.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

constinit std::uint32_t* Detail::Lifeline::serials = &firstSlot;

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void Detail::ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    // The type given is a pointer, so this drops the asterisk: "Game::Player*" becomes
    // "Game::Player".
    name.pop_back();
    throw DeadReference((wasSet ? "followed a reference to a destroyed " : "followed an empty reference to ") + name);
}

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.Free.empty()) {
        table.Free.push_back(static_cast<std::uint32_t>(table.Serials.size()));
        table.Serials.push_back(kVacant);
        // Growing the vector may move its storage, and every liveness check reads through this
        // pointer.
        Detail::Lifeline::serials = table.Serials.data();
    }
    // A reused slot gets a new serial: if slot 3 goes from serial 7 to 12, references holding 7
    // stay dead.
    lifeline = {.Slot = table.Free.back(), .Serial = ++table.LastSerial};
    table.Free.pop_back();
    table.Serials[lifeline.Slot] = lifeline.Serial;
}

// Slot 0 is never handed out, hence the 1: 6 slots with 2 free mean 3 live things.
std::size_t Tracked::LiveCount() { return Table().Serials.size() - 1 - Table().Free.size(); }

Tracked::~Tracked() {
    Table().Serials[lifeline.Slot] = kVacant;
    Table().Free.push_back(lifeline.Slot);
}

std::string Tracked::Describe() const { return TypeName(typeid(*this)); }

}  // namespace Engine
