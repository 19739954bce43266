/*
 * Runs web requests, offloaded work and pings away from the main thread and hands their results
 * over at the start of a frame. Get, Offload and Ping each create a shared job, which Network
 * tracks as pending and passes to the curl worker, to a ping thread, or straight to delivery when
 * the answer is already known. Whoever does the work fills in the job and then sets Finished;
 * BeginFrame sees that and sets Delivered, the flag the public classes read. Until Finished is
 * set, the job's results belong to the working thread. Actions given to Later run in BeginFrame
 * too, after the deliveries.
 */
#include "engine/online/network.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/online/ping.h"
#include "engine/scene/time.h"

namespace Engine::Online {
namespace Detail {
namespace {

constexpr long kMostRedirects = 3;
constexpr long kLongestConnect = 5000;  // Milliseconds.
// The longest the worker sleeps when nothing wakes it; curl_multi_wakeup cuts it short.
constexpr int kWorkerPollMilliseconds = 200;
constexpr auto kEchoLimit = std::chrono::milliseconds{1000};
constexpr int kWebPort = 80;
constexpr auto kSettlePause = std::chrono::microseconds{100};

// curl's global start belongs to the process, while a new Network may create another worker.
std::once_flag curlStarted;

/// One easy handle and what it has received so far.
struct Exchange {
    std::shared_ptr<Detail::Transfer> Transfer;
    CURL* Handle = nullptr;
    std::string Received;
    bool TooLarge = false;
    // curl writes here through a raw pointer, so an Exchange must stay at one address while its
    // handle lives.
    char ErrorText[CURL_ERROR_SIZE] = {};
};

// curl calls this on the worker for each piece of a body. The check comes before the append, so
// Received stays within the limit: with 4194304 allowed and 4194000 held, a piece of 400 is
// refused whole.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const std::size_t length = size * count;
    if (exchange.Received.size() + length > exchange.Transfer->Limits.Bytes) {
        exchange.TooLarge = true;
        return 0;  // Makes curl give up on the transfer.
    }
    exchange.Received.append(data, length);
    return length;
}

std::string Message(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

void Transfer::RunStep() {
    // A failed transfer skips its step, so steps see bodies of successful answers only.
    if (!Step || !Error.empty()) return;
    try {
        Value = Step(Body);
    } catch (...) {
        // A failed request must read as having no value.
        Value.reset();
        Error = Message(std::current_exception());
    }
    Step = {};  // Lets go of what it holds on the worker, not at some later frame.
}

// Used for bundled answers, whose body is filled in before the job is queued; just the step is
// left to run.
void Transfer::Work() { RunStep(); }

void Task::Work() {
    try {
        Value = Function();
    } catch (...) {
        Error = Message(std::current_exception());
    }
    // Releases what the function captured here on the worker, even when it threw.
    Function = {};
}

/// One thread that runs every transfer at once through curl's multi interface.
class CurlWorker {
public:
    CurlWorker() {
        std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        // Started last, because Run uses the multi handle from its first pass.
        thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    ~CurlWorker() {
        thread.request_stop();
        curl_multi_wakeup(multi);
        // After the join no other thread touches the running map, so the loop below can finish its
        // transfers from here. Their error is set first, which keeps their steps from running.
        thread.join();
        for (auto& [handle, exchange] : running) Finish(*exchange, "the game is closing");
        curl_multi_cleanup(multi);
    }

    void Start(std::shared_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(transfer));
        }
        // Called after the lock is released, so the woken worker need not wait for the mutex. curl
        // allows this call from another thread.
        curl_multi_wakeup(multi);
    }

    void Work(std::shared_ptr<Job> job) {
        {
            std::lock_guard lock(mutex);
            local.push_back(std::move(job));
        }
        curl_multi_wakeup(multi);
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            TakeIncoming();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            CollectFinished();
            DoLocalWork(stop);
            // A wakeup sent before this call is not lost: curl then returns from the poll at once,
            // so work queued just after the checks above does not wait out the full time.
            curl_multi_poll(multi, nullptr, 0, kWorkerPollMilliseconds, nullptr);
        }
    }

