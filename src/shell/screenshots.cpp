/*
 * Numbers, writes and announces pictures of the back buffer. TakeScreenshot finds the next free
 * number in the folder, lets SaveScreenshotTo present, encode and write the picture, and reports
 * the outcome through Tell. The errno value handed back decides whether another number is tried.
 * The callbacks are set from outside; without `screen` nothing can be saved, while the others may
 * stay empty.
 */
#include "shell/screenshots.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "gfx/bmp_writer.h"
#include "platform/paths.h"
#include "platform/shell_open.h"
#include "ui/my_screen.h"

namespace shell {

namespace {

// A number taken by another start of the client between the look and the write: the next
// ones are tried, this many at most.
constexpr int kCreateAttempts = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// mkdir also reports EEXIST for a plain file of that name, so stat confirms a folder. Only the
// last level is created; a missing parent makes it fail.
bool EnsureFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST) {
        struct stat st {};
        return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

// %04d pads but doesn't cut: 7 gives QZ0007.bmp and 12345 gives QZ12345.bmp. Even ten digits fit
// the buffer easily.
std::string GamePathFor(int number) {
    char path[64];
    std::snprintf(path, sizeof path, kScreenshotName, number);
    return path;
}

// Writes all bytes to a file that must not exist yet. EEXIST in `error` when it does.
bool WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes, int& error) {
    // O_EXCL makes the test for an existing file and its creation one step, so two clients cannot
    // both take a number.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is repeated and a short one continues from `done`; any other
        // failure ends the loop.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // close can report a write error that came late, so its result counts too.
    const bool closed = close(fd) == 0;
    if (done == bytes.size() && closed) return true;
    error = EIO;
    // Without this a partial picture would remain and use up its number.
    unlink(path.c_str());
    return false;
}

}  // namespace

// "qz0012.BMP" gives 12, "QZ12a.bmp" gives -1. The length test comes first because the substr
// calls below rely on it.
int ScreenshotNumber(std::string_view name) {
    constexpr std::string_view kExt = ".bmp";
    if (name.size() < 2 + 1 + kExt.size() || Lower(name[0]) != 'q' || Lower(name[1]) != 'z')
        return -1;
    const std::string_view digits = name.substr(2, name.size() - 2 - kExt.size());
    const std::string_view ext = name.substr(name.size() - kExt.size());
    for (std::size_t i = 0; i < kExt.size(); ++i)
        if (Lower(ext[i]) != kExt[i]) return -1;
    // Nine digits at most, so 999999999 is the largest result and `n` cannot overflow an int.
    if (digits.empty() || digits.size() > 9) return -1;
    int n = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Gaps are not filled: with QZ0000.bmp and QZ0007.bmp the result is 8. A folder that cannot be
// read gives 0.
int NextScreenshotNumber(const std::string& folder) {
    int highest = -1;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const int n = ScreenshotNumber(entry->d_name);
            if (n > highest) highest = n;
        }
        closedir(dir);
    }
    return highest + 1;
}

void Screenshots::Tell(const std::string& text, std::uint32_t color) const {
    if (log_message && !(leaving && leaving())) log_message(text, color);
}

std::optional<std::string> Screenshots::TakeScreenshot() {
    const std::string folder = platform::ResolvePath(kScreenshotFolder);
    bool saved = false;
    std::string game_path;
    if (EnsureFolder(folder)) {
        const int first = NextScreenshotNumber(folder);
        for (int k = 0; k < kCreateAttempts && !saved && first + k >= 0; ++k) {
            game_path = GamePathFor(first + k);
            int error = 0;
            saved = SaveScreenshotTo(game_path, error);
            // Only a taken number is worth another try; a missing back buffer or a write error
            // would fail again with the next one.
            if (!saved && error != EEXIST) break;
        }
    }
    if (!saved) {
        char line[128];
        std::snprintf(line, sizeof line, kTextSystemNotice, kTextSystemName);
        Tell(std::string(line) + kTextScreenshotFailed, kScreenshotFailedColor);
        return std::nullopt;
    }
    // sizeof already counts the closing NUL and the two characters of "%s", so the line always
    // fits.
    std::vector<char> line(game_path.size() + sizeof kTextScreenshotSaved);
    std::snprintf(line.data(), line.size(), kTextScreenshotSaved, game_path.c_str());
    Tell(line.data(), kScreenshotSavedColor);
    return game_path;
}

bool Screenshots::SaveScreenshot(std::string_view path) {
    int error = 0;
    return SaveScreenshotTo(path, error);
}

bool Screenshots::SaveScreenshotTo(std::string_view path, int& error) {
    MyScreen* back = screen ? screen() : nullptr;
    if (!back || !back->Pixels()) {
        error = ENODATA;
        return false;
    }
    // The presentation comes before the pixels are read, so the window and the file show the same
    // picture.
    if (present) present();
    const std::vector<std::uint8_t> bytes =
        GfxEncodeBmp24FromRGB555(back->Pixels(), back->Pitch(), back->Width(), back->Height());
    if (bytes.empty()) {
        error = EINVAL;
        return false;
    }
    return WriteNewFile(platform::ResolvePath(path), bytes, error);
}

bool Screenshots::OpenScreenshotFolder() {
    const std::string folder = platform::ResolvePath(kScreenshotFolder);
    if (!EnsureFolder(folder)) return false;
    return open_folder ? open_folder(folder) : platform::ShellOpen(folder);
}

}  // namespace shell
