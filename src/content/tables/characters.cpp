/*
 * Adds the playable characters to the catalogue as timed items below a "Characters" category. The
 * category object carries a heading item of its own, and each row of the table becomes a child
 * whose item holds the character's template, times and shop details.
 */
#include "content/tables/characters.h"

#include "content/templates/hero/warden_template.h"
#include "content/templates/vehicles/robot.h"
#include "game/economy/items/power_up_items.h"

namespace Content {
namespace {

constexpr int kHeadingId = 950;

// The heroes are stored as functions, so their templates are asked for only when the items are
// built.
constexpr struct {
    int id;
    const char* name;
    Template (*hero)();
    int level, price, seconds, cooldown;
    const char* description;
} kCharacters[] = {
    {kWardenItem, "Warden", WardenTemplate, 3, 3000, 300, 600,
     "Play the Warden for five minutes: no rope or wings, but his kick floors anybody."},
    {kRobotItem, "Robot", RobotHeroTemplate, 5, 8000, 300, 600,
     "Be the robot for five minutes: fold into a car and back whenever you like."},
};

}  // namespace

void AddCharacterItems(Object& catalogue) {
    Object& category = catalogue.AddChild("Characters");
    GameItem& heading = category.Add<GameItem>();
    heading.ID = kHeadingId;
    heading.Type = ItemsTypes::PowerUp;
    heading.ShopVariables = {.Name = "Characters", .isDivision = true};

    for (const auto& row : kCharacters) {
        GameItemPlayerChanger& item = category.AddChild(row.name).Add<GameItemPlayerChanger>();
        item.ID = row.id;
        item.Type = ItemsTypes::PowerUp;
        item.NewPlayerPrefab = row.hero();
        // The 300 seconds of both rows are the "five minutes" of their descriptions; the text does
        // not follow the number.
        item.Duration = row.seconds;
        item.Cooldawn = row.cooldown;
        item.ShopVariables = {
            .Name = row.name, .Description = row.description, .price = row.price, .playerLvl = row.level};
    }
}

}  // namespace Content
