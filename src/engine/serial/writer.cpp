/*
 * Turns a value into a JSON tree and then into text. Tasks on a stack pair a place in memory with
 * the JSON node it fills, and everything that a link leads to is also listed as a target. A record
 * met again becomes a "$ref" instead of a second copy, which also ends cycles. Once the stack is
 * empty, `Annotate` adds "$id" and "$type" through the stored node pointers, so a node must not
 * move after its address was taken.
 */
#include <algorithm>
#include <map>

#include "engine/serial/annotations.h"
#include "engine/serial/serializer.h"

namespace Engine::Serial {
namespace {

using namespace Annotations;
using Shape = Type::Shape;

/// Room for "$id" and "$type". Adding them must not move an object's other members, which are pointed at.
constexpr std::size_t kMostAnnotations = 2;

/// Walks a graph depth first, on a stack of its own.
class Writer {
public:
    Json Write(Place root) {
        Json json;
        // A root that is a link is replaced by what it points at. Since no declared type is passed
        // on, the root's type is always recorded.
        if (root.Type->GetShape() == Shape::Link) root = root.Type->Follow(root.Address);
        WriteTarget(root, nullptr, json);
        while (!pending.empty()) {
            const Task task = pending.back();
            pending.pop_back();
            WriteValue(task.Value, *task.Out);
        }
        Annotate();
        return json;
    }

private:
    struct Task {
        Place Value;
        Json* Out;
    };
    /// Something that a link leads to. Whether it needs an "$id" is only known at the end.
    struct Target {
        Json* Out;
        const Type* RecordedType;  ///< Null when the link's own type says it all.
        bool IsShared = false;
    };

    void WriteValue(Place value, Json& out) {
        const Type& type = *value.Type;
        switch (type.GetShape()) {
            case Shape::Scalar:
            case Shape::Packed: out = type.ToJson(value.Address); return;
            case Shape::Record:
            case Shape::Map: return WriteObject(type.Children(value.Address), out);
            case Shape::List: return WriteArray(type.Children(value.Address), out);
            case Shape::Link: return WriteTarget(type.Follow(value.Address), type.Pointee(), out);
            case Shape::Optional:
                // The content goes into the optional's own node, so the text shows no extra layer.
                // An empty optional leaves the node as it was.
                for (const Child& child : type.Children(value.Address)) pending.push_back({child.Value, &out});
                return;
        }
    }

    // All members are created before any is filled, and the reserve must precede the first address
    // taken, or a growing object would move nodes that tasks point at.
    void WriteObject(const std::vector<Child>& children, Json& out) {
        out = Json::Members{};
        out.AsObject().reserve(children.size() + kMostAnnotations);
        for (const Child& child : children) pending.push_back({child.Value, &out.AsObject()[Escaped(child.Name)]});
        PutFirstOnTop(children.size());
    }

    void WriteArray(const std::vector<Child>& children, Json& out) {
        out = Json::Array(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) pending.push_back({children[i].Value, &out.AsArray()[i]});
        PutFirstOnTop(children.size());
    }

    // The stack is popped from the back. Children pushed as a, b, c are turned into c, b, a, so
    // that a is written first and ids follow the order of the text.
    void PutFirstOnTop(std::size_t count) {
        std::reverse(pending.end() - static_cast<std::ptrdiff_t>(count), pending.end());
    }

    void WriteTarget(Place target, const Type* declared, Json& out) {
        if (!target.Type) return;
        // An optional has no type of its own in the text: its content stands in for it, and an
        // empty one is written like a null link.
        if (target.Type->GetShape() == Shape::Optional) {
            const std::vector<Child> inner = target.Type->Children(target.Address);
            return WriteTarget(inner.empty() ? Place{} : inner.front().Value, declared, out);
        }
        if (target.Type->GetShape() == Shape::Record) {
            // The type is part of the key because a record and its first field can share an
            // address. The id handed out is the index that the `push_back` below will fill, and it
            // is entered before the fields are written, so a link back to this record finds it.
            const auto [known, isNew] = ids.try_emplace({target.Address, target.Type}, targets.size());
            if (!isNew) return WriteReference(known->second, out);
        }
        targets.push_back({&out, target.Type == declared ? nullptr : target.Type});
        WriteValue(target, out);
    }

    // If the target with index 2 is met again, this node becomes {"$ref":"2"} and the first one
    // later gets "$id":"2".
    void WriteReference(std::size_t id, Json& out) {
        targets[id].IsShared = true;
        out = Json::Members{{kRef, std::to_string(id)}};
    }

    void Annotate() {
        for (std::size_t id = 0; id < targets.size(); ++id) {
            const auto [out, recordedType, isShared] = targets[id];
            // Only records are ever marked as shared, so the node is already an object here.
            if (isShared) out->AsObject()[kId] = std::to_string(id);
            if (!recordedType) continue;
            // Records and maps take "$type" beside their members, while other values need a
            // wrapper: a vector of ints gives {"$content":[1,2],"$type":"System.Int32[]"}.
            if (!out->IsObject()) WrapAsContent(*out);
            out->AsObject()[kType] = recordedType->Name();
        }
    }

    // Targets inside the moved value are annotated later through their pointers, so moving a
    // `Json` must leave its elements at their addresses.
    static void WrapAsContent(Json& json) {
        Json::Members wrapper;
        wrapper[kContent] = std::move(json);
        json = std::move(wrapper);
    }

    std::vector<Task> pending;
    std::vector<Target> targets;  ///< In the order met; the index is the id.
    std::map<std::pair<const void*, const Type*>, std::size_t> ids;
};

}  // namespace

std::string Detail::WriteText(Place value) { return Writer().Write(value).ToText(); }

}  // namespace Engine::Serial
