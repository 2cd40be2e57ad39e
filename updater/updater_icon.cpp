#include "updater_icon.h"

#include <QPixmap>

namespace tovi::updater {
namespace {
// 32 x 32, XPM: a folder with a green round arrow, the folders getting their new names.
const char* const kIcon[] = {
    "32 32 8 1",
    "  c None",
    "# c #7A5A10",
    "t c #E8B84A",
    "f c #F2CC66",
    "F c #F7D97E",
    "b c #2E8B57",
    "d c #1E5E3A",
    "w c #FFFFFF",
    "                                ",
    "                                ",
    "                                ",
    "  ###########                   ",
    "  #ttttttttt#                   ",
    "  #ttttttttt#                   ",
    "  #ffffffffff#################  ",
    "  #ffffffffffffffffffffffffff#  ",
    "  #ffffffffffffffffffffffffff#  ",
    "  #ffffffffffffffffddddddffff#  ",
    "  #FFFFFFFFFFFFFFddbbbbbbddFF#  ",
    "  #FFFFFFFFFFFFFdbbbbbbbbbbdF#  ",
    "  #FFFFFFFFFFFFdbbbbbbbbbbbbd#  ",
    "  #FFFFFFFFFFFdbbbbbbbwbbbbbbd  ",
    "  #FFFFFFFFFFFdbbbbbbbwwbbbbbd  ",
    "  #FFFFFFFFFFdbbbbbbbbwwwbbbbbd ",
    "  #FFFFFFFFFFdbbwwwwwwwwwwbbbbd ",
    "  #FFFFFFFFFFdbbwwwwwwwwwwwbbbd ",
    "  #FFFFFFFFFFdbbwwwwwwwwwwwbbbd ",
    "  #FFFFFFFFFFdbbwwwwwwwwwwbbbbd ",
    "  #FFFFFFFFFFdbbbbbbbbwwwbbbbbd ",
    "  #FFFFFFFFFFFdbbbbbbbwwbbbbbd  ",
    "  #FFFFFFFFFFFdbbbbbbbwbbbbbbd  ",
    "  #FFFFFFFFFFFFdbbbbbbbbbbbbd#  ",
    "  ##############dbbbbbbbbbbd##  ",
    "                 ddbbbbbbdd     ",
    "                   dddddd       ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};
}  // namespace

QIcon UpdaterIcon() { return QIcon(QPixmap(kIcon)); }

}  // namespace tovi::updater
