/*
 * Builds the settings dialog on the object that carries GameSettings, with two pages sharing one
 * window: the settings rows, and a language page that starts hidden. Changes travel from a control
 * through its callback to GameSettings or LanguageManager, and this code stores no setting itself.
 * For the way back, it hands those classes references to the sliders, toggles and texts they work
 * with. Several of these references sit in lists whose order is the stored setting's number, so
 * the order in which controls are added matters.
 */
#include "scenes/menu/settings_panel.h"

#include "engine/ui/canvas.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localize.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "game/online/consent/gdpr_consent.h"
#include "game/ui/back_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/online/consent_panels.h"
#include "scenes/popups/tool_tip_pop_up.h"

namespace polvera {
namespace {

using namespace kit;

// Reference units of a 1920 by 1080 layout.
constexpr Vec2 kWindow{1520, 980};
// A row is 1520 - 2 * 70 = 1380 units wide. The label column takes the first 420, which leaves 960
// for the control.
constexpr float kSide = 70, kRowHeight = 100, kRowGap = 14, kLabelWidth = 420;
// Shared by the back buttons of both pages. Its height also sets the room kept free under the
// rows.
constexpr Vec2 kBackButton{380, 100};
// Over every other screen of the menu and of a race.
constexpr int kSortingOrder = 40;

/// Names the language in use on the settings page.
class LanguageName : public Component {
public:
    Ref<Label> label;

private:
    // The event reports changes alone, so without the first Refresh the button would keep its
    // initial text until the player picked another language.
    void OnEnable() override {
        Refresh();
        Listen(LocalizationManager::OnChangeLanguage, [this](const std::string&) { Refresh(); });
    }
    // Reads the current language afresh instead of using the code sent with the event, so both
    // callers share one path. With no current language the label keeps the text it has.
    void Refresh() {
        if (const Language* current = LocalizationManager::Instance().CurrentLanguage())
            label->text = current->languageName;
    }
};

// The label runs from 100 to 420, just up to where ControlPlace begins. The object names "Label"
// and "Icon" matter: AddQualityRow looks the label up by name.
SceneObject& AddRowWithLabel(SceneObject& column, std::string name, std::string key, std::string_view icon) {
    SceneObject& row = AddBox(column, std::move(name), Sized(kWindow.x - 2 * kSide, kRowHeight));
    AddIcon(row, "Icon", Left({64, 64}, {8, 0}), icon, Colors().accent);
    Localizing(AddLabel(row, "Label", Left({kLabelWidth - 100, kRowHeight}, {100, 0}), Type::Heading), std::move(key));
    return row;
}

// The part of a row to the right of the label column. The volume sliders use a place of their own,
// 20 units further in on both sides.
Placement ControlPlace() {
    return Fill({kLabelWidth, 0, 0, 0});
}

Slider& AddVolumeRow(SceneObject& column, std::string name, std::string key, std::string_view icon) {
    SceneObject& row = AddRowWithLabel(column, std::move(name), std::move(key), icon);
    return AddSlider(row, "Slider", Fill({kLabelWidth + 20, 0, 20, 0}));
}

void AddQualityRow(SceneObject& column, GameSettings& settings) {
    SceneObject& row = AddRowWithLabel(column, "Graphics", "GRAPHICS", "monitor");
    // Makes room for the info button. The label shrinks to 220 units, from 100 to 320, and the
    // button of 96 then ends at 416, just short of the control at 420.
    RectTransform::Of(row.Child("Label")).Place(Left({kLabelWidth - 200, kRowHeight}, {100, 0}));
    AddInfoButton(row, Left({96, 96}, {kLabelWidth - 100, 0}), "INFO_QUALITY");
    // By tier, from the lowest.
    const std::vector<Tab> kTiers = {
        {"Low", "QUALITY_LOW"}, {"Medium", "QUALITY_MEDIUM"}, {"High", "QUALITY_HIGH"}, {"Best", "QUALITY_BEST"}};
    const Tabs tabs = AddTabs(row, "Tiers", ControlPlace(), kTiers);
    settings.qualityToggleGroup = tabs.group;
    // The index serves as the tab's place, the entry in kTiers and the quality tier at once, so
    // index 2 is "High" in all three. Reordering kTiers would change which quality a tab sets.
    for (int tier = 0; tier < int(tabs.toggles.size()); ++tier) {
        Toggle& toggle = *tabs.toggles[tier];
        Localizing(TextOf(toggle), kTiers[tier].text);
        auto& button = toggle.object.Add<SettingsQualityButtons>();
        button.toggle = toggle;
        button.toggleIndex = tier;
        // Every tier gets its own mark, hidden at first. The tier's button component keeps the
        // object so that it can be shown later.
        Label& recommended = AddLabel(toggle.object, "Recommended", TopBand(24, {0, 6, 0, 0}), Type::Caption, {},
                                      {.align = Align::Center, .color = Colors().gold});
        Localizing(recommended, "RECOMMENDED");
        recommended.object.SetActive(false);
        button.recommendedText_TR = recommended.object;
        settings.performanceToggles.emplace_back(button);
        // The event also comes when a toggle goes off. Going from "Medium" to "High" should change
        // the quality once, so the call with false is ignored. `tier` is captured by value because
        // the loop variable is gone by the time of a click.
        toggle.onValueChanged.Bind(&settings, [&settings, tier](bool isOn) {
            if (isOn) settings.ChangeQuality(tier);
        });
    }
}

void AddControlsRow(SceneObject& column, GameSettings& settings) {
    struct Rig {
        const char *name, *key, *icon;
    };
    // By the stored control type.
    constexpr Rig kRigs[] = {
        {"Buttons", "CONTROLS_BUTTONS", "gamepad-variant"},
        {"Tilt", "CONTROLS_TILT", "cellphone-android"},
        {"Wheel", "CONTROLS_WHEEL", "steering"},
    };
    SceneObject& row = AddRowWithLabel(column, "Controls", "CONTROLS", "gamepad-variant");
    Button& button = AddButton(row, "Control Button", ControlPlace(), {.look = Look::Secondary});
    button.onClick.Bind(&settings, &GameSettings::ChangeCarControlType);
    // The pictures all fill the same button, one over another, and none is hidden here. Their
    // place in carControlGOList is the control type, so index 1 is "Tilt".
    for (const auto& [name, key, icon] : kRigs) {
        SceneObject& picture = AddBox(button.object, name, Fill());
        AddIcon(picture, "Icon", Left({64, 64}, {32, 0}), icon, Colors().text);
        Localizing(AddLabel(picture, "Text", Fill({120, 0, 32, 0}), Type::Button, {}, {.align = Align::Center}), key);
        settings.carControlGOList.emplace_back(picture);
    }
}

// The button's text label goes to GameSettings along with the two unit names, so the text shown
// here is just the initial one.
void AddUnitsRow(SceneObject& column, GameSettings& settings) {
    SceneObject& row = AddRowWithLabel(column, "Units", "UNITS", "speedometer");
    Button& button = AddButton(row, "Unit Button", ControlPlace(), {.text = "KMH", .look = Look::Secondary});
    button.onClick.Bind(&settings, &GameSettings::ChangeKmOrMph);
    settings.kmText = TextOf(button);
    // By the stored unit setting, which is 0 for miles.
    settings.kmMphNames = {"MPH", "KMH"};
}

// Returns the button's label so that the caller can give it to LanguageName, which replaces the
// initial "English".
Label& AddLanguageRow(SceneObject& column, GameSettings& settings) {
    SceneObject& row = AddRowWithLabel(column, "Language", "LANGUAGE", "web");
    Button& button = AddButton(row, "Language Button", ControlPlace(), {.text = "English"});
    button.onClick.Bind(&settings, &GameSettings::ShowLanguagePanel);
    return TextOf(button);
}

/// One card for each language, named in itself, of which the one picked glows.
LanguageManager& AddLanguagePage(SceneObject& window, GameSettings& settings) {
    SceneObject& page = AddBox(window, "Language Page", Fill({kSide, Dialog::kHeaderHeight + 20, kSide, 0}));
    auto& languages = page.Add<LanguageManager>();
    languages.gameSettings = settings;
    Localizing(AddLabel(page, "Heading", TopBand(80, {0, 30, 0, 0}), Type::Heading, {}, {.align = Align::Center}),
               "CHOOSE_LANGUAGE");
    constexpr Vec2 kCell{620, 150};
    // Sized for two columns and two rows: 2 * 620 + 40 = 1280 units wide, within the page's 1380,
    // and 2 * 150 + 40 = 340 high. A fifth language would need a third row.
    SceneObject& grid = AddGrid(page, "Languages", Top({2 * kCell.x + 40, 2 * kCell.y + 40}, {0, 160}), kCell);
    auto& group = grid.Add<ToggleGroup>();
    for (const auto& language : LocalizationManager::Instance().Languages()) {
        SceneObject& cell = AddTouchArea(grid, language->code, Sized(kCell.x, kCell.y));
        AddPlate(cell, "Card", Fill(), Look::Card);
        auto& toggle = cell.Add<Toggle>();
        // The selected look has two parts that follow the toggle: this plate over the card, and
        // the check mark listed in shownWhenOn. The text is added after the plate so that the
        // plate doesn't cover it.
        toggle.checkmark = AddPlate(cell, "Selected", Fill(), Look::Selected);
        AddLabel(cell, "Text", Fill({40, 0, 110, 0}), Type::Heading, language->languageName);
        toggle.shownWhenOn.emplace_back(
            AddIcon(cell, "Mark", Right({56, 56}, {36, 0}), "check-circle", Colors().accent).object);
        toggle.SetGroup(&group);
        // The handler owns a copy of the code, so it doesn't depend on the entry of the language
        // list. Unlike the quality tabs, it passes the code on whether the toggle went on or off.
        const std::string code = language->code;
        toggle.onValueChanged.Bind(&languages, [&languages, code](bool) { languages.LanguageButtonSelected(code); });
        languages.togglesAndLangsDict.emplace(code, toggle);
    }
    Button& confirm =
        AddButton(page, "Confirm Button", BottomRight({640, 100}, {0, 40}), {"OK", "check", Look::Primary});
    // Picking a card reports the code to the manager; saving is bound to this button alone.
    confirm.onClick.Bind(&languages, &LanguageManager::SaveLanguageAndExit);
    auto& caption = confirm.object.Add<LanguageConfirmButton>();
    caption.okText = TextOf(confirm);
    languages.confirmationButton = caption;
    Button& back = AddButton(page, "Back Button", BottomLeft(kBackButton, {0, 40}), {"BACK", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    back.onClick.Bind(&languages, &LanguageManager::BackButton_Action);
    languages.backButton = back.object;
    page.Add<BackButton_Language>().languageManager = languages;
    return languages;
}

}  // namespace

void AddSettingsPanel(GameSettings& settings) {
    SceneObject& root = settings.object;
    root.Add<Canvas>(CanvasMode::Overlay, kSortingOrder);
    const Dialog dialog = AddDialog(root, "Dialog", kWindow, "SETTINGS");
    dialog.root.SetActive(true);
    settings.pageTitle = Localizing(dialog.title, "SETTINGS").object.Get<Localize>();

    SceneObject& page = AddBox(dialog.window, "Settings Page", Fill({kSide, Dialog::kHeaderHeight, kSide, 0}));
    settings.settingsPanel = page;
    // Six rows need 6 * 100 + 5 * 14 = 670 units. The column has 980 - 10 - 160 = 810 less the
    // height of the header, and one more row takes 114.
    SceneObject& column = AddColumn(page, "Rows", Fill({0, 10, 0, kBackButton.y + 60}), {.gap = kRowGap});
    Slider& music = AddVolumeRow(column, "Music", "MUSIC", "music-note");
    music.onValueChanged.Bind(&settings, &GameSettings::SetMusicVolume);
    settings.musicVolumeSlider = music;
    Slider& sound = AddVolumeRow(column, "Sound", "SOUND", "volume-high");
    sound.onValueChanged.Bind(&settings, &GameSettings::SetEffectVolume);
    settings.effectVolumeSlider = sound;
    AddQualityRow(column, settings);
    AddControlsRow(column, settings);
    AddUnitsRow(column, settings);
    // The component sits on the root and not on a page, so switching between the two pages doesn't
    // disable it.
    root.Add<LanguageName>().label = AddLanguageRow(column, settings);

    auto& backKey = page.Add<BackButton_Settings>();
    backKey.gameSettings = settings;
    // Three buttons share the bottom of the 1380 wide page: privacy from 0 to 320, back in the
    // middle from 500 to 880, and support from 1060 to 1380.
    Button& back = AddButton(page, "Back Button", Bottom(kBackButton, {0, 40}), {"BACK", "arrow-left", Look::Primary});
    Localizing(TextOf(back), "BACK");
    // Runs the same action as the back key component, so the two ways out can't drift apart.
    back.onClick.Bind(&settings, [&backKey] { backKey.BackButtonAction(); });
    Button& support = AddButton(page, "Support Button", BottomRight({320, 100}, {0, 40}), {"SUPPORT", "help-circle"});
    Localizing(TextOf(support), "SUPPORT");
    support.onClick.Bind(&settings, [] {
        // The manager is looked up at the moment of the click. If there is none, the click does
        // nothing.
        if (GameSettingsManager* manager = GameSettingsManager::Instance.Get()) manager->OpenSupportPage();
    });

    Button& privacy = AddButton(page, "Privacy Button", BottomLeft({320, 100}, {0, 40}), {"PRIVACY", "lock"});
    Localizing(TextOf(privacy), "PRIVACY");
    // The privacy panel, with a consent component of its own that shows the stored answers.
    SceneObject& consentHost = root.AddChild("GDPR Panel");
    // Switched off before the consent component and its panels are added, so none of them shows
    // until the privacy button is clicked.
    consentHost.SetActive(false);
    auto& consent = consentHost.Add<GDPR_Consent_Quarlex>();
    AddConsentPanels(consentHost, consent);
    // The host is switched on first, because a panel under an inactive object isn't drawn.
    privacy.onClick.Bind(&settings, [&consentHost, &consent] {
        consentHost.SetActive(true);
        consent.ShowSettignsPrivacy_PopUp();
    });

    LanguageManager& languages = AddLanguagePage(dialog.window, settings);
    // Hides the whole page, since the manager sits on the page's own object. The settings page is
    // thus the one seen first.
    languages.object.SetActive(false);
    settings.languageManager = languages;
}

}  // namespace polvera
