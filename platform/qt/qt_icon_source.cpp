#include "qt_icon_source.h"

#include <fcntl.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStyle>

#include "platform/core/byte_source.h"
#include "platform/core/command_line.h"
#include "platform/core/cp932.h"
#include "platform/core/fd_io.h"
#include "platform/core/file_tests.h"
#include "platform/core/game_settings.h"
#include "platform/wine/pe_icon.h"
#include "platform/wine/pe_image.h"
#include "platform/wine/wine_prefix.h"

namespace tovi::platform {
namespace {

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

// An icon path written as a Windows path ("C:\Games\star\star.exe", as carried over from
// Windows) is found through the Wine prefix. Registration gives a game without an icon path its
// program text, arguments and all: a path that names no file is then read as a command line,
// and its program is the icon's file. The game's own settings before it are looked past, and
// its own WINEPREFIX chooses the prefix.
std::optional<std::string> QtIconSource::IconFilePath(const std::string& cp932Path) const {
    GameSettings settings = ReadGameSettings(cp932Path, programs_.Env());
    // A file's own name that happens to read as a setting ("icon=1.ico") is still that file.
    if (auto whole = Cp932ToUtf8(cp932Path);
        whole && !settings.variables.empty() && IsRegularFile(programs_.Absolute(*whole)))
        return programs_.Absolute(*whole);
    auto path = Cp932ToUtf8(cp932Path.substr(settings.programAt));
    if (!path || !settings.readable) return std::nullopt;
    if (ParseWindowsPath(*path)) {
        auto prefix = WinePrefix(programs_.Env().With(settings.variables));
        Translation found = ToLinuxPath(programs_.Files(), prefix, *path);
        if (found.status == TranslateStatus::Found) return found.path;
    } else if (IsRegularFile(programs_.Absolute(*path))) {
        return programs_.Absolute(*path);
    } else if (std::string jis = programs_.Absolute(WithJisForms(*path)); IsRegularFile(jis)) {
        // A file named on Linux holds the JIS forms of the characters CP932 stores once.
        return jis;
    }
    ProgramResolution program = programs_.Resolve(cp932Path);
    if (program.windows && !program.file.empty()) return program.file;
    auto command = SplitCommandLine(
        *path, [this](const std::string& p) { return IsRegularFile(programs_.Absolute(p)); });
    if (command && command->program != *path) return programs_.Absolute(command->program);
    return programs_.Absolute(*path);
}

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
