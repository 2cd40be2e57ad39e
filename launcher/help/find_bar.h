#pragma once
// The help window's find bar: "検索(&F):", its field, "次を検索(&N)" and "前を検索(&P)". Typing
// looks for the text from where the last find stood, Enter and the buttons go on to the next
// or the previous place, past the end round to the start; "見つかりません．" stands beside
// the bar while the text is nowhere.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tovi {

class FindBar : public QWidget {
public:
    explicit FindBar(QPlainTextEdit& text, QWidget* parent = nullptr);

    // The field takes the focus with its text selected, to be typed over (Ctrl+F).
    void Focus();
    void FindNext();
    void FindPrevious();

    QLineEdit* Field() const { return field_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* PreviousButton() const { return previous_; }
    QLabel* NotFound() const { return notFound_; }

private:
    enum class Way { Forward, Backward };
    // The field's text from the cursor on, then from the other end; true when found (it is
    // then selected and shown).
    bool Find(Way way);
    // While typing: the text again from where the last find began.
    void FindAsTyped();

    QPlainTextEdit* text_;
    QLineEdit* field_;
    QPushButton* next_;
    QPushButton* previous_;
    QLabel* notFound_;
};

}  // namespace tovi
