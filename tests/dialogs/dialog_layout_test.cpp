// The registration and group-name dialogs as their templates lay them out: every control at
// its rectangle in dialog units of the dialog's font, with its text, in the order of the Tab
// key.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "launcher/dialogs/game_register_dialog.h"
#include "launcher/dialogs/group_name_dialog.h"
#include "platform/fake/fake_file_chooser.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/japanese_ui.h"

namespace tovi::test {
namespace {

// Compares both dialogs with tables of rectangles in dialog units, one row per control.
// ExpectPlaced converts each rectangle with the dialog's own font and compares it with the
// widget's geometry, while Find reaches labels and group boxes by their text. The drive field
// stands outside the table, checked for its position and least width. A further test shows the
// registration dialog and compares painted pixels, because geometry alone can't tell whether an
// entry is cut off.
struct Placed {
    QWidget* control;
    QString text;
    QRect units;
};

// The branch for QAbstractButton serves push buttons and check boxes alike. A widget of another
// kind gives an empty string, so its text in a table must be empty too.
QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return {};
}

// Geometry is relative to a widget's parent, so the rectangles hold for controls placed directly
// in the dialog; the Auto box, for example, is measured from the dialog and not from the Mode box
// around it.
void ExpectPlaced(const QDialog& dialog, const std::vector<Placed>& controls) {
    platform::DialogUnits du(dialog.font());
    for (const Placed& p : controls) {
        SCOPED_TRACE(p.text.toStdString());
        // A Find without a match arrives here as null. The assertion leaves the function before
        // the pointer is used, so the remaining rows go unchecked.
        ASSERT_NE(p.control, nullptr);
        EXPECT_EQ(p.control->geometry(),
                  du.Rect(p.units.x(), p.units.y(), p.units.width(), p.units.height()));
        EXPECT_EQ(TextOf(p.control), p.text);
    }
}

// Gives the first T whose text matches exactly, or null. Where texts repeat, as on the three "参 照"
// buttons, it can't tell the controls apart, so the tables take those from the dialog's accessors.
template <typename T>
T* Find(const QDialog& dialog, const QString& text) {
    for (T* w : dialog.findChildren<T*>())
        if (TextOf(w) == text) return w;
    return nullptr;
}

// The controls the Tab key visits, from `first` round to it again.
std::vector<QWidget*> TabOrder(QWidget* first) {
    // The focus chain is a ring, so the walk starts after the first widget and ends on meeting it
    // again; the first is therefore put in by hand, without the filter.
    std::vector<QWidget*> order{first};
    // The ring also holds widgets that Tab passes over, such as labels. One with a focus proxy
    // hands its focus to another and would count a control twice. Visibility is asked relative to
    // the window, which lets this work on a dialog not yet shown.
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->isVisibleTo(first->window()))
            order.push_back(w);
    return order;
}

