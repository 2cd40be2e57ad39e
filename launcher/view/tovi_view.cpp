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

CToviView::CToviView(CToviDoc& doc, PlayServices* play)
    : m_pDoc(&doc),
      m_editBrush(colours::kEditBrush),
      m_staticBrush(colours::kStaticBrush),
      m_play(play ? std::make_unique<GamePlay>(*play) : nullptr) {
    // The form's font: what every control without a font of its own is drawn in.
    setFont(platform::PointFont(platform::kPGothicFace, kFormFontTenths));
}

CToviView::~CToviView() = default;

void CToviView::OnInitialUpdate() {
    m_pFrame = dynamic_cast<CViewFrame*>(window());
    ResizeParentToFit(true);
    CreateControls();
    m_groupTab->SetCurSel(0);
    // Connected only now, so building the tabs switches no group.
    connect(m_groupTab, &QTabWidget::currentChanged, this, &CToviView::OnClickGroupTab);
    m_groupTab->SetRightClickHandler([this] { OnRClickGroupTab(); });
    ShowGroupTitles();
    ShowGroupIcons();
    ApplyFonts();
}

QSize CToviView::FormSize() const {
    platform::DialogUnits units(font());
    return units.Size(kFormWidthUnits, kFormHeightUnits).expandedTo(kMinClient);
}

void CToviView::ResizeParentToFit(bool shrinkOnly) {
    QSize current = m_pFrame ? m_pFrame->ClientSizeFor(m_pFrame->FrameSize()) : size();
    QSize want = shrinkOnly ? current.boundedTo(FormSize()) : FormSize();
    // Whatever the font metrics, no control of the form is ever cut off.
    want = want.expandedTo(kMinClient);
    if (!m_pFrame) {
        resize(want);
        return;
    }
    QSize frame = m_pFrame->FrameSizeFor(want);
    // A menu bar may wrap at another width: measure once more at the new one.
    if (m_pFrame->ClientSizeFor(frame) != want) frame += want - m_pFrame->ClientSizeFor(frame);
    m_pFrame->SetFrameSize(frame);
}

void CToviView::ApplyFonts() {
    m_labelFont = platform::PointFont(platform::kGothicFace, 110);
    m_listFont = platform::PointFont(platform::kGothicFace, 100);
    for (QWidget* w : std::initializer_list<QWidget*>{m_groupTab, m_labelThis, m_labelTotal,
                                                      m_labelAvr, m_labelCount})
        if (w) w->setFont(m_labelFont);
    if (m_histList) m_histList->setFont(m_listFont);
}

void CToviView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    OnEraseBkgnd(painter, event->rect());
}

bool CToviView::OnEraseBkgnd(QPainter& painter, const QRect& clip) {
    painter.fillRect(clip, colours::kFormBackground);
    return true;
}

void CToviView::OnCtlColor(QWidget* control, CtlColor kind) {
    QPalette p = control->palette();
    const QColor& brush = kind == CtlColor::Edit ? m_editBrush : m_staticBrush;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, brush);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, colours::kControlText);
    control->setPalette(p);
}

}  // namespace tovi
