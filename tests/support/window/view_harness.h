#pragma once
// A launcher window on a catalogue fixture: document, frame and view as the application makes
// them, with the play command counted, and carried out only when the test gives play services.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "launcher/catalogue/tovi_doc.h"
#include "launcher/shell/main_frame.h"
#include "launcher/view/title_field.h"
#include "launcher/view/tovi_view.h"
#include "tests/support/catalogue_writer.h"

namespace tovi::test {

class CountingView : public ToviView {
public:
    using ToviView::ToviView;
    void OnPlay() override {
        ++plays_;
        if (CanPlay()) ToviView::OnPlay();
    }
    int Plays() const { return plays_; }

private:
    int plays_ = 0;
};

class ViewHarness : public ::testing::Test {
protected:
    // Writes the catalogue, then builds and shows the window.
    void Open(const std::vector<FixtureGame>& games = {},
              const std::vector<std::string>& names = {});
    void Click(int slot);
    void ClickTab(int group);
    // The four statistics fields, in order: this play, total, average, count.
    QStringList Statistics() const;
    // The history list, one "number|start|time" text a row.
    QStringList Rows() const;
    int CheckedButton() const;  // -1 for none
    TitleField::Style StyleOf(int slot) const;
    int SelectedFields() const;  // title fields not in the normal style

    TempFolder folder;
    TestEnv env;
    PlayServices* playServices = nullptr;      // set before Open to play games for real
    DialogServices* dialogServices = nullptr;  // set before Open for the dialog commands
    std::unique_ptr<ToviDoc> doc;
    std::unique_ptr<MainFrame> frame;
    CountingView* view = nullptr;
};

}  // namespace tovi::test
