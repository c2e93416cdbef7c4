/*
 * Puts two key-value stores through reopening, tampering, damaged files, a full disk, a lock held
 * elsewhere and a killed process, and checks which values come back and what is reported. The
 * tests work on the fixture's shared platform, options, folder and warnings: they save through the
 * stores, close or reopen the platform so that the files are read afresh, then compare values, raw
 * rows and warnings. Some change the files directly between two openings. The kill test writes
 * from a forked child and follows its progress over a pipe.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "platform/platform_fixture.h"
#include "platform/storage/sql_file.h"
#include "support/mutations.h"

namespace polvera {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The order matters: the kill test uses the position, 0 or 1, as the store's index on its pipe.
std::array<KeyValueStore*, 2> BothStores() {
    return {&DeviceStore(), &ObscuredStore()};
}

// The result is longer than size by the digits of the number: Document(1, 500) is "1" and 500
// times 'b'. The leading number keeps documents apart whose letters coincide, such as 0 and 26.
std::string Document(int number, int size) {
    return std::to_string(number) + std::string(size, char('a' + number % 26));
}

class Stores : public PlatformFixture {
protected:
    // Reads the raw bytes past the store's own checks, one element per row, so an absent key gives
    // an empty vector. The table name is joined into the statement because SQL parameters can
    // stand only for values.
    std::vector<std::string> Stored(const std::string& table, std::string_view key) {
        SqlFile database(folder / "obscured.db");
        SqlFile::Query query = database.Prepare("SELECT value FROM " + table + " WHERE key = ?", {key});
        std::vector<std::string> found;
        while (query.Next()) found.push_back(query.Bytes(0));
        return found;
    }

    // Stores the documents under the keys "0" to count - 1. Ending the platform lets a test read
    // or alter the files; the stores need a Reopen() before their next use.
    void SaveDocumentsAndClose(int count) {
        for (KeyValueStore* store : BothStores()) {
            for (int i = 0; i < count; ++i) store->SetText(std::to_string(i), Document(i, 500));
        }
        platform.reset();
    }
};

TEST_F(Stores, KeepEveryTypeExactlyAndForgetWhatIsDeleted) {
    // The explicit length keeps the text whole: without it the string would end at the zero byte,
    // after "secret". The quote ends the hex escape and would also break SQL that was pasted
    // together.
    const std::string text("secret\0\xff'text", 13);
    for (KeyValueStore* store : BothStores()) {
        store->SetInt("int", std::numeric_limits<int>::min());
        store->SetFloat("float", 1.0f / 3);
        store->SetBool("bool", false);
        store->SetText("text", text);
        store->SetText("", "");
        store->SetInt("gone", 1);
        store->Flush();
        // Setting the value a key already has must not make a flushed store dirty again.
        store->SetText("text", text);
        EXPECT_FALSE(store->IsDirty());
        store->Delete("gone");
    }
    Reopen();
    EXPECT_THAT(ReadFile(folder / "obscured.db"), Not(HasSubstr("secret")));
    EXPECT_EQ(fs::status(folder / "install.key").permissions(), fs::perms(0600));
    for (KeyValueStore* store : BothStores()) {
        EXPECT_EQ(store->GetInt("int"), std::numeric_limits<int>::min());
        EXPECT_EQ(store->GetFloat("float"), 1.0f / 3);
        EXPECT_FALSE(store->GetBool("bool", true));
        EXPECT_EQ(store->GetText("text"), text);
        // The fallback "absent" tells a stored empty text, here under an empty key, from a missing
        // one.
        EXPECT_EQ(store->GetText("", "absent"), "");
        EXPECT_EQ(store->GetInt("gone", 7), 7);
        store->DeleteAll();
    }
    Reopen();
    EXPECT_FALSE(DeviceStore().Has("int") || ObscuredStore().Has("text"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Stores, OnlyTheDeviceStoreIsWrittenUnasked) {
    for (KeyValueStore* store : BothStores()) store->SetInt("n", 1);
    platform->Update();
    EXPECT_TRUE(DeviceStore().IsDirty());
    platform->PassTime(6);
    platform->Update();
    // A second store opened on the same file sees only what has reached the disk, not the first
    // one's memory.
    EXPECT_EQ(KeyValueStore(folder / "device.db").GetInt("n"), 1);
    EXPECT_TRUE(ObscuredStore().IsDirty());
}

TEST_F(Stores, TamperedValuesReadAsAbsentAndAreKeptAside) {
    const std::array keys{"swapped", "flipped", "short", "mistyped"};
    for (const char* key : keys) ObscuredStore().SetInt(key, 1);
    ObscuredStore().SetText("mistyped", "one");
    ObscuredStore().SetInt("sound", 999);
    platform.reset();
    // Starts from an empty table, so that the exact match at the end finds only the rows put aside
    // after the tampering.
    SqlFile(folder / "obscured.db").Run("DELETE FROM kept_aside");
    // "swapped" gets the intact bytes of another key, so a value must be tied to its key to be
    // refused. "mistyped" keeps its own bytes, which hold a text, and fails only because it is
    // read as an int.
    std::map<std::string, std::string> planted{{"swapped", Stored("entries", "sound").at(0)},
                                               {"flipped", Stored("entries", "flipped").at(0)},
                                               {"short", "i5"},
                                               {"mistyped", Stored("entries", "mistyped").at(0)}};
    planted["flipped"][25] ^= 1;
    for (const auto& [key, bytes] : planted) {
        SqlFile(folder / "obscured.db").Run("UPDATE entries SET value = ? WHERE key = ?", {bytes, key});
    }
    // Drops earlier warnings, so that the count of one per key below starts at the reopening.
    TakeWarnings();

    Reopen();
    EXPECT_EQ(ObscuredStore().GetInt("sound"), 999);
    for (const char* key : keys) {
        EXPECT_EQ(ObscuredStore().GetInt(key, -1), -1) << key;
        EXPECT_TRUE(ObscuredStore().IsDamaged(key) && !ObscuredStore().Has(key)) << key;
        EXPECT_THAT(warnings, Contains(HasSubstr(key)).Times(1));
    }
    ObscuredStore().SetInt("swapped", 2);
    EXPECT_TRUE(ObscuredStore().Has("swapped"));
    ObscuredStore().DeleteAll();
    platform.reset();
    for (const auto& [key, bytes] : planted) EXPECT_THAT(Stored("kept_aside", key), ElementsAre(bytes));
}

TEST_F(Stores, ALostOrDamagedKeyDestroysNothing) {
    SaveDocumentsAndClose(1);
    const std::string key = ReadFile(folder / "install.key");

    fs::remove(folder / "install.key");
    Reopen();
    EXPECT_TRUE(ObscuredStore().IsDamaged("0"));

    folder.Write("install.key", key.substr(1));
    Reopen();
    EXPECT_TRUE(ObscuredStore().IsDamaged("0"));
    // The shortened key is preserved under another name, and opening with it leaves the rows
    // alone: the full key reads them again below.
    EXPECT_EQ(ReadFile(folder / "install.key.damaged-1"), key.substr(1));

    folder.Write("install.key", key);
    Reopen();
    EXPECT_EQ(ObscuredStore().GetText("0"), Document(0, 500));
}

TEST_F(Stores, ADamagedFileIsKeptAsideAndItsReadableRowsSalvaged) {
    constexpr int kPage = 4096;
    SaveDocumentsAndClose(60);
    const std::string sound = ReadFile(folder / "obscured.db");
    // At full length, at most eight documents fit in a page of 4096 bytes, so losing one page of
    // them can still leave 52 of the 60; the first two cases ask for 50.
    const struct {
        std::string bytes;
        int leastSalvaged;
    } cases[] = {
        {std::string(sound).replace(6 * kPage, kPage, kPage, '\xff'), 50},
        {sound.substr(0, sound.size() - kPage), 50},
        {std::string(sound).replace(18, 1, 1, '\x7f'), 60},  // the header says "read-only"
        {"not a database", 0},
    };
    // Runs on across the cases because the copies pile up in one folder: the third case expects
    // the suffix "damaged-3".
    int number = 0;
    for (const auto& [bytes, leastSalvaged] : cases) {
        SCOPED_TRACE(++number);
        folder.Write("obscured.db", bytes);
        Reopen();
        ObscuredStore().SetInt("new", number);
        platform.reset();
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("obscured.db: damaged")));
        EXPECT_TRUE(ReadFile(folder / fmt::format("obscured.db.damaged-{}", number)) == bytes);

        // The second opening must be silent, which shows that the salvaged rows and the new value
        // were written to a sound file.
        Reopen();
        int salvaged = 0;
        for (int i = 0; i < 60; ++i) salvaged += ObscuredStore().GetText(std::to_string(i)) == Document(i, 500);
        EXPECT_GE(salvaged, leastSalvaged);
        EXPECT_EQ(ObscuredStore().GetInt("new"), number);
        EXPECT_THAT(TakeWarnings(), IsEmpty());
    }
}

TEST_F(Stores, MutatedFilesGiveNoForgedValueAndCanBeWrittenAgain) {
    SaveDocumentsAndClose(12);
    Random random;
    for (int round = 0; round < Rounds(300); ++round) {
        SCOPED_TRACE(round);
        const TempDir copy;
        fs::copy(folder / "install.key", copy.Path());
        for (const char* name : {"device.db", "obscured.db"})
            copy.Write(name, Mutated(ReadFile(folder / name), random));
        // Only the copy is opened, so each round mutates the same original files.
        options.dataDir = copy.Path();

        Reopen();
        for (int i = 0; i < 12; ++i) {
            // The fallback equals the expected document, so a lost value passes and only a wrong
            // one fails.
            ASSERT_EQ(ObscuredStore().GetText(std::to_string(i), Document(i, 500)), Document(i, 500));
        }
        for (KeyValueStore* store : BothStores()) store->SetText("3", "new");
        Reopen();
        for (KeyValueStore* store : BothStores()) ASSERT_EQ(store->GetText("3"), "new") << warnings.back();
        // Closes the stores before their folder, the local copy, goes out of scope.
        platform.reset();
    }
}

/// Makes writes fail past this size, as on a full disk.
class FileSizeLimit {
public:
    // Exceeding the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead. Only the soft limit is lowered, since an ordinary process
    // could not raise the hard one again.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old);
        const rlimit limit{bytes, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the signal is never deadly while the low limit holds.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    void (*oldHandler)(int);
    rlimit old;
};

TEST_F(Stores, AFullDiskIsReportedOnceAndTheChangesAreWrittenLater) {
    SaveDocumentsAndClose(1);
    Reopen();
    for (KeyValueStore* store : BothStores()) store->SetText("0", Document(1, 100'000));
    // With no room nothing can be written; with 50,000 bytes a write can start but the
    // 100,000-character document cannot fit. Two failed flushes must still give one warning per
    // store.
    for (const rlim_t room : {0, 50'000}) {
        const FileSizeLimit limit(room);
        platform->Flush();
    }
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("obscured.db: cannot be written"), HasSubstr("device.db: cannot be written")));
    EXPECT_EQ(KeyValueStore(folder / "device.db").GetText("0"), Document(0, 500));

    platform->PassTime(6);
    platform->Update();
    // Here the obscured store is written by Update() too, because a flush had been asked for and
    // failed.
    EXPECT_FALSE(DeviceStore().IsDirty() || ObscuredStore().IsDirty());
    Reopen();
    for (KeyValueStore* store : BothStores()) EXPECT_TRUE(store->GetText("0") == Document(1, 100'000));
}

TEST_F(Stores, WorkInMemoryUntilThereIsADataFolder) {
    // A plain file takes the place of the data folder, so the stores have nowhere to write.
    options.dataDir = folder.Write("in-the-way", "");
    Reopen();
    for (KeyValueStore* store : BothStores()) store->SetInt("n", 5);
    platform->Flush();
    EXPECT_EQ(warnings.size(), 2u);

    fs::remove(options.dataDir);
    Reopen();
    for (KeyValueStore* store : BothStores()) EXPECT_EQ(store->GetInt("n"), 5);
}

TEST_F(Stores, ASaveThatCouldNotBeReadIsNeverOverwritten) {
    SaveDocumentsAndClose(1);
    {
        // The lock lasts only for this block. The later write is therefore refused because the
        // store could not read the file, not because the file is still locked.
        SqlFile otherProgram(folder / "obscured.db");
        otherProgram.Run("BEGIN EXCLUSIVE");
        Reopen();
    }
    ObscuredStore().SetText("0", "a new game");
    Reopen();
    EXPECT_EQ(ObscuredStore().GetText("0"), Document(0, 500));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be read"), HasSubstr("cannot be written")));
}

/// Counts each store up, flush by flush, and sends the store's index down the pipe after each.
[[noreturn]] void WriteUntilKilled(const PlatformOptions& options, int pipe) {
    Platform platform(options);
    for (char index = 0;; index ^= 1) {
        KeyValueStore& store = *BothStores()[index];
        const int count = store.GetInt("count") + 1;
        store.SetInt("count", count);
        store.SetText("document", Document(count, 20'000));
        store.SetBool(std::to_string(count), true);
        store.Delete(std::to_string(count - 1));
        store.Flush();
        if (write(pipe, &index, 1) != 1) _exit(1);
    }
}

TEST_F(Stores, AKilledProcessLeavesTheLastFlushOrTheNext) {
    Random random;
    std::array<int, 2> flushed{};
    for (int round = 0; round < Rounds(200); ++round) {
        SCOPED_TRACE(round);
        // Closes the databases before the fork, as an open SQLite connection must not be carried
        // into a child.
        platform.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled(options, ends[1]);
        // While the parent held this end open, read() would never report the end of the pipe and
        // the draining loop below would hang.
        close(ends[1]);

        const auto countFlush = [&] {
            char index = 0;
            return read(ends[0], &index, 1) == 1 && ++flushed[index];
        };
        // Waits for up to three flushes and then up to 5 ms, so the kill lands at varying points
        // of the child's work.
        for (int wait = random.Int(0, 3); wait > 0; --wait) countFlush();
        usleep(random.Int(0, 5000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (countFlush()) continue;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Reopen();
        for (int index = 0; index < 2; ++index) {
            const KeyValueStore& store = *BothStores()[index];
            const int count = store.GetInt("count");
            // The kill can fall between a finished flush and its byte in the pipe: after 7
            // reported flushes the store may hold 7 or 8.
            ASSERT_THAT(count - flushed[index], testing::AnyOf(0, 1));
            ASSERT_TRUE(store.GetText("document") == (count ? Document(count, 20'000) : ""));
            // With a count of 8, "8" must exist and "7" and "9" must not. A count of 0 means no
            // flush was finished, so none of the keys may exist.
            for (const int key : {count - 1, count, count + 1}) {
                ASSERT_EQ(store.Has(std::to_string(key)), key == count && count > 0);
            }
            // Takes over a flush that was saved but not reported, or the difference would grow
            // from round to round.
            flushed[index] = count;
        }
        ASSERT_THAT(warnings, IsEmpty());
    }
    // Guards against an empty success: if the child never managed a flush, the zero counts would
    // pass every check above.
    EXPECT_GT(flushed[1], Rounds(20));
}

}  // namespace
}  // namespace polvera
