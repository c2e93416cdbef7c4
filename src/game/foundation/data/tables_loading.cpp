// The JSON forms of the tables.
#include "engine/core/assets.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/table_checks.h"
#include "game/foundation/game_constants.h"

namespace polvera {
namespace {

using ModLists = std::map<std::string, std::pair<Mods, std::shared_ptr<const Mod_List_SO>>>;

// The id must be there and be new to the given set. The status may be left out, and then the
// caller's usual one holds.
IDAndStatusJson ReadIdAndStatus(const DataNode& row, UniqueIds& ids, LockStatus usualStatus, int lowestId = 1) {
    return {ids.Read(row, lowestId), row.Get("status", usualStatus)};
}

// A row that names no currency is priced in Money, but a row that names NA outright fails.
CurrencyInGame CurrencyOf(const DataNode& row) {
    return row.Has("currency") ? ReadCurrency(row["currency"]) : CurrencyInGame::Money;
}

int PriceOf(const DataNode& row) {
    return row.Has("price") ? ReadPrice(row["price"]) : 0;
}

/// modifications.json: named lists, which cars share.
ModLists ReadModLists() {
    ModLists lists;
    for (const auto& [name, table] : Assets::ReadData("tables/modifications.json").Members()) {
        const auto kind = table["kind"].As<Mods>();
        // Held by shared pointer, so cars that name the same list point to one object instead of
        // copying it.
        lists[name] = {kind, std::make_shared<Mod_List_SO>(Mod_List_SO::Read(kind, table))};
    }
    return lists;
}

/// A list takes the place of an earlier one of its kind.
void OfferMods(Car_SO& car, const DataNode& names, const ModLists& lists) {
    for (const DataNode& name : names.Items()) {
        const auto found = lists.find(name.As<std::string>());
        if (found == lists.end()) name.Fail("there is no such list of modifications");
        const auto& [kind, list] = found->second;
        // The map has one place for each kind. The names shared by all cars are offered first, so
        // a car's own list replaces only the shared list of the same kind and leaves the other
        // kinds alone.
        car.specificModificationLists[kind] = list;
    }
}

/// Each set has changes for "all" four tunes and for each by name; later sets win.
void ReadTunes(Car_SO& car, const DataNode& row, const std::vector<std::optional<DataNode>>& sets) {
    // The layers below take their suspensions from this list, so OfferMods must have run for the
    // car before this.
    if (!car.specificModificationLists.contains(Mods::Suspension)) row.Fail("has no list of suspensions");
    for (const TuneType type : EnumValues<TuneType>()) {
        Tune_BASE_SO tune(type);
        for (const std::optional<DataNode>& set : sets) {
            if (!set) continue;
            set->AllowOnly({"all", "Stock", "Control", "Race", "Pro_Drift"});
            // The order decides who wins. Within a set "all" is laid first and the tune's own name
            // over it, then the next set covers both. So "Race" in the base set yields to "all" in
            // the car's own set where both change the same thing.
            for (const std::string_view name : {std::string_view("all"), EnumName(type)}) {
                if (set->Has(name)) tune.AddLayer((*set)[name], *car.specificModificationLists[Mods::Suspension]);
            }
        }
        // Any layer may bring the suspension, so this can be judged only after the last set.
        if (!tune.suspension) row.Fail("has a tune without a suspension");
        car.tuneLists.emplace(type, std::move(tune));
    }
}

std::vector<Car_SO> ReadCars() {
    const DataNode file = Assets::ReadData("tables/cars.json");
    const DataNode tunes = Assets::ReadData("tables/tunes.json");
    const ModLists modLists = ReadModLists();

    std::vector<Car_SO> cars;
    UniqueIds ids;
    for (const DataNode& row : file["cars"].Items()) {
        row.AllowOnly({"id", "name", "class", "status", "prices", "mods", "tunes"});
        // The reference is good for this pass only, since the next emplace_back may move the cars.
        Car_SO& car = cars.emplace_back();
        car.carProperties = {.carClass = row["class"].As<CarClass>(),
                             .car = row["name"].As<std::string>(),
                             .jsonProperties = ReadIdAndStatus(row, ids, LockStatus::Unlocked, 0)};
        for (const auto& [currency, price] : row["prices"].MembersBy<CurrencyInGame>()) {
            // NA is a member of the enumeration and so passes as a key, which is why it is refused
            // by hand.
            if (currency == CurrencyInGame::NA) price.Fail("is no currency");
            car.carProperties.carPrice.push_back({currency, ReadPrice(price)});
        }
        OfferMods(car, file["mods"], modLists);
        if (row.Has("mods")) OfferMods(car, row["mods"], modLists);
        // The sets run from general to particular: the base, the car's class, the car itself. A
        // class or car without changes gives an empty optional, which ReadTunes skips.
        ReadTunes(car, row,
                  {tunes["base"], tunes["classes"].Find(EnumName(car.carProperties.carClass)), row.Find("tunes")});
    }
    if (cars.empty()) file["cars"].Fail("needs a car");
    return cars;
}

void ReadTrack(Track_SO& table, const DataNode& row, const GameConstants& constants, IDAndStatusJson record) {
    // Track_SO later fetches this layout with at(), which throws on a missing key, so an unknown
    // layout is stopped here, where the row can still be named.
    const auto layout = constants.trackInfoDict.find(row["layout"].As<TrackName>());
    if (layout == constants.trackInfoDict.end()) row["layout"].Fail("is not in layouts.json");
    table.track = {.raceType = row["type"].As<RaceType>(),
                   .worldName = layout->second.worldName,
                   .trackName = layout->first,
                   .loopCount = row.Get("laps", 1),
                   .currency = CurrencyOf(row),
                   .price = PriceOf(row),
                   .jsonProperties = {record}};
    table.isHeadlightRequires = layout->second.isDark;
    // A row without laps has 1 and passes, so a failure here means that the row did give a number.
    if (table.track.loopCount < 1) row["laps"].Fail("must be at least 1");
    // Precision and edge races have no rules: whatever the constants say of them, no such track is offered.
    const RaceType type = table.track.raceType;
    if (type == RaceType::PRECISION || type == RaceType::EDGE || !constants.raceTypeDict.contains(type)) {
        row["type"].Fail("cannot be raced");
    }
}

std::vector<Track_SO> ReadTracks(const DataNode& rows, GameMode gameMode, const GameConstants& constants) {
    std::vector<Track_SO> tracks;
    // A fresh set for each call: ids are unique within one list, and a quick-play track and an
    // online track may have the same id.
    UniqueIds ids;
    for (const DataNode& row : rows.Items()) {
        row.AllowOnly({"id", "layout", "type", "laps", "price", "currency", "status"});
        // What counts is whether a price is written, not how high it is: a row with a price of 0
        // starts as Unlocked, a row with none as Purchased.
        const LockStatus usualStatus = row.Has("price") ? LockStatus::Unlocked : LockStatus::Purchased;
        ReadTrack(tracks.emplace_back(), row, constants, ReadIdAndStatus(row, ids, usualStatus));
        tracks.back().gameMode = gameMode;
    }
    if (tracks.empty()) rows.Fail("needs a track");
    return tracks;
}

Track_Career_SO ReadCareerTrack(const DataNode& row, CarClass seasonClass, UniqueIds& ids,
                                const GameConstants& constants) {
    // Price and currency are not accepted here, so ReadTrack falls back to 0 and Money for a
    // career track.
    row.AllowOnly({"id", "layout", "type", "laps", "status", "class", "stars", "endsWithChallenges", "challenges"});
    Track_Career_SO track;
    ReadTrack(track, row, constants, ReadIdAndStatus(row, ids, LockStatus::Locked));
    // The season's class holds for a track that names none of its own.
    track.carClassNeeded = row.Get("class", seasonClass);
    track.neededStarsToUnlockTrack = row.Get("stars", 1);
    track.isFinishWhenChallangesCompleted = row.Get("endsWithChallenges", false);
    track.challanges = row["challenges"].As<std::vector<TrackChallange>>();
    if (track.challanges.size() > kChallangesPerTrack) row["challenges"].Fail("YOU CANNOT ADD MORE THAN 3 CHALLANGES");
    return track;
}

// The caller passes the same two sets for every season. Track ids are therefore unique across the
// whole career, not just within their season.
Career_Season_SO ReadSeason(const DataNode& row, UniqueIds& seasonIds, UniqueIds& trackIds,
                            const GameConstants& constants) {
    row.AllowOnly({"id", "name", "status", "price", "currency", "class", "reward", "tracks"});
    Career_Season_SO table;
    table.season = {.seasonName = row["name"].As<SeasonNames>(),
                    .currency = CurrencyOf(row),
                    .price = PriceOf(row),
                    .jsonProperties = ReadIdAndStatus(row, seasonIds, LockStatus::Locked)};
    table.seasonCompleteReward.ReadPrize(row["reward"]);
    for (const DataNode& track : row["tracks"].Items()) {
        table.careerTracks.push_back(ReadCareerTrack(track, row["class"].As<CarClass>(), trackIds, constants));
    }
    return table;
}

}  // namespace

// Reads the tables in one pass and fails on the first bad row. The places in the lists are not
// filled in here: trackIndex and seasonIndex are still 0 in what this returns, and they must be
// set before a track or season looks up its progress.
Tables Tables::Load(const GameConstants& constants) {
    const DataNode tracks = Assets::ReadData("tables/tracks.json");
    Tables tables{.allCars = ReadCars(),
                  .allTracks = ReadTracks(tracks["quickPlay"], GameMode::QUICK_PLAY, constants),
                  .multiplayerTracks = ReadTracks(tracks["online"], GameMode::MULTIPLAYER, constants)};
    UniqueIds seasonIds, careerTrackIds;
    for (const DataNode& row : Assets::ReadData("tables/seasons.json").Items()) {
        tables.allCareerSeasons.push_back(ReadSeason(row, seasonIds, careerTrackIds, constants));
    }
    for (const Car_SO& car : tables.allCars) tables.carIdAndName_SO.itemIDSAndNames[car.Id()] = car.carProperties.car;
    return tables;
}

}  // namespace polvera
