#include "game/missions/story/quest_speakers.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/missions/dialogs/dialog.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_points.h"
#include "game/missions/quests/tasks.h"

namespace Game {
namespace {

constexpr const char* kNarration = "--";
constexpr const char* kHero = "You";
constexpr int kDirections = 8;
constexpr float kBodyRadius = 0.45f;  ///< Metres of room that a speaker needs around him.
constexpr float kKerb = 0.25f;        ///< Metres: a spot lower than the point by more is off the pavement.

float RingOf(const Object& point, float otherwise) {
    const Ref<Collider> trigger = point.Get<Collider>();
    return trigger ? trigger->WorldBounds().Extents().x : otherwise;
}

}  // namespace

std::string QuestSpeakers::SpeakerOf(const std::string& dialog) {
    if (dialog.size() <= static_cast<std::size_t>(Qwest::MinCharDialogLength)) return {};
    const auto read = VorlaSerializier::JSONDeserialize<DialogSystem::Dialog>(dialog);
    if (read.Replics.empty()) return {};
    const std::string& first = read.Replics.front().Actor;
    return first == kNarration || first == kHero ? std::string() : first;
}

Ref<Object> QuestSpeakers::FigureOf(std::string_view actor) const {
    const auto found = figures.find(actor);
    return found != figures.end() && found->second.Body && found->second.Body->IsActive() ? found->second.Body
                                                                                          : Ref<Object>();
}

const std::string& QuestSpeakers::CachedSpeakerOf(const std::string& dialog) {
    const auto known = speakers.find(dialog);
    if (known != speakers.end()) return known->second;
    return speakers.emplace(dialog, SpeakerOf(dialog)).first->second;
}

std::map<std::string, QuestSpeakers::Meeting, std::less<>> QuestSpeakers::WantedMeetings() {
    std::map<std::string, Meeting, std::less<>> wanted;
    const auto want = [&](const std::string& actor, Meeting meeting) {
        if (!actor.empty() && People.contains(actor)) wanted.try_emplace(actor, meeting);
    };
    const Ref<GameEventManager> hub = GameEventManager::Instance();
    // Those who wait at the points that the hero walks to come first: he is on his way to them.
    for (const Ref<Qwest>& quest : hub->ActiveQwests) {
        const Ref<ReachPointTask> task = quest->currentTask.As<ReachPointTask>();
        if (!task) continue;
        // Who speaks on arrival: in the next task's dialog, or at the end of the quest.
        const std::string& dialog = task->NextTask ? task->NextTask->DialogData : quest->EndDialog;
        const float ring = task->point ? RingOf(task->point->Host(), 1) : task->AdditionalPointRadius + 1;
        want(CachedSpeakerOf(dialog), {task->PointPosition, ring});
    }
    for (const Ref<Object>& parent : {hub->QwestStartPointObjectsParent, hub->CallerStartPointObjectsParent}) {
        if (!parent || !parent->IsActive()) continue;
        for (const Ref<QwestStart>& start : parent->GetAllInChildren<QwestStart>()) {
            if (start->Qwest)
                want(CachedSpeakerOf(start->Qwest->StartDialog), {start->Position(), RingOf(start->Host(), 1)});
        }
    }
    return wanted;
}

void QuestSpeakers::OnFrame() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    if (!players || !players->Player || !GameEventManager::Instance()) return;
    const Vec3 hero = players->Player->Position();
    const auto wanted = WantedMeetings();
    for (const auto& [actor, meeting] : wanted) Meet(actor, meeting, hero);
    for (auto& [actor, figure] : figures) {
        if (!figure.Body || !figure.Body->IsActive()) continue;
        // One who is no longer wanted stays for the rest of the talk, and goes when nobody sees him go.
        if (!wanted.contains(actor) && Distance(figure.Body->Position(), hero) > LeaveDistance) {
            figure.Body->SetActive(false);
            figure.MeetsAt.reset();
            continue;
        }
        FaceTheHero(*figure.Body, hero);
    }
}

void QuestSpeakers::Meet(const std::string& actor, const Meeting& meeting, Vec3 hero) {
    Figure& figure = figures[actor];
    if (figure.Body && figure.MeetsAt && Distance(*figure.MeetsAt, meeting.Point) < 0.1f) return;
    if (!figure.Body) {
        figure.Body = People.at(actor).Instantiate(Host());
        figure.Body->SetName(actor);
    }
    const Vec3 spot = SpotBeside(meeting, hero);
    const Vec3 towards = meeting.Point - spot;
    figure.Body->SetPose(spot, Yaw(std::atan2(towards.x, towards.z) * kRadToDeg));
    figure.Body->SetActive(true);
    figure.MeetsAt = meeting.Point;
}

Vec3 QuestSpeakers::SpotBeside(const Meeting& meeting, Vec3 hero) const {
    const float away = meeting.Radius + StandOff + kBodyRadius;
    // Beyond the point as the hero comes, so that he walks into the ring on his way to the speaker; failing that, the
    // first way round with room to stand on the pavement.
    Vec3 coming = meeting.Point - hero;
    coming.y = 0;
    const float start = Length(coming) > 0.1f ? std::atan2(coming.x, coming.z) : 0;
    const LayerMask solid = Physics::kQueryLayers.Without(Layer::CollisionSensor);
    for (int i = 0; i < kDirections; ++i) {
        // Alternately left and right of straight ahead, widening.
        const int step = (i + 1) / 2 * (i % 2 == 0 ? 1 : -1);
        const float angle = start + static_cast<float>(step) * 2 * kPi / kDirections;
        const Vec3 spot = meeting.Point + Vec3{std::sin(angle), 0, std::cos(angle)} * away;
        const bool crowded = std::ranges::any_of(Physics::OverlapSphere(spot + kUp * 1.0f, kBodyRadius, solid),
                                                 [](const Ref<Collider>& c) { return !c->IsTrigger(); });
        if (crowded) continue;
        const auto ground = Physics::Raycast(spot + kUp * 1.5f, kDown, 3, solid);
        if (!ground || std::abs(ground->Point.y - meeting.Point.y) > kKerb) continue;
        return {spot.x, ground->Point.y, spot.z};
    }
    return meeting.Point + Vec3{std::sin(start), 0, std::cos(start)} * away;
}

void QuestSpeakers::FaceTheHero(Object& figure, Vec3 hero) const {
    Vec3 towards = hero - figure.Position();
    towards.y = 0;
    if (Length(towards) > FacingDistance || Length(towards) < 0.1f) return;
    const Quat facing = Yaw(std::atan2(towards.x, towards.z) * kRadToDeg);
    figure.SetRotation(RotateTowards(figure.Rotation(), facing, TurnRate * Time::Delta()));
}

}  // namespace Game
