#include "tovi_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "form_colours.h"
#include "group_tab.h"
#include "history_list.h"
#include "launcher/play/game_play.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/japanese_ui.h"
#include "stat_label.h"

namespace tovi {
namespace {
// The form template: its size in dialog units of its font.
constexpr int kFormWidthUnits = 405;
constexpr int kFormHeightUnits = 215;
constexpr int kFormFontTenths = 90;
}  // namespace

ToviView::ToviView(ToviDoc& doc, PlayServices* play, DialogServices* dialogs)
    : doc_(&doc),
      editBrush_(colours::kEditBrush),
      staticBrush_(colours::kStaticBrush),
      playServices_(play),
      play_(play ? std::make_unique<GamePlay>(*play, doc.ExeFolder() + kJournalName) : nullptr),
      dialogs_(dialogs) {
    // The form's font: what every control without a font of its own is drawn in.
    setFont(platform::PointFont(platform::kPGothicFace, kFormFontTenths));
}

ToviView::~ToviView() = default;

void ToviView::OnInitialUpdate() {
    frame_ = dynamic_cast<ViewFrame*>(window());
    ResizeParentToFit(true);
    CreateControls();
    groupTab_->SetCurSel(0);
    // Connected only now, so building the tabs switches no group.
    connect(groupTab_->tabBar(), &QTabBar::currentChanged, this, &ToviView::OnClickGroupTab);
    groupTab_->SetRightClickHandler([this] { OnRClickGroupTab(); });
    ShowGroupTitles();
    ShowGroupIcons();
    ApplyFonts();
}

QSize ToviView::FormSize() const {
    platform::DialogUnits units(font());
    return units.Size(kFormWidthUnits, kFormHeightUnits).expandedTo(kMinClient);
}

void ToviView::ResizeParentToFit(bool shrinkOnly) {
    QSize current = frame_ ? frame_->ClientSizeFor(frame_->FrameSize()) : size();
    QSize want = shrinkOnly ? current.boundedTo(FormSize()) : FormSize();
    // Whatever the font metrics, no control of the form is ever cut off.
    want = want.expandedTo(kMinClient);
    if (!frame_) {
        resize(want);
        return;
    }
    QSize frame = frame_->FrameSizeFor(want);
    // A menu bar may wrap at another width: measure once more at the new one.
    if (frame_->ClientSizeFor(frame) != want) frame += want - frame_->ClientSizeFor(frame);
    frame_->SetFrameSize(frame);
}

void ToviView::ApplyFonts() {
    labelFont_ = platform::PointFont(platform::kGothicFace, 110);
    listFont_ = platform::PointFont(platform::kGothicFace, 100);
    if (groupTab_) groupTab_->setFont(labelFont_);
    for (StatLabel* label : labels_)
        if (label) label->setFont(labelFont_);
    if (histList_) histList_->setFont(listFont_);
}

void ToviView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    OnEraseBkgnd(painter, event->rect());
}

bool ToviView::OnEraseBkgnd(QPainter& painter, const QRect& clip) {
    painter.fillRect(clip, colours::kFormBackground);
    return true;
}

void ToviView::OnCtlColor(QWidget* control, CtlColor kind) {
    QPalette p = control->palette();
    const QColor& brush = kind == CtlColor::Edit ? editBrush_ : staticBrush_;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, brush);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, colours::kControlText);
    control->setPalette(p);
}

}  // namespace tovi
