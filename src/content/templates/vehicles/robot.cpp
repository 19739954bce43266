/*
 * Builds a robot that can fold into a car, once as a hero and once as a hostile character,
 * together with the car for each. Both robots start from the ordinary hero or character builder
 * and then get a Transformer, which holds the robot's model, the folding model, the room to check
 * and the car to become. The enemy's car points back at the robot's template, so the change works
 * both ways.
 */
#include "content/templates/vehicles/robot.h"

#include "content/art/people/motion/people_graphs.h"
#include "content/art/vehicles/cars/car_styles.h"
#include "content/art/vehicles/mechs/robot_model.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/tables/layers.h"
#include "content/templates/hero/hero_template.h"
#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/cars.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/input/controls_type.h"
#include "game/character/human.h"
#include "game/character/player/player.h"
#include "game/character/player/player_setuper.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/robot/car_transformer.h"
#include "game/vehicles/robot/drivable_car_for_transformer.h"
#include "game/vehicles/robot/transformer.h"

namespace Content {
namespace {

// Both cars and the room that AddTransformer reserves are measured from this one kind, so the box
// keeps fitting the car if it is changed.
constexpr CarKind kCarForm = CarKind::Interceptor;
constexpr float kRobotHealth = 1500;
constexpr float kRobotExperience = 500;
/// What may not stand in the way of the car or the robot.
constexpr LayerMask kObstacles = Layers::kScenery | LayerMask{Layer::Default, Layer::BigDynamic, Layer::SmallDynamic};

/// The room that the car needs, which grows while the robot folds.
Transformer& AddTransformer(Object& root, Object& robotModel) {
    const CarStyle& car = StyleOf(kCarForm);
    Transformer& transformer = root.Add<Transformer>();
    transformer.robotModel = robotModel;
    transformer.transformationModel = AddTransformationModel(root);
    transformer.timeToTransformation = kTransformationSeconds;
    transformer.carOffset = kZero;
    transformer.SpaceCheckMask = kObstacles;
    Object& space = root.AddChild("Transformation Space");
    space.SetLayer(Layer::BigDynamic);
    // Spans from the sill to the roof and leaves the gap under the car free, so flat ground does
    // not count as an obstacle. With a height of 1.4 and a sill of 0.3, the box is 1.1 high and
    // centred at 0.85.
    transformer.transformationCollider =
        space.Add<BoxCollider>(Vec3{car.Width, car.Height - car.Sill, car.Length}, kUp * ((car.Height + car.Sill) / 2));
    return transformer;
}

void BuildRobotHero(Object& root) {
    // Must come first: the Player, the PlayerSetuperHelper and the child named "Model" are looked
    // up below and dereferenced without a test.
    BuildHero(root, AddRobotModel);
    Player& robot = *root.Get<Player>();
    robot.IsTransformer = true;
    robot.Faction = Faction::Player;
    Transformer& transformer = AddTransformer(root, *root.Find("Model"));
    transformer.isPlayer = true;
    transformer.carPrefab = RobotCarTemplate();
    robot.Transformer = transformer;

    PlayerSetuperHelper& helper = *root.Get<PlayerSetuperHelper>();
    helper.CollisionConfigName = "Transformer";
    helper.Rope = helper.SuperFly = false;
    helper.TransformationControlsPanels = {ControlsType::Car};
}

/// A hostile robot of the streets, which can fold into its car and unfold out of it.
void BuildNpcRobot(Object& root) {
    BuildNpc(root, NpcKind::HostileRobot);
    // Tougher than the robots that walk the streets: it has a car's worth of health to lose.
    HitEntity& status = *root.Get<HitEntity>();
    // Replaces whatever health BuildNpc gave, so it has to run after it.
    status.Health.Setup(kRobotHealth, kRobotHealth);
    status.ExperienceForAKill = kRobotExperience;
    Transformer& transformer = AddTransformer(root, *root.Find("Model"));
    transformer.carPrefab = EnemyRobotCarTemplate();
}

const Registration kTemplates([] {
    RobotHeroTemplate();
    NpcRobotTemplate();
});

}  // namespace

Template RobotHeroTemplate() { return Template::Define("Robot Hero", BuildRobotHero); }

Template RobotCarTemplate() {
    return Template::Define("Robot Car",
                            [](Object& root) { BuildCarAround(root.Add<DrivableCarForTransformer>(), kCarForm); });
}

Template NpcRobotTemplate() { return Template::Define("Robot", BuildNpcRobot); }

Template EnemyRobotCarTemplate() {
    // Robot and car name each other's templates, but do so inside their builders; neither template
    // function calls the other directly.
    return Template::Define("Enemy Robot Car", [](Object& root) {
        BuildCarAround(root.Add<DrivableCar>(), kCarForm);
        root.Add<CarTransformer>().NPCRobotPrefab = NpcRobotTemplate();
    });
}

}  // namespace Content
