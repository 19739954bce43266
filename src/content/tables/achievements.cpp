/*
 * Turns a table of achievements into child objects, each with one achievement component.
 * AddAchievements walks the table, has AddKind choose the component class for the row's kind, and
 * then copies the name, texts, picture and rewards onto it. AchievementsTemplate wraps the same
 * walk in a shared template, so a list built from it shows the same rows in the same order as the
 * hub.
 */
#include "content/tables/achievements.h"

#include "content/art/widgets/icons.h"
#include "game/missions/achievements/achievement_kinds.h"

namespace Content {
namespace {

// Picks the component class in AddKind. A new value needs a case there as well as a row in the
// table, or building the achievements throws.
enum class AchievementKind { Kill, Die, Level, Store, Deaths, Cars, Tank, Taxi, Quorab, Zantavio, Ovalith };

// What the shop of rows below says about an achievement apart from its rules, which live in the
// class that Kind selects.
struct AchievementStyle {
    AchievementKind Kind;
    const char* Name;  ///< Its saved progress goes by it, so it never changes.
    const char* Description;
    Ui::Icon Picture;
    // Fields that a row leaves out keep the defaults of UniversalReward; "Seasoned Hero", for one,
    // names no experience.
    UniversalReward Rewards;
};

constexpr Ui::Icon kSights{0xE55C};   // gps_fixed
constexpr Ui::Icon kPatient{0xE548};  // local_hospital
constexpr Ui::Icon kCart{0xE8CC};     // shopping_cart
constexpr Ui::Icon kStunt{0xEB43};    // sports_kabaddi
constexpr Ui::Icon kKey{0xE73C};      // vpn_key
constexpr Ui::Icon kSunk{0xE0CE};     // waves (as sea)
constexpr Ui::Icon kTaxi{0xE559};     // local_taxi
constexpr Ui::Icon kRelic{0xEA12};    // token
constexpr Ui::Icon kGem{0xEAD5};      // diamond
constexpr Ui::Icon kEgg{0xEB3B};      // egg

// The numbers in the descriptions are only text and are not passed to the components. If "Take
// down 100 people." changes here, the count that the class works with does not change with it. The
// order of the rows is the order of the children.
const AchievementStyle kAchievements[] = {
    {AchievementKind::Kill,
     "Street Sweeper",
     "Take down 100 people.",
     kSights,
     {.ExperienceReward = 2000, .MoneyReward = 5000}},
    {AchievementKind::Die,
     "Frequent Patient",
     "Wake up in hospital 10 times.",
     kPatient,
     {.ExperienceReward = 500, .MoneyReward = 1000}},
    {AchievementKind::Level,
     "Seasoned Hero",
     "Reach level 20.",
     Icons::Career,
     {.MoneyReward = 50, .RewardInGems = true}},
    {AchievementKind::Store,
     "Big Spender",
     "Buy 10 things in the shop.",
     kCart,
     {.ExperienceReward = 800, .MoneyReward = 2000}},
    {AchievementKind::Deaths,
     "Daredevil",
     "Go down four ways: drowned, fallen, blown up and run over.",
     kStunt,
     {.MoneyReward = 30, .RewardInGems = true}},
    {AchievementKind::Cars,
     "Joyrider",
     "Take the wheel of eight kinds of car.",
     kKey,
     {.ExperienceReward = 1500, .MoneyReward = 4000}},
    {AchievementKind::Tank,
     "Sunken Armour",
     "Drive a tank into deep water.",
     kSunk,
     {.MoneyReward = 40, .RewardInGems = true}},
    {AchievementKind::Taxi,
     "Night Cabbie",
     "Drive a taxi for ten minutes in all.",
     kTaxi,
     {.ExperienceReward = 1200, .MoneyReward = 3000}},
    {AchievementKind::Quorab,
     "Quorab Keeper",
     "Find every Quorab idol.",
     kRelic,
     {.ExperienceReward = 1000, .MoneyReward = 25, .RewardInGems = true}},
    {AchievementKind::Zantavio,
     "Zantavio Hunter",
     "Find every Zantavio crystal.",
     kGem,
     {.ExperienceReward = 1000, .MoneyReward = 25, .RewardInGems = true}},
    {AchievementKind::Ovalith,
     "Ovalith Finder",
     "Find every Ovalith egg.",
     kEgg,
     {.ExperienceReward = 1000, .MoneyReward = 25, .RewardInGems = true}},
};

/// The ways of going down that the daredevil needs.
constexpr DethType kNeededDeaths[] = {DethType::Drowing, DethType::Falling, DethType::Explosion, DethType::CarAccident};

/// The cars the joyrider needs.
constexpr VehicleList kNeededCars[] = {VehicleList::Universal, VehicleList::Taxi,     VehicleList::MamasCar,
                                       VehicleList::Arancione, VehicleList::Jeep,     VehicleList::Van,
                                       VehicleList::Police,    VehicleList::Ambulance};

// Adds the component to `child` and returns it as the base class, so the caller can fill in the
// shared fields without knowing the kind. Kinds that work from a list get that list here.
Achievement& AddKind(Object& child, AchievementKind kind) {
    switch (kind) {
        case AchievementKind::Kill: return child.Add<KillAchievement>();
        case AchievementKind::Die: return child.Add<DieAchievment>();
        case AchievementKind::Level: return child.Add<GetLevellAchievement>();
        case AchievementKind::Store: return child.Add<GetStoreAchievement>();
        case AchievementKind::Deaths: {
            SuicideAchievment& deaths = child.Add<SuicideAchievment>();
            // Replaces whatever the list held. The four entries match the "four ways" of the
            // description, so the two have to change together.
            deaths.dethYouNeed.assign(std::begin(kNeededDeaths), std::end(kNeededDeaths));
            return deaths;
        }
        case AchievementKind::Cars: {
            CarThiefAchievement& cars = child.Add<CarThiefAchievement>();
            // Eight entries, as the description promises "eight kinds of car"; adding a car here
            // means changing that text too.
            cars.carsList.assign(std::begin(kNeededCars), std::end(kNeededCars));
            return cars;
        }
        case AchievementKind::Tank: return child.Add<DrownTankAchievement>();
        case AchievementKind::Taxi: return child.Add<TaxiDriverAchievement>();
        case AchievementKind::Quorab: return child.Add<GetQuorabCollectionAchievement>();
        case AchievementKind::Zantavio: return child.Add<GetZantavioCollectionAchievement>();
        case AchievementKind::Ovalith: return child.Add<GetOvalithCollectionAchievement>();
    }
    // The switch has no default, so a compiler can warn about a kind without a case. This line is
    // reached only by a value that no case handles.
    throw std::invalid_argument("No such kind of achievement");
}

}  // namespace

void AddAchievements(Object& hub) {
    for (const AchievementStyle& style : kAchievements) {
        // The child carries the same name as the achievement. The component exists before its
        // fields are set, so code that runs during Add cannot count on the name or the rewards
        // yet.
        Achievement& achievement = AddKind(hub.AddChild(style.Name), style.Kind);
        achievement.achievementName = style.Name;
        achievement.achievementDiscription = style.Description;
        achievement.achievementPicture = style.Picture;
        achievement.Rewards = style.Rewards;
    }
}

// Looks the template up by name first and defines it only if it is not there, so repeated calls do
// not define it again. The filler uses AddAchievements itself, which keeps the two from drifting
// apart.
Template AchievementsTemplate() {
    if (const Template known = Template::Find("Achievements")) return known;
    return Template::Define("Achievements", [](Object& root) { AddAchievements(root); });
}

}  // namespace Content
