/*
 * Makes buttons and tiles from a themed panel, its labels and an icon. The Button component goes
 * on the panel's own object, and callers reach the parts by their child names. When a button has
 * both icon and text, IconBeforeText moves the icon as the text or its room changes.
 */
#include "scenes/kit/buttons.h"

#include "engine/ui/layout.h"
#include "scenes/kit/sprites.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {
namespace {

constexpr float kSideMargin = 30;
constexpr float kIconGap = 10;

/// Keeps an icon just in front of a centred text, however long that is in the player's language.
class IconBeforeText : public Layout {
public:
    explicit IconBeforeText(Label& label) : label(label) {}

private:
    bool Refresh() override {
        const float room = label->rect.Size().x;
        // Answers false while neither the width nor the text has changed, so the text is measured
        // again only when needed.
        if (room == seenRoom && label->text == seenText) return false;
        seenRoom = room;
        seenText = label->text;
        // The label's wider left margin already shifts its centre right by half of icon and gap.
        // With a text of 200 and an icon of 50, the text starts at 30 - 100 = -70, and the icon,
        // centred at -105, ends at -80, which leaves the gap of 10. A text wider than its room
        // counts as the room's width.
        rect.SetAnchoredPosition({-(std::min(label->PreferredSize().x, room) + kIconGap) / 2, 0});
        return true;
    }

    Ref<Label> label;
    float seenRoom = 0;
    std::string seenText;
};

}  // namespace

Button& AddButton(SceneObject& parent, std::string name, const Placement& place, const ButtonOptions& options) {
    SceneObject& button = AddPanel(parent, std::move(name), place, options.look);
    const Color ink = InkOn(options.look);
    const float textSize = StyleOf(options.type).size;
    // An icon alone is drawn larger, and the button then has no "Text" child to look up.
    if (options.text.empty() && !options.icon.empty()) {
        AddIcon(button, "Icon", Center(Vec2(1.5f * textSize)), options.icon, ink);
        return button.Add<Button>();
    }
    const float iconSize = 1.25f * textSize;
    const Margins margins{kSideMargin + (options.icon.empty() ? 0 : iconSize + kIconGap), 8, kSideMargin, 8};
    Label& label =
        AddLabel(button, "Text", Fill(margins), options.type, options.text, {.align = Align::Center, .color = ink});
    if (!options.icon.empty()) {
        AddIcon(button, "Icon", Center(Vec2(iconSize)), options.icon, ink).object.Add<IconBeforeText>(label);
    }
    return button.Add<Button>();
}

Button& AddTile(SceneObject& parent, std::string name, const Placement& place, const TileOptions& options) {
    constexpr float kMargin = 24, kTextsHeight = 96;
    const Color color = options.color.value_or(Colors().accent);
    SceneObject& tile = AddPanel(parent, std::move(name), place, Look::Card);
    AddPicture(tile, "Glow", Fill({4, 4, 4, kTextsHeight - 20}), GlowSprite(), color.WithAlpha(0.4f)).preserveAspect =
        false;
    if (!options.icon.empty()) {
        AddIcon(tile, "Icon", Fill({kMargin, kMargin - 4, kMargin, kTextsHeight}), options.icon,
                Lerp(color, kWhite, 0.25f));
    }
    AddLabel(tile, "Text", BottomBand(48, {.left = kMargin, .right = kMargin, .bottom = 46}), Type::Button,
             options.text, {.align = Align::Center});
    AddLabel(tile, "Caption", BottomBand(32, {.left = kMargin, .right = kMargin, .bottom = 16}), Type::Caption,
             options.caption, {.align = Align::Center});
    return tile.Add<Button>();
}

}  // namespace polvera::kit
