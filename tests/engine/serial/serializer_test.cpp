/*
 * Writes values to annotated JSON text and reads them back, either into the same type or through
 * the untyped Any. The types at the top supply the hard cases: raw links between owned objects, a
 * base at an offset, an undescribed subclass and a record of containers. The tests go from scalars
 * to collections, then to shared and cyclic objects, nesting depth and the message each kind of
 * bad text gives. "$type" carries a type's name, "$id" and "$ref" an object's identity, and
 * "$content" a value that is not an object.
 */
#include "engine/serial/serializer.h"

#include <gmock/gmock.h>

namespace Testing::Stored {

using namespace Engine;
using Serial::Any;
using Serial::Read;
using Serial::Write;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Tide, Ebb, Flood)

struct Stop;
struct Leg {
    // A raw link that owns nothing. Its target must also be held by a shared_ptr in the Route, or
    // reading fails with "nothing owns it".
    Stop* To = nullptr;
};
struct Stop {
    int Number = 0;
    std::vector<Leg> Legs;
};
BOOST_DESCRIBE_STRUCT(Leg, (), (To))
BOOST_DESCRIBE_STRUCT(Stop, (), (Number, Legs))
using Route = std::vector<std::shared_ptr<Stop>>;

struct Job : Tracked {
    Ref<Job> Next;
};
// The virtual destructor gives this base a size, which pushes the Job part of Tow away from the
// start of the object.
struct Padding {
    virtual ~Padding() = default;
};
/// Its `Job` part does not lie at its own address.
struct Tow : Padding, Job {
    Vec3 Berth;
};
// Has no description of its own, so writing one through a Job pointer must throw and not quietly
// store a plain Job.
struct Unlisted : Job {};
// Boost.Describe reports just the members listed here, so a new field has to be added to its list
// as well. The base comes first for Tow, which is why "Next" precedes "Berth" in the text.
BOOST_DESCRIBE_STRUCT(Job, (), (Next))
BOOST_DESCRIBE_STRUCT(Tow, (Job), (Berth))
const Serial::Stored<Tow> kStoredTow("Port.Tow");
using Jobs = std::vector<std::shared_ptr<Job>>;

struct Logbook {
    OrderedMap<std::string, bool> Visited;
    std::map<Tide, std::vector<int>> Depths;
    std::set<int> Berths;
    std::vector<bool> Lights;
    std::optional<std::string> Pilot;
    float Speed = 4;
    // Lets a test compare a whole book at once, the defaults of unread fields included.
    bool operator==(const Logbook&) const = default;
};
BOOST_DESCRIBE_STRUCT(Logbook, (), (Visited, Depths, Berths, Lights, Pilot, Speed))

