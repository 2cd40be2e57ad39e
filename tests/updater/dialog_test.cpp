// The "Mig1.10" dialog and its about box on real widgets.

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/about_dialog.h"
#include "platform/qt/dialog_units.h"
#include "updater/updater_dialog.h"
#include "updater_fixture.h"

namespace tovi::test {
namespace {

// A control as a test expects it: its text, and its place in dialog units rather than pixels.
struct Control {
    QString text;
    QRect units;
};

// Dialog units scale with the font, so the expected pixels are worked out from the font the dialog
// really has.
QRect Pixels(const QWidget& dialog, QRect units) {
    return platform::DialogUnits(dialog.font())
        .Rect(units.x(), units.y(), units.width(), units.height());
}

// Every label and button of a dialog with its text, and the text of its default button.
std::map<QString, QRect> Controls(const QWidget& dialog, QString* defaultButton = nullptr) {
    // The text is the key, so controls with equal texts would share one entry. Labels without
    // text, such as one that shows only a picture, are left out.
    std::map<QString, QRect> controls;
    for (auto* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty()) controls[label->text()] = label->geometry();
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        controls[button->text()] = button->geometry();
        // The caller's text stays as it was when no button is the default one.
        if (button->isDefault() && defaultButton) *defaultButton = button->text();
    }
    return controls;
}

// Gives the first button with exactly this text, or null when there is none.
QPushButton* Button(const QWidget& dialog, const QString& text) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

class UpdaterDialog : public UpdaterTest {
protected:
    // Checks font, size, controls and default button of a box. The maps are compared whole, so an
    // extra label or button fails the test just as a missing or misplaced one does.
    void ExpectLayout(const QWidget& box, QSize units, const std::vector<Control>& expected,
                      const QString& defaultButton) {
        EXPECT_EQ(box.font().family(), "ＭＳ Ｐゴシック");
        EXPECT_EQ(box.font().pointSize(), 9);
        // Only the size of the converted rectangle is used; its origin of 0, 0 is a filler.
        EXPECT_EQ(box.size(), Pixels(box, {0, 0, units.width(), units.height()}).size());
        std::map<QString, QRect> wanted;
        for (const Control& c : expected) wanted[c.text] = Pixels(box, c.units);
        QString shownDefault;
        EXPECT_EQ(Controls(box, &shownDefault), wanted);
        EXPECT_EQ(shownDefault, defaultButton);
    }

    // Built on the fixture's update, which exists by then because base class members are
    // constructed first.
    updater::UpdaterDialog dialog{update};
};

TEST_F(UpdaterDialog, ShowsItsTextsAndButtonsAtTheirPlacesOnTheTaskBar) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Mig1.10");
    // A window of its own, not a dialog type a task bar may leave out.
    EXPECT_EQ(dialog.windowType(), Qt::Window);
    // Its own icon, drawn for it, in every size from 16 to 256.
    EXPECT_EQ(dialog.windowIcon().availableSizes().size(), 8);
    ExpectLayout(dialog, {210, 90},
                 {{"アップデート", {25, 55, 55, 15}},
                  {"終了", {120, 55, 55, 15}},
                  {"Tovi -Ver 1.10- へのアップデートを行います．", {25, 15, 150, 15}},
                  {"宜しければボタンを押して下さい．", {25, 30, 150, 15}}},
                 "アップデート");
}

// The "Tovi.ini" the updater finds.
enum class Found { OldFile, Nothing, CurrentFile };

// One press of a button: what the updater finds beforehand, and the dialog result, messages and
// conversion expected afterwards.
struct Press {
    const char* name;
    QString button;
    Found found;
    QDialog::DialogCode result;
    std::vector<std::string> texts;
    bool converted;
    // Lets a failure report show the name of the case instead of the raw bytes of the struct.
    friend void PrintTo(const Press& c, std::ostream* os) { *os << c.name; }
};

class Buttons : public UpdaterDialog, public testing::WithParamInterface<Press> {};

