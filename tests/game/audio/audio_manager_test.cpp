/*
 * Listens to the AudioManager through the sources below it: which ones play, with which clip and
 * at what gain. Scene loads drive the music and ambiance, which fade out for a second, swap clips
 * and fade in for another, so the waits of just over two seconds let a change finish. Other tests
 * call the manager's sound methods directly, and the last one measures the mixed output.
 */
#include "game/car/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "game/car/audio/car_engine_sound_driver.h"
#include "game/car/audio/volume_converter.h"
#include "game/car/audio/worlds.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "support/game_test.h"
#include "support/sound_measures.h"

namespace polvera {
namespace {

class GameSound : public GameTest {
protected:
    GameSound() {
        BootToMenu();
        RunFor(2.2);
        // An empty scene, so that no track adds sounds of its own.
        Scenes::Register("Bare Track", {.build = [](SceneBuilder&) {}});
    }

    static AudioManager& Manager() { return *AudioManager::Instance; }
    static AudioSource& SourceOf(const Component& sound) { return sound.object.Get<AudioSource>(); }
    static AudioSource& Music() { return SourceOf(*Manager().music); }
    static AudioSource& Ambiance() { return SourceOf(*Manager().ambiance); }
    static AudioClipPtr Clip(const std::string& name) { return Resources::Load<const AudioClip>("Sounds/" + name); }

    /// The name of the object of each source that is playing an effect.
    static std::vector<std::string> Effects() {
        std::vector<std::string> names;
        for (AudioSource* source : Manager().object.FindAllInChildren<AudioSource>()) {
            // Music and ambiance play nearly all the time and would hide the effects.
            if (source->IsPlaying() && source != &Music() && source != &Ambiance())
                names.push_back(source->object.name);
        }
        return names;
    }

    void LoadTrackIn(WorldName world) {
        track.track.worldName = world;
        // Set before the load, because the world is read from it during the scene change. The
        // pointer refers to the fixture's member, which lasts as long as the test.
        GameManager::Instance->selectedTrack_SO = &track;
        Scenes::Load("Bare Track");
        RunFrames(1);
    }

