/*
 * Builds a sample game screen from the kit's widgets, over the world of BuildShowcaseWorld, with
 * its texts and figures written in place. The parts are joined by references: the name plate's
 * driver label goes to the setup panel, whose name field rewrites it, and the two dialogs go to
 * the bottom bar, whose buttons show them. Whatever is referred to must therefore be made before
 * what uses it. Handlers run later, on widgets that outlive the functions that made them. A last
 * pass over both canvases gives the buttons their click sound.
 */
#include "scenes/showcase/showcase.h"

#include "art/picture/lettering.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "scenes/kit/kit.h"
#include "scenes/showcase/showcase_world.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Color kCyan = Color::Hex(0x35D0FF);
// Shared by the Setup and Events panels. The contents are sized against it: less an inset of 32 on
// either side, a page is 456 wide.
constexpr float kSidePanelWidth = 520;

/// Names the last key pressed.
class KeyEcho : public Component {
    // The label keeps its text until another key goes down. If several go down in one frame, the
    // last in the order of the enumeration stays, as each overwrites the one before.
    void OnFrame() override {
        for (const Key key : keys) {
            if (Input::WentDown(key)) TextOf(*this).text = fmt::format("Key {}", EnumName(key));
        }
    }

    // Listed once for each component, so that the check made every frame does not build the list
    // again.
    const std::vector<Key> keys = EnumValues<Key>();
};

void AddTopBar(SceneObject& screen) {
    AddShade(screen, "Top Shade", TopBand(220), Edge::Top);
    SceneObject& bar = AddBox(screen, "Top Bar", TopBand(96, {40, 32, 40}));
    AddButton(bar, "Back", Left({128, 96}), {.icon = "arrow-left", .look = Look::Glass});
    AddTitle(bar, "Title", Left({600, 96}, {152, 0}), "Showcase");

    // The offset of 128 leaves room for the Settings button at the bar's right end. The chips take
    // 260 + 270 + 200 = 730 of the 900, and the alignment of 1 pushes them towards that button.
    SceneObject& wallet = AddRow(bar, "Wallet", Right({900, 72}, {128, 0}), {.gap = 0, .align = 1});
    AddChip(wallet, "Keys", Sized(260, 72), art::Icon("keyboard"), kCyan, "Any key").object.Add<KeyEcho>();
    AddChip(wallet, "Money", Sized(270, 72), art::Icon("cash-multiple"), Colors().success, "128,450");
    AddChip(wallet, "Gold", Sized(200, 72), art::Icon("coin"), Colors().gold, "340");
    AddButton(bar, "Settings", Right({128, 96}), {.icon = "settings", .look = Look::Glass});
    Animate(bar, SlideIn(bar, Edge::Top));
}

// The heights add up to the page's 436: the meter and specs take 210 at the top, the slider
// reaches 108 + 96 = 204 from the bottom, and 22 are left between them. Making either part taller
// soon makes them overlap.
void FillTunePage(SceneObject& page) {
    Slider& meter = AddRadialMeter(page, "Meter", TopLeft({210, 210}), 0.72f);
    // The handler below rewrites this text only when the slider changes, so the opening text has
    // to agree with the meter's 0.72 by hand.
    Label& percent =
        AddLabel(meter.object, "Text", Center({130, 60}, {0, 12}), Type::Number, "72%", {.align = Align::Center});
    AddLabel(meter.object, "Caption", Center({130, 30}, {0, -32}), Type::Caption, "Boost", {.align = Align::Center});

    SceneObject& specs = AddColumn(page, "Specs", TopRight({220, 210}), {.gap = 12, .align = 0.5f});
    for (const auto& [name, value] : {std::pair{"Speed", 0.8f}, {"Grip", 0.45f}, {"Angle", 0.92f}}) {
        SceneObject& spec = AddBox(specs, name, Sized(0, 54));
        AddLabel(spec, "Text", TopBand(32), Type::Caption, name);
        AddProgressBar(spec, "Bar", BottomBand(16), value, kCyan);
    }

    // Starts from the meter's own value, so that the two agree before the first change. After that
    // the slider leads: 0.456 moves the meter there and shows 46%. The captured names are
    // references to widgets, so the handler stays valid once this function has returned.
    AddSlider(page, "Boost", BottomBand(96, {.bottom = 108}), meter.Value())
        .onValueChanged.Bind(&meter, [&](float value) {
            meter.SetValue(value);
            percent.text = fmt::format("{:.0f}%", 100 * value);
        });
    AddDivider(page, "Divider", BottomBand(2, {.bottom = 100}));
    // Found by the names given in the loop above, the box "Grip" and the "Bar" in it; renaming
    // either there breaks this path.
    Slider& grip = specs.Child("Grip/Bar").Get<Slider>();
    // The switch starts on, which matches the 0.45 that the grip bar was made with. Switching it
    // off raises the bar to 0.85.
    AddSwitch(page, "Tyres", BottomBand(96), "Drift tyres", true).onValueChanged.Bind(&grip, [&](bool isOn) {
        grip.SetValue(isOn ? 0.45f : 0.85f);
    });
}

