/*
 * Registers Qt font substitutions for the two face names and their ASCII spellings, loads Qt's
 * translations, and makes fonts by face name. A font from PointFont keeps the name it was given;
 * the substitutes count only when Qt matches it to an installed font.
 */
#include "japanese_ui.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace tovi::platform {
namespace {
// Fixed-pitch and proportional Gothic faces, preferred first; fontconfig skips missing ones.
const QStringList kFixedGothic = {
    QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};
const QStringList kProportionalGothic = {
    QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
    QStringLiteral("TakaoPGothic"), QStringLiteral("IPAGothic")};
}  // namespace

void InstallJapaneseFonts() {
    // Only the full-width name is tested: if it already has substitutes, the ASCII spelling is
    // left alone too.
    if (QFont::substitutes(kGothicFace).isEmpty()) {
        QFont::insertSubstitutions(kGothicFace, kFixedGothic);
        QFont::insertSubstitutions(QStringLiteral("MS Gothic"), kFixedGothic);
    }
    if (QFont::substitutes(kPGothicFace).isEmpty()) {
        QFont::insertSubstitutions(kPGothicFace, kProportionalGothic);
        QFont::insertSubstitutions(QStringLiteral("MS PGothic"), kProportionalGothic);
    }
}

bool InstallJapaneseTranslations(QCoreApplication& app) {
    // Owned by the application, so it lives as long as the texts it translates.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without this, a translator that loaded nothing would stay until the application ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QFont PointFont(const QString& face, int tenthsOfPoint) {
    QFont font(face);
    // Dividing by 10.0 keeps the fraction: 90 gives 9 points, 105 gives 10.5.
    font.setPointSizeF(tenthsOfPoint / 10.0);
    return font;
}

}  // namespace tovi::platform
