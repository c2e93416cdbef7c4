/*
 * Replaces files by way of a finished draft, so that a crash leaves either the old content or the
 * new under the real name. WritePrivateFile and CopyAside both build a draft beside the target and
 * hand it to ReplaceFile, which syncs it, renames it and syncs the directory.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace polvera {
namespace {

namespace fs = std::filesystem;

// Owns one open descriptor and closes it on destruction. The mode 0600 matters just when O_CREAT
// makes the file.
class Descriptor {
public:
    Descriptor(const fs::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0600)) {
        if (number < 0) Fail();
    }
    ~Descriptor() { close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Write(std::string_view bytes) {
        // write may take fewer bytes than it was offered, so the rest is offered again until none
        // is left.
        while (!bytes.empty()) {
            const ssize_t count = write(number, bytes.data(), bytes.size());
            if (count < 0) Fail();
            bytes.remove_prefix(count);
        }
    }

    void Sync() {
        // EINVAL: this file system has no such step.
        if (fsync(number) != 0 && errno != EINVAL) Fail();
    }

private:
    [[noreturn]] static void Fail() { throw std::system_error(errno, std::generic_category()); }

    int number;
};

}  // namespace

// The copy is made under ".copy" first, so a "damaged" name never stands for half a file. With
// "damaged-1" taken, the result is "damaged-2".
fs::path CopyAside(const fs::path& file) {
    const fs::path draft = file.string() + ".copy";
    fs::copy_file(file, draft, fs::copy_options::overwrite_existing);
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(aside)) continue;
        ReplaceFile(aside, draft);
        return aside;
    }
}

// The order is the guarantee: the draft's bytes reach the disk before the rename can expose them,
// and the directory is synced last to make the rename itself last.
void ReplaceFile(const fs::path& file, const fs::path& draft) {
    Descriptor(draft, O_RDONLY).Sync();
    fs::rename(draft, file);
    // A bare file name has an empty parent path, which cannot be opened; making it absolute first
    // gives a real directory.
    Descriptor(fs::absolute(file).parent_path(), O_RDONLY).Sync();
}

void WritePrivateFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".new";
    // A draft left by an interrupted run would make O_EXCL fail. Starting from a new file also
    // ensures that the 0600 mode applies.
    fs::remove(draft);
    Descriptor(draft, O_WRONLY | O_CREAT | O_EXCL).Write(bytes);
    ReplaceFile(file, draft);
}

}  // namespace polvera
