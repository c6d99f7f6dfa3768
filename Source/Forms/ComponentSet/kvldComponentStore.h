#pragma once
// What the component store manager decides without its widgets: which of the
// two libraries it shows and whether it is locked, the tree of the library
// with a set of one component folded into that component's row, which
// commands are open on a row, and the commands themselves. Every command that
// changes the library saves it at once: the manager keeps no undo history.
#include "Forms/ComponentSet/kvldAddSystemSets.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentStore;
class TCaCompParam;
class TCaCompStoreClipBoard;
class TCaPartsBaseViewItem;
class TCaPartsTreeView;
class TCaSysComponent;
class TCaSysComponentSet;
class TObject;

namespace kvld {

class TComponentStore {
public:
    enum TRowKind { rkNone, rkType, rkSet, rkComponent };
    struct TEnabled {
        bool NewItem = false;
        bool NewSubItem = false;
        bool Properties = false;
        bool DeleteType = false;
        bool operator==(const TEnabled&) const = default;
    };

    TComponentStore();
    ~TComponentStore();
    TComponentStore(const TComponentStore&) = delete;
    TComponentStore& operator=(const TComponentStore&) = delete;

    // Kind 1 the system library (locked), 2 the custom one; Store stands for
    // the program's library of that kind (tests).
    void SetStoreKind(int Kind, TCaComponentStore* Store = nullptr);
    int GetStoreKind() const { return FKind; }
    const std::string& GetCaption() const { return FCaption; }
    bool GetLocked() const { return FLocked; }
    // Also the library's own flag, which keeps the property dialog's type
    // fields read-only.
    void SetLocked(bool Value);
    TCaComponentStore* GetStore() const { return FStore; }

    // Every item of the library expanded and the rows rebuilt.
    void BindStore();
    void Rebind();
    TCaPartsTreeView& View() const { return *FView; }
    // A set with exactly one component is not listed: its component stands in
    // its place and so one layer lower than its depth.
    static bool HidesRow(TObject* Row);
    static int RowLayer(TObject* Row, int Layer);
    TCaPartsBaseViewItem* RowItem(int DataRow) const;
    static TRowKind KindOf(const TCaPartsBaseViewItem* Item);
    TEnabled Enabled(int DataRow) const;
    // The background of a data row as 0xRRGGBB: the focused row and selected
    // rows $A9B2CA-blue, other odd grid rows light cyan, even rows white.
    unsigned RowColour(int GridRow, bool Focused) const;
    // "复制" and "粘贴" of the pop-up menu on the row.
    bool CanCopy(int DataRow) const;
    // The column "数字化类型": the component's digitizer word, empty on other rows.
    std::string DigitizerText(int DataRow) const;
    // The icon the column shows before that word: point 0, line 1, segment 2,
    // area and line-area 3; -1 for other types and rows.
    int DigitizerIcon(int DataRow) const;
    // The search text, trimmed; the answer is the row made current: the first
    // collapsed or component row (-1 for none).
    int Search(std::string_view Text);

    // The commands, on a data row; false when nothing changed.
    bool NewItem(int DataRow);
    bool Properties(int DataRow);
    // "清单指引" on a component row: the guidance dialog on the library and
    // that component, then the library saved.
    bool QDDEGuid(int DataRow);
    // "修复汇总构件" (hidden) on a component row: its summary assignment
    // re-established, then the library saved.
    bool RepairSummary(int DataRow);
    bool Copy(int DataRow);
    bool CanPaste(int DataRow) const;
    bool Paste(int DataRow);
    bool DeleteItems(int DataRow);
    // "向上" (-1) / "向下" (1): a set (or the component standing for it) changes
    // places with the nearest set of its kind, a type row moves in its list;
    // "其它" never moves and nothing moves below it.
    bool Move(int DataRow, int Delta);
    bool NewSubItem(int DataRow);
    // "全部保存" (hidden): every set file rewritten.
    void SaveAll();
    bool DeleteType(int DataRow);
    // "系统构件" of the custom library: the picked system sets copied in, the
    // grid rebuilt and the library saved. The number of sets added.
    int AddFromSysCompStore(TCaComponentStore& System, const std::vector<TCaSysComponentSet*>& Picked);
    // The system library's unlock: asks until the typed text matches Stored
    // (a salted digest; an empty one matches nothing) or the user cancels.
    bool Unlock(std::string_view Stored);

    // The property dialog on the component: false unless it ends with OK.
    std::function<bool(TCaSysComponent& Component, TCaCompParam& ParamBuffer)> OnEditComponent;
    std::function<void(TCaComponentStore& Store, TCaSysComponent& Component)> OnQDDEGuid;
    // The set picture dialog, editable or not: true on OK.
    std::function<bool(TCaSysComponentSet& Set, bool Editable)> OnEditSet;
    std::function<bool(const std::string& Text)> OnConfirm;
    std::function<void(const std::string& Text)> OnInform;
    // "粘贴构件": 0 "粘贴", 1 "粘贴为子构件", -1 cancelled.
    std::function<int()> OnChoosePaste;
    // A deleted component's custom section shape leaves the user's shapes.
    std::function<void(const std::string& Name, const std::string& Category)> OnDeleteCustomShape;
    // "[" name "]存在同名构件，请选择下列操作".
    std::function<TSameNameChoice(const std::string& Name)> OnAskSameName;
    // "密码输入框": false when cancelled.
    std::function<bool(std::string& Text)> OnAskPassword;
    // The hourglass on (true) and off again (false) around the work a command
    // does after its dialogs.
    std::function<void(bool On)> OnHourglass;

private:
    bool EditComponent(TCaSysComponent& Component);
    void SaveStore();
    void Inform(const std::string& Text) const;
    bool DeleteObject(TObject* Object);
    bool MoveType(const TCaPartsBaseViewItem& Item, int Delta);
    // The row's names from the discipline down to it.
    std::vector<std::string> TypePath(const TCaPartsBaseViewItem& Item) const;

    int FKind = 0;
    bool FLocked = false;
    std::string FCaption;
    TCaComponentStore* FStore = nullptr;
    std::unique_ptr<TCaPartsTreeView> FView;
    std::unique_ptr<TCaCompStoreClipBoard> FClipBoard;
    std::unique_ptr<TCaSysComponent> FBackup;
    std::unique_ptr<TCaCompParam> FParamBuffer;
};

} // namespace kvld
