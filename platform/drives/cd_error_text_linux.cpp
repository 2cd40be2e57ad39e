// The texts the user sees for the drive interface's error codes.

#include <cstring>

#include "cd_commands.h"
#include "platform/core/cp932.h"

namespace tovi::platform {

// The interface's own codes have fixed texts; a larger code carries a system error number, and its
// text is put together below.
std::string LinuxCdCommands::ErrorText(int code) {
    switch (code) {
        case kUnknownCommand:
            return Cp932("コマンドを認識できません．");
        case kBadParameter:
            return Cp932("コマンドのパラメータが正しくありません．");
        case kNotCdDrive:
            return Cp932("指定されたドライブは CD-ROM ドライブではありません．");
        case kAliasInUse:
            return Cp932("指定された別名は既に使われています．");
        case kNotOpen:
            return Cp932("指定されたデバイスは開かれていません．");
        default:
            break;
    }
    // Device failures are kDeviceError plus errno: 1016 gives 16, the text for EBUSY. If that text
    // cannot be converted, its bytes are appended unchanged.
    if (code > kDeviceError) {
        std::string reason = std::strerror(code - kDeviceError);
        return Cp932("ドライブを操作できませんでした．\n") + Utf8ToCp932(reason).value_or(reason);
    }
    return Cp932("不明なエラーが発生しました．");
}

}  // namespace tovi::platform