    Track_SO track;
};

using testing::ElementsAre;

TEST_F(GameSound, ARequestIsDroppedWhileEverySourceOfTheSoundPlays) {
    Manager().PlayClaimButtonSFX();
    RunFor(0.5);
    // The sound lasts between 0.5 and 0.7 seconds. Were it begun again here, it would still be
    // heard at the second check.
    Manager().PlayClaimButtonSFX();
    EXPECT_THAT(Effects(), ElementsAre("Claim"));
    RunFor(0.2);
    EXPECT_THAT(Effects(), ElementsAre()) << "the second request began it again";

    // This sound has three sources, so the fourth request finds none free.
    for (const std::size_t expected : {1, 2, 3, 3}) {
        Manager().PlayScoreDetailCome();
        EXPECT_EQ(Effects().size(), expected);
    }
}

TEST_F(GameSound, TheCounterLoopsUntilItIsStoppedOrEnded) {
    for (const bool withEnding : {true, false}) {
        Manager().PlayScoreCounter();
        RunFor(2);
        EXPECT_THAT(Effects(), ElementsAre("Counter"));
        // StopLooped lets an ending play out, so one effect is still heard; StopScoreCounter cuts
        // to silence.
        withEnding ? Manager().scoreCounter->StopLooped() : Manager().StopScoreCounter();
        EXPECT_EQ(Effects().size(), withEnding ? 1 : 0);
        RunFor(1);
        EXPECT_THAT(Effects(), ElementsAre());
    }
}

TEST_F(GameSound, PurchasesModificationsAndTyresChooseTheirSounds) {
    using enum CurrencyInGame;
    for (const CurrencyInGame currency : {Money, Gold, Car_Card, Tire}) {
        Manager().PurchaseSFX(currency);
        EXPECT_THAT(Effects(), ElementsAre(currency == Money || currency == Gold ? "Money Purchase" : "Card Purchase"));
        RunFor(1);
    }

    const AudioSource& tool = SourceOf(*Manager().modification);
    for (const Mods mod : EnumValues<Mods>()) {
        const AudioClipPtr before = tool.GetClip();
        Manager().PlayModificationSFX(mod);
        // The mods share one source, so each must bring a clip other than the one before it.
        EXPECT_TRUE(tool.IsPlaying() && tool.GetClip() != before) << EnumName(mod);
    }
    RunFor(1);

    Manager().PlayTireEarnSFX();
    // The claim sound comes first and the wheel gun follows on the tool's source.
    RunFor(0.5);
    EXPECT_THAT(Effects(), ElementsAre("Claim"));
    RunFor(0.2);
    EXPECT_THAT(Effects(), ElementsAre("Modification"));
    EXPECT_EQ(tool.GetClip(), Clip("Wheel Gun"));
}

TEST_F(GameSound, ASceneChangeFadesOutSwapsAndFadesInAndASecondOneStartsOver) {
    // Gains are compared as fractions of this one, so it must not be zero.
    const float full = Music().output->Gain();
    ASSERT_GT(full, 0);
    LoadTrackIn(WorldName::CITY_WN);
    RunFor(0.5);
    EXPECT_NEAR(Music().output->Gain() / full, 0.5, 0.05);

    // Comes halfway through the first fade. Had that one run on, the clips would have been swapped
    // half a second into the next wait; instead the menu music is still there, nearly silent,
    // after 0.9 seconds.
    LoadTrackIn(WorldName::MOUNTAIN_WN);
    RunFor(0.9);
    EXPECT_EQ(Music().GetClip(), Clip("Music/menu"));
    EXPECT_EQ(Ambiance().GetClip(), Clip("Ambiance/Garage"));
    EXPECT_LT(Music().output->Gain() / full, 0.1);

    // 1.5 seconds after the second load: one second out and half a second in.
    RunFor(0.6);
    EXPECT_NEAR(Music().output->Gain() / full, 0.5, 0.05);
    // Long enough to show that the music goes on playing and the gain comes back to exactly its
    // old value.
    RunFor(60);
    EXPECT_EQ(Music().output->Gain(), full);
    EXPECT_EQ(Music().GetClip(), Clip("Music/race"));
    EXPECT_EQ(Ambiance().GetClip(), Clip("Ambiance/Mountain"));
    EXPECT_TRUE(Music().IsPlaying() && Ambiance().IsPlaying());
}

TEST_F(GameSound, EveryWorldIsHeardAndOneMissingFromTheTableIsReported) {
    for (const WorldName world : EnumValues<WorldName>()) {
        // Lets go of what the last world no longer needs, so each world has to find its own clips.
        Resources::ReleaseUnused();
        LoadTrackIn(world);
        RunFor(2.1);
        EXPECT_TRUE(Ambiance().IsPlaying() && Ambiance().output->Gain() > 0) << EnumName(world);
    }

    // The loaded table is shared, so the manager sees the entry missing; holding it here keeps the
    // changed copy in use.
    const auto table = Resources::Load<Worlds_SO>(Worlds_SO::kPath);
    std::erase_if(table->worlds, [](const World& world) { return world.worldName == WorldName::AIRPORT_WN; });
    LoadTrackIn(WorldName::AIRPORT_WN);
    RunFor(2.1);
    EXPECT_THAT(TakeErrors(), ElementsAre("No ambiance audio clip is slected for this world. Check Resources/Worlds"));
    EXPECT_FALSE(Ambiance().IsPlaying());
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(GameSound, ThePlayersEngineFollowsThePause) {
    LoadTrackIn(WorldName::CITY_WN);
    SceneObject& car = CreateObject("Car");
    car.tag = "Player";
    // Without this the next load would destroy the car along with its scene.
    car.KeepAcrossScenes();
    Manager().AudioOnPause();  // a car without a driver is left alone

    auto& driver = car.Add<CarEngineSoundDriver>();
    driver.engineName = "Kestrel";
    LoadTrackIn(WorldName::CITY_WN);
    EXPECT_TRUE(driver.EngineRunning);
    Manager().AudioOnPause();
    EXPECT_FALSE(driver.EngineRunning);
}

TEST_F(GameSound, TheSavedVolumesAreDecibelsAndApplyAtLaunch) {
    // Looks the sources up on each call, since the second boot below may bring new ones.
    const auto levels = [] {
        return std::pair(ToDecibels(Music().output->Gain()), ToDecibels(SourceOf(*Manager().button).output->Gain()));
    };
    Manager().SetMusicVolume(0);
    Manager().SetEffectVolume(0);
    // Sources have gains of their own, so the levels at 0 dB serve as the base for the
    // differences.
    const auto [music, effects] = levels();
    // Half the amplitude is 20 * log10(0.5) = -6.02 dB.
    SaveManager::SaveMusicVolume(VolumeConverter::LinearToDecibel(0.5f));
    SaveManager::SaveEffectVolume(-20);

    BootToMenu();
    RunFor(2.2);
    EXPECT_NEAR(levels().first - music, -6.02, 0.01);
    EXPECT_NEAR(levels().second - effects, -20, 0.01);

    // Zero has no logarithm, so it is stored as -144, and that level is turned back into true
    // silence.
    Manager().SetMusicVolume(VolumeConverter::LinearToDecibel(0));
    EXPECT_EQ(Music().output->Gain(), 0);
    EXPECT_EQ(VolumeConverter::LinearToDecibel(0), -144);
    EXPECT_NEAR(VolumeConverter::DecibelToLinear(-6.02f), 0.5, 0.001);
}

TEST_F(GameSound, TheMenuIsHeardInARecordingWithEffectsAboveItsMusic) {
    ASSERT_TRUE(Audio::Get().SetOutput(AudioOutput::Memory));
    // Taking the mix also empties it, so each recording holds only its own stretch of time.
    const auto record = [this](double seconds) {
        RunFor(seconds);
        return Audio::Get().TakeMix().samples;
    };
    const double music = Level(record(2));
    EXPECT_GT(music, -35);

    Manager().PlayBeep2();
    EXPECT_GT(Level(record(0.4)), music + 6);

    Manager().MuteAllSoundAndMusic();
    // Thrown away: it may still hold the end of what sounded before the mute.
    record(0.1);
    EXPECT_LT(Level(record(0.2)), -90);
    Manager().UnmuteAllSoundAndMusic();
    EXPECT_GT(Level(record(1)), -35);
}

}  // namespace
}  // namespace polvera
