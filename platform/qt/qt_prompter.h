#pragma once
// Message boxes of the program: captioned with the application title, OK with the warning icon
// or Yes/No (or buttons of the question's own) with the question icon.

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

private:
    QString caption_;
};

}  // namespace tovi::platform