void FillStylePage(SceneObject& page, Label& driver) {
    AddLabel(page, "Name Caption", TopBand(32), Type::Caption, "Driver");
    InputField& name = AddInputField(page, "Name", TopBand(96, {.top = 32}), "Your name");
    name.characterLimit = 16;
    // Labels read markup, as the title on the name plate shows, so what the player types goes
    // through Label::Literal before it joins the line.
    name.onValueChanged.Add(&driver,
                            [&](const std::string& text) { driver.text = "Driven by " + Label::Literal(text); });

    AddLabel(page, "Paint Caption", TopBand(32, {.top = 148}), Type::Caption, "Paint");
    // Cells 102 wide fit at most four across the page's 456, so the eight paints take two rows. A
    // third row would need 3 x 96 = 288, more than the 244 left below the captions and the name
    // field.
    SceneObject& grid = AddGrid(page, "Paints", Fill({.top = 192}), {102, 96});
    ToggleGroup& group = grid.Add<ToggleGroup>();
    for (const std::uint32_t rgb : {0xE8233A, 0xFF8A1E, 0xFFD83A, 0x3ED66B, 0x25B8F0, 0x6A4DF5, 0xF2F4F8, 0x596075}) {
        SceneObject& swatch = AddPanel(grid, fmt::format("{:06X}", rgb), {}, Look::Card);
        // The swatch is already in the grid when the children are counted, so only the first paint
        // starts selected.
        Toggle& toggle = swatch.Add<Toggle>(grid.ChildCount() == 1);
        toggle.checkmark = AddPlate(swatch, "Selected", Fill(), Look::Selected);
        toggle.SetGroup(&group);
        AddPicture(swatch, "Paint", Center({56, 56}), DiscSprite(), Color::Hex(rgb));
    }
}

void AddSetupPanel(SceneObject& screen, Label& driver) {
    SceneObject& panel = AddPanel(screen, "Setup", Left({kSidePanelWidth, 600}, {40, 62}));
    const Tabs tabs = AddTabs(panel, "Tabs", TopBand(96, {32, 24, 32}), {{"Tune Tab", "Tune"}, {"Style Tab", "Style"}});
    // Both pages fill the same area, and the tabs decide which one shows. The tabs end 24 + 96 =
    // 120 below the panel's top, so the pages begin 24 under them.
    SceneObject& tune = AddBox(panel, "Tune", Fill({32, 144, 32, 20}));
    SceneObject& style = AddBox(panel, "Style", Fill({32, 144, 32, 20}));
    FillTunePage(tune);
    FillStylePage(style, driver);
    // The indices follow the order in which the tabs are listed above; reordering that list means
    // swapping these too.
    tabs.toggles[0]->shownWhenOn = {tune};
    tabs.toggles[1]->shownWhenOn = {style};
    Animate(panel, SlideIn(panel, Edge::Left, 0.05f));
}

