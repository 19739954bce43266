/*
 * Builds the storyline as fifteen Qwest objects and links them in playing order. Each quest comes
 * from a function that gives Quest a style and a list of tasks; Race, Jump, Jumping and Loot hold
 * what similar quests share, and the kit's helpers turn place names and street crossings into
 * points. NewLevel::GetNewLevels calls these functions, puts the results in one list and joins
 * neighbours with Follows. Some of them reach back into a finished task list by index to add a
 * dialog or change a text, so the order in which tasks are pushed must hold.
 */
#include "content/tables/quests/storyline.h"

#include "content/tables/quests/quest_kit.h"

// The storyline: Winslow takes the hero on as a courier, James and Trisha race him round the city, and Pedro has
// him fetch cars. The last quest leads back to the first.

namespace Content {
namespace {

using namespace Quests;

// kRaceRadius also serves the marks of Transfer. Pedro's quests use one radius for both the drive
// and the leaving, kPedroRadius in CarBusiness and kLootRadius in Loot.
constexpr float kRaceRadius = 6, kJumpRadius = 10, kPedroRadius = 3, kLootRadius = 4;

/// Drive tasks named alike, one for each point, with the time that each adds.
void DriveThrough(std::vector<TaskPtr>& tasks, const std::string& text, const std::vector<Vec3>& points, float radius,
                  const std::vector<float>& seconds) {
    // The list of seconds may be shorter than the points, and points past its end add 0: with
    // seven points and {45, 45}, the last five would add nothing. Race is stricter and throws on a
    // short list.
    for (std::size_t i = 0; i < points.size(); ++i)
        tasks.push_back(Drive(text, points[i], radius, i < seconds.size() ? seconds[i] : 0));
}

/// Along a ramp's run: negative before its foot, positive beyond.
Vec3 OnRamp(std::string_view ramp, float ahead, float right = 0) {
    // The offset is taken in the ramp's own frame, so the same distances fit ramps that face
    // different ways: -25 is 25 metres before the foot along the run, 40 is that far past it.
    const Vec3 there = PlaceNamed(ramp).Offset({right, 0, ahead});
    return {there.x, there.y, there.z};
}

// Both tasks are places to reach. Vella's lines are the start dialog of the second one, and
// Winslow's hiring talk is the end dialog of the whole quest, even though the task's text reads
// "Talk with Winslow".
std::shared_ptr<Qwest> GetToWork() {
    // Start marks go by group: the three courier quests use 2, the races and jumps use 4, and
    // Pedro's three use 6.
    return Quest(
        {.Name = "Tasko",
         .Title = "Get to Work",
         .Start = Beside("Plaza"),
         .Mark = 2,
         .Rewards = {.ExperienceReward = 1100, .ItemRewardID = StoryItems::Rewards[0]},
         .StartDialog = Talk("Tasko: call", {{"--", "Your phone buzzes. It is Vella."},
                                             {"Vella", "Hey bro! First day in Harborlight and you sleep in?"},
                                             {"Vella", "Meet me at the downtown metro. I found you a job."},
                                             {"You", "On my way."}}),
         .EndDialog = Talk("Tasko: hired", {{"Winslow", "So you are Vella's brother. I'm Winslow."},
                                            {"Winslow", "I move parcels round this town. Fast, quiet, no questions."},
                                            {"You", "I can do fast and quiet."},
                                            {"Winslow", "Then you are hired. Take this, you will need it."}})},
        {Reach("Go to bro", Beside("Metro Downtown")),
         Said(Reach("Talk with Winslow", Beside("Shop")),
              Talk("Tasko: bro", {{"Vella", "There you are! Winslow waits by the shop."},
                                  {"Vella", "Be polite. He pays well, and he hates small talk."}}))});
}

// The 500 passed to Buy is the sum that Winslow names in the start dialog, so the two must change
// together. The task asks for its item by ID, which has to match the ammunition in the catalogue.
std::shared_ptr<Qwest> BuyAmmo() {
    return Quest(
        {.Name = "Buy item",
         .Title = "Buy ammo",
         .Start = Beside("Shop", {-4, 0, 2}),
         .Mark = 2,
         .Rewards = {.ExperienceReward = 1210, .MoneyReward = 4000},
         .StartDialog = Talk("Buy item: advice", {{"Winslow", "The streets bite back. Get some rounds first."},
                                                  {"Winslow", "Here is 500. The shop is right behind you."}}),
         .EndDialog = Talk("Buy item: ready", {{"Winslow", "Good. Now you look like a courier."},
                                               {"Winslow", "Here's your first wage. Don't spend it on sweets."}})},
        {Buy("Buy the Ammo", StoryItems::Ammunition, 500)});
}

// Makes eleven tasks: the garage, a car, the parcel from Winslow, seven marks for Carlos and the
// way back.
std::shared_ptr<Qwest> Transfer() {
    // One point serves three times: the parcel is picked up here, the route to Carlos sets out
    // from here, and the last drive returns here. The quest itself starts elsewhere, beside the
    // shop.
    const Vec3 winslow{-40, 0, -78};
    std::vector<TaskPtr> tasks{
        Reach("Move to Garage", Beside("Garage")),
        Said(GetInto("Get a car"), Talk("Transfer: wheels", {{"Winslow", "Any car with wheels will do."}})),
        Said(Drive("Drive to Winslow", winslow, kRaceRadius, 45),
             Talk("Transfer: parcel", {{"Winslow", "Here, the parcel. Carlos keeps moving, follow his marks."}}))};
    // Route leaves out its first corner, so the seven points begin after Winslow and end at
    // Corner(2, 5). The count goes with the seven numbers of seconds below; with more points, the
    // extra ones would add no time.
    const std::vector<Vec3> carlos = Route({winslow, Corner(5, 4), Corner(5, 5), Corner(2, 5)}, 7);
    DriveThrough(tasks, "Drive to Carlos", carlos, kRaceRadius, {45, 45, 45, 45, 45, 45, 90});
    // Index 3 is the first mark for Carlos, because the garage, the car and the drive to Winslow
    // take 0 to 2. A task put in before it shifts the index, and the dialog would land on the
    // wrong task.
    tasks[3]->DialogData = Talk("Transfer: carlos", {{"Carlos", "You're the new one? I don't sit still, amigo."},
                                                     {"Carlos", "Catch me if you can."}});
    // Carlos's last line is the start dialog of the way back, so it belongs to the moment after
    // his seventh mark. This drive adds no seconds.
    tasks.push_back(Said(Drive("Drive to Winslow", winslow, kRaceRadius),
                         Talk("Transfer: back", {{"Carlos", "Got it. Tell Winslow we're square."}})));
    return Quest({.Name = "Transfer",
                  .Title = "Transfer",
                  .Start = Beside("Shop", {7, 0, 2}),
                  .Mark = 2,
                  .Rewards = {.ExperienceReward = 1331, .ItemRewardID = StoryItems::Rewards[1]},
                  .StartDialog = Talk("Transfer: job", {{"Winslow", "A parcel goes to Carlos across town."},
                                                        {"Winslow", "Take a car from the garage and come by."},
                                                        {"You", "Any car?"},
                                                        {"Winslow", "Any car that still has four wheels."}}),
                  .EndDialog = Talk("Transfer: done", {{"Winslow", "Carlos called. Happy customer."},
                                                       {"Winslow", "James wants to meet you at the taxi rank."}})},
                 std::move(tasks));
}

/// A race: a car first, then the start, then every point of the route.
std::vector<TaskPtr> Race(Vec3 start, float startSeconds, const std::vector<Vec3>& route,
                          const std::vector<std::string>& texts, const std::vector<float>& seconds) {
    // The drive to the start is at index 1 and route point i at index i + 2. IllicitTrial and
    // RacingManiaTwo change the task at index 1 after the call, so nothing may be put in ahead of
    // it.
    std::vector<TaskPtr> tasks{GetInto("Get a car"), Drive("Drive to start", start, kRaceRadius, startSeconds)};
    // The last text serves all points beyond the list. texts needs at least one entry, since
    // size() - 1 wraps round to a huge number on an empty list. seconds must cover the whole
    // route, since at() throws std::out_of_range when it is too short.
    for (std::size_t i = 0; i < route.size(); ++i)
        tasks.push_back(Drive(texts[std::min(i, texts.size() - 1)], route[i], kRaceRadius, seconds.at(i)));
    return tasks;
}

// The quest opens with 30 seconds, in which a car must be found, and the drives then add theirs:
// 90 for the start mark, 90 for the first point and 30 for each one after that, the way back
// included.
std::shared_ptr<Qwest> IllicitTrial() {
    // The first corner is also the start given to Race, and as Route leaves it out, the start mark
    // is not repeated as the first point. The eight points, eight texts and eight numbers of
    // seconds go together.
    const std::vector<Vec3> route = Route({Corner(4, 5), Corner(6, 5), Corner(6, 3), Corner(4, 3), Corner(4, 4)}, 8);
    std::vector<std::string> texts(8, "Drive to point");
    texts[0] = "Drive to the point";
    std::vector<TaskPtr> tasks = Race(Corner(4, 5), 90, route, texts, {90, 30, 30, 30, 30, 30, 30, 30});
    // Pushed after Race has returned, so it comes behind the eight route points as the eleventh
    // and last task. The mark lies on the road, ten back along the heading of the taxi rank, and
    // not at the quest's start beside it.
    tasks.push_back(Drive("Drive back to James", Along("Taxi Rank", -10), kRaceRadius, 30));
    // Index 1 is the drive to the start, so James gives his rules once the hero has a car.
    tasks[1]->DialogData = Talk("Street racing: rules", {{"James", "Start at the crossing up north."},
                                                         {"James", "Then every mark. No shortcuts, no excuses."}});
    return Quest({.Name = "Street racing",
                  .Title = "Ilicit Trial",
                  .Start = Beside("Taxi Rank", {5, 0, -5}),
                  .Mark = 4,
                  .Rewards = {.ExperienceReward = 1645, .MoneyReward = 100, .RewardInGems = true},
                  .Seconds = 30,
                  .StartDialog = Talk("Street racing: james", {{"James", "So you drive for Winslow. Cute."},
                                                               {"James", "Let's see if you can drive for real."},
                                                               {"James", "Grab a car. The clock is already running."}}),
                  .EndDialog = Talk("Street racing: respect", {{"James", "Not bad, rookie. Not bad at all."}})},
                 std::move(tasks));
}

// The crossings go to Race as they are, without Route: from the start at row 2 the marks follow at
// rows 4, 6 and 8 of column 5. There are two texts for three marks, so indices 0, 1 and 2 pick
// texts 0, 1 and 1.
std::shared_ptr<Qwest> SuperRace() {
    std::vector<TaskPtr> tasks = Race(Corner(5, 2), 30, {Corner(5, 4), Corner(5, 6), Corner(5, 8)},
                                      {"Drive to the point", "Drive to point"}, {90, 30, 0});
    return Quest({.Name = "Race 2",
                  .Title = "Super race",
                  .Start = Beside("Plaza Parking", {4, 0, 4}),
                  .Mark = 4,
                  .Rewards = {.ExperienceReward = 2377, .ItemRewardID = StoryItems::Rewards[2]},
                  .Seconds = 20,
                  .StartDialog = Talk("Race 2: avenue", {{"James", "Round two. The avenue, end to end."},
                                                         {"James", "Floor it and don't look back."}}),
                  .EndDialog = Talk("Race 2: faster", {{"James", "You might be faster than me. Might."}})},
                 std::move(tasks));
}

std::shared_ptr<Qwest> DriftingMania() {
    // The route closes on its own start, so the twentieth point is the finish and lies on the
    // start mark. Trisha speaks of twenty marks, and the texts and the seconds are twenty as well;
    // a new count has to be made in all four places.
    const std::vector<Vec3> route = Route({Corner(8, 6), Corner(8, 4), Corner(2, 4), Corner(2, 6), Corner(8, 6)}, 20);
    std::vector<std::string> texts(20, "Drive to point");
    texts.back() = "Drive to finish";
    // A mark with 0 adds nothing, so the time in hand has to last until a later one: index 3 adds
    // 120, index 4 nothing and index 5 another 120.
    std::vector<TaskPtr> tasks = Race(Corner(8, 6), 120, route, texts,
                                      {120, 120, 30, 120, 0, 120, 0, 30, 0, 30, 0, 30, 0, 30, 0, 30, 0, 30, 0, 0});
    return Quest({.Name = "Race 3",
                  .Title = "Drifting Mania",
                  .Start = Beside("Brickyards Parking", {4, 0, 4}),
                  .Mark = 4,
                  .Rewards = {.ExperienceReward = 3637, .ItemRewardID = StoryItems::Rewards[3]},
                  .Seconds = 30,
                  .StartDialog = Talk("Race 3: trisha", {{"Trisha", "James says you're quick. I'm Trisha."},
                                                         {"Trisha", "Twenty marks round midtown. Keep it sideways."}}),
                  .EndDialog = Talk("Race 3: tyres", {{"Trisha", "Smooth. You've earned your tyres."}})},
                 std::move(tasks));
}

// One text is enough for the twelve marks, as Race repeats the last one it has. Seconds is left
// out of the style and stays 0, in keeping with Trisha's "No clock, just the road".
std::shared_ptr<Qwest> RacingManiaTwo() {
    const std::vector<Vec3> route = Route({Corner(3, 8), Corner(1, 8), Corner(1, 5), Corner(4, 5), Corner(4, 6)}, 12);
    std::vector<TaskPtr> tasks =
        Race(Corner(3, 8), 120, route, {"Drive to point"}, {0, 30, 30, 0, 30, 0, 30, 0, 30, 30, 30, 0});
    // Race gives the drive at index 1 the text "Drive to start"; this quest alone replaces it.
    tasks[1]->TaskText = "Drive to start point";
    return Quest({.Name = "Race 4",
                  .Title = "Racing Mania Season 2",
                  .Start = Beside("Suburb Parking", {4, 0, 4}),
                  .Mark = 4,
                  .Rewards = {.ExperienceReward = 5601, .ItemRewardID = StoryItems::Rewards[4]},
                  .StartDialog = Talk("Race 4: season", {{"Trisha", "Season two. No clock, just the road."},
                                                         {"Trisha", "Through the suburb and down to the park."}}),
                  .EndDialog = Talk("Race 4: first", {{"Trisha", "Nobody remembers second place."},
                                                      {"Trisha", "Lucky you won't have to."}})},
                 std::move(tasks));
}

std::shared_ptr<Qwest> RushMan() {
    // Five legs lead round the old town and back to Corner(5, 1), which is the start mark and the
    // finish at once.
    const std::vector<Vec3> route =
        Route({Corner(5, 1), Corner(7, 1), Corner(7, 3), Corner(3, 3), Corner(3, 1), Corner(5, 1)}, 20);
    // Braces make a list holding the single value 90, where parentheses would make ninety zeros.
    // Nine pairs of 0 and 30 and a closing 0 bring it to 1 + 18 + 1 = 20 entries, one for each
    // point, as Race demands. After the first mark, those at even indices from 2 to 18 add 30 and
    // the others nothing.
    std::vector<float> seconds{90};
    for (int i = 0; i < 9; ++i) seconds.insert(seconds.end(), {0, 30});
    seconds.push_back(0);
    std::vector<std::string> texts(20, "Drive to point");
    texts.back() = "Drive to finish";
    return Quest({.Name = "Race 5",
                  .Title = "Rush Man ",
                  .Start = Beside("Old Town Parking", {4, 0, 4}),
                  .Mark = 4,
                  .Rewards = {.ExperienceReward = 4748, .MoneyReward = 100, .RewardInGems = true},
                  .Seconds = 30,
                  .StartDialog = Talk("Race 5: rush", {{"James", "Rush hour, rush man."},
                                                       {"James", "Round the old town and back, against the clock."}}),
                  .EndDialog = Talk("Race 5: real", {{"James", "Okay, okay. You're the real deal."}})},
                 Race(Corner(5, 1), 90, route, texts, seconds));
}

/// A jump: a car, the start, the run-up, the ramp and the landing.
std::vector<TaskPtr> Jump(std::string_view ramp, float startAhead, const char* rampText) {
    // Everything is measured along the ramp: the run-up mark is 25 metres before the foot, the
    // next 8 past it and the landing 40 past it. startAhead has to be below -25, or the driver
    // would have to turn back for the run-up; the shortest, -34 at the Cliff Ramp, leaves 9 metres
    // between the two marks. The ramp and the landing add no seconds, so the 30 and 120 of the
    // first two drives must cover them.
    return {GetInto("Get a car"), Drive("Drive to start", OnRamp(ramp, startAhead), kJumpRadius, 30),
            Drive("Drive to the point", OnRamp(ramp, -25), kJumpRadius, 120),
            Drive(rampText, OnRamp(ramp, 8), kJumpRadius), Drive("Land here", OnRamp(ramp, 40), kJumpRadius)};
}

// Holds what differs from jump to jump; Jumping fills in the rest, such as the 20 seconds at the
// start and the start mark.
struct JumpStyle {
    const char* Name;
    const char* Title;
    const char* Ramp;
    // Written as a negative number, since it goes to OnRamp unchanged: -70 is 70 metres before the
    // foot.
    float StartAhead;  ///< Metres before the ramp's foot.
    Vec3 Start;
    UniversalReward Rewards;
    // An initializer_list does not own its lines. The arrays behind these two last only as long as
    // the statement that writes the style, so a style is built right in the call and not stored
    // for later.
    std::initializer_list<Line> Briefing, Cheer;
};

// The tasks come in ready made, which lets HopUp add one of its own before they are handed over.
std::shared_ptr<Qwest> Jumping(const JumpStyle& style, std::vector<TaskPtr> tasks) {
    // A std::string is needed for the + below, since two character pointers cannot be added.
    // Dialog names grow out of the quest's name, as in "Jumping 2: briefing", so they stay apart
    // as long as the quest names do.
    const std::string name = style.Name;
    return Quest({.Name = name,
                  .Title = style.Title,
                  .Start = style.Start,
                  .Mark = 4,
                  .Rewards = style.Rewards,
                  .Seconds = 20,
                  .StartDialog = Talk(name + ": briefing", style.Briefing),
                  .EndDialog = Talk(name + ": cheer", style.Cheer)},
                 std::move(tasks));
}

std::shared_ptr<Qwest> HopUp() {
    // The -60 given here is what places the start mark. The style below repeats it, so change both
    // together.
    std::vector<TaskPtr> tasks = Jump("Port Ramp", -60, "Drive to point");
    // A sixth task after the five of Jump: 48 ahead of the ramp's place and 6 to its right, a
    // little beyond the landing mark at 40.
    tasks.push_back(Said(Reach("Go to the point to trash cans", Beside("Port Ramp", {6, 0, 48})),
                         Talk("Jumping: bins", {{"Trisha", "You dropped half the car. Walk the bits to the bins."}})));
    return Jumping({"Jumping",
                    "Hop up",
                    "Port Ramp",
                    -60,
                    Beside("Port Parking", {4, 0, 4}),
                    {.ExperienceReward = 9496},
                    {{"Trisha", "Ever flown a car? There's a ramp at the port."},
                     {"Trisha", "Hit it straight and fast. Twenty seconds to find wheels."}},
                    {{"Trisha", "You landed it! And you cleaned up after yourself."}}},
                   std::move(tasks));
}

// Adds nothing to the five tasks of Jump, so a style alone describes the quest.
std::shared_ptr<Qwest> HopUpAgain(const JumpStyle& style) {
    return Jumping(style, Jump(style.Ramp, style.StartAhead, "Get the point"));
}

std::shared_ptr<Qwest> CarBusiness() {
    // The drive and the leaving share this point and its radius, so the car that completes the
    // drive is already at the mark where it must be left.
    const Vec3 pedro{170, 0, -292};
    // Held in a variable so that AtPointDialog, which Said does not set, can be filled in before
    // the task moves into the list.
    auto leave = Leave("Leave the Car", pedro, kPedroRadius);
    leave->AtPointDialog = Talk("Car business: spot", {{"Pedro", "That's the spot. Step out, leave the keys."}});
    return Quest({.Name = "Car business",
                  .Title = "Moto business",
                  .Start = Beside("Scrapyard"),
                  .Mark = 6,
                  .Rewards = {.ExperienceReward = 2377, .ItemRewardID = StoryItems::Rewards[5]},
                  .StartDialog = Talk("Car business: pedro", {{"Pedro", "Pedro buys, Pedro sells. Cars, mostly."},
                                                              {"Pedro", "A client left one at the old town parking."},
                                                              {"Pedro", "Bring it here. Gently."}}),
                  .EndDialog = Talk("Car business: happy", {{"Pedro", "Nice and clean. Pedro is happy."}})},
                 {Reach("Go find the Car", Beside("Old Town Parking", {3.5f, 0, -4})), GetInto("Get this Car"),
                  Drive("Drive back to Pedro", pedro, kPedroRadius), std::move(leave)});
}

// The same model goes to GetInto and to Leave, so the kind of car asked for at the start is also
// the kind asked for at Pedro's. findRadius widens the mark of the search: the estate uses 0 and
// the Jeep 5.
std::shared_ptr<Qwest> Loot(const char* name, const char* title, Vec3 start, const char* find, Vec3 where,
                            float findRadius, const char* take, VehicleList model, const char* leaveText,
                            UniversalReward rewards, std::initializer_list<Line> briefing,
                            std::initializer_list<Line> thanks) {
    // Not the spot of CarBusiness: it lies 14 away from it along x, and its radius is 4 instead of
    // 3.
    const Vec3 pedro{156, 0, -292};
    const std::string named = name;
    return Quest({.Name = named,
                  .Title = title,
                  .Start = start,
                  .Mark = 6,
                  .Rewards = rewards,
                  .StartDialog = Talk(named + ": job", briefing),
                  .EndDialog = Talk(named + ": paid", thanks)},
                 {Reach(find, where, findRadius), GetInto(take, model), Drive("Drive to point", pedro, kLootRadius),
                  Leave(leaveText, pedro, kLootRadius, model)});
}

}  // namespace

Game::QwestList NewLevel::GetNewLevels() {
    const auto hopUp2 = HopUpAgain(
        {"Jumping 2",
         "Hop up Season 2",
         "Headland Ramp",
         -70,
         Beside("Rustside Parking", {4, 0, 4}),
         {.ExperienceReward = 15177},
         {{"Trisha", "The headland ramp. The sea is right behind it."}, {"Trisha", "So, you know. Don't overshoot."}},
         {{"Trisha", "Dry and alive. I'm impressed."}}});
    const auto hopUp3 = HopUpAgain({"Jumping 3",
                                    "Hop up Season 3",
                                    "Park Ramp",
                                    -90,
                                    Beside("Taxi Rank", {5, 0, 5}),
                                    {.ExperienceReward = 11690, .MoneyReward = 10000},
                                    {{"Trisha", "Into the park, over the ramp, and mind the ducks."}},
                                    {{"Trisha", "The ducks are fine. You're a legend."}}});
    const auto hopUp4 = HopUpAgain({"Jumping 4",
                                    "Hop up Season 4",
                                    "Cliff Ramp",
                                    -34,
                                    Beside("Suburb Parking", {4, 0, -6}),
                                    {.ExperienceReward = 11690, .MoneyReward = 125, .RewardInGems = true},
                                    {{"Trisha", "Last one. The cliff ramp up in the meadows."},
                                     {"Trisha", "Short run-up, so push it."},
                                     {"You", "Push it. Got it."}},
                                    {{"Trisha", "That's the season. Go see Pedro, he has work."}}});
    const auto lootUniversal =
        Loot("Steal a car 1", "Loot the Moto 2", Beside("Scrapyard", {-4, 0, 2}), "Go find the car",
             Beside("Plaza Parking", {3.5f, 0, -7}), 0, "Get this car", VehicleList::Universal, "Leave car",
             {.ExperienceReward = 3637, .MoneyReward = 12000},
             {{"Pedro", "Someone owes Pedro. Their grey estate sits by the plaza."},
              {"You", "And I just take it?"},
              {"Pedro", "You borrow it. For ever."}},
             {{"Pedro", "Beautiful. The debt is paid."}, {"Pedro", "Now, one more, a big one."}});
    // The seven entries of StoryItems::Rewards are paid out in the order of the chain, one quest
    // each, from index 0 in GetToWork to index 6 here.
    const auto lootJeep = Loot("Steal a car 2", "Loot Prado", Beside("Scrapyard", {4, 0, 3}), "Go find the Jeep",
                               Beside("Garage Forecourt", {3.5f, 0, 0}), 5, "Choose one Jeep", VehicleList::Jeep,
                               "Leave car", {.ExperienceReward = 5601, .ItemRewardID = StoryItems::Rewards[6]},
                               {{"Pedro", "A Jeep waits at the garage. The tall kind."},
                                {"Pedro", "Only a Jeep. Pedro's client is very particular."}},
                               {{"Pedro", "Pedro will remember this."}, {"Winslow", "Hey, courier. I have news."}});

    // The place in this list alone decides which quest is whose parent, so a new quest goes in
    // where it is to be played. Dialogs point ahead too: the end of Transfer sends the hero to the
    // taxi rank, where IllicitTrial starts, and the end of hopUp4 sends him to Pedro.
    Game::QwestList chain{GetToWork(),     BuyAmmo(),        Transfer(),    IllicitTrial(), SuperRace(),
                          DriftingMania(), RacingManiaTwo(), RushMan(),     HopUp(),        hopUp2,
                          hopUp3,          hopUp4,           CarBusiness(), lootUniversal,  lootJeep};
    // Starts at 1, as the first quest has nothing before it: i = 1 makes BuyAmmo follow GetToWork,
    // and i = 14 makes lootJeep follow lootUniversal.
    for (std::size_t i = 1; i < chain.size(); ++i) Follows(*chain[i], *chain[i - 1]);
    // The last one leads back to the first, which therefore keeps its start point free of a parent.
    chain.back()->QwestTree.push_back(*chain.front());
    return chain;
}

}  // namespace Content
