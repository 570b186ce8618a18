/*
 * Files and stored keys are checked against interrupted writes, damaged contents and restarts. The
 * first test puts its own system calls under the writing code and makes them fail one at a time.
 * The others use the real disk, reading files back directly or restarting the runtime so that
 * values must come from disk instead of memory. Directories placed where a temporary file belongs
 * serve to make a write fail.
 */
#include "platform/storage/storage.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/safe_write.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class StorageTest : public RuntimeFixture {
protected:
    // The text stays empty if the read callback is not called, so a missing file and an empty one
    // look alike here.
    static std::string TextOf(std::string_view name) {
        std::string text;
        Storage::Read(name, [&](const Bytes& bytes) { text.assign(bytes.begin(), bytes.end()); });
        return text;
    }
};

TEST_F(StorageTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
    // Fails as a system call does, with errno set and -1 returned.
    const auto fail = [](auto...) {
        errno = ENOSPC;
        return -1;
    };
    const FileCalls system = FileCalls::System();
    const Bytes fresh = {'n', 'e', 'w'};
    ASSERT_TRUE(Storage::WriteText("file", "old"));
    // The file goes out in three writes of one byte; then come sync, close and rename.
    for (int failing = 0; failing <= 6; ++failing) {
        // One counter runs through the four replaced calls: 0 to 2 are the writes, 3 the sync, 4
        // the close and 5 the rename. At 6 nothing fails, and that round alone leaves the new
        // text.
        int step = 0;
        const FileCalls calls{
            .write =
                [&](int file, const void* data, std::size_t) {
                    // Passing on one byte at a time makes every write a short one, so the writer
                    // must continue from where it stopped.
                    return step++ == failing ? fail() : system.write(file, data, 1);
                },
            .sync = [&](int file) { return step++ == failing ? fail() : system.sync(file); },
            .close =
                [&](int file) { return system.close(file) != 0 || step++ == failing ? fail() : 0; },
            .rename =
                [&](const char* from, const char* to) {
                    return step++ == failing ? fail() : system.rename(from, to);
                }};
        const bool failed = static_cast<bool>(WriteSafely(Storage::PathOf("file"), fresh, calls));
        EXPECT_EQ(failed, failing < 6) << failing;
        EXPECT_EQ(TextOf("file"), failed ? "old" : "new") << failing;
        // The temporary file must be gone after a failure as well as after a success.
        EXPECT_FALSE(Storage::Exists("file.new"));
    }
}

TEST_F(StorageTest, TheReaderTrustsNoLengthOrCount) {
    for (const Bytes& bytes :
         {Bytes{}, Bytes{0x7F, 0, 0, 0, 1}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, Bytes(9, 0x80)}) {
        MemoryStream stream(bytes);
        BinaryReader reader(stream);
        EXPECT_THROW(reader.ReadString(), DamagedData);
        // The failed read may have moved the stream, so it is rewound before the same bytes are
        // tried as a count.
        stream.SetPosition(0);
        EXPECT_THROW(reader.ReadCount(), DamagedData);
    }
}

TEST_F(StorageTest, KeysOutlastTheRunAndADamagedStoreStartsEmpty) {
    const std::string longText(300, 'x');
    KeyValueStore::SetInt("number", -7);
    KeyValueStore::SetString("text", longText);
    KeyValueStore::SetInt("gone", 1);
    KeyValueStore::DeleteKey("gone");
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("number"), -7);
    EXPECT_EQ(KeyValueStore::GetString("text"), longText);
    // A key that holds text gives the caller's default when asked for a number.
    EXPECT_EQ(KeyValueStore::GetInt("text", 5), 5);
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));

    // Thirty bytes cannot hold the text of 300, so the file ends in mid-entry. The restart must
    // set it aside unchanged under another name and begin with no keys.
    std::filesystem::resize_file(Storage::PathOf("preferences"), 30);
    Restart();
    EXPECT_FALSE(KeyValueStore::HasKey("number"));
    EXPECT_EQ(TextOf("preferences.damaged").size(), 30U);
}

TEST_F(StorageTest, AFailedWriteIsToldAndTriedAgain) {
    // A directory under the temporary file's name keeps that file from being opened for writing.
    std::filesystem::create_directory(Storage::PathOf("preferences.new"));
    EXPECT_FALSE(KeyValueStore::SetInt("key", 1));
    EXPECT_TRUE(Logged("cannot be saved"));
    Storage::Delete("preferences.new");
    // The value is the same as in the failed call and must still be written, or the restart would
    // lose it.
    EXPECT_TRUE(KeyValueStore::SetInt("key", 1));
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("key"), 1);
}

TEST_F(StorageTest, ASaveLaterIsReadAtOnceAndReachesTheDiskInTheEnd) {
    Storage::WriteLater("file", Bytes{'o', 'l', 'd'});
    // The later bytes replace the earlier ones, and readers see them before the disk need have
    // them.
    Storage::WriteLater("file", Bytes{'n', 'e', 'w'});
    EXPECT_TRUE(Storage::Exists("file"));
    EXPECT_EQ(TextOf("file"), "new");
    // A file made in its way makes it fail, and the failure is logged.
    std::filesystem::create_directory(Storage::PathOf("blocked.new"));
    Storage::WriteLater("blocked", Bytes{'x'});
    // Waits for the pending writes, since the failure is logged when the write is tried and not
    // when it is asked for.
    Storage::Finish();
    EXPECT_TRUE(Logged("\"blocked\" cannot be saved"));
    EXPECT_FALSE(std::filesystem::is_regular_file(Storage::PathOf("blocked")));

    Storage::WriteLater("file", Bytes{'l', 'a', 's', 't'});
    // Nothing waits for the write explicitly here, so the shutdown within the restart has to
    // complete it.
    Restart();
    EXPECT_EQ(TextOf("file"), "last");
}

}  // namespace

}  // namespace overcoat
