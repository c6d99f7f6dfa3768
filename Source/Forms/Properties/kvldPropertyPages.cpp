#include "Forms/Properties/kvldPropertyPages.h"

#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace kvld {

QTabWidget* AddPropertyPages(QWidget& Frame, std::span<const TPropertyPage> Pages)
{
    auto* layout = new QVBoxLayout(&Frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(&Frame);
    tabs->setObjectName("pgcProperties");
    layout->addWidget(tabs);
    for (const auto& [name, caption] : Pages) {
        auto* page = new QWidget(tabs);
        page->setObjectName(name);
        tabs->addTab(page, QString::fromUtf8(caption));
    }
    return tabs;
}

std::string ShownExpression(TThunderGrid& Grid, const std::string& Expr)
{
    const TThunderGridInplaceEdit* editor = Grid.GetInplaceEditor();
    return editor && editor->isVisible() ? editor->text().toStdString() : Expr;
}

TMapPageWidgets BuildMapPageWidgets(QWidget& Page, const char* SplitterName)
{
    auto* layout = new QVBoxLayout(&Page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, &Page);
    split->setObjectName(SplitterName);
    split->setChildrenCollapsible(false);
    layout->addWidget(split);
    auto* sketchSide = new QWidget(split);
    auto* sketchLayout = new QVBoxLayout(sketchSide);
    sketchLayout->setContentsMargins(0, 0, 0, 0);
    sketchLayout->addWidget(new QLabel(QString::fromUtf8("  示意图"), sketchSide));
    auto* sketch = new TframSketchMap(sketchSide);
    sketch->setObjectName("framSketchMap1");
    sketchLayout->addWidget(sketch, 1);
    auto* gridSide = new QSplitter(Qt::Vertical, split);
    sketchSide->setMinimumWidth(11);
    gridSide->setMinimumWidth(11);
    new QLabel(QString::fromUtf8("  示意图参数列表"), gridSide);
    auto* params = new TThunderGrid(gridSide);
    params->setObjectName("thgParamList");
    AddGridColumns(*params, {{"Index", "序号", 30, true}, {"Code", "名称", 80, true}, {"ParamExpr", "属性值", 100, true}});
    params->SetOptions(params->Options().Include(goEditing));
    auto* results = new TThunderGrid(gridSide);
    results->setObjectName("thgParamResultList");
    AddGridColumns(*results, {{"Index", "序号", 30, true},
                              {"Code", "名称", 80, true},
                              {"Formulary", "公式", 100, true},
                              {"ParamMathExpr", "表达式", 100, true},
                              {"ParamResult", "结果", 80, true}});
    return {split, sketch, params, results};
}

} // namespace kvld
