#include "help_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "find_bar.h"
#include "platform/qt/japanese_ui.h"

namespace tovi {
namespace {
constexpr const char* kCaption = "Tovi のﾍﾙﾌﾟ";
constexpr const char* kEditorButton = "エディタで開く(&E)";
constexpr const char* kCloseButton = "閉じる(&C)";
constexpr int kTextTenths = 100;
// The guide is laid out in lines of at most 78 half-width columns.
constexpr int kColumns = 80;
constexpr int kLines = 40;

QString Utf8(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      text_(new QPlainTextEdit),
      find_(new FindBar(*text_)),
      editor_(new QPushButton(Utf8(kEditorButton))) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(Utf8(kCaption));
    setFont(platform::PointFont(platform::kPGothicFace, 90));
    text_->setReadOnly(true);
    // Read with the keys too: the cursor moves, selects and copies, and the text follows it.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Its columns line up in a face whose full-width characters are two half-widths wide.
    text_->setFont(platform::PointFont(platform::kGothicFace, kTextTenths));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* closeButton = new QPushButton(Utf8(kCloseButton));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editor_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(find_);
    layout->addLayout(buttons);

    auto* findAction = new QAction(this);
    findAction->setShortcuts(QKeySequence::Find);
    auto* nextAction = new QAction(this);
    nextAction->setShortcuts(QKeySequence::FindNext);
    auto* previousAction = new QAction(this);
    previousAction->setShortcuts(QKeySequence::FindPrevious);
    // Escape closes the window as its button does.
    auto* closeAction = new QAction(Utf8(kCloseButton), this);
    closeAction->setShortcut(Qt::Key_Escape);
    addActions(QList<QAction*>{findAction, nextAction, previousAction, closeAction});
    connect(findAction, &QAction::triggered, find_, &FindBar::Focus);
    connect(nextAction, &QAction::triggered, find_, &FindBar::FindNext);
    connect(previousAction, &QAction::triggered, find_, &FindBar::FindPrevious);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    connect(closeButton, &QPushButton::clicked, closeAction, &QAction::trigger);
    connect(editor_, &QPushButton::clicked, this, &HelpWindow::editorRequested);

    // Room for the guide's widest lines beside the scroll bar, and a good part of its height.
    const QFontMetrics metrics(text_->font());
    const QMargins margins = layout->contentsMargins();
    const int frames = 2 * text_->frameWidth();
    QSize wanted(metrics.horizontalAdvance(QLatin1Char('0')) * kColumns + frames +
                     text_->verticalScrollBar()->sizeHint().width() + margins.left() +
                     margins.right(),
                 metrics.lineSpacing() * kLines + frames);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
    resize(wanted);
}

void HelpWindow::ShowText(const QString& text) {
    // The same text again keeps the place the user read at.
    if (text == text_->toPlainText()) return;
    text_->setPlainText(text);
    text_->moveCursor(QTextCursor::Start);
}

}  // namespace tovi