TEST_P(Buttons, UpdateRunsTheUpdateAndQuitChangesNothing) {
    const Press& p = GetParam();
    Install(Joined(OldCatalogueLines()));
    if (p.found == Found::Nothing) std::remove((folder / "Tovi.ini").c_str());
    // A catalogue of the current layout, as the launcher's Games menu may start the updater on.
    if (p.found == Found::CurrentFile) WriteFile(folder / "Tovi.ini", UpdaterData("expected.110"));
    // Taken after the old file has been removed or replaced, so it is the state the dialog really
    // starts from.
    std::vector<std::string> before = Entries();
    // exec blocks until the dialog ends, so the click is queued beforehand and runs once the
    // dialog's event loop turns.
    QTimer::singleShot(0, [&] { Button(dialog, p.button)->click(); });

    // The result tells which button was pressed, not how the update went: a refused update is
    // still expected to give Accepted.
    EXPECT_EQ(dialog.exec(), p.result);

    EXPECT_EQ(env.prompter.Take(), p.texts);
    EXPECT_EQ(Exists(folder / "Tovi.110"), p.converted);
    // Conversion also renames the group folders, so "Name0" appears together with the new file or
    // not at all.
    EXPECT_EQ(Exists(folder / "Name0"), p.converted);
    if (!p.converted) {
        EXPECT_EQ(Entries(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Buttons,
    testing::Values(Press{"Update", "アップデート", Found::OldFile, QDialog::Accepted, {}, true},
                    Press{"Quit", "終了", Found::OldFile, QDialog::Rejected, {}, false},
                    Press{"UpdateWithoutTheOldFile",
                          "アップデート",
                          Found::Nothing,
                          QDialog::Accepted,
                          {"Error : Cannot open \"Tovi.ini\"."},
                          false},
                    Press{"UpdateACurrentFile",
                          "アップデート",
                          Found::CurrentFile,
                          QDialog::Accepted,
                          {"Error : \"Tovi.ini\" is already updated."},
                          false}),
    ByName());

// The steps run from timers set before the right click is sent: at 100 ms the menu entry is
// clicked, at 300 ms the about box is checked and closed. The checks at the end follow the send
// directly, so the test counts on it returning only after both have closed.
TEST_F(UpdaterDialog, TheContextMenuOpensTheAboutBox) {
    dialog.show();
    QStringList items;
    bool aboutSeen = false;
    QTimer::singleShot(100, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the list stays empty, and the comparison at the end reports it.
        if (!menu) return;
        for (QAction* a : menu->actions()) items << a->text();
        QAction* about = menu->actions().value(0);
        // The menu is the widget clicked, as its entries are actions and not widgets; the place
        // comes from the entry's rectangle.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
    });
    QTimer::singleShot(300, [&] {
        auto* about = dynamic_cast<platform::AboutDialog*>(QApplication::activeModalWidget());
        if (!about) return;
        aboutSeen = true;
        EXPECT_EQ(about->windowTitle(), "Mig110のﾊﾞｰｼﾞｮﾝ情報");
        ExpectLayout(*about, {235, 55},
                     {{"Mig110 Version 1.0", {40, 10, 119, 8}},
                      {"Tovi 設定ファイル更新ツール", {40, 25, 119, 8}},
                      {"OK", {178, 7, 50, 14}}},
                     "OK");
        // The icon's label has no text, so the layout check passes over it and it is looked for by
        // its picture.
        QRect icon;
        for (auto* label : about->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) icon = label->geometry();
        // The corner is in dialog units and moves with the font, but the picture keeps its 32 by
        // 32 pixels.
        EXPECT_EQ(icon, QRect(Pixels(*about, {11, 17, 0, 0}).topLeft(), QSize(32, 32)));
        // Ends the modal box, so that the event loop it runs in can return.
        Button(*about, "OK")->click();
    });
    // Whatever happens, no popup or modal box outlives the test.
    QTimer::singleShot(3000, [] {
        if (QWidget* w = QApplication::activePopupWidget()) w->close();
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });

    auto* text = dialog.findChildren<QLabel*>().value(0);
    // A right click on one of the texts, handed on to the dialog.
    QPoint at = text->rect().center();
    // The event carries the point twice, in the label's own coordinates and in those of the
    // screen.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
    QApplication::sendEvent(text, &click);

    EXPECT_EQ(items, QStringList{"Mig110 のﾊﾞｰｼﾞｮﾝ情報(&A)..."});
    EXPECT_TRUE(aboutSeen) << "no about box appeared";
    EXPECT_TRUE(env.prompter.Take().empty());
}

}  // namespace
}  // namespace tovi::test
