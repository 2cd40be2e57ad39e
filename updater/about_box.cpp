/*
 * Describes the updater's about box as plain data in dialog units. UpdaterAboutDlg holds the same
 * texts and rectangles, so the two must change together.
 */
#include "about_box.h"

#include "updater_icon.h"

namespace tovi::updater {

platform::AboutBox UpdaterAboutBox() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    return {QStringLiteral("Mig110のﾊﾞｰｼﾞｮﾝ情報"),
            {235, 55},
            UpdaterIcon(),
            {11, 17},
            {{QStringLiteral("Mig110 Version 1.0"), {40, 10, 119, 8}, left},
             {QStringLiteral("Tovi 設定ファイル更新ツール"), {40, 25, 119, 8}, left}},
            {178, 7, 50, 14}};
}

}  // namespace tovi::updater