    /// One job at a time, so that transfers go on between them.
    void DoLocalWork(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::shared_ptr<Job> job;
            {
                std::lock_guard lock(mutex);
                if (local.empty()) return;
                job = std::move(local.front());
                local.pop_front();
            }
            // Runs outside the lock, so the main thread can queue more work while a long job is
            // under way.
            job->Work();
            // The release store publishes the results written by Work; BeginFrame's acquire load
            // pairs with it.
            job->Finished.store(true, std::memory_order_release);
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            CollectFinished();
        }
    }

    void TakeIncoming() {
        std::deque<std::shared_ptr<Transfer>> taken;
        {
            std::lock_guard lock(mutex);
            // Swapping the whole queue keeps the lock short; the curl handles are set up without
            // it.
            taken.swap(incoming);
        }
        for (auto& transfer : taken) Begin(std::move(transfer));
    }

    void Begin(std::shared_ptr<Transfer> transfer) {
        auto exchange = std::make_unique<Exchange>();
        exchange->Transfer = std::move(transfer);
        CURL* handle = curl_easy_init();
        exchange->Handle = handle;
        const HttpLimits& limits = exchange->Transfer->Limits;
        curl_easy_setopt(handle, CURLOPT_URL, exchange->Transfer->Address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same schemes, so a server cannot lead the transfer to a file:
        // address, for example.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Time.count()));
        // Connecting may not take longer than the request as a whole: the default limit of 10000
        // ms gives 5000, a limit of 2000 gives 2000.
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, std::min(kLongestConnect, long(limits.Time.count())));
        // Refuses an answer whose announced length is already too large. Receive covers answers
        // that announce none.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.Bytes));
        // Keeps curl from using signals for timeouts, which does not go well with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "Harborlight");
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        // The raw pointer stays good when the unique_ptr is moved into the map below, since the
        // Exchange itself does not move.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, exchange.get());
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, exchange->ErrorText);
        curl_multi_add_handle(multi, handle);
        running.emplace(handle, std::move(exchange));
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            Exchange& exchange = *found->second;
            // Describe's arguments are read out of the message before Finish runs. Removing the
            // handle from the multi ends the message's life, so it must not be used afterwards.
            Finish(exchange, Describe(exchange, message->data.result));
            running.erase(found);
        }
    }

    static std::string Describe(Exchange& exchange, CURLcode code) {
        const std::size_t limit = exchange.Transfer->Limits.Bytes;
        // Checked first, because a body stopped by Receive reaches us as a plain write error that
        // would hide the real cause.
        if (exchange.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            return fmt::format("the answer is larger than {} bytes", limit);
        }
        // The buffer holds the more exact text when curl supplied one. Returning here leaves
        // Status untouched.
        if (code != CURLE_OK) return exchange.ErrorText[0] ? exchange.ErrorText : curl_easy_strerror(code);
        long status = 0;
        curl_easy_getinfo(exchange.Handle, CURLINFO_RESPONSE_CODE, &status);
        exchange.Transfer->Status = status;
        // A status of 404 gives the error "HTTP 404", while 200 gives an empty string, which means
        // success. Finish keeps the body in both cases.
        return status >= 400 ? fmt::format("HTTP {}", status) : std::string{};
    }

    // The order matters: RunStep reads Error and Body, so both are set before it, and Finished
    // comes last because the main thread may read the transfer once it is set.
    void Finish(Exchange& exchange, std::string error) {
        Transfer& transfer = *exchange.Transfer;
        transfer.Error = std::move(error);
        transfer.Body = std::move(exchange.Received);
        curl_multi_remove_handle(multi, exchange.Handle);
        curl_easy_cleanup(exchange.Handle);
        transfer.RunStep();
        transfer.Finished.store(true, std::memory_order_release);
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::deque<std::shared_ptr<Transfer>> incoming;
    std::deque<std::shared_ptr<Job>> local;
    std::map<CURL*, std::unique_ptr<Exchange>> running;  // Worker thread only.
    std::jthread thread;
};

