#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/serial/annotations.h"
#include "engine/serial/serializer.h"

namespace Engine::Serial {
namespace {

using namespace Annotations;
using Detail::TypeOf;
using Shape = Type::Shape;

/// How deep lists and maps without a type may nest. Settings and saves need a handful of levels; whoever walks the
/// values rebuilt from them may do so in any way, so a hostile text must not reach far deeper. Typed values are not
/// bound: a road graph nests a few levels for each point on a street.
constexpr std::size_t kDeepestUntyped = 512;

const Type* RecordedType(const Json& json) {
    const Json* name = json.Find(kType);
    return name ? &Type::Named(name->AsText()) : nullptr;
}

const Json& Content(const Json& json) {
    const Json* content = json.Find(kContent);
    return content ? *content : json;
}

const Type& NaturalType(const Json& json) {
    if (json.IsBool()) return TypeOf<bool>();
    if (json.IsInteger()) return TypeOf<std::int64_t>();
    if (json.IsNumber()) return TypeOf<double>();
    if (json.IsText()) return TypeOf<std::string>();
    return json.IsArray() ? TypeOf<AnyList>() : TypeOf<AnyMap>();
}

bool IsCollection(const Type& type) {
    return type.GetShape() == Shape::List || type.GetShape() == Shape::Packed || type.GetShape() == Shape::Map;
}

/// Fills a value from JSON, on a stack of its own. References are tied last, so they may point anywhere in the text.
class Reader {
public:
    void Read(const Json& json, Place root) {
        pending.push_back({&json, root, 0});
        while (!pending.empty()) {
            const Task task = pending.back();
            pending.pop_back();
            depth = task.UntypedDepth;
            ReadValue(*task.In, task.Value);
        }
        TieReferences();
        CheckOwners();
    }

private:
    struct Task {
        const Json* In;
        Place Value;
        std::size_t UntypedDepth;  ///< Of the lists and maps without a type that hold this value.
    };
    struct Made {
        const Serial::Type* Type;
        std::shared_ptr<void> Object;
    };
    struct Reference {
        std::string Id;
        Place Link;
    };

    void ReadValue(const Json& json, Place value) {
        switch (value.Type->GetShape()) {
            case Shape::Link: return ReadLink(json, value);
            case Shape::Optional: return ReadOptional(json, value);
            default: ReadInPlace(json, value);
        }
    }

    void ReadOptional(const Json& json, Place value) {
        value.Type->Reset(value.Address, json.IsNull() ? 0 : 1);
        for (const Child& child : value.Type->Children(value.Address)) pending.push_back({&json, child.Value, depth});
    }

    void ReadInPlace(const Json& json, Place value) {
        if (json.Find(kRef))
            throw SerialError(fmt::format("A \"$ref\" stands where a whole {} belongs", value.Type->Name()));
        if (const Type* recorded = RecordedType(json)) CheckFits(*recorded, *value.Type);
        ReadContent(Content(json), value);
    }

    /// Scalars convert into each other, and collections are judged by their elements.
    static void CheckFits(const Type& recorded, const Type& wanted) {
        if (&recorded == &wanted || (IsCollection(recorded) && IsCollection(wanted))) return;
        if (recorded.GetShape() == Shape::Scalar && wanted.GetShape() == Shape::Scalar) return;
        throw SerialError(fmt::format("Expected {} but found {}", wanted.Name(), recorded.Name()));
    }

    void ReadContent(const Json& json, Place value) {
        switch (value.Type->GetShape()) {
            case Shape::Record: return ReadRecord(json.AsObject(), value);
            case Shape::List: return ReadList(json.AsArray(), value);
            case Shape::Map: return ReadMap(json.AsObject(), value);
            case Shape::Optional: return ReadOptional(json, value);
            default: value.Type->FromJson(json, value.Address);
        }
    }

    void ReadRecord(const Json::Members& members, Place record) {
        for (const Child& field : record.Type->Children(record.Address)) {
            const auto member = members.find(field.Name);
            if (member != members.end()) pending.push_back({&member->second, field.Value, depth});
        }
    }

    void ReadList(const Json::Array& elements, Place list) {
        list.Type->Reset(list.Address, elements.size());
        auto element = elements.begin();
        for (const Child& child : list.Type->Children(list.Address))
            pending.push_back({&*element++, child.Value, depth});
    }

    void ReadMap(const Json::Members& members, Place map) {
        map.Type->Reset(map.Address, 0);
        const auto entryOf = [map](const std::string& name) { return map.Type->Entry(map.Address, Unescaped(name)); };
        // Entries move while others are added, so their places are only taken once all are there.
        for (const auto& [name, member] : members) {
            if (!IsAnnotation(name)) entryOf(name);
        }
        std::set<void*> taken;
        for (const auto& [name, member] : members) {
            if (IsAnnotation(name)) continue;
            const Place entry = entryOf(name);
            if (!taken.insert(entry.Address).second) throw SerialError(fmt::format("The key {} appears twice", name));
            pending.push_back({&member, entry, depth});
        }
    }

    void ReadLink(const Json& json, Place link) {
        if (json.IsNull()) return link.Type->Point(link.Address, nullptr, {});
        if (const Json* id = json.Find(kRef)) return references.push_back({id->AsText(), link});

        const Type* type = RecordedType(json);
        if (!type) type = link.Type->Pointee();
        if (!type) type = &NaturalType(Content(json));
        if (!link.Type->Pointee() && type->GetShape() != Shape::Scalar) EnterUntyped();
        const Made& target = made.emplace_back(Made{type, type->Make()});
        link.Type->Point(link.Address, type, target.Object);

        if (const Json* id = json.Find(kId); id && !madeById.emplace(id->AsText(), made.size() - 1).second) {
            throw SerialError(fmt::format("The \"$id\" {} appears twice", id->AsText()));
        }
        ReadContent(Content(json), {type, target.Object.get()});
    }

    /// An `Any` that holds more than a scalar puts what it holds one level deeper. Too deep a text is refused as
    /// the parser refuses broken text, so that whoever reads it says why.
    void EnterUntyped() {
        if (++depth > kDeepestUntyped)
            throw JsonParseError(fmt::format("Values without a type nest more than {} levels deep", kDeepestUntyped));
    }

    void TieReferences() {
        for (const auto& [id, link] : references) {
            const auto found = madeById.find(id);
            if (found == madeById.end())
                throw SerialError(fmt::format("Dangling \"$ref\": no object has the id {}", id));
            link.Type->Point(link.Address, made[found->second].Type, made[found->second].Object);
        }
    }

    /// An object that only plain links lead to would die with this reader and leave them dangling.
    void CheckOwners() const {
        for (const Made& target : made) {
            if (target.Object.use_count() == 1) {
                throw SerialError(fmt::format("A {} is linked to, but nothing owns it", target.Type->Name()));
            }
        }
    }

    std::vector<Task> pending;
    std::size_t depth = 0;  ///< That of the task being read.
    std::vector<Made> made;
    std::map<std::string, std::size_t> madeById;
    std::vector<Reference> references;
};

}  // namespace

void Detail::ReadText(std::string_view text, Place value) { Reader().Read(Json::Parse(text), value); }

}  // namespace Engine::Serial
