/*
 * Puts a debug interface on the screen through Dear ImGui and turns its output into the engine's
 * own triangles. The first call that places something in a frame opens the ImGui frame, with input
 * fed in and one bare window over the whole screen; later calls add to that window. EndFrame
 * closes it and notes whether there is a picture, which Paint then hands to the painter. ImGui
 * counts y downwards and the painter upwards, so positions are flipped on the way in and again on
 * the way out.
 */
#include "engine/ui/immediate.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/base/per_run.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/internal/immediate_layer.h"
#include "engine/ui/painter.h"

namespace Engine::Ui::Immediate {
namespace {

constexpr float kLargeFontSize = 60;
constexpr float kRounding = 4;
constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Escape, Key::Escape},
};

ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }
ImU32 ToIm(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }
// Its own inverse, so it serves both directions: on a screen 1000 high, 200 becomes 800 and 800
// becomes 200.
Vec2 Flipped(Vec2 pixel) { return {pixel.x, Screen::Height() - pixel.y}; }

/// Made by the first call of a run, so a game that shows no debug interface pays nothing.
class Context {
public:
    Context() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from writing its window settings to a file.
        io.IniFilename = nullptr;
        // ImGui looks keys up by the index stored here. FeedInput must fill KeysDown at the same
        // engine key values.
        for (const auto& [role, key] : kEditingKeys) io.KeyMap[role] = static_cast<int>(key);
        ImGui::GetStyle().WindowPadding = {};
        ImGui::GetStyle().WindowBorderSize = 0;
        ImGui::GetStyle().FrameRounding = kRounding;
        BakeFonts(*io.Fonts);
    }
    Context(const Context&) = delete;
    ~Context() { ImGui::DestroyContext(); }

    void BeginFrame() {
        FeedInput(ImGui::GetIO());
        // Drops the textures of the previous picture but keeps the font in slot 0. They have to
        // last until now because Paint looks them up after the frame has ended.
        textures.resize(1);
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("Screen", nullptr, kBareWindow);
    }

    void EndFrame() {
        // A hook that threw may have left a scroll view open.
        while (OpenScrollViews > 0) EndScrollView();
        ImGui::End();
        ImGui::Render();
        // While a text field has the focus, the keys belong to it.
        if (ImGui::GetIO().WantTextInput) Keys::ClaimForTyping();
    }

    /// The font's is null.
    ImTextureID IdOf(std::shared_ptr<Texture> texture) {
        // A texture's id is its place in the list. The font sits in slot 0, which as a pointer is
        // null, the id ImGui's atlas has unless told otherwise.
        textures.push_back(std::move(texture));
        return reinterpret_cast<ImTextureID>(textures.size() - 1);
    }
    const std::shared_ptr<Texture>& TextureOf(ImTextureID id) const {
        return textures[reinterpret_cast<std::size_t>(id)];
    }

    int OpenScrollViews = 0;

private:
    void BakeFonts(ImFontAtlas& atlas) {
        const std::string& path = Font::ForText(Weight::Medium).Path();
        // Both passes add a font, even without a file, because FontFor relies on there being two:
        // index 0 for small text and 1 for large.
        for (const float size : {kFontSize, kLargeFontSize}) {
            ImFontConfig config;
            config.OversampleH = 1;
            if (path.empty()) atlas.AddFontDefault();
            if (!path.empty()) atlas.AddFontFromFileTTF(path.c_str(), size, &config, atlas.GetGlyphRangesCyrillic());
        }
        unsigned char* pixels = nullptr;
        Int2 size;
        atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
        // The atlas owns `pixels`, so the texture's loader gets a copy of its own.
        const Texture::Bytes bytes(pixels, pixels + size.x * size.y * 4);
        textures = {std::make_shared<Texture>("Immediate font", size, [bytes] { return bytes; })};
        textures.front()->HasMipmaps = false;
    }

    static void FeedInput(ImGuiIO& io) {
        const auto touches = Touchscreen::Touches();
        const bool isMouseFree = touches.empty() && !Mouse::IsLocked();
        io.DisplaySize = ToIm(Screen::Size());
        // ImGui needs a time step above zero, which a frame without measurable time would not
        // give.
        io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
        // So far outside that ImGui takes it for no mouse at all. It stays so when the cursor is
        // locked and nothing touches the screen.
        io.MousePos = {-kLargestFloat, -kLargestFloat};
        if (isMouseFree) io.MousePos = ToIm(Flipped(Mouse::Position()));
        if (!touches.empty()) io.MousePos = ToIm(Flipped(touches.front().Position));
        // A touch that is over still gives its position but no longer counts as down, so ImGui
        // sees the release at the place where the finger left.
        io.MouseDown[0] = isMouseFree ? Keys::IsHeld(Key::MouseLeft) : !touches.empty() && !touches.front().IsOver();
        io.MouseWheel = Mouse::Wheel();
        for (const auto& [role, key] : kEditingKeys) io.KeysDown[static_cast<int>(key)] = Keys::IsHeld(key);
        io.AddInputCharactersUTF8(Keys::TypedText().c_str());
    }

    std::vector<std::shared_ptr<Texture>> textures;
};

// Kept apart from Context so that EndFrame and Paint can find out that nothing was drawn without
// making one.
struct Progress {
    bool IsFrameOpen = false;
    bool HasPicture = false;
};

PerRun<Context> context;
PerRun<Progress> progress;

