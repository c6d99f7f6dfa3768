#pragma once
// What the sheet association dialog decides, without its widgets: the sheets
// that carry axis nets, the one selected, the others offered with the
// selected one's associations checked, and the symmetric rewrite of the
// association lists (when A lists B, B lists A).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class TBluePrintAssociate {
public:
    struct TRelated {
        std::string Name;
        bool Checked = false;
    };

    // With a project: both kept, then the sheet list and the related list
    // filled. ShowCurrentSheet lets the drawing board show its sheet again.
    void InitAssociation(TCaProject* Project, std::function<void()> ShowCurrentSheet);
    // The board is forgotten.
    void FormDestroy() { FShowCurrentSheet = nullptr; }

    // The names of the sheets with axis nets; the first is selected.
    void FillSheetList();
    const std::vector<std::string>& GetSheetNames() const { return FSheetNames; }
    int GetSelectedIndex() const { return FSelectedIndex; }
    // The sheet of that page name becomes the selected one.
    void BPListClick(int Index);
    TCaBluePrint* GetSelectedSheet() const { return FSelectedSheet; }
    // The other sheets with axis nets, those the selected sheet lists checked.
    void FillRelatedList();
    std::vector<TRelated>& GetRelated() { return FRelated; }

    // Page names, in list order, of the project's sheets whose axis-net list
    // holds at least one axis net.
    std::vector<std::string> GetAxisNetSheetNames() const;
    std::vector<std::string> GetAssociatedNames() const;

    // The checked names applied; on success the project is modified. The
    // board shows its sheet again in every case.
    bool SaveAssociation();
    // False, with "请选择要关联的图纸", without a selected sheet.
    bool ApplyAssociation(const std::vector<std::string>& Names);

    // "应用" tells "关联图纸成功" on success; "确定" closes with OK (1) on
    // success; "退出" closes with 11.
    void BtnOKClick();
    void BtnOkAndCloseClick();
    void BtnExitClick() { FModalResult = 11; }
    int GetModalResult() const { return FModalResult; }

private:
    TCaBluePrint* FindSheet(std::string_view Name) const;

    TCaProject* FProject = nullptr;
    std::function<void()> FShowCurrentSheet;
    std::vector<std::string> FSheetNames;
    int FSelectedIndex = -1;
    TCaBluePrint* FSelectedSheet = nullptr;
    std::vector<TRelated> FRelated;
    int FModalResult = 0;
};

} // namespace kvld
