#include "game/ui/screen/in_game_log_manager.h"

#include "engine/ui/text.h"
#include "game/core/pool/pool_manager.h"

namespace Game {
namespace {

struct Preset {
    std::string_view Format;
    Color Tint;
};

Preset PresetOf(MessageType type) {
    switch (type) {
        case MessageType::Money: return {"{0}$", {0.8f, 1, 0.8f}};
        case MessageType::HealthPack: return {"+{0}HP", {1, 0.8f, 0.8f}};
        case MessageType::Item: return {"{0}", {0.7f, 0.4f, 0.7f}};
        case MessageType::Bullets: return {"{0} ammo", {0.8f, 0.8f, 0.8f}};
        case MessageType::QuestItem: return {"{0}", {0.8f, 0.8f, 1}};
        case MessageType::QuestStart: return {"'{0}' starting.", {1, 1, 0.8f}};
        case MessageType::QuestFinished: return {"'{0}' complete!", {1, 1, 0.8f}};
        case MessageType::QuestFailed: return {"'{0}' failed!", {1, 0, 0}};
        case MessageType::SitInCar: return {"{0}", {1, 0.8f, 0.1f}};
        case MessageType::AddQuestTime: return {"+{0} seconds", {1, 0.5f, 0.5f}};
        case MessageType::RadioName: return {"{0}", {0, 0.5f, 1}};
        case MessageType::Enegry: return {"+{0} enegry", {1, 0.5f, 1}};
        case MessageType::Experience: return {"+{0} EXP", {0, 0.8f, 0}};
        case MessageType::Gems: return {"+{0} Gems", {1, 1, 1}};
        case MessageType::Collect: return {"+{0}", {1, 1, 1}};
        case MessageType::NegativeMoney: return {"{0}$", {1, 0, 0}};
    }
    throw std::invalid_argument("Unknown message type");
}

}  // namespace

void InGameLogManager::RegisterNewMessage(MessageType messageType, std::string_view specificString) {
    const Preset preset = PresetOf(messageType);
    const Ref<Ui::Text> line = PoolManager::Instance()->GetFromPool<Ui::Text>(TextSample);
    line->Host().SetParent(InGameLogPanel, Keep::LocalPose);
    line->Host().SetLocalScale(kOne);
    line->Value = fmt::format(fmt::runtime(preset.Format), specificString);
    line->Color = preset.Tint;
    line->Host().SetActive(false);
    messageStack.push_back(line);
}

void InGameLogManager::OnFrame() {
    if (!StartTextPosition->Host().IsActive()) return;
    if (!messageStack.empty() && LogFree()) ShowNextMessage();
    if (showedMessage.empty() || std::ssize(showedMessage) < MaxMessageCount) return;
    removals[showedMessage.front()].Stop();
    Remove(showedMessage.front());
}

void InGameLogManager::ShowNextMessage() {
    const Ref<Ui::Text> line = messageStack.front();
    messageStack.pop_front();
    line->Frame().SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line->Host().SetActive(true);
    showedMessage.push_back(line);
    if (removals.try_emplace(line, StartRoutine(RemoveLater(line, MessageLifeTime))).second) {
        lastMessageShowedTime = Time::Now();
    } else {
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", line->Value);
    }
}

Routine InGameLogManager::RemoveLater(Ref<Ui::Text> line, float delay) {
    if (std::ranges::count(showedMessage, line) == 0) co_return;
    co_await Seconds{delay};
    Remove(line);
}

void InGameLogManager::Remove(Ref<Ui::Text> line) {
    std::erase(showedMessage, line);
    removals.erase(line);
    PoolManager::Instance()->ReturnToPool(line);
}

}  // namespace Game
