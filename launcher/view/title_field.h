#pragma once
// The title field to the right of each game button: read-only, centred, in the colours of its
// state (normal, chosen: the game the commands act on, playing: the game is being played). A
// title too long for the field shows its beginning cut with "…", and the whole title as the
// field's tip; a title that fits has no tip.

#include <QFont>
#include <QLineEdit>
#include <array>
#include <vector>

#include "form_colours.h"

namespace tovi {

class TitleField : public QLineEdit {
public:
    enum class Style { Normal, Chosen, Playing };

    // The title field of slot index k (0 .. 14), at `rect` on the form, in the normal style; its
    // object name is "titleField<k>".
    TitleField(int k, QWidget* form, const QRect& rect);
    void SetStyle(Style style);
    Style CurrentStyle() const { return style_; }
    // How the field looks in each state, from now on (the form's colours for its palette).
    void SetLooks(const std::array<TitleLook, 3>& looks);
    // The whole title; a title already shown is not set again, which would repaint the field.
    void SetTitle(const QString& title);
    const QString& Title() const { return title_; }
    // Fits a title shown later now, so that showing it costs no measuring then.
    void PrepareTitle(const QString& title);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows the title as it fits the field's text area in the field's font.
    void Fit();
    // How `title` fits, measured now or remembered from an earlier fitting.
    QString FittedTitle(const QString& title);

    // How the titles fitted lately were shown, for the room and font they were fitted to: a
    // group shown again fits its titles without measuring them again.
    struct Fitting {
        QString title;
        QString shown;
    };
    static constexpr std::size_t kMostFittings = 16;

    Style style_ = Style::Normal;
    std::array<TitleLook, 3> looks_;
    QString title_;
    std::vector<Fitting> fittings_;
    int fittedRoom_ = -1;
    QFont fittedFont_;
};

}  // namespace tovi
