// Files on the Linux desktop: folders and files through POSIX calls, each
// file written under a new hidden name beside it and renamed over it; PNG
// pictures encoded by Qt.

#include "qt_files.h"

#include "errors.h"
#include "qt_convert.h"

#include <QBuffer>
#include <QByteArray>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw Exception(what + path + ": " + std::generic_category().message(error));
}

// The mode a new file gets from open(): read and write for all, less the
// process's umask, which can only be read by setting it.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void TQtFiles::CreateFolder(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // create_directories reports no error when `dir` exists but is a file;
    // writing into it would then fail with a less telling reason.
    if (!error && !std::filesystem::is_directory(dir, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) Fail("Cannot create the folder ", dir, error.value());
}

void TQtFiles::CreateFolderFor(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) CreateFolder(parent.string());
}

void TQtFiles::WriteFileWhole(const std::string& path, std::string_view bytes) {
    // A hidden name beside the file; mkstemp makes it new and unique, so no
    // other file or link of that name can be written through.
    const std::filesystem::path target(path);
    std::string name = target.filename().string();
    name.insert(name.begin(), '.');
    name.append(".XXXXXX");
    std::string temporary = (target.parent_path() / name).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) Fail("Cannot write ", path, errno);
    int error = 0;
    if (fchmod(fd, NewFileMode()) != 0) error = errno;
    for (size_t done = 0; !error && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) done += static_cast<size_t>(n);
    }
    // A full disc may only show when the file is closed.
    if (close(fd) != 0 && !error) error = errno;
    if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        unlink(temporary.c_str());
        Fail("Cannot write ", path, error);
    }
}

void TQtFiles::SaveBitmapPng(const TBitmap& bitmap, const std::string& path) {
    // Encoded in memory, then written whole.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !QtImageView(bitmap).save(&buffer, "PNG"))
        throw Exception("Cannot write " + path + ": the picture could not be encoded as PNG");
    WriteFileWhole(path, std::string_view(png.constData(), static_cast<size_t>(png.size())));
}

std::unique_ptr<THandoutWriter> TQtFiles::CreatePdfHandout(const std::string& path, const std::string& title) {
    return MakeQtPdfHandout(*this, path, title);
}
