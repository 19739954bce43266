#pragma once

#include <filesystem>

#include "game/camera/config/param.h"
#include "game/camera/debug/config_editor.h"

namespace Game {

/// A camera's named parameter sets. Choosing one eases every value over to it.
///
/// Reads by key give the eased value and throw when it is missing; reads by mode and key give the set's own value, or a
/// fallback. A parameter of another kind than the one asked for throws.
class Config : public Component {
public:
    static constexpr auto kDefaultMode = "Default";
    static constexpr float kDefaultTransition = 0.25f;  ///< Seconds.

    OrderedMap<std::string, ParamTable> Params;  ///< "Default" first.
    OrderedMap<std::string, float> Transitions;  ///< Seconds to ease into each set.
    /// JSON that overrides the sets built in code, unless the data folder holds a file that does.
    std::string ResourceAsset;
    Event<const std::string&, float> TransitCallback;
    Event<const std::string&, const std::string&> TransitionStartCallback;

    /// Builds the sets afresh, overrides them and selects "Default".
    void LoadDefault();
    /// A mode's `Init` may come before this component's creation.
    void EnsureLoaded();
    /// Advances the easing by one frame.
    void Blend();

    /// False when there is no such set or it is the current one.
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// From 0 to 1.
    float GetTransitionTime(const std::string& mode) const;
    /// A copy of "Default". Throws when the name is taken.
    void AddMode(const std::string& cfgName);
    void DeleteMode(const std::string& cfgName);

    using Key = std::string_view;
    bool IsBool(Key key) const { return Target<Param>(currentMode, key); }
    bool GetBool(Key key) const { return GetBool(currentMode, key); }
    bool GetBool(Key mode, Key key) const { return TargetOr(mode, key, false); }
    void SetBool(Key mode, Key key, bool inputValue) { Assign(mode, key, inputValue); }

    bool IsFloat(Key key) const { return currParams.contains(key); }
    float GetFloat(Key key) const { return std::get<RangeParam>(currParams.at(key)).value; }
    float GetFloat(Key mode, Key key) const { return TargetOr(mode, key, kNoRange).value; }
    float GetFloatMin(Key key) const { return GetFloatMin(currentMode, key); }
    float GetFloatMax(Key key) const { return GetFloatMax(currentMode, key); }
    float GetFloatMin(Key mode, Key key) const { return TargetOr(mode, key, kNoRange).min; }
    float GetFloatMax(Key mode, Key key) const { return TargetOr(mode, key, kNoRange).max; }
    void SetFloat(Key mode, Key key, float inputValue) {
        Assign(mode, key, RangeParam{inputValue, GetFloatMin(mode, key), GetFloatMax(mode, key)});
    }

    bool IsVector3(Key key) const { return currParams.contains(key); }
    Vec3 GetVector3(Key key) const { return std::get<Vec3>(currParams.at(key)); }
    Vec3 GetVector3(Key mode, Key key) const { return TargetOr(mode, key, kZero); }
    Vec3 GetVector3Direct(Key key) const { return std::get<Vec3>(Params.at(currentMode).at(key)); }
    void SetVector3(Key mode, Key key, Vec3 inputValue) { Assign(mode, key, inputValue); }

    Vec2 GetVector2(Key key) const { return std::get<Vec2>(currParams.at(key)); }
    Vec2 GetVector2(Key mode, Key key) const { return TargetOr(mode, key, Vec2{}); }
    void SetVector2(Key mode, Key key, Vec2 inputValue) { Assign(mode, key, inputValue); }

    std::string GetString(Key key) const { return GetString(currentMode, key); }
    std::string GetString(Key mode, Key key) const { return TargetOr(mode, key, std::string()); }
    void SetString(Key mode, Key key, std::string inputValue) { Assign(mode, key, std::move(inputValue)); }

    std::string GetSelection(Key key) const { return GetSelection(currentMode, key); }
    std::string GetSelection(Key mode, Key key) const;
    void SetSelection(Key mode, Key key, int inputValue);
    void SetSelection(Key mode, Key key, std::string_view inputValue);

    std::filesystem::path DefaultConfigPath() const;
    /// Merges the file, or else `ResourceAsset`, into the sets. A bad entry is logged and skipped.
    void Deserialize(const std::filesystem::path& file);
    void Serialize(const std::filesystem::path& file) const;
    void SaveTheFile() const;

protected:
    /// Fills the empty `Params`.
    virtual void BuildModes() = 0;
    /// A copy of "Default" with other values for some of its ranges.
    void AddVariant(const std::string& mode, std::initializer_list<std::pair<Key, float>> changes = {});
    void OnFrame() override { Blend(); }

private:
    static constexpr RangeParam kNoRange{-1, -1, -1};

    void OnCreate() override { EnsureLoaded(); }
    std::string ClassName() const;
    /// What the sets built in code hold for the key, in the set or else in "Default".
    const Param* BuiltInParam(Key mode, Key key) const;
    void CompleteModes();

    template <class T>
    const T* Target(Key mode, Key key) const {
        const auto table = Params.find(mode);
        if (table == Params.end() || !table->second.contains(key)) return nullptr;
        if constexpr (std::same_as<T, Param>) {
            return &table->second.at(key);
        } else {
            return &std::get<T>(table->second.at(key));
        }
    }
    template <class T>
    T TargetOr(Key mode, Key key, T fallback) const {
        const T* const found = Target<T>(mode, key);
        return found ? *found : fallback;
    }
    template <class T>
    void Assign(Key mode, Key key, T value) {
        if (Target<T>(mode, key)) Params.at(mode).at(key) = std::move(value);
    }

    std::string currentMode;
    float transitionTime = 0;  ///< Seconds since the last change.
    ParamTable currParams, oldParams;
};

/// A configuration that developers can edit while playing. Only its camera mode advances it.
class EditableConfig : public Config {
public:
    bool view = false;  ///< Shows the live editor.

    /// Closes every live editor that is open, or else opens the one of the running camera mode.
    static void ToggleLiveEditor();

private:
    void OnFrame() override;
    void OnImmediateInterface() override;

    ConfigEditor editor;
};

}  // namespace Game
