/*
 * Builds a real launcher window on a catalogue in a temporary folder, drives it with simulated
 * mouse and help events and reads back what its widgets show. Open writes the catalogue, calls
 * Build and then waits for the window to be exposed, while Build alone leaves the window hidden.
 * The lookups search the current window by object name, so Build has to run before them.
 * Statistics, Rows and the style queries ask the widgets at each call and keep no copy.
 */
#include "view_harness.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/history_list.h"
#include "launcher/view/launcher_form.h"
#include "launcher/view/stat_field.h"
#include "launcher/view/stat_label.h"

namespace tovi::test {

QPalette DarkDesktopPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 238));
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    return p;
}

namespace {
// Indexed by the numeric value of Figure, so the order must follow its enumerators: value 1 gives
// "captionTotal" and "figureTotal".
const char* const kFigureNames[] = {"ThisPlay", "Total", "Average", "Count"};

template <typename T>
T* Named(const QObject* parent, const QString& name) {
    // The search goes through all descendants. A missing object is recorded as a failure and
    // returned as null, because a fatal assertion cannot be used in a function that returns a
    // value.
    T* found = parent->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no " << name.toStdString();
    return found;
}
}  // namespace

void ViewHarness::Open(const std::vector<FixtureGame>& games,
                       const std::vector<std::string>& names) {
    WriteCatalogue(folder, games, names);
    Build();
    window->show();
    // A failure here ends Open only; the calling test goes on unless it checks for fatal failures.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void ViewHarness::Build() {
    // The document comes first because the window is built on it. The service pointers are read on
    // the next line, so setting them after Build does not reach this window.
    doc = std::make_unique<Document>(env.services, folder.Executable());
    window = std::make_unique<LauncherWindow>(*doc, playServices, dialogServices);
    form = window->findChild<LauncherForm*>();
    // Counts on the action itself, so each way of triggering it adds one, whatever comes of the
    // play.
    QObject::connect(Action("play"), &QAction::triggered, [this] { ++playsAsked_; });
}

void ViewHarness::Click(int slot) {
    QWidget* button = Button(slot);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

std::string ViewHarness::TipAt(QWidget* widget, const QPoint& at) {
    // A tip still shown, or fading, would be read as the widget's.
    QToolTip::hideText();
    // Hiding may take a moment, so events are processed for up to two seconds; the wait ends as
    // soon as no tip is visible.
    static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    // sendEvent delivers at once, so the tip can be read on the next line without waiting for a
    // hover delay.
    QApplication::sendEvent(widget, &help);
    std::string tip = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
    QToolTip::hideText();
    return tip;
}

void ViewHarness::ClickTab(int group) {
    QTabBar* bar = TabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(group).center());
}

QStringList ViewHarness::Statistics() const {
    QStringList texts;
    for (Figure f : {Figure::ThisPlay, Figure::Total, Figure::Average, Figure::Count})
        texts << FigureField(f)->text();
    return texts;
}

QStringList ViewHarness::Rows() const {
    QStringList rows;
    const QAbstractItemModel* model = History()->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        // The column texts come from the model's display data, so a row can be read even when it
        // is scrolled out of view.
        auto text = [&](int column) { return model->index(i, column).data().toString(); };
        rows << text(0) + "|" + text(1) + "|" + text(2);
    }
    return rows;
}

int ViewHarness::CheckedButton() const {
    for (int k = 0; k < kSlotsPerGroup; ++k)
        if (Button(k)->isChecked()) return k;
    return -1;
}

TitleField::Style ViewHarness::StyleOf(int slot) const { return Title(slot)->CurrentStyle(); }

int ViewHarness::SelectedFields() const {
    int n = 0;
    // Each comparison adds 0 or 1, so two fields in a style other than Normal give 2.
    for (int k = 0; k < kSlotsPerGroup; ++k)
        n += Title(k)->CurrentStyle() != TitleField::Style::Normal;
    return n;
}

GameButton* ViewHarness::Button(int k) const {
    return Named<GameButton>(window.get(), QStringLiteral("gameButton%1").arg(k));
}

TitleField* ViewHarness::Title(int k) const {
    return Named<TitleField>(window.get(), QStringLiteral("titleField%1").arg(k));
}

GroupTab* ViewHarness::Tabs() const {
    return Named<GroupTab>(window.get(), QStringLiteral("groupTabs"));
}

QTabBar* ViewHarness::TabBar() const { return Tabs()->findChild<QTabBar*>(); }

StatLabel* ViewHarness::Caption(Figure figure) const {
    return Named<StatLabel>(
        window.get(), QStringLiteral("caption") + kFigureNames[static_cast<std::size_t>(figure)]);
}

StatField* ViewHarness::FigureField(Figure figure) const {
    return Named<StatField>(
        window.get(), QStringLiteral("figure") + kFigureNames[static_cast<std::size_t>(figure)]);
}

HistoryList* ViewHarness::History() const {
    return Named<HistoryList>(window.get(), QStringLiteral("historyList"));
}

QAction* ViewHarness::Action(const char* name) const {
    return Named<QAction>(window.get(), QString::fromLatin1(name));
}

QMenu* ViewHarness::BarMenu(const char* title) const {
    // Titles are compared with their mnemonic mark, so "&" and its letter must be part of the
    // title asked for.
    for (QAction* popup : window->menuBar()->actions())
        if (popup->text() == QString::fromUtf8(title)) return popup->menu();
    ADD_FAILURE() << "no menu " << title;
    return nullptr;
}

}  // namespace tovi::test
