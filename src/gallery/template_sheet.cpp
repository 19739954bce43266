/*
 * Shows the matching templates one after another in a single studio, and collects a picture for
 * each heading into a sheet that is saved at the end. Rules are switched off while an exhibit is
 * being built, and its bounds are measured only after Show has let it settle.
 */
#include "gallery/template_sheet.h"

#include "content/content.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "gallery/contact_sheet.h"
#include "gallery/studio.h"

namespace Gallery {
namespace {

using namespace Content;

constexpr int kPageWidth = 1960;

void SwitchOffRules(const Object& exhibit) {
    for (const auto& part : exhibit.GetAllInChildren<Component>(Inactive::Include)) {
        if (const auto body = part.As<Rigidbody>()) body->SetKinematic(true);
        // Bodies end up disabled here too, since only renderers and lights are spared.
        if (!part.As<Renderer>() && !part.As<Light>()) part->SetEnabled(false);
    }
}

Bounds VisibleBounds(const Object& exhibit) {
    Bounds bounds;
    for (const auto& renderer : exhibit.GetAllInChildren<Renderer>()) bounds.Include(renderer->WorldBounds());
    return bounds;
}

}  // namespace

void TemplateSheet::Write(const std::filesystem::path& file) const {
    Studio studio(Int2{CellSize});
    ContactSheet sheet(kPageWidth);
    for (const Template& exhibit : Template::All()) {
        // An empty Filter is found in every name, so it lets all templates through.
        if (exhibit.Name().find(Filter) == std::string::npos || !exhibit.Prototype().GetInChildren<Renderer>())
            continue;
        const Bounds bounds =
            VisibleBounds(studio.Show([&](Object& root) { SwitchOffRules(exhibit.BuildInto(root)); }, Night));
        if (bounds.IsEmpty()) continue;
        for (const float heading : Headings) {
            // The floor sinks with an exhibit that reaches below zero, to -0.4 for a lowest point
            // of -0.4, but stays at 0 under one that hangs at 1.5.
            sheet.Add(exhibit.Name(), studio.Photograph(bounds.Center(), Length(bounds.Extents()),
                                                        Euler(Pitch, heading, 0), std::min(bounds.Min.y, 0.0f)));
        }
    }
    sheet.Save(file);
}

}  // namespace Gallery
