#pragma once

#include <functional>
#include <string>
#include <vector>

// The store's side of the game: in-app review and outside addresses.
namespace Engine::Online {

/// The in-app review: a request gives a ticket, and launching it shows the store's review, which here has no screen.
namespace Review {
struct Ticket {
    int Number = 0;
};
/// `ok` is false when the store cannot be reached.
void RequestFlow(std::function<void(bool ok, Ticket ticket)> done);
void LaunchFlow(Ticket ticket, std::function<void()> done);
}  // namespace Review

/// Notes an address that the game would show outside itself, such as a store or social page; nothing is opened.
/// Anything but an http(s) address is refused with a warning.
bool OpenAddress(std::string_view address);
/// What `OpenAddress` took this run, in order.
const std::vector<std::string>& OpenedAddresses();

}  // namespace Engine::Online
