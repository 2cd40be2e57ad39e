#include "qt_file_chooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QTreeView>

#include "executable_files_filter.h"
#include "qt_text.h"

namespace tovi::platform {
namespace {
constexpr QSize kStartSize{820, 480};

// The dialog's filter texts: the label, then the patterns Qt reads, in parentheses that the
// dialog hides, so the label shows exactly as the program words it.
QStringList NameFilters(const std::vector<FileFilter>& filters) {
    QStringList names;
    for (const auto& filter : filters) {
        QStringList patterns;
        for (const auto& p : filter.patterns) patterns << QString::fromStdString(p);
        if (filter.executables || patterns.isEmpty()) patterns = QStringList{"*"};
        names << FromCp932(filter.cp932Label).simplified() + " (" + patterns.join(' ') + ")";
    }
    return names;
}

// Qt would start in the folder of the last dialog; the program means the current folder.
QString StartFolder(const std::string& folder) {
    return folder.empty() ? QDir::currentPath() : QFile::decodeName(folder.c_str());
}

// The details view shows every column whole: names, sizes, kinds and dates are never cut with
// "…"; what does not fit scrolls sideways. The dialog starts wide enough for most folders.
void ShowColumnsWhole(QFileDialog& dialog) {
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setStretchLastSection(false);
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->setTextElideMode(Qt::ElideNone);
    }
    if (auto* list = dialog.findChild<QListView*>(QStringLiteral("listView")))
        list->setTextElideMode(Qt::ElideNone);
    QSize wide = dialog.sizeHint().expandedTo(kStartSize);
    if (const QScreen* screen = dialog.screen()) wide = wide.boundedTo(screen->availableSize());
    dialog.resize(wide);
}

std::optional<std::string> Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace

std::optional<std::string> QtFileChooser::ChooseFileToOpen(const OpenFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(StartFolder(request.startFolder));
    ShowColumnsWhole(dialog);
    auto* executables = new ExecutableFilesFilter(&dialog);
    dialog.setProxyModel(executables);
    QStringList names = NameFilters(request.filters);
    dialog.setNameFilters(names);

    // A program without an extension must not be looked for as "game.exe", nor any file under
    // the filter of every file: the suffix goes only with a filter of patterns.
    auto use = [&](int index) {
        const FileFilter* filter =
            index >= 0 ? &request.filters[static_cast<std::size_t>(index)] : nullptr;
        bool on = filter && filter->executables;
        bool patterns = filter && !on && !filter->patterns.empty();
        executables->SetOn(on);
        dialog.setDefaultSuffix(patterns ? QString::fromStdString(request.defaultSuffix)
                                         : QString());
    };
    // Depending on the Qt version, the signal gives the filter's whole text or what is shown.
    QObject::connect(&dialog, &QFileDialog::filterSelected, [&](const QString& chosen) {
        int index = names.indexOf(chosen);
        for (int i = 0; index < 0 && i < names.size(); ++i)
            if (FromCp932(request.filters[static_cast<std::size_t>(i)].cp932Label).simplified() ==
                chosen)
                index = i;
        use(index);
    });
    use(names.isEmpty() ? -1 : 0);
    return Chosen(dialog);
}

std::optional<std::string> QtFileChooser::ChooseFileToSave(const SaveFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    // The caller asks before an existing file is replaced, in the program's own words.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(StartFolder(request.startFolder));
    ShowColumnsWhole(dialog);
    dialog.setNameFilters(NameFilters(request.filters));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (!request.suggestedName.empty())
        dialog.selectFile(QFile::decodeName(request.suggestedName.c_str()));
    return Chosen(dialog);
}

}  // namespace tovi::platform
