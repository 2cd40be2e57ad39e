#pragma once
// Japanese throughout the window: the font faces the forms ask for by name mapped onto the
// installed Japanese Gothic faces, and Qt's own texts (standard buttons) in Japanese.

#include <QFont>
#include <QString>

class QCoreApplication;

namespace tovi::platform {

// The face names the forms and dialogs ask for.
inline const QString kGothicFace = QStringLiteral("ＭＳ ゴシック");
inline const QString kPGothicFace = QStringLiteral("ＭＳ Ｐゴシック");

// Maps the two faces onto installed Japanese Gothic faces; idempotent.
void InstallJapaneseFonts();

// Loads Qt's Japanese translations into the application; false when they are not installed.
bool InstallJapaneseTranslations(QCoreApplication& app);

// A font of one of the faces above at a size in tenths of a point.
QFont PointFont(const QString& face, int tenthsOfPoint);

}  // namespace tovi::platform
