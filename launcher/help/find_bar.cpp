/*
 * Searches a text widget that belongs to someone else and must stay alive while the bar is used.
 * The place of the search is kept nowhere but in that widget's cursor, so each find goes on from
 * wherever the last one, or the user, left it. Typing, Enter and the buttons all end in Find,
 * which also shows or hides the not-found label.
 */
#include "find_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace tovi {
namespace {
constexpr const char* kFindLabel = "検索(&F):";
constexpr const char* kNextButton = "次を検索(&N)";
constexpr const char* kPreviousButton = "前を検索(&P)";
constexpr const char* kNotFound = "見つかりません．";

QString Utf8(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

FindBar::FindBar(QPlainTextEdit& text, QWidget* parent)
    : QWidget(parent),
      text_(&text),
      field_(new QLineEdit),
      next_(new QPushButton(Utf8(kNextButton))),
      previous_(new QPushButton(Utf8(kPreviousButton))),
      notFound_(new QLabel(Utf8(kNotFound))) {
    auto* label = new QLabel(Utf8(kFindLabel));
    label->setBuddy(field_);
    // Hidden explicitly, the label stays so when the bar itself is shown, until a find fails.
    notFound_->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(field_, 1);
    layout->addWidget(next_);
    layout->addWidget(previous_);
    layout->addWidget(notFound_);
    layout->addStretch();
    // textEdited comes from the user's typing alone; text set by the program starts no search.
    connect(field_, &QLineEdit::textEdited, this, &FindBar::FindAsTyped);
    connect(field_, &QLineEdit::returnPressed, this, &FindBar::FindNext);
    connect(next_, &QPushButton::clicked, this, &FindBar::FindNext);
    connect(previous_, &QPushButton::clicked, this, &FindBar::FindPrevious);
}

void FindBar::Focus() {
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void FindBar::FindNext() { Find(Way::Forward); }

void FindBar::FindPrevious() { Find(Way::Backward); }

void FindBar::FindAsTyped() {
    QTextCursor cursor = text_->textCursor();
    // The search starts again at the start of the match, not its end: with "ab" found at 10,
    // typing "c" must still be able to find "abc" at 10.
    cursor.setPosition(cursor.selectionStart());
    text_->setTextCursor(cursor);
    Find(Way::Forward);
}

bool FindBar::Find(Way way) {
    const QString wanted = field_->text();
    if (wanted.isEmpty()) {
        // An empty field is no failed search, so the message goes and the cursor stays.
        notFound_->hide();
        return false;
    }
    QTextDocument::FindFlags flags;
    if (way == Way::Backward) flags |= QTextDocument::FindBackward;
    bool found = text_->find(wanted, flags);
    if (!found) {
        // Round past the end to the start (or past the start to the end) once.
        QTextCursor cursor = text_->textCursor();
        cursor.movePosition(way == Way::Forward ? QTextCursor::Start : QTextCursor::End);
        text_->setTextCursor(cursor);
        // This search runs over the whole text, so it also finds a match that lies across the old
        // cursor position.
        found = text_->find(wanted, flags);
    }
    notFound_->setVisible(!found);
    return found;
}

}  // namespace tovi
