#include "launcher_form.h"

#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "field_frame_style.h"
#include "form_colours.h"
#include "game_button.h"
#include "group_tab.h"
#include "history_list.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/qt_text.h"
#include "stat_field.h"
#include "stat_label.h"
#include "title_field.h"

namespace tovi {
namespace {
// The form template: its size in dialog units of its font.
constexpr int kFormWidthUnits = 405;
constexpr int kFormHeightUnits = 215;
constexpr int kFormFontTenths = 90;
constexpr int kTabWidth = 86;  // every tab is this wide

bool IsSlotIndex(int k) { return k >= 0 && k < kSlotsPerGroup; }

// A control in its ground and text colours, or in the palette's own.
void PaintIn(QWidget* control, const std::optional<ControlColours>& colours) {
    if (!colours) {
        control->setPalette(QPalette());
        return;
    }
    QPalette p;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, colours->ground);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, colours->text);
    control->setPalette(p);
}

// The tabs' and the figures' captions' font.
QFont CaptionFont() { return platform::PointFont(platform::kGothicFace, 110); }

QString Latin1(const std::string& ascii) { return QString::fromLatin1(ascii.c_str()); }
}  // namespace

LauncherForm::LauncherForm(Catalogue& catalogue, QWidget* parent)
    : QWidget(parent),
      catalogue_(catalogue),
      titleStyle_(FieldFrameStyle::OverApplicationStyle(this)),
      figureStyle_(FieldFrameStyle::OverApplicationStyle(this)) {
    // The form's font: what every control without a font of its own is drawn in.
    setFont(platform::PointFont(platform::kPGothicFace, kFormFontTenths));
    // Made in the order that stacks them: each new control goes beneath those before it, so the
    // slots stand above the tab's face.
    CreateSlotControls();
    CreateTabs();
    CreateFigures();
    buttons_[0]->SetChosen(true);
    ShowGroup(0);
    ApplyColours();
    // Connected only now, so building the tabs switches no group.
    connect(tabs_, &GroupTab::groupChosen, this, &LauncherForm::OnTabChosen);
    connect(tabs_, &GroupTab::menuRequested, this, &LauncherForm::groupMenuRequested);
}

void LauncherForm::CreateSlotControls() {
    for (int k = 0; k < kSlotsPerGroup; ++k) {
        int x = 220 * (k % 3);
        int y = 40 + 32 * (k / 3);
        auto* button = new GameButton(k, this, QPoint(30 + x, y));
        button->lower();
        connect(button, &GameButton::choosing, this, &LauncherForm::OnChoosing);
        connect(button, &GameButton::playRequested, this, &LauncherForm::playRequested);
        connect(button, &GameButton::menuRequested, this, &LauncherForm::gameMenuRequested);
        buttons_[static_cast<std::size_t>(k)] = button;
        auto* title = new TitleField(k, this, QRect(90 + x, y, 160, 32));
        if (titleStyle_) title->setStyle(titleStyle_);
        title->lower();
        titles_[static_cast<std::size_t>(k)] = title;
    }
}

void LauncherForm::CreateTabs() {
    tabs_ = new GroupTab(this, QRect(QPoint(14, 5), QPoint(705, 219)));
    tabs_->lower();
    // Each control with a font of its own has it before its texts are first measured.
    tabs_->setFont(CaptionFont());
    tabs_->SetTabSize(QSize(kTabWidth, 20));
    for (int g = 0; g < kGroupCount; ++g)
        tabs_->AddTab(platform::FromCp932(catalogue_.GroupName(g)));
}

void LauncherForm::CreateFigures() {
    struct Row {
        const char* caption;
        int y;
        const char* name;  // of the caption "caption<name>", of the value "figure<name>"
    };
    // In the order of Figure.
    static constexpr Row kRows[kFigureCount] = {
        {"今回のプレイ時間", 230, "ThisPlay"},
        {"合計プレイ時間", 255, "Total"},
        {"平均プレイ時間", 280, "Average"},
        {"全プレイ回数", 305, "Count"},
    };
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        auto* caption = new StatLabel(QString::fromUtf8(kRows[i].caption), this,
                                      QRect(15, kRows[i].y, 150, 25));
        caption->setObjectName(QStringLiteral("caption") + QString::fromLatin1(kRows[i].name));
        caption->lower();
        caption->setFont(CaptionFont());
        captions_[i] = caption;
    }
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        auto* field = new StatField(this, QRect(165, kRows[i].y, 150, 25),
                                    QStringLiteral("figure") + QString::fromLatin1(kRows[i].name));
        if (figureStyle_) field->setStyle(figureStyle_);
        field->lower();
        figures_[i] = field;
    }
    history_ = new HistoryList(this, QPoint(330, 230));
    history_->lower();
    history_->setFont(platform::PointFont(platform::kGothicFace, 100));
}

QSize LauncherForm::FormSize() const {
    platform::DialogUnits units(font());
    return units.Size(kFormWidthUnits, kFormHeightUnits).expandedTo(kMinClient);
}

void LauncherForm::ApplyColours() {
    colours_ = FormColoursFor(palette());
    // Read-only edits, the figures, take the captions' colours.
    for (QWidget* control : captions_) PaintIn(control, colours_.statics);
    for (QWidget* control : figures_) PaintIn(control, colours_.statics);
    for (QWidget* control : buttons_) PaintIn(control, colours_.buttons);
    PaintIn(history_, colours_.list);
    for (TitleField* title : titles_) title->SetLooks(colours_.titles);
    // The figures stand on the form; the titles on the tabs' pane.
    if (figureStyle_) figureStyle_->SetGround(colours_.form);
    if (titleStyle_) titleStyle_->SetGround(TitlesGround());
    update();
}

