/*
 * Turns theme data into a Theme, with the sizes and metrics checked to be above 0, and keeps a
 * loaded copy that Colors() and Metrics() read through Get.
 */
#include "scenes/kit/theme.h"

#include "engine/core/assets.h"
#include "engine/core/per_run.h"

namespace polvera::kit {
namespace {

// Empty until the first Get; the references that Get returns point into it.
PerRun<std::optional<Theme>> loaded;

float Positive(const DataNode& node) {
    const float value = node.As<float>();
    // Zero fails too, so a theme can't ask for upright slants or an instant entrance.
    if (value <= 0) node.Fail("expected a number above 0");
    return value;
}

}  // namespace

Theme Theme::FromData(const DataNode& data) {
    const auto color = [&](std::string_view name) { return data["colors"][name].As<Color>(); };
    const auto size = [&](std::string_view name) { return Positive(data["typeSizes"][name]); };
    const auto metric = [&](std::string_view name) { return Positive(data["metrics"][name]); };
    // Designated initialisers must follow the order of the fields in theme.h. A size or metric
    // left out here would be 0 without passing through Positive, so a new field needs its line
    // here as well as its value in the data.
    return {.colors = {.accent = color("accent"),
                       .gold = color("gold"),
                       .success = color("success"),
                       .warning = color("warning"),
                       .text = color("text"),
                       .mutedText = color("mutedText"),
                       .darkText = color("darkText"),
                       .panel = color("panel"),
                       .raised = color("raised"),
                       .well = color("well"),
                       .highlight = color("highlight"),
                       .backdrop = color("backdrop")},
            .typeSizes = {.title = size("title"),
                          .heading = size("heading"),
                          .button = size("button"),
                          .body = size("body"),
                          .caption = size("caption"),
                          .number = size("number")},
            .metrics = {.touchTarget = metric("touchTarget"),
                        .margin = metric("margin"),
                        .gap = metric("gap"),
                        .slant = metric("slant"),
                        .cornerCut = metric("cornerCut"),
                        .entranceSeconds = metric("entranceSeconds")}};
}

const Theme& Theme::Get() {
    if (!*loaded) *loaded = Assets::ReadData("theme.json").As<Theme>();
    // One star for the PerRun, one for the optional, which is filled by now.
    return **loaded;
}

}  // namespace polvera::kit
