#include "group_name_rules.h"

#include "launcher/catalogue/group_block.h"
#include "typed_entries.h"

namespace tovi {
namespace {
constexpr const char* kNoName = "グループ名を入力してください．";
constexpr const char* kBadCharacter = "グループ名に使えない文字「%s」が含まれています．";
constexpr const char* kReserved = "そのグループ名は使えません．";
constexpr const char* kTooLong = "グループ名が長すぎます．";
}  // namespace

std::string GroupNameRefusal(const TypedText& name) {
    if (name.cp932 && name.cp932->empty()) return kNoName;
    // The group's file "<name>.tvg" lies beside its folder "<name>".
    return FaultText(CheckName(name, kMaxGroupName, ".tvg"), {kBadCharacter, kReserved, kTooLong});
}

}  // namespace tovi
