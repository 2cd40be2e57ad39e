#pragma once
// "Tovi のﾍﾙﾌﾟ": the user's guide in a window of the launcher's own, beside its frame and not
// modal. The text is shown as it is, read-only and scrollable, in the fixed-width Gothic face
// its columns are laid out for; Ctrl+F (and F3, Shift+F3) find in it. "エディタで開く(&E)"
// asks for the file to be handed to the desktop's editor; Esc and "閉じる(&C)" close the window.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace tovi {

class FindBar;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own over `parent` (the launcher's frame): it goes when the frame goes.
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows this text from its beginning; the text shown already stays where it was read.
    void ShowText(const QString& text);

    // The guide's text as the window shows it.
    QPlainTextEdit* Guide() const { return text_; }
    FindBar* Find() const { return find_; }
    QPushButton* EditorButton() const { return editor_; }

signals:
    // "エディタで開く(&E)" was pressed.
    void editorRequested();

private:
    QPlainTextEdit* text_;
    FindBar* find_;
    QPushButton* editor_;
};

}  // namespace tovi
