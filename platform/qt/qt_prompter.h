#pragma once
// Message boxes of the program: captioned with the application title, no icon, OK or Yes/No.

#include <QString>

#include "platform/prompter.h"

class QWidget;

namespace tovi::platform {

class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QString caption) : caption_(std::move(caption)) {}
    void Show(const std::string& cp932Text) override;
    bool Ask(const std::string& cp932Text) override;

private:
    QString caption_;
};

}  // namespace tovi::platform
