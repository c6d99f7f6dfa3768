#pragma once
// What the section-shape parameter frame of a new definition decides: the
// tree of its templates' input parameters (typed values stay in the tree until
// the wizard applies it), the checks and couplings of those values, and the
// section shape's parameter and result lists, which act on the shape at once.
// The widget (TfrmCompSetProperties) shows it.
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TCaComponentSet;
class TCaCompSysInputParam;
class TCaCompSysInputView;
class TCaListParameterizeShape;
class TCaParameterizeShapeParam;
class TCaTemplateParamList;
class TPlainDataView;

namespace kvld {

class IPropEditorDialogs;

class TCompSetPropertiesFrame {
public:
    TCompSetPropertiesFrame();
    ~TCompSetPropertiesFrame();
    TCompSetPropertiesFrame(const TCompSetPropertiesFrame&) = delete;
    TCompSetPropertiesFrame& operator=(const TCompSetPropertiesFrame&) = delete;

    TThunderDataProvider& ExprProvider() { return FExprProvider; }
    TThunderDataProvider& ParamProvider() { return FParamProvider; }
    TThunderDataProvider& ResultProvider() { return FResultProvider; }
    TCaCompSysInputView& InputView() { return *FInputView; }

    // ---- The wizard's calls ----
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool GetReadOnly() const { return FReadOnly; }
    bool SetComponentSet(TCaComponentSet* Definition);
    void RebuildView();
    std::string GetTemplateName() const;
    TCaTemplateParamList* TemplateParamList() const { return FTree.get(); }
    TCaComponentSet* GetComponentSet() const { return FDefinition; }
    TCaListParameterizeShape* GetShape() const;

    // The width of the upper grid's last column for a frame Width wide whose
    // other columns are Widths; Current when they leave no room.
    static int LastColumnWidth(int Width, std::span<const int> Widths, int Current);

    // ---- Upper grid ----
    bool FilterEntry(TObject* Item) const;
    bool ExprText(int Row, const std::string& FieldName, std::string& Value);
    bool ExprCanEdit(int Row, const std::string& FieldName) const;
    bool ExprReadOnly(int Row, const std::string& FieldName) const;
    // The button of a "参数值" cell, called with the column's style.
    TThunderButtonStyle ExprButtonStyle(int Row, const std::string& FieldName, TThunderButtonStyle Style) const;
    // The drop-down of "土壤类别", "施工方式", "放坡方式" and "支设挡土板",
    // filtered by the definition's kind; false for other cells.
    bool ExprPickList(int Row, const std::string& FieldName, std::vector<std::string>& Items) const;
    // "..." of "肢数" ("选择箍筋") and "其它箍筋" ("其他箍筋类型设置"): the
    // choice goes into the template parameter at once and into Value, the
    // editor's text, which the store then writes into the entry. False when
    // the cell has no dialog or the dialog was cancelled.
    bool ExprEllipsis(int Row, const std::string& FieldName, std::string& Value);
    // The dialogs behind the "..." buttons; borrowed, none at creation.
    void SetDialogs(IPropEditorDialogs* Dialogs) { FDialogs = Dialogs; }
    void ExprBeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue);
    void ExprAfterStore(int Row, const std::string& FieldName, const TVariant& Value);

    // ---- Shape lists ----
    bool ParamText(int Row, const std::string& FieldName, std::string& Value);
    bool ParamCanEdit(int Row, const std::string& FieldName);
    bool ParamTinted(int Row, const std::string& FieldName, bool Current);
    void ParamBeforeStore(int Row, TVariant& Value, int& HRValue);
    void ParamAfterStore(int Row);
    // Only "名称" outside read-only mode; asked while the selected row holds no
    // result, it first appends one of the user's own (once until a deletion).
    bool ResultCanEdit(int Row, const std::string& FieldName);
    void ResultBeforeStore(int Row, const std::string& FieldName, TVariant& Value);
    void SelectParamRow(int Row) { FParamRow = Row; }
    void SelectResultRow(int Row) { FResultRow = Row; }
    void AddParam(bool Result);
    void DeleteParam(bool Result);
    // "截面尺寸" from the shape named ShapeName.
    void RefreshSectionSize(const std::string& ShapeName);
    // After an edit in the sketch.
    void SketchEdited();

    // A write the painting must not see: run after it (the widget posts it).
    std::function<void(std::function<void()> Write)> OnQueueWrite;
    std::function<bool(const std::string& Text)> OnConfirm;
    // The grids repaint.
    std::function<void()> OnRefresh;

private:
    void BindShapeLists();
    void SetRootEntry(const std::string& Code, const std::string& Value);
    TCaCompSysInputParam* EntryAt(int Row) const;

    TThunderDataProvider FExprProvider;
    TThunderDataProvider FParamProvider;
    TThunderDataProvider FResultProvider;
    std::unique_ptr<TCaCompSysInputView> FInputView;
    std::unique_ptr<TPlainDataView> FParamView;
    std::unique_ptr<TPlainDataView> FResultView;
    std::unique_ptr<TCaTemplateParamList> FTree;
    TCaComponentSet* FDefinition = nullptr;
    IPropEditorDialogs* FDialogs = nullptr;
    int FParamRow = -1;
    int FResultRow = -1;
    bool FReadOnly = true;
    bool FAddParam = true;
    bool FAddResult = true;
    bool FWritePending = false;
};

} // namespace kvld
