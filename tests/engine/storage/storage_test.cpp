/*
 * Checks that stored values survive restarts, kills, damaged files, locks and read-only folders.
 * Most tests set values through Storage, let a frame or a pause write them, then call Restart so
 * that the next read comes from the file. Some reach past Storage, to the file itself or to a
 * second SQLite connection, to bring about what a single run would not. The shared log shows
 * whether a problem was reported, and how often.
 */
#include "engine/storage/storage.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/storage/key_value_store.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

class StorageTest : public SceneTest {
protected:
    fs::path File(const std::string& suffix = "") const {
        return hardware.DataFolder / (KeyValueStore::kFileName + suffix);
    }
    // Counts what the file holds through a reader of its own, so values that are merely in memory
    // do not show.
    int KeysOnDisk() const { return static_cast<int>(SaveFile(File(), SaveFile::Access::ReadWrite).ReadAll().size()); }
};

TEST_F(StorageTest, ValuesKeepTheirKindAcrossRuns) {
    // The length is given because the text contains a zero byte: 25 characters, the zero and two
    // bytes for é make 28. Without it the string would end at the zero.
    const std::string odd("a'; DROP TABLE entries;--\0é", 28);
    Storage::SetText(odd, odd);
    Storage::SetText("Digits", "12");
    Storage::SetInt("Money", -5);
    Storage::SetFloat("Volume", 1);
    Storage::SetInt("Gone", 1);
    // Puts "Gone" into the file first, so the Delete has to remove a stored entry.
    RunFrames();
    Storage::Delete("Gone");
    Restart();

    EXPECT_EQ(Storage::GetText(odd), odd);
    // Text is not converted, even when it is all digits: the fallback comes back, not 12.
    EXPECT_EQ(Storage::GetInt("Digits", 3), 3);
    EXPECT_EQ(Storage::GetInt("Money"), -5);
    EXPECT_EQ(Storage::GetFloat("Volume"), 1);
    EXPECT_FALSE(Storage::Has("Gone"));

    Storage::DeleteAll();
    Storage::SetInt("Fresh", 1);
    // Pausing saves at once, with no frame run in between.
    app->SetPaused(true);
    EXPECT_EQ(KeysOnDisk(), 1);
}

TEST_F(StorageTest, AValueOfTheWrongKindOrSizeInTheFileGivesTheFallbackOrTheNearestInt) {
    Storage::SetInt("Money", 1);
    app->SetPaused(true);
    sqlite3* file = nullptr;
    sqlite3_open(File().c_str(), &file);
    ASSERT_EQ(sqlite3_exec(file,
                           "INSERT OR REPLACE INTO entries VALUES ('Money', 99999999999), ('Debt', -99999999999), "
                           "('Name', x'00ff'), ('Spins', 'many')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(file);
    Restart();

    // Numbers outside the int range go to the nearer limit, while the text in "Spins" gives the
    // fallback.
    EXPECT_EQ(Storage::GetInt("Money"), std::numeric_limits<int>::max());
    EXPECT_EQ(Storage::GetInt("Debt"), std::numeric_limits<int>::min());
    for (int read = 0; read < 2; ++read) EXPECT_EQ(Storage::GetInt("Spins", 4), 4);
    EXPECT_EQ(log.Count("Spins"), 1) << "one warning, however often it is read";
    // The blob x'00ff' starts with a zero byte and still has to yield both bytes.
    EXPECT_EQ(Storage::GetText("Name").size(), 2u);
}

TEST_F(StorageTest, AKillInMidWriteLeavesWholeFrames) {
    constexpr int kKeys = 200;
    int frameReached = 0;
    for (int round = 0; round < 8; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        // The child writes until the parent kills it.
        for (bool first = true; writer == 0; first = false) {  // NOLINT(bugprone-infinite-loop)
            const int frame = Storage::GetInt("0") + 1;
            for (int key = 0; key < kKeys; ++key) {
                Storage::SetInt(std::to_string(key), frame);
                // Flushing after every key invites a save in the middle of a frame; the kill must
                // still leave no mixture of two frames.
                Storage::Flush();
            }
            RunFrames();
            // Closing the child's end tells the parent that one whole frame is done.
            if (first) close(started[1]);
        }
        // The parent's copy must go too, or the read below would wait forever: it returns 0 when
        // no writer is left.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // From 0 to 11.9 ms over the eight rounds, so the kills land at different points of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const int frame = Storage::GetInt("0");
        // exchange hands back the last round's frame while storing this one. The child goes on
        // from the saved number and finishes at least one frame, so it must grow.
        EXPECT_GT(frame, std::exchange(frameReached, frame));
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Storage::GetInt(std::to_string(key)), frame);
        // The reads above opened the store in the parent, and an open SQLite connection must not
        // be carried across the next fork.
        Restart();
    }
    EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(StorageTest, DamagedFilesAreMovedAsideNeverOverwritten) {
    const std::string garbage(5000, 'x');
    std::ofstream(File()) << garbage;
    for (int key = 0; key < 100; ++key) Storage::SetText(std::to_string(key), garbage);
    Restart();
    EXPECT_EQ(KeysOnDisk(), 100);

    const auto half = fs::file_size(File()) / 2;
    fs::resize_file(File(), half);
    EXPECT_FALSE(Storage::Has("0"));
    EXPECT_EQ(log.Count("is damaged"), 2);
    // Both damaged files keep their full size under numbers that count up, so the second does not
    // replace the first.
    EXPECT_EQ(fs::file_size(File(".damaged-1")), garbage.size());
    EXPECT_EQ(fs::file_size(File(".damaged-2")), half);
}

TEST_F(StorageTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    Storage::Open();
    sqlite3* blocker = nullptr;
    sqlite3_open(File().c_str(), &blocker);
    // Takes the write lock, so saves fail until this connection closes and its transaction lapses.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Storage::SetInt("Money", 9);
    // Long enough for several tries, which together may log one error.
    RunSeconds(3);
    EXPECT_EQ(log.TakeErrors("Could not save"), 1);

    sqlite3_close(blocker);
    RunSeconds(1.1f);
    EXPECT_EQ(KeysOnDisk(), 1);
}

TEST_F(StorageTest, AReadOnlyFolderIsReadButNotWritten) {
    constexpr uid_t kNobody = 65534;
    Storage::SetInt("Money", 9);
    Restart();
    // The other user has to be able to pass through the parent folder to reach the data.
    fs::permissions(hardware.DataFolder.parent_path(), fs::perms(0755));
    fs::permissions(hardware.DataFolder, fs::perms(0555));
    // Permissions do not bind root.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);

    EXPECT_EQ(Storage::GetInt("Money"), 9);
    Storage::SetInt("Money", 10);
    RunFrames();
    EXPECT_EQ(Storage::GetInt("Money"), 10);
    EXPECT_EQ(log.Count("Progress will not be saved"), 1);

    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(hardware.DataFolder, fs::perms::owner_all);
}

TEST_F(StorageTest, ASecondCopyIsRefused) {
    std::optional<KeyValueStore> first(std::in_place, hardware.DataFolder);
    EXPECT_THAT(Storage::Open, ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("another copy")));
    // Destroying the first store gives up its hold on the folder, so the same call now succeeds.
    first.reset();
    EXPECT_NO_THROW(Storage::Open());
}

}  // namespace
}  // namespace Testing
