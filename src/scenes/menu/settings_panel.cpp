#include "scenes/menu/settings_panel.h"

#include "engine/ui/canvas.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/ui/back_buttons.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// Reference units of a 1920 by 1080 layout.
constexpr Vec2 kWindow{1520, 980};
constexpr float kSide = 70, kRowHeight = 100, kRowGap = 14, kLabelWidth = 420;
constexpr Vec2 kBackButton{380, 100};
// Over every other screen of the menu and of a race.
constexpr int kSortingOrder = 40;

/// The back key leaves the language page for the settings, and the settings for where they were opened from.
class SettingsBackKey : public BackButton_Base {
public:
    Ref<GameSettings> settings;

    void BackButtonAction() override {
        if (settings->languagePanel->IsActive()) {
            settings->ShowSettingsPanel();
        } else {
            settings->Save();
            settings->Close();
        }
    }
};

/// Marks the language in use and names it on the settings page.
class LanguageChoices : public Component {
public:
    struct Choice {
        std::string code;
        Ref<SceneObject> mark;
    };
    std::vector<Choice> choices;
    Ref<Label> currentName;

    void Refresh() {
        const Language* current = LocalizationManager::Instance().CurrentLanguage();
        for (const Choice& choice : choices) choice.mark->SetActive(current && current->code == choice.code);
        if (current) currentName->text = current->languageName;
    }

private:
    void OnEnable() override {
        Refresh();
        Listen(LocalizationManager::OnChangeLanguage, [this](const std::string&) { Refresh(); });
    }
};

SceneObject& AddRowWithLabel(SceneObject& column, std::string name, std::string key, std::string_view icon) {
    SceneObject& row = AddBox(column, std::move(name), Sized(kWindow.x - 2 * kSide, kRowHeight));
    AddIcon(row, "Icon", Left({64, 64}, {8, 0}), icon, Colors().accent);
    Localizing(AddLabel(row, "Label", Left({kLabelWidth - 100, kRowHeight}, {100, 0}), Type::Heading), std::move(key));
    return row;
}

Placement ControlPlace() {
    return Fill({kLabelWidth, 0, 0, 0});
}

Slider& AddVolumeRow(SceneObject& column, std::string name, std::string key, std::string_view icon) {
    SceneObject& row = AddRowWithLabel(column, std::move(name), std::move(key), icon);
    return AddSlider(row, "Slider", Fill({kLabelWidth + 20, 0, 20, 0}));
}

void AddQualityRow(SceneObject& column, GameSettings& settings) {
    SceneObject& row = AddRowWithLabel(column, "Graphics", "GRAPHICS", "monitor");
    // By tier, from the lowest.
    const std::vector<Tab> kTiers = {
        {"Low", "QUALITY_LOW"}, {"Medium", "QUALITY_MEDIUM"}, {"High", "QUALITY_HIGH"}, {"Best", "QUALITY_BEST"}};
    const Tabs tabs = AddTabs(row, "Tiers", ControlPlace(), kTiers);
    settings.qualityToggleGroup = tabs.group;
    for (int tier = 0; tier < int(tabs.toggles.size()); ++tier) {
        Toggle& toggle = *tabs.toggles[tier];
        Localizing(TextOf(toggle), kTiers[tier].text);
        auto& button = toggle.object.Add<SettingsQualityButtons>();
        button.toggle = toggle;
        button.toggleIndex = tier;
        settings.performanceToggles.emplace_back(button);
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
    for (const auto& [name, key, icon] : kRigs) {
        SceneObject& picture = AddBox(button.object, name, Fill());
        AddIcon(picture, "Icon", Left({64, 64}, {32, 0}), icon, Colors().text);
        Localizing(AddLabel(picture, "Text", Fill({120, 0, 32, 0}), Type::Button, {}, {.align = Align::Center}), key);
        settings.carControlGOList.emplace_back(picture);
    }
}

void AddUnitsRow(SceneObject& column, GameSettings& settings) {
    SceneObject& row = AddRowWithLabel(column, "Units", "UNITS", "speedometer");
    Button& button = AddButton(row, "Unit Button", ControlPlace(), {.text = "KMH", .look = Look::Secondary});
    button.onClick.Bind(&settings, &GameSettings::ChangeKmOrMph);
    settings.kmText = TextOf(button);
    // By the stored unit setting, which is 0 for miles.
    settings.kmMphNames = {"MPH", "KMH"};
}

Label& AddLanguageRow(SceneObject& column, GameSettings& settings) {
    SceneObject& row = AddRowWithLabel(column, "Language", "LANGUAGE", "web");
    Button& button = AddButton(row, "Language Button", ControlPlace(), {.text = "English"});
    button.onClick.Bind(&settings, &GameSettings::ShowLanguagePanel);
    return TextOf(button);
}

SceneObject& AddLanguagePage(SceneObject& window, GameSettings& settings, LanguageChoices& choices) {
    SceneObject& page = AddBox(window, "Language Page", Fill({kSide, Dialog::kHeaderHeight + 20, kSide, 0}));
    Localizing(AddLabel(page, "Heading", TopBand(80), Type::Heading), "CHOOSE_LANGUAGE");
    constexpr Vec2 kCell{620, 130};
    SceneObject& grid = AddGrid(page, "Languages", Top({2 * kCell.x + 40, 2 * kCell.y + 40}, {0, 110}), kCell);
    for (const auto& language : LocalizationManager::Instance().Languages()) {
        Button& button = AddButton(grid, language->code, Sized(kCell.x, kCell.y),
                                   {.text = language->languageName, .look = Look::Secondary});
        const std::string code = language->code;
        button.onClick.Bind(&settings, [&settings, code] { settings.ChooseLanguage(code); });
        Image& mark = AddIcon(button.object, "Selected", Right({56, 56}, {28, 0}), "check-circle", Colors().accent);
        choices.choices.push_back({code, mark.object});
    }
    Button& back = AddButton(page, "Back Button", Bottom(kBackButton, {0, 40}), {"BACK", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    back.onClick.Bind(&settings, &GameSettings::ShowSettingsPanel);
    return page;
}

}  // namespace

void AddSettingsPanel(GameSettings& settings) {
    SceneObject& root = settings.object;
    root.Add<Canvas>(CanvasMode::Overlay, kSortingOrder);
    const Dialog dialog = AddDialog(root, "Dialog", kWindow, "SETTINGS");
    dialog.root.SetActive(true);
    Localizing(dialog.title, "SETTINGS");

    SceneObject& page = AddBox(dialog.window, "Settings Page", Fill({kSide, Dialog::kHeaderHeight, kSide, 0}));
    settings.settingsPanel = page;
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
    Label& languageName = AddLanguageRow(column, settings);

    auto& backKey = root.Add<SettingsBackKey>();
    backKey.settings = settings;
    Button& back = AddButton(page, "Back Button", Bottom(kBackButton, {0, 40}), {"BACK", "arrow-left", Look::Primary});
    Localizing(TextOf(back), "BACK");
    back.onClick.Bind(&settings, [&backKey] { backKey.BackButtonAction(); });

    auto& choices = root.Add<LanguageChoices>();
    choices.currentName = languageName;
    SceneObject& languagePage = AddLanguagePage(dialog.window, settings, choices);
    languagePage.SetActive(false);
    settings.languagePanel = languagePage;
}

}  // namespace polvera