/// Where `area` lies on the screen, inside any scroll view.
Rect Locate(Rect area) {
    // The flag is set by the same step that tests it, so the frame is opened once, however many
    // controls follow.
    if (!std::exchange(progress->IsFrameOpen, true)) context->BeginFrame();
    // The cursor turns a place in the content into one on the screen. In a scroll view at y 50
    // that is scrolled down by 30, an area at y 40 comes out at 60.
    ImGui::SetCursorPos(ToIm(area.Min()));
    return {ImGui::GetCursorScreenPos().x, ImGui::GetCursorScreenPos().y, area.width, area.height};
}

/// Controls have no names, so their places tell them apart from frame to frame.
std::string BeginControl(Rect area, std::string_view caption = {}) {
    Locate(area);
    ImGui::SetNextItemWidth(area.width);
    // ImGui makes the identity from the part after ### alone, so a caption may change without the
    // control losing its state. Two controls at the same place in one window would share an
    // identity.
    return fmt::format("{}###{},{}", caption, area.x, area.y);
}

// The change comes above 27: text of size 24 is scaled from the small font and text of size 30
// from the large one, which keeps big letters sharp.
ImFont* FontFor(float size) { return ImGui::GetIO().Fonts->Fonts[size > 1.5f * kFontSize ? 1 : 0]; }

FlatVertex FromIm(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {Flipped({vertex.pos.x, vertex.pos.y}), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

void PaintCommand(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) {
    const ImVec4 clip = command.ClipRect;
    painter.Now = {};
    // ImGui gives the clip as left, top, right and bottom. After the flip the bottom has the
    // smaller y, so it must supply the low corner.
    painter.ClipTo(Rect::Between(Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})));
    for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3) {
        const auto corner = [&](unsigned which) { return FromIm(list.VtxBuffer[list.IdxBuffer[i + which]]); };
        const FlatVertex corners[] = {corner(0), corner(1), corner(2)};
        painter.DrawPolygon(corners, context->TextureOf(command.TextureId));
    }
}

}  // namespace

void Box(Rect area, std::string_view caption, Color color) {
    const Rect place = Locate(area);
    ImGui::GetWindowDrawList()->AddRectFilled(ToIm(place.Min()), ToIm(place.Max()), ToIm(color), kRounding);
    if (caption.empty()) return;
    const float width = ImGui::CalcTextSize(caption.begin(), caption.end()).x;
    // Label calls Locate itself, so it is given the caller's coordinates; passing `place` would
    // apply a scroll view's offset twice.
    Label({area.Center().x - width / 2, area.y + kRounding, area.width, area.height}, caption);
}

void Label(Rect area, std::string_view text, float fontSize, Color color) {
    const Rect place = Locate(area);
    if (text.empty()) return;
    ImGui::GetWindowDrawList()->AddText(FontFor(fontSize), fontSize, ToIm(place.Min()), ToIm(color), text.begin(),
                                        text.end(), area.width);
}

void DrawTexture(Rect area, const std::shared_ptr<Texture>& texture) {
    const Rect place = Locate(area);
    if (!texture) return;
    // The v coordinates are swapped because texture rows count from the bottom here, while the
    // rectangle starts at the top.
    ImGui::GetWindowDrawList()->AddImage(context->IdOf(texture), ToIm(place.Min()), ToIm(place.Max()), {0, 1}, {1, 0});
}

float Slider(Rect area, float value, float min, float max) {
    // The empty format hides the number on the slider, and NoInput keeps it from turning into a
    // text field.
    ImGui::SliderFloat(BeginControl(area).c_str(), &value, min, max, "", ImGuiSliderFlags_NoInput);
    return value;
}

bool Toggle(Rect area, bool isOn, std::string_view caption) {
    ImGui::Checkbox(BeginControl(area, caption).c_str(), &isOn);
    return isOn;
}

std::string TextField(Rect area, std::string text) {
    ImGui::InputText(BeginControl(area).c_str(), &text);
    return text;
}

Vec2 BeginScrollView(Rect area, Vec2 scrolled, Vec2 contentSize) {
    const std::string name = BeginControl(area);
    ImGui::SetNextWindowContentSize(ToIm(contentSize));
    ImGui::BeginChild(name.c_str(), ToIm(area.Size()), false, ImGuiWindowFlags_HorizontalScrollbar);
    // ImGui wants EndChild whatever BeginChild returned, so the view is counted even when none of
    // it shows.
    ++context->OpenScrollViews;

    // The caller's place counts only when it is not simply what this returned last time.
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    float& lastX = *memory.GetFloatRef(ImGui::GetID("x"));
    // If 30 was returned last time and the wheel has since moved the view to 50, a caller passing
    // 30 leaves it at 50, while one passing 0 moves it to 0.
    if (scrolled.x != std::exchange(lastX, ImGui::GetScrollX())) ImGui::SetScrollX(scrolled.x);
    // Adding a value to the storage can move the others, so `lastX` must not be used from here on.
    float& lastY = *memory.GetFloatRef(ImGui::GetID("y"));
    if (scrolled.y != std::exchange(lastY, ImGui::GetScrollY())) ImGui::SetScrollY(scrolled.y);
    return {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void EndScrollView() {
    // An extra call is ignored; it must not end the window that holds everything.
    if (context->OpenScrollViews == 0) return;
    --context->OpenScrollViews;
    ImGui::EndChild();
}

void EndFrame() {
    // A frame in which nothing was placed clears HasPicture too, so the previous picture does not
    // linger.
    progress->HasPicture = std::exchange(progress->IsFrameOpen, false);
    if (progress->HasPicture) context->EndFrame();
}

void Paint(Painter& painter) {
    if (!progress->HasPicture) return;
    const ImDrawData& picture = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(picture.CmdLists, picture.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) PaintCommand(painter, *list, command);
    }
}

}  // namespace Engine::Ui::Immediate
