#pragma once

#include <map>
#include <string>

#include "game/game.h"

namespace Game {

class Qwest;

/// Brings the people that the quests talk with to where the talking happens: the one who gives a quest stands at
/// its start point, and the one who speaks when the hero arrives stands by the point that he walks to. A dialog that
/// begins with narration is a call, and brings nobody. Each turns to face the hero while he is near, and goes once
/// he has gone.
class QuestSpeakers : public Component {
public:
    /// Who can be met, by the name that the dialogs give them.
    std::map<std::string, Template, std::less<>> People;
    float StandOff = 1.2f;      ///< Metres from the edge of the point's ring to where the speaker stands.
    float LeaveDistance = 45;   ///< Metres: once the hero is further, a speaker who is no longer wanted goes.
    float FacingDistance = 15;  ///< Metres within which a speaker turns to the hero.
    float TurnRate = 240;       ///< Degrees a second.

    /// The speaker standing for that person now, if any.
    Ref<Object> FigureOf(std::string_view actor) const;
    /// Who speaks first in that dialog data: empty for none, for narration and for the hero himself.
    static std::string SpeakerOf(const std::string& dialog);

private:
    struct Meeting {
        Vec3 Point;
        float Radius;  ///< Metres, of the point's ring.
    };
    struct Figure {
        Ref<Object> Body;
        std::optional<Vec3> MeetsAt;  ///< The point that he was brought to.
    };

    void OnFrame() override;
    std::map<std::string, Meeting, std::less<>> WantedMeetings();
    void Meet(const std::string& actor, const Meeting& meeting, Vec3 hero);
    Vec3 SpotBeside(const Meeting& meeting, Vec3 hero) const;
    void FaceTheHero(Engine::Object& figure, Vec3 hero) const;
    const std::string& CachedSpeakerOf(const std::string& dialog);

    std::map<std::string, Figure, std::less<>> figures;
    std::map<std::string, std::string, std::less<>> speakers;  ///< By dialog data, once read.
};

}  // namespace Game
