/*
 * Stands in for the store by numbering review requests and noting accepted web addresses in
 * per-run state. Review callbacks go through `Later` instead of running inside the call.
 */
#include "engine/online/store.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/online/analytics.h"
#include "engine/online/http.h"

namespace Engine::Online {
namespace {

struct StoreState {
    int Tickets = 0;
    std::vector<std::string> Opened;
};
PerRun<StoreState> state;

}  // namespace

void Review::RequestFlow(std::function<void(bool, Ticket)> done) {
    // Counting up first makes the run's first ticket 1, apart from the default 0.
    const Ticket ticket{++state->Tickets};
    // `ReviewFails` is looked up when the callback runs, not when the flow is requested.
    Later([done = std::move(done), ticket] { done(!Script().ReviewFails, ticket); });
}

void Review::LaunchFlow(Ticket ticket, std::function<void()> done) {
    Log::Info("In-app review {} finished", ticket.Number);
    Later(std::move(done));
}

bool OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"{}\": it is not an http(s) address", address);
        return false;
    }
    Log::Info("Opening {}", address);
    state->Opened.emplace_back(address);
    return true;
}

const std::vector<std::string>& OpenedAddresses() { return state->Opened; }

}  // namespace Engine::Online