namespace {

// The Internet checksum: the ones' complement of the sum of big-endian 16-bit words, with carries
// folded back in. For the echo packet below the words 0x0800, 0x4842 and 0x0001 add up to 0x5043,
// so the result is 0xafbc.
std::uint16_t Checksum(const std::uint8_t* data, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < length; i += 2) sum += std::uint32_t(data[i]) << 8 | data[i + 1];
    // An odd last byte counts as the high half of a word padded with zero.
    if (length % 2) sum += std::uint32_t(data[length - 1]) << 8;
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    // In network order, so the caller can copy the two bytes into the packet as they are.
    return htons(static_cast<std::uint16_t>(~sum));
}

// Looks up an IPv4 address and takes the first one found. The lookup blocks, which is why it
// belongs on the ping's own thread.
std::optional<sockaddr_in> Resolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    // Copied out before the list that holds it is freed.
    sockaddr_in address = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    return address;
}

using Clock = std::chrono::steady_clock;

// Milliseconds left, in the form poll takes. Rounding up turns 0.4 ms into 1 instead of a poll
// that does not wait, and the floor of 0 matters because poll takes a negative timeout as no
// limit.
int Remaining(Clock::time_point deadline) {
    return static_cast<int>(
        std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

/// Sends one echo request and waits for its reply; false when the socket kind is not permitted.
bool EchoOverIcmp(sockaddr_in target, int kind, int& milliseconds) {
    const int socket = ::socket(AF_INET, kind, IPPROTO_ICMP);
    // This is the one case that returns false and lets the caller try another way. A failed send
    // or a missing reply returns true and leaves the time as it was.
    if (socket < 0) return false;
    constexpr std::uint16_t kIdentifier = 0x4842;
    std::uint8_t packet[16] = {ICMP_ECHO, 0};
    packet[4] = kIdentifier >> 8;
    packet[5] = kIdentifier & 0xff;
    packet[7] = 1;
    // Computed while the checksum field, bytes 2 and 3, is still zero, as the protocol requires;
    // the copy below fills it in.
    const std::uint16_t sum = Checksum(packet, sizeof packet);
    std::memcpy(packet + 2, &sum, 2);
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + kEchoLimit;
    if (sendto(socket, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&target), sizeof target) < 0) {
        close(socket);
        return true;
    }
    pollfd waiting{socket, POLLIN, 0};
    // The wait shrinks toward one fixed deadline, so unrelated packets cannot prolong the ping.
    while (poll(&waiting, 1, Remaining(deadline)) > 0) {
        std::uint8_t reply[1500];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t length =
            recvfrom(socket, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        // A raw socket also receives ICMP messages meant for others, so packets from other hosts
        // are passed over.
        if (length <= 0 || from.sin_addr.s_addr != target.sin_addr.s_addr) continue;
        // A raw socket hands over the IP header too; a datagram one only the message.
        const std::size_t offset = kind == SOCK_RAW ? (reply[0] & 0x0f) * 4u : 0u;
        // A raw reply starting with 0x45 has an IP header of 5 * 4 = 20 bytes, so at least 28
        // bytes must have come before the message's type and identifier are read.
        if (static_cast<std::size_t>(length) < offset + 8 || reply[offset] != ICMP_ECHOREPLY) continue;
        // Not checked for a datagram socket, because there the kernel puts in its own identifier
        // and matches the replies itself.
        if (kind == SOCK_RAW && (reply[offset + 4] != packet[4] || reply[offset + 5] != packet[5])) continue;
        milliseconds =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        break;
    }
    close(socket);
    return true;
}

/// A refused connection is an answer as good as an accepted one.
void EchoOverTcp(sockaddr_in target, int& milliseconds) {
    // Non-blocking, so that connect returns at once and the poll below sets the time limit.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) return;
    target.sin_port = htons(kWebPort);
    const Clock::time_point start = Clock::now();
    const int started = connect(socket, reinterpret_cast<sockaddr*>(&target), sizeof target);
    pollfd waiting{socket, POLLOUT, 0};
    // Connecting may succeed at once, be refused at once, or still be in progress. In the last
    // case poll reports both a later success and a later refusal, and returns 0 when the time runs
    // out.
    const bool answered = started == 0 ||
                          (errno == EINPROGRESS && poll(&waiting, 1, Remaining(start + kEchoLimit)) > 0) ||
                          errno == ECONNREFUSED;
    if (answered) {
        milliseconds =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }
    close(socket);
}

void RunEcho(Echo& echo) {
    // Stays -1 when the name cannot be resolved or nobody answers in time.
    int milliseconds = -1;
    if (const std::optional<sockaddr_in> target = Resolve(echo.Address)) {
        // Tries a raw socket, then a datagram one, then TCP, moving on only when the socket kind
        // could not be opened. A host that stays silent over ICMP is not tried over TCP.
        if (!EchoOverIcmp(*target, SOCK_RAW, milliseconds) && !EchoOverIcmp(*target, SOCK_DGRAM, milliseconds)) {
            EchoOverTcp(*target, milliseconds);
        }
    }
    echo.Milliseconds = milliseconds;
    echo.Finished.store(true, std::memory_order_release);
}

}  // namespace

Network::Network() : System(Order::Device) {}

// Both steps wait for their threads: the worker is joined in its destructor, and each ping's
// jthread is joined as its entry goes. A ping still under way runs to its end first.
Network::~Network() {
    curl.reset();
    echoes.clear();
}

// The frame number is what holds an answer back to a later frame. Callers track a job before
// handing it to a thread, so this write cannot race with the work.
void Network::Track(std::shared_ptr<Job> job) {
    job->AskedInFrame = Time::FrameCount();
    pending.push_back(std::move(job));
}

void Network::Worker() {
    // Created on first need; answers that are delivered directly start no thread.
    if (!curl) curl = std::make_unique<CurlWorker>();
}

void Network::Start(std::shared_ptr<Transfer> transfer) {
    Track(transfer);
    Worker();
    curl->Start(std::move(transfer));
}

void Network::Work(std::shared_ptr<Job> job) {
    // Marks work that needs no network, which BeginFrame waits for when settling is on.
    job->Local = true;
    Track(job);
    Worker();
    curl->Work(std::move(job));
}

void Network::Start(std::shared_ptr<Echo> echo) {
    Track(echo);
    // Clears out finished pings. Erasing an entry joins its thread, which has nothing left to do
    // once Finished is set.
    std::erase_if(echoes, [](const auto& running) { return running.first->Finished.load(); });
    // The thread holds its own share of the echo, so the Ping that asked may be destroyed
    // meanwhile.
    echoes.emplace_back(echo, std::jthread([echo] { RunEcho(*echo); }));
}

// For answers known at once. They still go through the pending list, so the caller sees them a
// frame later like the others.
void Network::Deliver(std::shared_ptr<Job> job) {
    job->Finished = true;
    Track(std::move(job));
}

void Network::Later(std::function<void()> action) { actions.emplace_back(Time::FrameCount(), std::move(action)); }

void Network::BeginFrame() {
    const std::int64_t frame = Time::FrameCount();
    if (settleLocalWork) {
        for (const std::shared_ptr<Job>& job : pending) {
            // Jobs asked in this very frame could not be delivered yet, so waiting for them would
            // gain nothing.
            if (!job->Local || job->AskedInFrame >= frame) continue;
            while (!job->Finished.load(std::memory_order_acquire)) std::this_thread::sleep_for(kSettlePause);
        }
    }
    std::erase_if(pending, [frame](const std::shared_ptr<Job>& job) {
        // A job asked in frame 10 and finished during it is delivered at the start of frame 11, at
        // the earliest. An unfinished one stays in the list.
        if (job->AskedInFrame >= frame || !job->Finished.load(std::memory_order_acquire)) return false;
        job->Delivered = true;
        return true;
    });
    // Due actions are moved out before they run, because an action may call Later and so change
    // the list. What it adds carries the current frame number and waits for a later one.
    std::vector<std::function<void()>> due;
    std::erase_if(actions, [&](auto& action) {
        if (action.first >= frame) return false;
        due.push_back(std::move(action.second));
        return true;
    });
    for (auto& action : due) {
        // Caught one by one, so that an action that throws does not keep the following ones from
        // running.
        try {
            action();
        } catch (const std::exception& failure) {
            Log::Error("An answer of the online services failed: {}", failure.what());
        }
    }
}

}  // namespace Detail