TEST(RegisterDialog, StandsAsItsTemplateLaysItOut) {
    platform::FakeFileChooser chooser;
    GameRegisterDialog d(nullptr, chooser, {});
    EXPECT_EQ(d.windowTitle(), "Ｔｏｖｉ -ゲーム登録-");
    EXPECT_EQ(d.font(), platform::PointFont(platform::kPGothicFace, 90));
    platform::DialogUnits du(d.font());
    // The template's 187 × 145, grown by the disc image's row below the CD-ROM box.
    EXPECT_EQ(d.size(), du.Size(187, 160));
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    // The CD-ROM box ends at 100 + 35 = 135 and the image row runs from 140 to 155, which leaves 5
    // units to the bottom edge at 160.
    ExpectPlaced(d, {
                        {Find<QLabel>(d, "【　ゲ　ー　ム　登　録　名　】"),
                         "【　ゲ　ー　ム　登　録　名　】",
                         {25, 5, 120, 10}},
                        {d.TitleEdit(), "", {25, 15, 120, 15}},
                        {Find<QLabel>(d, "【　実　行　フ　ァ　イ　ル　名　】"),
                         "【　実　行　フ　ァ　イ　ル　名　】",
                         {25, 30, 120, 15}},
                        {d.ProgramEdit(), "", {25, 45, 120, 15}},
                        {d.BrowseProgramButton(), "参 照", {145, 45, 20, 15}},
                        {Find<QLabel>(d, "【　参　照　ア　イ　コ　ン　】"),
                         "【　参　照　ア　イ　コ　ン　】",
                         {25, 60, 120, 15}},
                        {d.IconEdit(), "", {25, 75, 120, 15}},
                        {d.BrowseIconButton(), "参 照", {145, 75, 20, 15}},
                        {Find<QGroupBox>(d, "CD-ROM"), "CD-ROM", {25, 100, 35, 35}},
                        {Find<QGroupBox>(d, "Mode"), "Mode", {75, 100, 45, 35}},
                        {d.AutoBox(), "Auto", {80, 115, 34, 15}},
                        {d.OkButton(), "【 Ｏ Ｋ 】", {130, 110, 35, 25}},
                        {d.ImageField(), "", {25, 140, 120, 15}},
                        {d.BrowseImageButton(), "参 照", {145, 140, 20, 15}},
                        {d.ClearImageButton(), "解 除", {165, 140, 20, 15}},
                    });
    EXPECT_TRUE(d.ImageField()->isReadOnly());
    EXPECT_EQ(d.ImageField()->placeholderText(), "ディスクイメージ");
    for (QLabel* label : d.findChildren<QLabel*>())
        EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // The drive's field stands at its place; its template height is that of the dropped list.
    // It is at least as wide as the template's (DriveFieldShowsEveryEntryWhole below).
    EXPECT_EQ(d.DriveCombo()->pos(), du.Rect(33, 115, 20, 110).topLeft());
    // Only a lower bound, since the field may grow to fit its entries.
    EXPECT_GE(d.DriveCombo()->width(), du.X(20));
    QStringList items;
    for (int i = 0; i < d.DriveCombo()->count(); ++i) items << d.DriveCombo()->itemText(i);
    // The letters D to Q and, last, the entry for no drive.
    EXPECT_EQ(items, QStringList({"D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                                  "Q", "無"}));
    EXPECT_TRUE(d.DriveCombo()->isEditable());
    EXPECT_TRUE(d.OkButton()->isDefault());
    // The order is not from top to bottom: the image buttons at 140 come before the Auto box at
    // 115 and OK at 110. The read-only image field is no stop at all.
    EXPECT_EQ(TabOrder(d.TitleEdit()),
              (std::vector<QWidget*>{d.TitleEdit(), d.ProgramEdit(), d.BrowseProgramButton(),
                                     d.IconEdit(), d.BrowseIconButton(), d.DriveCombo(),
                                     d.BrowseImageButton(), d.ClearImageButton(), d.AutoBox(),
                                     d.OkButton()}));
}

// The pixels a field paints other than its ground: its text's.
int Ink(QLineEdit& field) {
    QImage picture = field.grab().toImage();
    // Any pixel that differs from the base colour counts, the softened edges of characters
    // included.
    QRgb ground = field.palette().color(QPalette::Base).rgb();
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += picture.pixel(x, y) != ground;
    return ink;
}

// At the template's width the style's drop-down button left the field too narrow for "無": it
// showed only part of the character. The field grows to the right just enough.
TEST(RegisterDialog, DriveFieldShowsEveryEntryWhole) {
    platform::FakeFileChooser chooser;
    GameRegisterDialog d(nullptr, chooser, {});
    d.show();
    // The field has its final size and style only once the window is up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QLineEdit* field = d.DriveCombo()->lineEdit();
    for (int i = 0; i < d.DriveCombo()->count(); ++i) {
        d.DriveCombo()->setCurrentIndex(i);
        // A reference with the same font, colours, height and text but ten times the width, where
        // nothing is cut off. A clipped character would leave the real field with fewer inked
        // pixels.
        QLineEdit wide;
        // A frame would be counted as ink.
        wide.setFrame(false);
        wide.setFont(field->font());
        wide.setPalette(field->palette());
        wide.resize(10 * field->width(), field->height());
        wide.setText(field->text());
        EXPECT_EQ(Ink(*field), Ink(wide)) << field->text().toStdString();
    }
}

TEST(GroupNameDialog, StandsAsItsTemplateLaysItOutAndStartsInItsField) {
    GroupNameDialog d(nullptr);
    EXPECT_EQ(d.windowTitle(), "グループ設定");
    EXPECT_EQ(d.font(), platform::PointFont(platform::kPGothicFace, 90));
    platform::DialogUnits du(d.font());
    EXPECT_EQ(d.size(), du.Size(135, 75));
    QLabel* prompt = Find<QLabel>(d, "【グループ名を入力して下さい】");
    ExpectPlaced(d, {
                        {d.OkButton(), "OK", {40, 45, 50, 15}},
                        {prompt, "【グループ名を入力して下さい】", {20, 7, 90, 13}},
                        {d.NameEdit(), "", {20, 20, 90, 15}},
                    });
    EXPECT_EQ(prompt->alignment(), Qt::AlignCenter);
    EXPECT_EQ(d.findChildren<QPushButton*>().size(), 1) << "OK only";
    EXPECT_TRUE(d.OkButton()->isDefault());
    // Starting from OK shows its place ahead of the name field in the ring, although the dialog
    // opens with the focus in the name field, as checked below.
    EXPECT_EQ(TabOrder(d.OkButton()), (std::vector<QWidget*>{d.OkButton(), d.NameEdit()}));
    // The name is set before showing and must come up selected, so that typing replaces it.
    d.ShowName("RPG");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(QApplication::focusWidget(), d.NameEdit());
    EXPECT_EQ(d.NameEdit()->selectedText(), "RPG");
}

}  // namespace
}  // namespace tovi::test