QColor LauncherForm::TitlesGround() const {
    // What the pane shows at two opposite corners of the titles: one colour, or none.
    auto at = [this](const QPoint& point) {
        QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
        dot.fill(colours_.form);
        QPoint onPane = tabs_->mapFrom(this, point);
        tabs_->render(&dot, QPoint(), QRegion(QRect(onPane, QSize(1, 1))),
                      QWidget::DrawWindowBackground);
        return dot.pixelColor(0, 0);
    };
    QColor first = at(titles_.front()->geometry().topLeft());
    QColor last = at(titles_.back()->geometry().bottomRight());
    return first == last ? first : QColor();
}

void LauncherForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The desktop's theme changed: the form follows it.
    if (event->type() == QEvent::PaletteChange) ApplyColours();
}

void LauncherForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), colours_.form);
}

void LauncherForm::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Delete:
            emit deleteRequested();
            break;
        case Qt::Key_F1:
            emit helpRequested();
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void LauncherForm::Select(int k) {
    titles_[static_cast<std::size_t>(slot_)]->SetStyle(TitleField::Style::Normal);
    buttons_[static_cast<std::size_t>(slot_)]->SetChosen(false);
    slot_ = k;
    titles_[static_cast<std::size_t>(k)]->SetStyle(TitleField::Style::Chosen);
    buttons_[static_cast<std::size_t>(k)]->SetChosen(true);
}

void LauncherForm::ShowSlotTitle(int k) {
    titles_[static_cast<std::size_t>(k)]->SetTitle(
        platform::FromCp932(catalogue_.Slot(group_, k).Title()));
}

void LauncherForm::ShowSlotIcon(int k) {
    buttons_[static_cast<std::size_t>(k)]->SetIcon(catalogue_.Slot(group_, k).Icon());
}

void LauncherForm::ShowGroup(int g) {
    if (g < 0 || g >= kGroupCount) return;
    group_ = g;
    tabs_->SetCurrentIndex(g);
    for (int k = 0; k < kSlotsPerGroup; ++k) ShowSlotTitle(k);
    catalogue_.LoadGroupIcons(g);
    for (int k = 0; k < kSlotsPerGroup; ++k) ShowSlotIcon(k);
    ShowPlays();
}

void LauncherForm::ChooseSlot(int k) {
    if (!IsSlotIndex(k)) return;
    slotChosen_ = true;
    Select(k);
    buttons_[static_cast<std::size_t>(k)]->setChecked(true);
    ShowPlays();
    emit choiceChanged();
}

void LauncherForm::ShowChosenSlot() {
    ShowSlotTitle(slot_);
    ShowSlotIcon(slot_);
    ShowPlays();
}

void LauncherForm::ShowPlays() {
    if (!slotChosen_) return;
    const GameSlot& game = ChosenGame();
    for (std::size_t i = 0; i < kFigureCount; ++i)
        figures_[i]->setText(Latin1(FigureText(game, static_cast<Figure>(i))));
    // The rows follow the play count alone; their texts are made as they are shown.
    history_->SetPlays(game.Plays());
}

void LauncherForm::PrepareHistory() { history_->PrepareRows(); }

void LauncherForm::PrepareGroups() {
    for (int g = 0; g < kGroupCount; ++g) {
        if (catalogue_.GroupIconsLoaded(g)) continue;
        catalogue_.LoadGroupIcons(g);
        for (int k = 0; k < kSlotsPerGroup; ++k) {
            const GameSlot& game = catalogue_.Slot(g, k);
            titles_[static_cast<std::size_t>(k)]->PrepareTitle(platform::FromCp932(game.Title()));
            buttons_[static_cast<std::size_t>(k)]->PrepareIcon(game.Icon());
        }
        // One group a turn: a click meanwhile waits for one group at most.
        QTimer::singleShot(0, this, &LauncherForm::PrepareGroups);
        return;
    }
}

void LauncherForm::ShowGroupName(int g) {
    tabs_->SetTabText(g, platform::FromCp932(catalogue_.GroupName(g)));
}

void LauncherForm::ShowPlaying(bool playing) {
    titles_[static_cast<std::size_t>(slot_)]->SetStyle(playing ? TitleField::Style::Playing
                                                               : TitleField::Style::Chosen);
}

void LauncherForm::HoldChoice(bool held) {
    held_ = held;
    QString tip = held ? QString::fromUtf8(kHeldByPlayTip) : QString();
    for (GameButton* button : buttons_) {
        button->SetHeld(held);
        button->setToolTip(tip);
    }
    tabs_->SetHeldTip(tip);
}

QPoint LauncherForm::GroupMenuPosition() const {
    // A right click on a tab has selected it first; one on the pane leaves the selection.
    QPoint corner = tabs_->mapToGlobal(QPoint(0, 0));
    return {corner.x() + kTabWidth * tabs_->CurrentIndex() + 5, corner.y() + 5};
}

void LauncherForm::OnChoosing(int k) {
    if (held_) {
        // The check stays on the slot in play.
        if (k != slot_) buttons_[static_cast<std::size_t>(slot_)]->setChecked(true);
        return;
    }
    bool shown = slotChosen_ && k == slot_ &&
                 titles_[static_cast<std::size_t>(k)]->CurrentStyle() != TitleField::Style::Normal;
    if (shown) return;
    slotChosen_ = true;
    Select(k);
    ShowPlays();
    emit choiceChanged();
}

void LauncherForm::OnTabChosen(int g) {
    if (held_) {
        // The group in play stays shown: what the tab shows is what the commands act on.
        tabs_->SetCurrentIndex(group_);
        return;
    }
    if (g < 0 || g >= kGroupCount || g == group_) return;
    catalogue_.EnterProgramFolder();
    ShowGroup(g);
    emit choiceChanged();
}

}  // namespace tovi
