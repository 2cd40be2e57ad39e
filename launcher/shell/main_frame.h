#pragma once
// The main window: a fixed-size frame with the main menu, hosting the form view. Every menu
// command is routed by its id: the view first, then the application, then the frame itself.

#include <QMainWindow>
#include <functional>

#include "launcher/view/view_frame.h"

class QMenu;

namespace tovi {

class ToviView;

class MainFrame : public QMainWindow, public ViewFrame {
    Q_OBJECT
public:
    static constexpr QSize kCreateSize{750, 410};

    MainFrame();
    // Puts the view in the client area, inside a sunken edge.
    void SetView(ToviView* view);
    ToviView* View() const { return view_; }
    // Commands the application handles (the about box); true when handled.
    void SetAppCommands(std::function<bool(int)> handler) { appCommands_ = std::move(handler); }
    // The popup at a position of the main menu; the context menus show them.
    QMenu* GetSubMenu(int position) const override;
    QAction* FindCommand(int id) const;
    void OnCommand(int id);

    QSize ClientSizeFor(const QSize& frame) const override;
    QSize FrameSizeFor(const QSize& client) const override;
    QSize FrameSize() const override { return size(); }
    void SetFrameSize(const QSize& frame) override { setFixedSize(frame); }

signals:
    // Every command routed, whoever handles it.
    void commandRouted(int id);
    // The frame has been closed and the launcher is ending.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void OnUpdateMenu(QMenu* popup);
    int EdgeWidth() const;
    ToviView* view_ = nullptr;
    std::function<bool(int)> appCommands_;
};

}  // namespace tovi
