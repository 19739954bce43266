/*
 * Turns game events into coloured text lines that wait in one queue and are then shown from
 * another. RegisterNewMessage fills the waiting queue, and OnFrame moves at most one line a frame
 * to the shown one. A line leaves either when its routine has waited out its life time or when too
 * many are on show, and both ways end in Remove, which hands the text back to the pool.
 */
#include "game/ui/screen/in_game_log_manager.h"

#include "engine/ui/text.h"
#include "game/core/pool/pool_manager.h"

namespace Game {
InGameLogManager::InGameLogManager() {
    const auto preset = [this](MessageType type, std::string format, Color color) {
        messagePresets[type] = std::move(format);
        colorPresets[type] = color;
    };
    preset(MessageType::Money, "{0}$", {0.8f, 1, 0.8f});
    preset(MessageType::HealthPack, "+{0}HP", {1, 0.8f, 0.8f});
    preset(MessageType::Item, "{0}", {0.7f, 0.4f, 0.7f});
    preset(MessageType::Bullets, "{0} ammo", {0.8f, 0.8f, 0.8f});
    preset(MessageType::QuestItem, "{0}", {0.8f, 0.8f, 1});
    preset(MessageType::QuestStart, "'{0}' starting.", {1, 1, 0.8f});
    preset(MessageType::QuestFinished, "'{0}' complete!", {1, 1, 0.8f});
    preset(MessageType::QuestFailed, "'{0}' failed!", {1, 0, 0});
    preset(MessageType::SitInCar, "{0}", {1, 0.8f, 0.1f});
    preset(MessageType::AddQuestTime, "+{0} seconds", {1, 0.5f, 0.5f});
    preset(MessageType::RadioName, "{0}", {0, 0.5f, 1});
    preset(MessageType::Enegry, "+{0} enegry", {1, 0.5f, 1});
    preset(MessageType::Experience, "+{0} EXP", {0, 0.8f, 0});
    preset(MessageType::Gems, "+{0} Gems", {1, 1, 1});
    preset(MessageType::Collect, "+{0}", {1, 1, 1});
    preset(MessageType::NegativeMoney, "{0}$", {1, 0, 0});
}

void InGameLogManager::RegisterNewMessage(MessageType messageType, std::string_view specificString) {
    const Ref<Ui::Text> line = PoolManager::Instance()->GetFromPool<Ui::Text>(TextSample);
    line->Host().SetParent(InGameLogPanel, Keep::LocalPose);
    line->Host().SetLocalScale(kOne);
    // The format is known only at run time, hence fmt::runtime. HealthPack with "50" gives
    // "+50HP".
    line->Value = fmt::format(fmt::runtime(messagePresets.at(messageType)), specificString);
    line->Color = colorPresets.at(messageType);
    // Hidden until its turn comes in ShowNextMessage.
    line->Host().SetActive(false);
    messageStack.push_back(line);
}

void InGameLogManager::OnFrame() {
    if (!StartTextPosition->Host().IsActive()) return;
    if (!messageStack.empty() && LogFree()) ShowNextMessage();
    // With the usual settings a burst shows its fourth line after a little over 1.2 seconds, which
    // pushes out the first before its 3 seconds are up. The test for empty covers a maximum of 0
    // or less.
    if (showedMessage.empty() || std::ssize(showedMessage) < MaxMessageCount) return;
    // The routine must stop before the line goes back to the pool, or it would later remove a text
    // that may be in use for another message.
    removals[showedMessage.front()].Stop();
    Remove(showedMessage.front());
}

void InGameLogManager::ShowNextMessage() {
    const Ref<Ui::Text> line = messageStack.front();
    messageStack.pop_front();
    line->Frame().SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line->Host().SetActive(true);
    // The line has to be listed before its routine starts, because RemoveLater gives up at once on
    // a line that is not on show.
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

// Takes the line by value: OnFrame passes an element of the very queue that is changed here.
void InGameLogManager::Remove(Ref<Ui::Text> line) {
    std::erase(showedMessage, line);
    removals.erase(line);
    PoolManager::Instance()->ReturnToPool(line);
}

}  // namespace Game