namespace {

// Makers holds what produces a body, Made the bodies already produced, and Echoes the fixed times
// for pings.
struct BundledContent {
    std::map<std::string, std::function<std::string()>, std::less<>> Makers;
    std::map<std::string, std::string, std::less<>> Made;
    std::map<std::string, int, std::less<>> Echoes;
};
PerRun<BundledContent> bundled;

Detail::Network& Net() { return Use<Detail::Network>(); }

// The accessors return references, so their empty answers need objects that outlive the call.
const std::string kNothing;
const std::any kNoValue;

}  // namespace

bool IsWebAddress(std::string_view address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    return isWeb && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void Bundle(std::string address, std::function<std::string()> content) {
    // Drops the body made by an earlier maker, so the next Get uses the new one. This comes first
    // because the address is moved away below.
    bundled->Made.erase(address);
    bundled->Makers.insert_or_assign(std::move(address), std::move(content));
}

bool IsBundled(const std::string& address) { return bundled->Makers.contains(address); }

void Later(std::function<void()> action) { Net().Later(std::move(action)); }

HttpRequest Get(std::string address, HttpLimits limits, AnswerStep step) {
    auto transfer = std::make_shared<Detail::Transfer>();
    transfer->Address = address;
    transfer->Limits = limits;
    transfer->Step = std::move(step);
    // Looked up before the scheme is checked, so a bundled address need not be a web address.
    if (const auto maker = bundled->Makers.find(address); maker != bundled->Makers.end()) {
        auto made = bundled->Made.find(address);
        // The maker runs here, on the caller's thread, at the first request; later requests copy
        // the stored body.
        if (made == bundled->Made.end()) made = bundled->Made.emplace(address, maker->second()).first;
        transfer->Body = made->second;
        transfer->Status = 200;
        // With a step, the worker must still process the body; without one the transfer is already
        // complete.
        if (transfer->Step) {
            Net().Work(transfer);
        } else {
            Net().Deliver(transfer);
        }
    } else if (!IsWebAddress(address)) {
        transfer->Error = "only http(s) addresses are fetched";
        Net().Deliver(transfer);
    } else {
        Net().Start(transfer);
    }
    return HttpRequest(std::move(transfer));
}

// Reads Delivered, not Finished, so the answer cannot appear in the middle of a frame. A
// default-constructed request stays not done.
bool HttpRequest::IsDone() const { return transfer && transfer->Delivered; }
// The check also keeps the main thread from reading fields that the worker may still be writing,
// as in the accessors below.
const std::string& HttpRequest::Error() const { return IsDone() ? transfer->Error : kNothing; }
long HttpRequest::Status() const { return IsDone() ? transfer->Status : 0; }
const std::string& HttpRequest::Body() const { return IsDone() ? transfer->Body : kNothing; }
const std::string& HttpRequest::Address() const { return transfer ? transfer->Address : kNothing; }
const std::any& HttpRequest::Value() const { return IsDone() ? transfer->Value : kNoValue; }

Offloaded Offload(std::function<std::any()> work) {
    auto task = std::make_shared<Detail::Task>();
    task->Function = std::move(work);
    Net().Work(task);
    return Offloaded(std::move(task));
}

bool Offloaded::IsDone() const { return task && task->Delivered; }
const std::string& Offloaded::Error() const { return IsDone() ? task->Error : kNothing; }
const std::any& Offloaded::Value() const { return IsDone() ? task->Value : kNoValue; }

void SettleLocalWork(bool settle) { Detail::Network::settleLocalWork = settle; }

void BundlePing(std::string address, int milliseconds) {
    bundled->Echoes.insert_or_assign(std::move(address), milliseconds);
}

Ping::Ping(std::string address) : echo(std::make_shared<Detail::Echo>()) {
    echo->Address = std::move(address);
    // A bundled address gets its fixed time without any traffic, though still in a later frame.
    if (const auto known = bundled->Echoes.find(echo->Address); known != bundled->Echoes.end()) {
        echo->Milliseconds = known->second;
        Net().Deliver(echo);
    } else {
        Net().Start(echo);
    }
}

const std::string& Ping::Address() const { return echo->Address; }
bool Ping::IsDone() const { return echo->Delivered; }
// Gives -1 both while waiting and when no answer came; IsDone tells the two apart.
int Ping::Time() const { return IsDone() ? echo->Milliseconds : -1; }

}  // namespace Engine::Online
