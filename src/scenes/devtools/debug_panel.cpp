/*
 * Builds the debug options window from the tables of DebugOptions, and only in debug builds. Each
 * category becomes a tab and a page, with a stepping row for each of its fields and a button for
 * each of its actions. The building functions append the value labels and pages to the
 * DebugOptionsPanel on the canvas, and the click handlers call back into that panel or into
 * DebugOptions. The first page is shown last, once all the pages are there.
 */
#include "scenes/devtools/debug_panel.h"

#include <fmt/format.h>

#include <cctype>
#include <limits>

#include "engine/ui/button.h"
#include "game/devtools/debug_options.h"
#include "game/devtools/debug_options_panel.h"
#include "platform/build.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

/// Above the loading panel, so that it can be reached while a scene loads.
constexpr int kDebugSortingOrder = 1500;
constexpr Vec2 kWindowSize = {1760, 980};
// Room for two cells side by side: 2 * 288 + 12 = 588.
constexpr float kCategoriesWidth = 600;
constexpr Vec2 kCategoryCell = {288, 96};
constexpr float kRowHeight = 96;

// For display only. Pages are stored and fields matched under the category's own name, which stays
// empty for the general one.
std::string_view Shown(std::string_view category) {
    return category.empty() ? "General" : category;
}

/// An option's name in words: "ColorGradingDebug" reads "Color Grading Debug".
std::string Spaced(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A space goes only between a small letter and a capital, so a run of capitals stays
        // whole: "ShowFPS" reads "Show FPS", but "FPSLimit" stays as it is. The casts are needed
        // because the character tests are undefined for negative values.
        const bool wordStarts = i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
                                std::islower(static_cast<unsigned char>(name[i - 1]));
        if (wordStarts) words += ' ';
        words += name[i];
    }
    return words;
}

std::string RangeText(const DebugField& field) {
    // Named choices come first, so that such a field shows the names of its two ends rather than
    // their numbers.
    if (field.choiceName) return fmt::format("{} to {}", field.choiceName(field.min), field.choiceName(field.max));
    const auto end = [](int value) {
        if (value == std::numeric_limits<int>::max()) return std::string("any");
        if (value == std::numeric_limits<int>::min()) return std::string("any");
        return std::to_string(value);
    };
    // Open at both ends reads "any" instead of "any to any"; open at one end, say from 0 up to the
    // largest int, reads "0 to any".
    if (field.min == std::numeric_limits<int>::min() && field.max == std::numeric_limits<int>::max()) return "any";
    return fmt::format("{} to {}", end(field.min), end(field.max));
}

void AddFieldRow(DebugOptionsPanel& panel, SceneObject& page, const DebugField& field) {
    SceneObject& row = AddPanel(page, std::string(field.name), Sized(0, kRowHeight), Look::Card);
    AddLabel(row, "Name", TopLeft({420, 54}, {24, 8}), Type::Button, Spaced(field.name));
    AddLabel(row, "Range", BottomLeft({420, 30}, {24, 8}), Type::Caption, RangeText(field),
             {.color = Colors().mutedText});
    // Measured from the right edge, the plus takes 16 to 112, the value 128 to 448 and the minus
    // 460 to 556, so a change to one width means moving its neighbours.
    Button& less = AddButton(row, "Less", Right({kRowHeight, kRowHeight}, {460, 0}), {.icon = "minus"});
    // The handlers keep a reference to the field, and `panel.values` its address, so the fields
    // must outlive the panel and must not move in memory.
    less.onClick.Add(&panel, [&field] { DebugOptionsPanel::Step(field, -1); });
    SceneObject& well = AddPanel(row, "Value", Right({320, 72}, {128, 0}), Look::Well);
    Label& value = AddLabel(well, "Text", Fill(16, 0), Type::Number, {}, {.align = Align::Center});
    // The label is made without text and handed to the panel together with its field, which ties
    // the shown value to the option.
    panel.values.push_back({&field, value});
    Button& more = AddButton(row, "More", Right({kRowHeight, kRowHeight}, {16, 0}), {.icon = "plus"});
    more.onClick.Add(&panel, [&field] { DebugOptionsPanel::Step(field, 1); });
}