void AddEventsPanel(SceneObject& screen) {
    struct Entry {
        const char *name, *kind, *icon;
        int stars;
    };
    constexpr Entry kEntries[] = {
        {"Neon Mile", "Classic · 2 laps", "city", 3},   {"Dockside", "Slalom · 1 lap", "ferry", 2},
        {"Runway 27", "Cones · 3 laps", "airplane", 2}, {"Maple Pass", "Classic · 1 lap", "image-filter-hdr", 1},
        {"Old Square", "Flags · 90 s", "castle", 0},    {"Grand Ring", "Classic · 3 laps", "flag-checkered", 0}};

    SceneObject& panel = AddPanel(screen, "Events", Right({kSidePanelWidth, 600}, {40, 62}));
    AddTitle(panel, "Title", TopBand(64, {32, 28, 140}), "Events", Type::Heading);
    AddBadge(panel, "Season", TopRight({150, 40}, {32, 40}), "Season 1", Colors().gold);
    SceneObject& list = AddScrollColumn(panel, "Scroll View", Fill({32, 108, 32, 24}), {.gap = 12}).content;
    ToggleGroup& group = list.Add<ToggleGroup>();
    for (const Entry& entry : kEntries) {
        SceneObject& card = AddPanel(list, entry.name, Sized(0, 116), Look::Card);
        // The count includes the card just added, so 2 picks the second entry: Dockside starts
        // selected.
        Toggle& toggle = card.Add<Toggle>(list.ChildCount() == 2);
        toggle.checkmark = AddPlate(card, "Selected", Fill(), Look::Selected);
        toggle.SetGroup(&group);
        AddIcon(card, "Icon", Left({56, 56}, {22, 0}), entry.icon);
        AddLabel(card, "Text", TopBand(48, {96, 16, 130}), Type::Button, entry.name);
        AddLabel(card, "Kind", BottomBand(32, {96, 0, 20, 18}), Type::Caption, entry.kind);
        SceneObject& stars = AddRow(card, "Stars", TopRight({108, 36}, {16, 22}), {.gap = 0});
        // Three stars are drawn for each event, the earned ones first: with 2, stars 0 and 1 are
        // gold and star 2 has the highlight colour. Three of 36 fill the row's 108 exactly.
        for (int star = 0; star < 3; ++star) {
            AddIcon(stars, "Star", Sized(36, 36), "star", star < entry.stars ? Colors().gold : Colors().highlight);
        }
    }
    Animate(panel, SlideIn(panel, Edge::Right, 0.05f));
}

/// Answers with the line that names the driver.
Label& AddNamePlate(SceneObject& screen) {
    SceneObject& plate = AddBox(screen, "Name Plate", Top({700, 130}, {0, 150}));
    AddLabel(plate, "Text", TopBand(84), Type::Title, "Polvera <color=#FFC533>GT</color>",
             {.align = Align::Center, .hasShadow = true});
    Animate(plate, PopIn(plate, 0.15f));
    return AddLabel(plate, "Driver", BottomBand(44), Type::Body, "Driven by nobody yet",
                    {.align = Align::Center, .hasShadow = true});
}

void AddBottomBar(SceneObject& screen, SceneObject& raceDialog, SceneObject& prizeDialog) {
    AddShade(screen, "Bottom Shade", BottomBand(240), Edge::Bottom);
    SceneObject& bar = AddBox(screen, "Bottom Bar", BottomBand(200, {40, 0, 40, 40}));
    SceneObject& tiles = AddRow(bar, "Tiles", LeftBand(800));
    AddTile(tiles, "Career", Sized(252, 0), {"Career", "8 of 30 stars", "trophy", Colors().gold});
    Button& online = AddTile(tiles, "Online", Sized(252, 0), {"Online", "Rank 214", "earth", kCyan});
    Plate& badge = AddBadge(online.object, "Badge", TopRight({84, 40}, {-6, -12}), "New");
    AnimateForever(badge.object, Pulse(badge));

    // Makes a handler that shows the given dialog. It captures a reference to the scene object
    // itself, not to anything local to this function, so it can run long after the bar is built.
    const auto open = [](SceneObject& dialog) { return [&dialog] { dialog.SetActive(true); }; };
    AddButton(bar, "Prize", BottomRight({350, 96}, {436, 0}), {"Daily prize", "gift", Look::Gold})
        .onClick.Bind(&prizeDialog, open(prizeDialog));
    Button& race =
        AddButton(bar, "Race", BottomRight({440, 140}), {"Race", "flag-checkered", Look::Primary, Type::Title});
    race.onClick.Bind(&raceDialog, open(raceDialog));
    Animate(bar, SlideIn(bar, Edge::Bottom, 0.1f));
}

