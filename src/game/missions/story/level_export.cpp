/*
 * Turns the quests held in allQwests into C++ source text and saves it to a file. GenerateLevels
 * first declares each quest and its tasks under numbered variable names, remembering which name
 * belongs to which object. GetQwest and GetBaseTask supply the plain field values through
 * WriteFields, while pointers between objects are written later as separate statements that look
 * the names up. The order matters because the text must compile: a variable can only be linked to
 * once it has been declared.
 */
#include <boost/core/demangle.hpp>
#include <boost/describe/members.hpp>
#include <filesystem>
#include <fstream>

#include "engine/device/device.h"
#include "engine/serial/enum_names.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/tasks.h"

// The development export: the loaded quests written out as the statements of the storyline's builder.

namespace Game {
namespace {

constexpr auto kExportFile = "Assets/test.txt";

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // The backslash goes in first and the character itself follows below, so a"b comes out as
        // "a\"b". A newline is replaced outright, since a raw one would break the literal.
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

/// A float literal that reads back as the same value.
std::string Number(float value) {
    std::string text = fmt::format("{}", value);
    // A whole number such as 3 may be formatted without a point, and 3f is no valid C++, so it
    // becomes 3.0f. Text with an exponent, such as 1e+20, is already a floating literal and only
    // gets the suffix.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text + "f";
}

/// A value as C++ source, or nothing for what the links and lists carry instead.
template <class T>
std::optional<std::string> Literal(const T& value) {
    // The types are matched exactly. A field of a type with no branch here, such as a Ref, a
    // vector or a struct, gives nothing, and WriteFields then leaves it out without a message.
    if constexpr (std::is_same_v<T, std::string>) {
        return Quoted(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        return Number(value);
    } else if constexpr (std::is_same_v<T, int>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, Quat>) {
        // The order is w, x, y, z, which has to agree with the order of the members in Quat.
        return fmt::format("Quat{{{}, {}, {}, {}}}", Number(value.w), Number(value.x), Number(value.y),
                           Number(value.z));
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else {
        return std::nullopt;
    }
}

/// Every described field of the object, one statement each; positions go through the scratch vector.
template <class T>
void WriteFields(std::string& text, const std::string& variable, const T& object) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    // Inherited members are part of the list, so a derived task also gets its public BaseTask
    // fields. Fields that are not described to Boost never appear in the output.
    boost::mp11::mp_for_each<Members>([&](auto member) {
        const auto& value = object.*member.pointer;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, Vec3>) {
            // The generated text relies on a variable named vector, which GenerateLevels declares
            // in its first statements.
            text += fmt::format("vector = Vec3{{{}, {}, {}}};\n{}->{} = vector;\n", Number(value.x), Number(value.y),
                                Number(value.z), variable, member.name);
        } else if constexpr (std::is_enum_v<Value>) {
            // The literal of an enum is the bare enumerator, so the type name is put in front of
            // it here.
            if (const auto literal = Literal(value))
                text += fmt::format("{}->{} = {}::{};\n", variable, member.name,
                                    boost::core::demangle(typeid(Value).name()), *literal);
        } else if (const auto literal = Literal(value)) {
            text += fmt::format("{}->{} = {};\n", variable, member.name, *literal);
        }
    });
}

template <class Kind>
bool WriteTaskOf(std::string& text, const std::string& variable, const BaseTask& task, const char* kind) {
    const auto* typed = dynamic_cast<const Kind*>(&task);
    // The cast alone would also accept classes derived from Kind and lose their extra fields.
    // Comparing the type ids lets only the exact class through, and nothing has been added to the
    // text when this returns false.
    if (!typed || typeid(task) != typeid(Kind)) return false;
    text += fmt::format("auto {} = std::make_shared<{}>();\n", variable, kind);
    WriteFields(text, variable, *typed);
    return true;
}

}  // namespace

std::string GameEventManager::GetBaseTask(const BaseTask& task, int number) const {
    const std::string variable = fmt::format("objBaseTask{}", number);
    std::string text;
    // The chain stops at the first class that matches, so at most one declaration is written. A
    // new task class needs its own entry, and the string must spell the class as the generated
    // code is to name it.
    const bool known = WriteTaskOf<ReachPointTask>(text, variable, task, "ReachPointTask") ||
                       WriteTaskOf<DriveToPointTask>(text, variable, task, "DriveToPointTask") ||
                       WriteTaskOf<LeaveACarAtPointTask>(text, variable, task, "LeaveACarAtPointTask") ||
                       WriteTaskOf<StealAVehicleTask>(text, variable, task, "StealAVehicleTask") ||
                       WriteTaskOf<CollectItemsTask>(text, variable, task, "CollectItemsTask") ||
                       WriteTaskOf<MassacreTask>(text, variable, task, "MassacreTask") ||
                       WriteTaskOf<ComboTask>(text, variable, task, "ComboTask") ||
                       WriteTaskOf<BuyGameItemTask>(text, variable, task, "BuyGameItemTask") ||
                       WriteTaskOf<CounterTask>(text, variable, task, "CounterTask") ||
                       WriteTaskOf<TeleportPlayerToPositionTask>(text, variable, task, "TeleportPlayerToPositionTask");
    // A task of any other class is written as a plain BaseTask, with the fields of BaseTask alone.
    if (!known) {
        text += fmt::format("auto {} = std::make_shared<BaseTask>();\n", variable);
        WriteFields(text, variable, task);
    }
    return text;
}

std::string GameEventManager::GetQwest(const Qwest& qwest, int number) const {
    const std::string variable = fmt::format("objQwest{}", number);
    std::string text = fmt::format("auto {} = std::make_shared<Qwest>();\n", variable);
    WriteFields(text, variable, qwest);
    const UniversalReward& reward = qwest.Rewards;
    // The reward is a struct, for which Literal gives nothing, so its fields are spelt out in one
    // initializer. Designated initializers must keep the order in which the struct declares its
    // members.
    text += fmt::format(
        "{}->Rewards = UniversalReward{{.ExperienceReward = {}, .MoneyReward = {}, .RewardInGems = {}, "
        ".ItemRewardID = {}, .RelationRewards = std::vector<FactionRelationReward>{{}}}};\n",
        variable, reward.ExperienceReward, reward.MoneyReward, reward.RewardInGems ? "true" : "false",
        reward.ItemRewardID);
    return text;
}

void GameEventManager::GenerateLevels() {
    std::string text = "QwestList list;\nVec3 vector;\n";
    // Quests and tasks share one counter, which keeps every number unique. A first quest with two
    // tasks gives objQwest0, objBaseTask1 and objBaseTask2, and the next quest is objQwest3,
    // although the comment written above it says 1, its index in allQwests.
    int running = 0;
    std::map<const Qwest*, std::string> quests;
    std::map<const BaseTask*, std::string> tasks;
    for (std::size_t i = 0; i < allQwests.size(); ++i) {
        const Qwest& qwest = *allQwests[i];
        text += fmt::format("// {}\n", i);
        const int number = running++;
        quests[&qwest] = fmt::format("objQwest{}", number);
        text += GetQwest(qwest, number);
        std::vector<std::string> names;
        for (const std::shared_ptr<BaseTask>& task : qwest.TasksList) {
            const int taskNumber = running++;
            tasks[task.get()] = fmt::format("objBaseTask{}", taskNumber);
            names.push_back(tasks[task.get()]);
            text += GetBaseTask(*task, taskNumber);
        }
        text += fmt::format("{}->TasksList = {{{}}};\n", quests[&qwest], fmt::join(names, ", "));
        // NextTask can point forward in the list, so the links wait until all tasks of the quest
        // are declared.
        for (const std::shared_ptr<BaseTask>& task : qwest.TasksList) {
            const auto link = [&](const char* field, const Ref<BaseTask>& to) {
                // The map holds the tasks of this quest and of the earlier ones. A link to a task
                // outside it is left out, as the text has no variable to name.
                if (to && tasks.contains(to.Get()))
                    text += fmt::format("{}->{} = *{};\n", tasks[task.get()], field, tasks[to.Get()]);
            };
            link("NextTask", task->NextTask);
            link("PrevTask", task->PrevTask);
            if (const auto* counter = dynamic_cast<const CounterTask*>(task.get()))
                link("ReturnTask", counter->ReturnTask);
        }
    }
    // Parents and followers may be any quests in the list, so this pass starts only when every
    // quest has its variable. The order of allQwests is kept in the generated list.
    for (const std::shared_ptr<Qwest>& qwest : allQwests) {
        const std::string& variable = quests[qwest.get()];
        if (qwest->ParentQwest && quests.contains(qwest->ParentQwest.Get()))
            text += fmt::format("{}->ParentQwest = *{};\n", variable, quests[qwest->ParentQwest.Get()]);
        text += fmt::format("list.push_back({});\n", variable);
        for (const Ref<Qwest>& next : qwest->QwestTree) {
            if (next && quests.contains(next.Get()))
                text += fmt::format("{}->QwestTree.push_back(*{});\n", variable, quests[next.Get()]);
        }
    }
    WriteString(text);
}

void GameEventManager::WriteString(const std::string& text) {
    const std::filesystem::path path = Device::DataFolder() / kExportFile;
    std::filesystem::create_directories(path.parent_path());
    // Truncating replaces the previous export, and binary mode keeps the line ends as plain
    // newlines on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // One check after writing also catches a file that could not be opened, because the stream
    // stays in its failed state.
    if (!file) throw std::runtime_error("The quests could not be written to " + path.string());
    Log::Info("The quests were written to {}", path.string());
}

}  // namespace Game