void AddPage(DebugOptionsPanel& panel, SceneObject& pages, std::string_view category) {
    SceneObject& page = AddColumn(pages, std::string(Shown(category)), Fill(), {.gap = 16});
    AddLabel(page, "Heading", Sized(0, 64), Type::Heading, std::string(Shown(category)), {.color = Colors().accent});
    for (const DebugField& field : DebugOptions::Fields()) {
        if (field.category == category) AddFieldRow(panel, page, field);
    }
    for (const DebugButton& entry : DebugOptions::Buttons()) {
        if (entry.category != category) continue;
        Button& button = AddButton(page, std::string(entry.name), Sized(0, kRowHeight), {.text = Spaced(entry.name)});
        // The options object is fetched at the press, not when the page is built, and the entry's
        // member function is called on it. The entry is held by reference, so it must outlive the
        // button.
        button.onClick.Add(&panel, [&entry] { (DebugOptions::Current().*entry.press)(); });
    }
    // The last part, the tab's marker, is left empty here, for AddCategories to fill in as soon as
    // this returns.
    panel.pages.push_back({category, page, {}});
}

void AddCategories(DebugOptionsPanel& panel, SceneObject& window) {
    const float top = Dialog::kHeaderHeight + 12, margin = Metrics().margin;
    SceneObject& grid =
        AddGrid(window, "Categories", LeftBand(kCategoriesWidth, {margin, top, 0, margin}), kCategoryCell, {.gap = 12});
    SceneObject& pages = AddBox(window, "Pages", Fill({margin + kCategoriesWidth + 24, top, margin, margin}));
    for (const std::string_view category : DebugOptions::Categories()) {
        Button& tab = AddButton(grid, std::string(Shown(category)), Sized(kCategoryCell.x, kCategoryCell.y),
                                {.text = std::string(Shown(category))});
        TextOf(tab).style.size = 26;
        AddPage(panel, pages, category);
        // Relies on AddPage having just pushed this category's page; with anything pushed in
        // between, the marker would go to the wrong page.
        panel.pages.back().marker = AddPlate(tab.object, "Selected", Fill(), Look::Selected).object;
        // The category is copied as a view, so the characters behind it must live as long as the
        // tab.
        tab.onClick.Add(&panel, [&panel, category] { panel.ShowPage(category); });
    }
}

}  // namespace

void AddDebugOptionsPanel(SceneBuilder& scene) {
    // Nothing at all is added to the scene in other builds, neither the window nor the corner that
    // takes the taps.
    if (!Build::IsDebug()) return;
    SceneObject& canvas = AddScreen(scene, "Debug Canvas", kDebugSortingOrder);
    auto& panel = canvas.Add<DebugOptionsPanel>();

    // Takes the corner's taps, so that what lies below it is not pressed three times over.
    SceneObject& corner = AddTouchArea(canvas, "Debug Corner", TopLeft({96, 96}));
    corner.Add<Button>().onClick.Add(&panel, [&panel] { panel.CornerTapped(); });

    const Dialog dialog = AddDialog(canvas, "Debug Options", kWindowSize, "DEBUG OPTIONS");
    panel.window = dialog.root;
    Button& close =
        AddButton(dialog.window, "Close", TopRight(Vec2(Metrics().touchTarget), {24, 20}), {.icon = "close"});
    close.onClick.Add(&panel, [&panel] { panel.SetOpen(false); });
    AddCategories(panel, dialog.window);
    // Has to follow AddCategories, which makes the pages, and needs at least one category, as
    // `front` of an empty list is undefined.
    panel.ShowPage(DebugOptions::Categories().front());
}

}  // namespace polvera
