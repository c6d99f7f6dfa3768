#pragma once
// The logic of the two layout dialogs: the name check of "保存布局" and the
// layout tree with its four actions of "预设布局管理".
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaLayoutManager;

namespace kvld {

// Characters that typing into the save dialog ignores.
bool IsLayoutNameKeyIgnored(char32_t Char);
// The check of OK: answers whether the dialog closes with OK and then Name,
// the trimmed text. LayoutRoot is the folder whose own files (not those of its
// groups) a same name would overwrite.
bool CheckLayoutNameInput(std::string_view Text, const std::filesystem::path& LayoutRoot, std::string& Name);

class TManageLayoutModel {
public:
    struct TGroup {
        std::string Caption;
        std::vector<std::string> Layouts;
    };

    explicit TManageLayoutModel(TCaLayoutManager& Manager);

    // Refills the tree and selects the layout in use (or the one named after
    // the screen in the first group).
    void Fill();
    const std::vector<TGroup>& Groups() const { return FGroups; }

    // Layout -1 selects the group node itself.
    void Select(int Group, int Layout);
    int SelectedGroup() const { return FGroup; }
    int SelectedLayout() const { return FLayout; }
    bool HasLayout() const;
    std::string SelectedName() const;
    std::filesystem::path SelectedFile() const;

    bool CanRename() const;
    bool CanDelete() const { return CanRename(); }
    bool CanLoad() const { return HasLayout(); }
    bool CanSetDefault() const { return HasLayout(); }

    // "加载布局": the file to load when the dialog closes with OK.
    std::optional<std::filesystem::path> Load();
    // "重命名", "设为默认", "删除".
    void Rename();
    void SetDefault();
    void Delete();

    // The general input box: the new name, or none on Cancel.
    std::function<std::optional<std::string>(const std::string& OldName)> InputName;

private:
    bool NeedLayout() const;
    void SelectByFileName(const std::string& Name, bool FirstGroupOnly);

    TCaLayoutManager& FManager;
    std::vector<TGroup> FGroups;
    int FGroup = -1;
    int FLayout = -1;
};

} // namespace kvld
