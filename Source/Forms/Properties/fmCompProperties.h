#pragma once
// The embeddable component property frame: the pages "属性" (the parameter
// grid and its commands), "参数图" (the section's parameter and result grids)
// and the embedded bill and quota rule pages, with the quantity, picture and
// steel pages bound but not shown. What it decides lives in
// kvld::TCompPropertiesFrame.
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QTabWidget;
class QToolBar;
class TCaComponent;
class TfrmCompDERule;
class TfrmCompQDRule;
class TfrmComponentPicture;
class TfrmDeductionListFrame1;
class TfrmSteelDeductionListFrame;
class TPlainDataView;
class TThunderDataProvider;
class TThunderGrid;
class TframSketchMap;
class IImageForm;

namespace kvld {
class IPropEditorDialogs;
class TCompPropertiesFrame;
}

class TfrmCompProperties : public QWidget {
public:
    TfrmCompProperties(QWidget* Parent, kvld::TCompPropertiesFrame& Logic);
    ~TfrmCompProperties() override;

    kvld::TCompPropertiesFrame& Logic() const { return FLogic; }
    QTabWidget& pgcProperties() const { return *FPages; }
    TThunderGrid& thgProperties() const { return *FGrid; }
    TThunderGrid& thgParamList() const { return *FParamGrid; }
    TframSketchMap& framSketchMap1() const { return *FSketch; }
    TfrmCompQDRule& QDRuleForm() const { return *FQDRule; }
    TfrmCompDERule& DERuleForm() const { return *FDERule; }
    TfrmDeductionListFrame1& DeductionFrame() const { return *FDeduction; }
    TfrmComponentPicture& PictureFrame() const { return *FPicture; }
    TfrmSteelDeductionListFrame& SteelFrame() const { return *FSteel; }
    QAction* actNewProperties = nullptr;
    QAction* actEditProperties = nullptr;
    QAction* actInsertProperties = nullptr;
    QAction* actDelProperties = nullptr;
    QAction* actExprProperties = nullptr;
    QAction* actQuoteHelp = nullptr;

    // After every load: the tabs shown, the start page chosen, the pages bound.
    void PagesLoaded();
    // The board's locator for "反查图元" of the quantity page.
    void SetLocator(std::weak_ptr<IImageForm> Locator);
    // The dialogs of the "..." buttons in place of the program's (not owned).
    void SetDialogs(kvld::IPropEditorDialogs* Dialogs);
    // The commands' enabled states; also run when the application is idle.
    void UpdateActions();

    // "规则帮助": the topic's launcher; the desktop's unless a test sets one.
    std::function<bool(const std::string& Target)> OnOpenHelp;

private:
    void BuildPropertyPage(QWidget* Page);
    void BuildMapPage(QWidget* Page);
    // "图片" and "钢筋": filled and saved, never shown.
    void BuildHiddenPages();
    void EmbedRuleForm(QWidget& Form, QWidget* Page);
    void BindShapeGrids();
    // The cell editor's text "[自定义公式]" opens the expression editor.
    void HookEditor();
    void CustomFormulaChosen();
    // Once for a text change and the list's closing on that text, after the
    // list has closed, not inside its closing.
    void QueueCustomFormula();
    void ShowRuleHelp();
    // "编辑表达式" on the component with the cell's text; Expr in and out.
    bool EditExpression(TCaComponent& Component, std::string& Expr);

    kvld::TCompPropertiesFrame& FLogic;
    QTabWidget* FPages = nullptr;
    TThunderGrid* FGrid = nullptr;
    TThunderGrid* FParamGrid = nullptr;
    TframSketchMap* FSketch = nullptr;
    TThunderGrid* FResultGrid = nullptr;
    // The providers outlive their views.
    std::unique_ptr<TThunderDataProvider> FParamProvider;
    std::unique_ptr<TThunderDataProvider> FResultProvider;
    std::unique_ptr<TPlainDataView> FParamView;
    std::unique_ptr<TPlainDataView> FResultView;
    TfrmDeductionListFrame1* FDeduction = nullptr;
    TfrmComponentPicture* FPicture = nullptr;
    TfrmSteelDeductionListFrame* FSteel = nullptr;
    TfrmCompQDRule* FQDRule = nullptr;
    TfrmCompDERule* FDERule = nullptr;
    std::unique_ptr<kvld::IPropEditorDialogs> FDialogs;
    QWidget* FHookedEditor = nullptr;
    bool FLoading = false;
    bool FCustomFormulaOpen = false;
    bool FCustomFormulaQueued = false;
};
