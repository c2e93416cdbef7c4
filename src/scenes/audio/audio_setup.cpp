/*
 * Registers the makers of sounds, mixers and the table of worlds, and builds the AudioManager with
 * a child object for each sound. RegisterAudioResources has to come first, since BuildAudioManager
 * loads its clips and effect mixer through Resources. Music gets a mixer of its own, while effects
 * and ambiance share the other. Groups and clips are found by name, so a name must be spelt alike
 * where it is made and where it is looked up.
 */
#include "scenes/audio/audio_setup.h"

#include "art/sounds/engine_voices.h"
#include "art/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "game/car/audio/audio_manager.h"
#include "game/car/audio/worlds.h"

namespace polvera {
namespace {

// The mix, in decibels. The clips of one kind are made alike in level.
constexpr float kEffectsLevel = -1;
constexpr float kMusicLevel = -11;
constexpr float kAmbianceLevel = -16;

// The number of AudioSources on the score line's child, so that a line can start while earlier
// ones still sound.
constexpr int kScoreLinesAtOnce = 3;
constexpr const char* kEffectMixer = "Mixers/Effects";

// The name serves twice: "City" is the mixer group and also the clip "Sounds/Ambiance/City".
// Renaming a place means renaming its clip.
struct Place {
    const char* name;
    /// Decibels, beside the other places.
    float level;
};
// Stands apart from the worlds because it is the menu's place and has no WorldName.
constexpr Place kGarage{"Garage", -6};
// Feeds both the mixer's groups and the table of worlds, so that each world in the table finds its
// group.
constexpr std::pair<WorldName, Place> kWorldPlaces[] = {
    {WorldName::CITY_WN, {"City", 0}},          {WorldName::SPONSORED_WN, {"Circuit", 0}},
    {WorldName::CONTAINER_WN, {"Harbour", 0}},  {WorldName::AIRPORT_WN, {"Airport", 0}},
    {WorldName::MOUNTAIN_WN, {"Mountain", -2}}, {WorldName::RUSSIA, {"Square", -2}},
};

// The names are clips under "Sounds/". A modification without a line here gets no entry in
// modAudioDict.
constexpr std::pair<Mods, const char*> kModificationSounds[] = {
    {Mods::Color, "Spray"},          {Mods::Rim, "Wheel Gun"},       {Mods::Side_Decal, "Peel"},
    {Mods::Front_Decal, "Squeegee"}, {Mods::Neon, "Neon"},           {Mods::Smoke, "Puff"},
    {Mods::Caliper_Color, "Clamp"},  {Mods::Glass_Color, "Glass"},   {Mods::Camber, "Ratchet"},
    {Mods::Suspension, "Spring"},    {Mods::Spoiler, "Screwdriver"}, {Mods::NA, "Spanner"},
};

// Loads without preparing, which is what music and ambiance use; the effects go through
// PreparedSound.
AudioClipPtr LoadSound(const std::string& name) {
    return Resources::Load<const AudioClip>("Sounds/" + name);
}

/// Made now, while the game is loading, so that its first playing costs no frame anything.
AudioClipPtr PreparedSound(const std::string& name) {
    AudioClipPtr clip = LoadSound(name);
    Audio::Prepare(clip);
    return clip;
}

AudioClipPtr AmbianceOf(const Place& place) {
    return LoadSound(std::string("Ambiance/") + place.name);
}

AudioMixer MakeEffectMixer() {
    AudioMixer mixer;
    mixer.AddGroup("Effects", kEffectsLevel);
    // Starts silent, and is the fader of the ambiance player, whose upper snapshot has
    // kAmbianceLevel. The places are added under it with their own levels.
    const MixerGroupPtr ambiance = mixer.AddGroup("Ambiance", kSilentDecibels);
    mixer.AddGroup(kGarage.name, kGarage.level, ambiance);
    for (const auto& [world, place] : kWorldPlaces) mixer.AddGroup(place.name, place.level, ambiance);
    return mixer;
}

// Uses the mixer registered under kEffectMixer, so MakeEffectMixer must already have given it a
// group for each place.
Worlds_SO MakeWorlds() {
    const auto mixer = Resources::Load<AudioMixer>(kEffectMixer);
    Worlds_SO table;
    for (const auto& [world, place] : kWorldPlaces) {
        table.worlds.push_back({world, AmbianceOf(place), mixer->Group(place.name)});
    }
    return table;
}

// Adds a child with as many sources as voices, all with the same clip and output, and then the
// component that governs them. The clip stays null for sounds whose component holds its own clips,
// such as music or the counter.
template <typename Rule>
Rule& AddSound(SceneObject& root, std::string name, MixerGroupPtr output, AudioClipPtr clip = nullptr, int voices = 1) {
    SceneObject& object = root.AddChild(std::move(name));
    for (int i = 0; i < voices; ++i) object.Add<AudioSource>(clip, output);
    return object.Add<Rule>();
}

// The fader is both the player's output and the group its snapshots set: for music, -11 decibels
// at the upper end and silence at the lower.
template <typename Player>
Player& AddPlayer(SceneObject& root, std::string name, const MixerGroupPtr& fader, float level) {
    auto& player = AddSound<Player>(root, std::move(name), fader);
    player.maxVolume_SnapShot = {{{fader, level}}};
    player.minVolume_SnapShot = {{{fader, kSilentDecibels}}};
    return player;
}

void AddMusicAndAmbiance(AudioManager& manager) {
    // This group is new, as the music mixer starts empty. The ambiance fader below was already
    // made by MakeEffectMixer.
    const MixerGroupPtr musicFader = manager.musicMixer->AddGroup("Music", kSilentDecibels);
    manager.music = AddPlayer<AudioObject_Music>(manager.object, "Music", musicFader, kMusicLevel);
    manager.music->menuTrack = LoadSound("Music/menu");
    manager.music->inGameTrack = LoadSound("Music/race");

    const MixerGroupPtr ambianceFader = manager.effectMixer->Group("Ambiance");
    manager.ambiance = AddPlayer<AudioObject_Ambiance>(manager.object, "Ambiance", ambianceFader, kAmbianceLevel);
    // Only the garage is set here; the worlds' clips and groups are in the table from MakeWorlds.
    manager.ambiance->menuTrack = AmbianceOf(kGarage);
    manager.ambiance->menuOutputGroup = manager.effectMixer->Group(kGarage.name);
}

void AddEffects(AudioManager& manager) {
    SceneObject& root = manager.object;
    const MixerGroupPtr output = manager.effectMixer->Group("Effects");
    // One name serves as the child's name and the clip's: "Star 1" loads "Sounds/Star 1".
    const auto single = [&](const std::string& name) -> AudioObject_Single& {
        return AddSound<AudioObject_Single>(root, name, output, PreparedSound(name));
    };
    manager.button = single("Button");
    manager.toggle = single("Toggle");
    manager.claimButton = single("Claim");
    manager.purchaseWithMoney = single("Money Purchase");
    manager.purchaseWithCard = single("Card Purchase");
    manager.unlockCar = single("Unlock");
    manager.raceSaretBeep1 = single("Ready");
    manager.raceSaretBeep2 = single("Go");
    manager.popUpWarning = single("Warning");
    manager.positiveFlag = single("Positive Flag");
    manager.negativeFlag = single("Negative Flag");
    manager.comeSound = single("Come");
    manager.futuristicWhoosh = single("Whoosh");
    manager.challengeStars = {single("Star 1"), single("Star 2"), single("Star 3")};

    manager.scoreDetailCome =
        AddSound<AudioObject_Overlapped>(root, "Score Line", output, PreparedSound("Score Line"), kScoreLinesAtOnce);
    // The source gets no clip, because the component holds two, one for the loop and one for its
    // end.
    manager.scoreCounter = AddSound<AudioObject_Looped>(root, "Counter", output);
    manager.scoreCounter->loopedClip = PreparedSound("Counter");
    manager.scoreCounter->endClip = PreparedSound("Counter End");
    manager.modification = AddSound<AudioObject_Modify>(root, "Modification", output);
    // All modifications share one child and one source; the map picks the clip.
    for (const auto& [mod, name] : kModificationSounds) manager.modification->modAudioDict[mod] = PreparedSound(name);
}

}  // namespace

void RegisterAudioResources() {
    Resources::RegisterFolder<const AudioClip>("Sounds/", art::MakeSound);
    art::RegisterEngineModels();
    Resources::Register<AudioMixer>(kEffectMixer, MakeEffectMixer);
    Resources::Register<Worlds_SO>(Worlds_SO::kPath, MakeWorlds);
}

void BuildAudioManager(SceneObject& root) {
    auto& manager = root.Add<AudioManager>();
    // Both mixers must be set before the two calls below, which take their groups from them.
    manager.musicMixer = std::make_shared<AudioMixer>();
    manager.effectMixer = Resources::Load<AudioMixer>(kEffectMixer);
    AddMusicAndAmbiance(manager);
    AddEffects(manager);
}

}  // namespace polvera
