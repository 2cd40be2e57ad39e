#pragma once
// "Mig1.10", the updater's one window: two lines of text, "アップデート" runs the update and
// "終了" leaves without changing anything. Its context menu opens the about box.

#include <QDialog>

class QContextMenuEvent;

namespace tovi::updater {

class SettingsUpdate;

class UpdaterDialog : public QDialog {
public:
    explicit UpdaterDialog(SettingsUpdate& update, QWidget* parent = nullptr);

protected:
    // The window manager's own menu cannot take an item of ours, so the about item is offered
    // here, on the dialog's context menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // "アップデート": runs the update, then ends the dialog as accepted whatever came of it.
    void RunUpdate();
    void ShowAbout();

    SettingsUpdate& update_;
};

}  // namespace tovi::updater
