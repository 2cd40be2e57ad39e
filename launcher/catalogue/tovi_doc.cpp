#include "tovi_doc.h"

#include <utility>

#include "launcher/history/safe_name.h"
#include "platform/cp932.h"

namespace tovi {
namespace {
constexpr const char* kFolderExists = "そのディレクトリは既に存在します.";
constexpr const char* kGroupLoaded = "このグループは既に読み込まれています.";

// Builds the fixed arrays of slots, each bound to the services, in index order.
template <typename T, typename Make, std::size_t... I>
std::array<T, sizeof...(I)> MakeArray(Make&& make, std::index_sequence<I...>) {
    return {{(static_cast<void>(I), make())...}};
}
}  // namespace

CToviDoc::CToviDoc(platform::Services& env, const std::string& executablePath)
    : m_slot(MakeArray<std::array<GameSlot, kSlotsPerGroup>>(
          [&] {
              return MakeArray<GameSlot>([&] { return GameSlot(env); },
                                         std::make_index_sequence<kSlotsPerGroup>());
          },
          std::make_index_sequence<kGroupCount>())),
      m_clip(env),
      env_(&env) {
    InitPaths(executablePath);
    if (LoadSettings() == 0) {
        for (auto& group : m_slot) {
            for (auto& slot : group) {
                slot.m_szTitle.clear();
                slot.m_szExePath.clear();
                slot.m_szIconPath.clear();
                slot.m_cDrive = 0;
            }
        }
    }
    for (int g = 0; g < kGroupCount; ++g)
        for (auto& slot : m_slot[static_cast<std::size_t>(g)])
            if (slot.IsRegistered())
                LoadSlotHistory(slot, m_szGroupFolder[static_cast<std::size_t>(g)]);
}

CToviDoc::~CToviDoc() { SaveSettings(); }

void CToviDoc::Say(const char* utf8Text) const { env_->prompter.Show(platform::Cp932(utf8Text)); }

void CToviDoc::LoadSlotHistory(GameSlot& slot, const std::string& folder) {
    slot.SetFolder(folder);
    slot.LoadPlayCount();
    slot.AllocHistory();
    slot.LoadHistory();
}

void CToviDoc::InitPaths(const std::string& executablePath) {
    // The folder of the program file, whatever the file is called, as the file system names it.
    const std::string& exe = executablePath;
    auto slash = exe.rfind('/');
    m_szExeFolder = slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
    m_szIniPath = m_szExeFolder + "Tovi.ini";
}

void CToviDoc::FormatGroupFolders() {
    for (std::size_t g = 0; g < kGroupCount; ++g)
        m_szGroupFolder[g] = JoinSafe(m_szExeFolder, m_szGroupName[g]).value_or("");
}

int CToviDoc::CreateGroupFolder() {
    std::size_t g = Index(m_nCurGroup, kGroupCount);
    auto path = JoinSafe(m_szExeFolder, m_szGroupName[g]);
    m_szGroupFolder[g] = path.value_or("");
    if (!path) return 0;
    if (env_->files.Kind(*path) == platform::FileKind::PlainDirectory) {
        Say(kFolderExists);
        return 0;
    }
    return env_->files.MakeDirectory(*path) ? 1 : 0;
}

int CToviDoc::IsGroupNameFree(const std::string& name) {
    for (const auto& existing : m_szGroupName) {
        if (existing == name) {
            Say(kGroupLoaded);
            return 0;
        }
    }
    return 1;
}

void CToviDoc::ClearGroup() {
    for (auto& slot : m_slot[Index(m_nCurGroup, kGroupCount)]) slot.Clear();
}

int CToviDoc::ReloadGroup() {
    FormatGroupFolders();
    std::size_t g = Index(m_nCurGroup, kGroupCount);
    for (auto& slot : m_slot[g])
        if (slot.IsRegistered()) LoadSlotHistory(slot, m_szGroupFolder[g]);
    return 1;
}

void CToviDoc::LoadGroupIcons() {
    std::size_t g = Index(m_nCurGroup, kGroupCount);
    if (m_bIconsLoaded[g]) return;
    for (auto& slot : m_slot[g]) slot.LoadIcon();
    m_bIconsLoaded[g] = 1;
}

int CToviDoc::CutSlot() {
    GameSlot& slot = CurrentSlot();
    if (!slot.IsRegistered() || m_bClipFull) return -1;
    m_clip.CopyFrom(slot);
    slot.Clear();
    m_nClipGroup = m_nCurGroup;
    m_bClipFull = 1;
    return 1;
}

int CToviDoc::PasteSlot() {
    GameSlot& slot = CurrentSlot();
    if (slot.IsRegistered() || !m_bClipFull) return -1;
    slot.CopyFrom(m_clip);
    std::size_t to = Index(m_nCurGroup, kGroupCount);
    std::size_t from = Index(m_nClipGroup, kGroupCount);
    if (from != to) {
        auto src = JoinSafe(m_szGroupFolder[from], m_clip.m_szTitle, ".Log");
        auto dst = JoinSafe(m_szGroupFolder[to], m_clip.m_szTitle, ".Log");
        // A log of that title already in the target stays, and the pasted game uses it.
        if (src && dst) env_->files.Move(*src, *dst);
    }
    slot.SetFolder(m_szGroupFolder[to]);
    m_bClipFull = 0;
    return 0;
}

}  // namespace tovi
