/*
 * Runs the game on a temporary assets folder whose JSON tables a test can rewrite. A test calls
 * Edit or UseSeasons first and then Start, which closes a running game, points the assets at the
 * folder and runs frames until GameProgress exists. Progress and Data dereference the running
 * game's singletons, so they may be used only after that.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/save_manager.h"
#include "support/game_test.h"

namespace polvera {

using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr char kMain[] = "JsonSaveData";
inline constexpr char kCareer[] = "JsonCareerSaveData";
inline constexpr char kEventReward[] = "JsonEventRewardData";

/// The game on a copy of its tables and languages, which the test may change between starts.
class DataTest : public GameTest {
protected:
    DataTest() {
        namespace fs = std::filesystem;
        for (const fs::path& entry : fs::directory_iterator(Assets::Folder())) {
            // Only these two folders are copied. The rest are links, and a write through one would
            // change the real assets.
            const bool isCopied = entry.filename() == "tables" || entry.filename() == "languages";
            // Without options, copy takes a folder's own files but not its subfolders.
            isCopied ? fs::copy(entry, assets / entry.filename())
                     : fs::create_symlink(entry, assets / entry.filename());
        }
    }

    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        Json json = Json::parse(ReadFile(assets / file));
        change(json);
        assets.Write(file, json.dump());
    }

    void Close() {
        if (application) application->Quit();
        application.reset();
    }
    /// Up to the first frame.
    void Open() {
        Close();
        Assets::SetFolder(assets.Path());
        Launch();
    }
    /// In the longest frames that the engine takes.
    bool HurryUntil(const std::function<bool()>& isDone) {
        // The condition is tested before each frame, and the limit of 100 frames, or 10 seconds of
        // game time, turns an endless wait into a false result.
        for (int frame = 0; frame < 100 && !isDone(); ++frame) application->Frame(0.1);
        return isDone();
    }
    void Start() {
        Open();
        ASSERT_TRUE(HurryUntil([] { return bool(GameProgress::Instance); }));
    }

    static GameProgress& Progress() { return *GameProgress::Instance; }
    static Database& Data() { return *Database::Instance; }
    static Json Stored(const char* key) { return Json::parse(ObscuredStore().GetText(key)); }

    /// Gives seasons.json these lists of tracks, each a classic race unless it says otherwise.
    void UseSeasons(const Json& seasons) {
        Edit("tables/seasons.json", [&](Json& file) {
            // Copied before the clear, which would destroy it; new seasons keep its remaining
            // fields.
            const Json model = file[0];
            file.clear();
            // Track ids run on through the seasons: lists of 3 and 2 tracks get 1 to 3 and 4 to 5.
            for (int id = 1; const Json& tracks : seasons) {
                Json& season = file.emplace_back(model);
                season.update({{"id", file.size()}, {"tracks", Json::array()}});
                for (const Json& changes : tracks) {
                    Json track{{"id", id++},
                               {"layout", "SPONSORED_TRACK_TN"},
                               {"type", "CLASSIC"},
                               {"challenges", {"CrossTheFinishLine", "CrossTheFinishLine", "CrossTheFinishLine"}}};
                    // Applied last, so that the test's values replace the defaults, the id
                    // included.
                    track.update(changes);
                    season["tracks"].push_back(track);
                }
            }
        });
    }

    TempDir assets;
};

}  // namespace polvera
