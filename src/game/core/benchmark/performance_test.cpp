/*
 * Measures the device in three ways: by its frame rate, by whether it can create many objects, and
 * by the time it needs for text processing. Init arms a test, frame or physics callbacks advance
 * it, and EndTesting reports the score through CallEndTestingEvent. The flag isInit keeps the
 * callbacks idle until then.
 */
#include "game/core/benchmark/performance_test.h"

#include <regex>

namespace Game {
namespace {

constexpr float kFullScore = 100;
constexpr float kFailedCreationPenalty = 10;
constexpr float kPenaltyPerMillisecond = 2;

constexpr auto kSequences =
    ">ONE\nggccgggcgcggtggctcacgcctgtaatcccagcactttgggaggccgaggcgggcgga\n"
    ">TWO\ncttatcatatgctagggtaaattacatcggtatttaccctagtcgattcgaatcacgatc\n";

void RunTextPass() {
    static const std::regex headersAndBreaks(">.*\n|\n");
    // The result is dropped, since only the time spent counts. The static pattern is compiled in
    // the first pass alone.
    std::regex_replace(kSequences, headersAndBreaks, "");
    Variants::variantsCopy();
}

}  // namespace

std::vector<std::string> Variants::variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

void FpsTest::Init() {
    isInit = true;
    timer = DetectingTime;
}

void FpsTest::OnFrame() {
    if (!isInit) return;
    timer -= Time::Delta();
    if (timer <= 0) {
        isInit = false;
        // Frames over the whole time replace the running mean of ChangeFps in the score: 29 frames
        // in 1 second give 29 * 100 / 58 = 50.
        absFps = fpsCounter / DetectingTime;
        EndTesting();
    }
    ChangeFps();
}

void FpsTest::ChangeFps() {
    fpsCounter += 1;
    sumFps += 1 / Time::Delta();
    absFps = sumFps / fpsCounter;
}

void FpsTest::EndTesting() {
    Result = absFps * kFullScore / MaxFps;
    CallEndTestingEvent(Result, *this);
}

void InstantiateTest::Init() {
    isInit = true;
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    // By default an object is due every 1 / 100 = 0.01 seconds. Counter is how many fall due in a
    // physics step, at least one; the loop drops its fraction.
    Counter = std::max(1.0f, Time::kPhysicsStep / timer);
    count = 0;
}

void InstantiateTest::OnPhysicsStep() {
    if (!isInit || IsEnd) return;
    for (int i = 0; timer <= 0 && i < static_cast<int>(Counter); ++i) {
        try {
            CreateOne();
        } catch (const std::exception&) {
            // A failure costs points without stopping the test: three of them take a Result of 100
            // down to 70.
            Result -= kFailedCreationPenalty;
        }
    }
    timer -= Time::Delta();
    if (count >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::CreateOne() {
    // Counted first, or a device on which every creation fails would never finish.
    const int number = count++;
    const Object& place = *Dice().Pick(InstantiatePoints);
    Object& copy = Dice().Pick(InstantiateObjects).Instantiate(place.Position(), place.Rotation());
    copy.SetName(std::to_string(number));
    ObjectsInScene.push_back(copy);
    // With the default limit, the 51st object pushes out the oldest.
    if (ObjectsInScene.size() <= MaxObjectOnScene) return;
    ObjectsInScene.front()->Destroy();
    ObjectsInScene.pop_front();
}

void InstantiateTest::EndTesting() {
    CallEndTestingEvent(Result, *this);
    Log::Info("{} {}", Host().Name(), Result);
}

void CPUTest::Init() {
    absLeadTime = 0;
    timer = DetectingTime;
    isInit = true;
}

void CPUTest::OnPhysicsStep() {
    if (!isInit || IsEnd) return;
    const auto start = std::chrono::steady_clock::now();
    // The product is cut to a whole number: 100 * 0.27 makes 27 passes.
    for (int pass = 0; pass < static_cast<int>(count * point); ++pass) RunTextPass();
    results.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    absLeadTime = std::reduce(results.begin(), results.end()) / results.size();

    timer -= Time::Delta();
    if (timer > 0) return;
    isInit = false;
    EndTesting();
}

void CPUTest::EndTesting() {
    // A mean of 10 ms scores 80 and one of 25 ms scores 50; above 50 ms the score is negative.
    Result = kFullScore - kPenaltyPerMillisecond * static_cast<float>(absLeadTime);
    Log::Info("{} {}", Host().Name(), Result);
    CallEndTestingEvent(Result, *this);
}

}  // namespace Game
