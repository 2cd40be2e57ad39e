#pragma once
// Message boxes of the program: captioned with the application title, OK with the warning icon
// or Yes/No (or buttons of the question's own) with the question icon, Yes or No the default
// button.

#include <QMessageBox>
#include <QString>

#include "platform/core/prompter.h"

class QWidget;

namespace tovi::platform {

class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QString caption) : caption_(std::move(caption)) {}
    void Show(const std::string& cp932Text) override;
    bool Ask(const std::string& cp932Text) override;
    std::size_t Choose(const std::string& cp932Text,
                       const std::vector<std::string>& cp932Buttons) override;
    bool AskDefaultNo(const std::string& cp932Text) override;

private:
    bool Asked(const std::string& cp932Text, QMessageBox::StandardButton byDefault);

    QString caption_;
};

}  // namespace tovi::platform