// The Dialog is a local of the function that builds it and is gone by the time the button is
// clicked, so the handler captures the root object and not the Dialog.
void CloseOn(Button& button, const Dialog& dialog) {
    button.onClick.Bind(&dialog.root, [&root = dialog.root] { root.SetActive(false); });
}

SceneObject& AddRaceDialog(SceneObject& screen) {
    const Dialog dialog = AddDialog(screen, "Race Dialog", {900, 520}, "Finding a rival");
    AddSpinner(dialog.window, "Spinner", Left({130, 130}, {70, 10}));
    AddLabel(dialog.window, "Text", Fill({240, Dialog::kHeaderHeight, 60, 150}), Type::Body,
             "Hold a slide through linked corners to raise your <b>multiplier</b>. "
             "<color=#FF7A2E>Touch a wall</color> and the points of that drift are lost.");
    CloseOn(AddButton(dialog.window, "Cancel", Bottom({320, 96}, {0, 40}), {.text = "Cancel"}), dialog);
    return dialog.root;
}

SceneObject& AddPrizeDialog(SceneObject& screen) {
    const Dialog dialog = AddDialog(screen, "Prize Dialog", {900, 640}, "Daily prize");
    AddPicture(dialog.window, "Glow", Center({380, 380}, {0, 50}), GlowSprite(), Colors().gold.WithAlpha(0.35f));
    AddIcon(dialog.window, "Icon", Center({190, 190}, {0, 60}), "coin", Colors().gold);
    AddLabel(dialog.window, "Text", Center({600, 80}, {0, -90}), Type::Title, "+25 gold", {.align = Align::Center});
    CloseOn(AddButton(dialog.window, "Close", TopRight({112, 96}, {-16, -24}), {.icon = "close"}), dialog);
    SceneObject& buttons = AddRow(dialog.window, "Buttons", BottomBand(96, {.bottom = 40}), {.align = 0.5f});
    // Shown but not clickable, and given no action of its own. Collect and the close button both
    // just hide the dialog; the wallet's figures stay as they are.
    AddButton(buttons, "Double", Sized(340, 96), {"Double it", "lock"}).interactable = false;
    CloseOn(AddButton(buttons, "Collect", Sized(340, 96), {.text = "Collect", .look = Look::Gold}), dialog);
    return dialog.root;
}

}  // namespace

void BuildShowcase(SceneBuilder& scene) {
    BuildShowcaseWorld(scene);
    AddEventSystem(scene);
    SceneObject& screen = AddScreen(scene, "Canvas");
    SceneObject& dialogs = AddScreen(scene, "Dialogs", 1);
    AddTopBar(screen);
    // The name plate is made while the arguments are evaluated, so its label exists before the
    // style page binds to it.
    AddSetupPanel(screen, AddNamePlate(screen));
    AddEventsPanel(screen);
    SceneObject& raceDialog = AddRaceDialog(dialogs);
    AddBottomBar(screen, raceDialog, AddPrizeDialog(dialogs));

    // One source on the main canvas serves the buttons of both.
    AudioSource& click = screen.Add<AudioSource>(Resources::Load<const AudioClip>("Sounds/Button"));
    for (SceneObject* canvas : {&screen, &dialogs}) {
        // Inactive objects are searched too, or buttons in a part that is hidden at this moment
        // would stay silent. The pass has to come last, as a button added after it gets no sound.
        for (Button* button : canvas->FindAllInChildren<Button>(Inactive::Include))
            button->onClick.Bind(&click, &AudioSource::Play);
    }
}

}  // namespace polvera
