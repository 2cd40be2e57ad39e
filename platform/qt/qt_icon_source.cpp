#include "qt_icon_source.h"

#include <fcntl.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStyle>
#include <filesystem>

#include "platform/core/byte_source.h"
#include "platform/core/command_line.h"
#include "platform/core/cp932.h"
#include "platform/core/environment.h"
#include "platform/core/fd_io.h"
#include "platform/core/file_tests.h"
#include "platform/wine/pe_icon.h"
#include "platform/wine/pe_image.h"
#include "platform/wine/wine_prefix.h"
#include "platform/wine/wine_program.h"

namespace tovi::platform {
namespace {

// The icon file's path in the file system's form. An icon path written as a Windows path
// ("C:\Games\star\star.exe", as carried over from Windows) is found through the Wine prefix.
// Registration gives a game without an icon path its program text, arguments and all: a path
// that names no file is then read as a command line, and its program is the icon's file.
std::optional<std::string> IconFilePath(const std::string& cp932Path) {
    auto path = Cp932ToUtf8(cp932Path);
    if (!path) return std::nullopt;
    auto prefix = WinePrefix(Environment::OfProcess());
    if (ParseWindowsPath(*path)) {
        Translation found = ToLinuxPath(prefix, *path);
        if (found.status == TranslateStatus::Found) return found.path;
    } else if (IsRegularFile(*path)) {
        return path;
    }
    std::error_code unknown;
    std::string here = std::filesystem::current_path(unknown).string();
    WineResolution windows = ResolveWindowsProgram(cp932Path, prefix, here);
    if (windows.status == WineProgramStatus::Found) return windows.program.path;
    auto command = SplitCommandLine(*path, [](const std::string& p) { return IsRegularFile(p); });
    if (command && command->program != *path) return command->program;
    return path;
}

// Every size an .ico file holds, as one icon.
QIcon IconOfIcoFile(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    do {
        QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace

IconHandle QtIconSource::Extract(const std::string& cp932Path) {
    // The image is read from a regular file opened without blocking, so an icon path naming a
    // FIFO or a device never holds the window; bytes that are not CP932 name no file.
    auto path = IconFilePath(cp932Path);
    UniqueFd fd = path ? OpenRegular(*path, O_RDONLY, Links::Follow) : UniqueFd();
    if (!fd.IsOpen()) return nullptr;
    // A Windows program shows the first icon of its resources, read by our own reader.
    if (UniqueFd again(::dup(fd.Get())); again.IsOpen()) {
        FileBytes program(std::move(again));
        if (ReadPeImage(program)) {
            auto ico = ReadFirstIcon(program);
            QIcon icon = ico ? IconOfIcoFile(*ico) : QIcon();
            return icon.isNull() ? nullptr : std::make_shared<QtIcon>(icon);
        }
    }
    QFile file;
    if (!file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return nullptr;
    fd.Release();
    // The file's suffix hints at the format, as reading by file name does.
    QImageReader reader(&file, QFileInfo(QString::fromUtf8(*path)).suffix().toLatin1());
    if (!reader.canRead()) return nullptr;
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return std::make_shared<QtIcon>(QIcon(QPixmap::fromImage(image)));
}

IconHandle QtIconSource::StockApplication() {
    if (!stock_) {
        QIcon icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
        if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        stock_ = std::make_shared<QtIcon>(icon);
    }
    return stock_;
}

QIcon ToQIcon(const IconHandle& handle) {
    if (auto* qt = dynamic_cast<const QtIcon*>(handle.get())) return qt->icon;
    return QIcon();
}

}  // namespace tovi::platform
