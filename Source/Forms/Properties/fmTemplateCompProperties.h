#pragma once
// The template property frame: the page "属性" (the template's parameter grid,
// its commands and the display-only kind boxes) and "参数图" (the section
// sketch with its parameter and result lists). The quantity, picture and steel
// pages stay hidden for templates. What it decides lives in
// kvld::TTemplateCompPropertiesFrame.
#include "Forms/Properties/kvldTemplateCompProperties.h"

#include <QWidget>

#include <memory>

class QAction;
class QComboBox;
class QPushButton;
class QTabWidget;
class TPlainDataView;
class TThunderDataProvider;
class TThunderGrid;
class TframSketchMap;
namespace kvld {
class IPropEditorDialogs;
}

class TfrmTemplateCompProperties : public QWidget {
public:
    explicit TfrmTemplateCompProperties(QWidget* Parent = nullptr);
    ~TfrmTemplateCompProperties() override;

    kvld::TTemplateCompPropertiesFrame& Logic() { return FLogic; }
    QTabWidget& pgcProperties() const { return *FPages; }
    TThunderGrid& thgProperties() const { return *FGrid; }
    TThunderGrid& thgParamList() const { return *FParamGrid; }
    TThunderGrid& thgParamResultList() const { return *FResultGrid; }
    TframSketchMap& framSketchMap1() const { return *FSketch; }
    QPushButton* btnShowControl = nullptr;
    QComboBox* cbbFloor = nullptr;
    QComboBox* cbbSpec = nullptr;
    QComboBox* cbbCategory = nullptr;
    QComboBox* cbbSubClass = nullptr;
    QAction* actNewProperties = nullptr;
    QAction* actEditProperties = nullptr;
    QAction* actInsertProperties = nullptr;
    QAction* actDelProperties = nullptr;
    QAction* actExprProperties = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    QAction* actQDRule = nullptr;
    QAction* actDERule = nullptr;

    // The logic's load; the pages, boxes and lists then show it.
    bool LoadTemplate(TObject* Item, TCaCompViewItem* ViewItem, bool RememberPage, bool SaveState);
    // The object name of the active page ("tsMap" or another).
    QString ActivePageName() const;
    // Called after the frame's own handling of a page change.
    std::function<void()> OnPageChanged;
    void UpdateActions();

private:
    void BuildPropertyPage(QWidget* Page);
    void BuildMapPage(QWidget* Page);
    void BindMap();
    void Loaded();
    void FillTypeBoxes();
    // "[自定义公式]" in the cell's editor: "编辑表达式" for the row's parameter.
    void CustomFormula();

    kvld::TTemplateCompPropertiesFrame FLogic;
    QTabWidget* FPages = nullptr;
    TThunderGrid* FGrid = nullptr;
    TThunderGrid* FParamGrid = nullptr;
    TThunderGrid* FResultGrid = nullptr;
    TframSketchMap* FSketch = nullptr;
    std::unique_ptr<kvld::IPropEditorDialogs> FDialogs;
    std::unique_ptr<TThunderDataProvider> FParamProvider;
    std::unique_ptr<TThunderDataProvider> FResultProvider;
    std::unique_ptr<TPlainDataView> FParamView;
    std::unique_ptr<TPlainDataView> FResultView;
    bool FLoading = false;
};
