#pragma once
// An icon from a folder of the program's resources that holds one picture per size.

#include <QIcon>
#include <QString>

namespace tovi::platform {

QIcon IconFromResources(const QString& folder);

}  // namespace tovi::platform
