/*
 * Turns a car's entry in the JSON table into an engine voice. EngineVoiceOf finds the entry,
 * ReadVoice lays it over the model's defaults and checks it, and Level then runs the synth to set
 * the gain, so the checks come before any rendering. The finished voice is shared under a name
 * made from the car's. The resource folder serves the same levelled model in binary form, by way
 * of EngineVoiceOf.
 */
#include "art/sounds/engine_voices.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/engine_synth.h"
#include "engine/core/assets.h"
#include "engine/core/resources.h"

namespace polvera::art {
namespace {

constexpr std::string_view kEngineTable = "tables/engines.json";
/// What every engine is levelled to: the root mean square of its output at 60% revs on full throttle.
constexpr float kLevel = 0.22f;
constexpr float kLevelledRpm = 0.6f;
/// Seconds: the first settles the eased controls, the second is measured.
constexpr double kSettleSeconds = 0.25, kMeasureSeconds = 0.5;
/// Of the highest revs, where the limiter cuts in unless the entry says otherwise.
constexpr float kLimiterShare = 0.985f;

// Renders on from wherever the synth stands, so each call also moves it forward in time. The time
// must give at least one sample, as the sum is divided by the block's size.
float RootMeanSquare(EngineSynth& synth, double seconds) {
    std::vector<float> block(SampleCount(seconds));
    synth.Render(block);
    double sum = 0;
    for (float sample : block) sum += double(sample) * sample;
    return float(std::sqrt(sum / double(block.size())));
}

/// Sets the gain so that the engine is as loud as the others: twice, since the saturation bends the first guess.
void Level(EngineModel& model) {
    // Each pass needs a new synth, built from the gain just set. If a gain of 1 measures 0.44, the
    // first pass makes it 0.5; if that measures 0.25 and not 0.22, the second makes it 0.44.
    for (int pass = 0; pass < 2; ++pass) {
        EngineSynth synth(model);
        synth.controls = {.throttle = 1, .rpm = kLevelledRpm, .gear = 3};
        // The result is dropped: this call only moves the synth past the settling time.
        RootMeanSquare(synth, kSettleSeconds);
        const float level = RootMeanSquare(synth, kMeasureSeconds);
        // The floor keeps a silent engine from dividing by zero, and the clamp bounds what the
        // floor would give: 0.22 / 0.0001 is a factor of 2200.
        model.gain = Clamp(model.gain * kLevel / std::max(level, 1e-4f), 0.01f, 100);
    }
}

EngineVoice ReadVoice(const DataNode& entry) {
    // A key that is read below must be listed here too.
    entry.AllowOnly({"cylinders",   "firing", "banks",   "irregularity", "idleRpm",   "maxRpm",  "limiterRpm",
                     "limiterRate", "pulse",  "overrun", "crackle",      "harmonics", "exhaust", "brightness",
                     "rasp",        "intake", "turbo",   "drive",        "gears",     "blowOff"});
    EngineVoice voice;
    EngineModel& model = voice.model;
    model.sampleRate = Audio::OutputSampleRate();
    const int cylinders = entry["cylinders"].As<int>();
    if (cylinders < 1 || cylinders > 16) entry["cylinders"].Fail("expected 1 to 16 cylinders");
    model.firingAngles.clear();
    // Even firing over the 720 degrees of a four-stroke cycle: four cylinders get 0, 180, 360 and
    // 540. An entry's own angles replace these.
    for (int i = 0; i < cylinders; ++i) model.firingAngles.push_back(720.0f * float(i) / float(cylinders));
    entry.Read("firing", model.firingAngles);
    model.cylinderLevels.assign(std::size_t(cylinders), 1);
    entry.Read("banks", model.cylinderLevels);
    // Checked after both reads, since an entry's lists may have any length, whatever was filled in
    // before.
    if (model.firingAngles.size() != std::size_t(cylinders)) entry["firing"].Fail("expected an angle a cylinder");
    if (model.cylinderLevels.size() != std::size_t(cylinders)) entry["banks"].Fail("expected a level a cylinder");
    entry.Read("irregularity", model.irregularity);
    model.idleRpm = entry["idleRpm"].As<float>();
    model.maxRpm = entry["maxRpm"].As<float>();
    // Needs maxRpm to be read first: 8000 gives a limiter at 7880.
    model.limiterRpm = entry.Get("limiterRpm", kLimiterShare * model.maxRpm);
    entry.Read("limiterRate", model.limiterRate);
    // The fallback is built from the model's own values, so an entry without the key writes the
    // defaults back unchanged.
    const Vec2 pulse = entry.Get("pulse", Vec2{model.pulseWidthIdle, model.pulseWidthLoad});
    model.pulseWidthIdle = pulse.x;
    model.pulseWidthLoad = pulse.y;
    entry.Read("overrun", model.overrun);
    entry.Read("crackle", model.crackle);
    entry.Read("harmonics", model.harmonics);
    if (const auto rings = entry.Find("exhaust")) {
        // An entry's list replaces the default one and does not add to it.
        model.exhaust.clear();
        for (const Vec3& ring : rings->As<std::vector<Vec3>>()) model.exhaust.push_back({ring.x, ring.y, ring.z});
    }
    entry.Read("brightness", model.brightness);
    const Vec2 rasp = entry.Get("rasp", Vec2{model.exhaustNoise, model.exhaustNoiseCorner});
    model.exhaustNoise = rasp.x;
    model.exhaustNoiseCorner = rasp.y;
    const Vec3 intake = entry.Get("intake", Vec3{model.intakeNoise, model.intakeFrequency, model.intakeQ});
    model.intakeNoise = intake.x;
    model.intakeFrequency = intake.y;
    model.intakeQ = intake.z;
    const Vec2 turbo = entry.Get("turbo", Vec2{model.turboWhine, model.turboRatio});
    model.turboWhine = turbo.x;
    model.turboRatio = turbo.y;
    entry.Read("drive", model.drive);
    entry.Read("gears", voice.gears);
    entry.Read("blowOff", voice.blowOff);
    try {
        CheckEngineModel(model);
    } catch (const std::invalid_argument& error) {
        entry.Fail(error.what());
    }
    return voice;
}

std::shared_ptr<const BinaryAsset> MakeEngineModel(std::string_view car) {
    const std::shared_ptr<const EngineVoice> voice = EngineVoiceOf(car);
    if (!voice) return nullptr;
    return std::make_shared<const BinaryAsset>(SerializeEngineModel(voice->model));
}

}  // namespace

// The entry is looked up before the store is asked, so an unknown car returns null without a voice
// being made for it.
std::shared_ptr<const EngineVoice> EngineVoiceOf(std::string_view car) {
    const DataNode table = Assets::ReadData(kEngineTable);
    const std::optional<DataNode> entry = table.Find(car);
    if (!entry) return nullptr;
    return Resources::Shared<const EngineVoice>(fmt::format("Engine Voices/{}", car), [&] {
        EngineVoice voice = ReadVoice(*entry);
        Level(voice.model);
        return voice;
    });
}

// The folder's name takes the output rate at the time of this call. ReadVoice asks for the rate
// again when it builds a model, so the two must agree.
void RegisterEngineModels() {
    Resources::RegisterFolder<const BinaryAsset>(fmt::format("{}\\", Audio::OutputSampleRate()), MakeEngineModel);
}

}  // namespace polvera::art