TEST(Serializer, ScalarsRecordTheirTypeAndComeBackExactly) {
    // Compares the exact text, then reads it twice: into the known type, and into Any, which has
    // just "$type" to tell it what to hold.
    const auto check = [](auto value, const std::string& content, const std::string& type) {
        const std::string text = Write(value);
        EXPECT_EQ(text, R"({"$content":)" + content + R"(,"$type":")" + type + R"("})");
        EXPECT_EQ(Read<decltype(value)>(text), value);
        EXPECT_THAT(Read<Any>(text).If<decltype(value)>(), ::testing::Pointee(value));
    };
    check(true, "true", "System.Boolean");
    check(7, "7", "System.Int32");
    // Beyond 2^53, so a detour through double would lose the final 1.
    check(std::int64_t{133'000'000'000'000'001}, "133000000000000001", "System.Int64");
    check(0.1f, "0.1", "System.Single");
    check(kLargestFloat, "3.4028235e+38", "System.Single");
    // JSON has no number for infinity, so it travels as a string and "$type" makes it a float
    // again.
    check(-kInfinity, R"("-Infinity")", "System.Single");
    check(2.0, "2.0", "System.Double");
    check(std::string("é\"\n"), R"("é\"\n")", "System.String");
    check(Tide::Flood, R"("Flood")", "Testing.Stored.Tide");
}

TEST(Serializer, UntypedScalarsConvertOnlyWhereTheyFit) {
    EXPECT_EQ(Any(5).As<float>(), 5.0f);
    EXPECT_EQ(Any("12").As<int>(), 12);
    EXPECT_EQ(Any(2.5).As<int>(), 2);
    EXPECT_EQ(Any(Tide::Flood).As<int>(), 1);
    EXPECT_EQ(Any("Flood").As<Tide>(), Tide::Flood);
    // In turn: null, digits followed by other text, a number above the int range, infinity, and a
    // value that is no scalar.
    for (const Any& misfit : {Any(), Any("12 m"), Any(1e10), Any(kInfinity), Any(Vec3{})}) {
        EXPECT_THROW(misfit.As<int>(), SerialError) << Write(misfit);
    }
}

TEST(Serializer, CollectionsKeepTheirOrderAndMissingFieldsTheirDefaults) {
    // "Zeal" stands before "Anchor" to show that OrderedMap is not sorted, and the key "$type"
    // must come back as data, not be taken for an annotation.
    const Logbook book{
        {{"Zeal", true}, {"$type", false}, {"Anchor", true}}, {{Tide::Ebb, {3, 1}}}, {9, 2}, {true, false}, "Ida", 8};
    EXPECT_EQ(Read<Logbook>(Write(book)), book);
    EXPECT_EQ(Read<Any>(Write(book)).As<Logbook>(), book);
    // The unknown field is skipped, and Speed keeps its 4.
    EXPECT_EQ(Read<Logbook>(R"({"Retired":1})"), Logbook{});
}

TEST(Serializer, UntypedMapsNestWithOrWithoutAnnotations) {
    const Serial::AnyMap tree{{"Default", Serial::AnyMap{{"FOV", Serial::AnyList{"Range", 60.0f}}}}};
    // The bare text holds 60 as a whole number, which As<float> below still has to accept.
    for (const std::string& text : {Write(tree), std::string(R"({"Default":{"FOV":["Range",60]}})")}) {
        const auto mode = Read<Any>(text).As<Serial::AnyMap>().at("Default").As<Serial::AnyMap>();
        const auto form = mode.at("FOV").As<Serial::AnyList>();
        EXPECT_EQ(form.at(0).As<std::string>(), "Range");
        EXPECT_EQ(form.at(1).As<float>(), 60);
    }
}

TEST(Serializer, ASharedObjectIsWrittenWhereItIsFirstMet) {
    const auto tow = std::make_shared<Tow>();
    const Jobs jobs{std::make_shared<Job>(), tow};
    jobs[0]->Next = *tow;
    tow->Next = *jobs[0];
    tow->Berth = {1, 2, 3};

    const std::string text = Write(jobs);
    // The first job meets the tow through Next, so the tow is written there in full and the list's
    // second entry is a mere "$ref". "$id" follows the fields, so the inner "$ref":"1" comes
    // before the "$id" it names, and a reader must resolve it later. "$type" appears on the tow
    // because it is not a plain Job.
    EXPECT_EQ(text, R"({"$content":[{"Next":{"Next":{"$ref":"1"},"Berth":{"x":1.0,"y":2.0,"z":3.0},"$id":"2",)"
                    R"("$type":"Port.Tow"},"$id":"1"},{"$ref":"2"}],"$type":"Testing.Stored.Job*[]"})");
    const auto read = Read<Jobs>(text);
    EXPECT_EQ(read[0]->Next.Get(), read[1].get());
    EXPECT_EQ(read[1]->Next.Get(), read[0].get());
    EXPECT_EQ(read[0]->Next.As<Tow>()->Berth, tow->Berth);
    EXPECT_THROW(Write(Jobs{std::make_shared<Unlisted>()}), SerialError);
}

TEST(Serializer, ARingOfTwentyThousandLinksSurvives) {
    constexpr int kCount = 20'000;
    Route ring(kCount);
    for (auto& stop : ring) stop = std::make_shared<Stop>();
    // Each stop links to the next and the last to stop 0. As an object is written where it is
    // first met, the text nests about 20'000 stops deep.
    for (int i = 0; i < kCount; ++i) *ring[i] = {i, {{ring[(i + 1) % kCount].get()}}};

    const std::string text = Write(ring);
    const auto read = Read<Route>(text);
    ASSERT_EQ(read.size(), kCount);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(read[i]->Number, i);
        ASSERT_EQ(read[i]->Legs.at(0).To, read[(i + 1) % kCount].get());
    }
    const Json parsed = Json::Parse(text);
    EXPECT_TRUE(Json(parsed).ToText() == text);
    // Half the text leaves thousands of objects open, and they too must be given up without
    // exhausting the stack.
    EXPECT_THROW(Read<Route>(text.substr(0, text.size() / 2)), JsonParseError);
}

// Nested(2, "[", "1", "]") gives "[[1]]".
std::string Nested(std::size_t depth, std::string_view open, std::string_view inner, std::string_view close) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(Serializer, UntypedValuesNestAtMostFiveHundredAndTwelveLevels) {
    // 512 is the last depth that fits. The huge case must give the same error as 513 and not
    // overflow the stack. Typed objects are free of this limit, as the ring above shows.
    const struct {
        std::size_t Depth;
        bool Fits;
    } kCases[] = {{512, true}, {513, false}, {300'000, false}};
    for (const auto& [depth, fits] : kCases) {
        for (const std::string& text : {Nested(depth, "[", "1", "]"), Nested(depth, R"({"Distance":)", "1", "}")}) {
            if (fits) {
                EXPECT_FALSE(Read<Any>(text).IsNull()) << depth;
            } else {
                EXPECT_THAT([&] { Read<Any>(text); },
                            ThrowsMessage<JsonParseError>(HasSubstr("more than 512 levels deep")))
                    << depth;
            }
        }
    }
    // Inside a typed value too: a map of untyped values under its own "$type".
    const std::string typed =
        R"({"Default":)" + Nested(600, "[", "", "]") + R"(,"$type":"Map<System.String,System.Object>"})";
    EXPECT_THROW(Read<Serial::AnyMap>(typed), JsonParseError);
}

TEST(Serializer, UntypedValuesOfAnyDepthAreWrittenCopiedAndFreedWithoutRecursion) {
    constexpr int kDepth = 200'000;
    Any deepest = 1;
    for (int i = 0; i < kDepth; ++i) {
        // The even i = 0 wraps the innermost value in a map and the odd i = 199'999 makes the
        // outermost a list, hence the start of the text expected below. It is not read back, being
        // far deeper than 512.
        deepest = i % 2 ? Any(Serial::AnyList{std::move(deepest)}) : Any(Serial::AnyMap{{"Inner", std::move(deepest)}});
    }
    const Any shared = deepest;
    // Releases the first holder, so the copy has to stand by itself when it is written.
    deepest = nullptr;
    const std::string text = Write(shared);
    EXPECT_TRUE(text.starts_with(R"({"$content":[{"Inner":{"$content":[{"Inner":)")) << text.substr(0, 80);
    EXPECT_EQ(shared.As<Serial::AnyList>().size(), 1u);
}

TEST(Serializer, BadTextGivesAClearError) {
    const std::pair<const char*, const char*> kCases[] = {
        {"", "Not JSON"},
        {R"([{"Number":1)", "unexpected end of input"},
        {R"([{"$type":"Port.Crane"}])", R"(Unknown "$type": Port.Crane)"},
        {R"([{"$type":"Port.Tow"}])", "Expected Testing.Stored.Stop but found Port.Tow"},
        {R"([{"$ref":"4"}])", R"(Dangling "$ref")"},
        {R"([{"$id":"1"},{"$id":"1"}])", "appears twice"},
        {R"([{"Legs":[{"To":{}}]}])", "nothing owns it"},
        {R"([{"Legs":3}])", "Expected an array but found 3"},
        {R"({"$content":7,"$type":"System.Int32"})", "but found System.Int32"},
    };
    for (const auto& [text, complaint] : kCases) {
        // ThrowsMessage accepts classes derived from std::runtime_error, so parse errors and
        // serializer errors share one table.
        EXPECT_THAT([text = text] { Read<Route>(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)))
            << text;
    }
}

}  // namespace Testing::Stored
