// The popup menu of the rebar editor's canvas: a right click without a tool
// offers clearing the selection, the aligning tool, the modifying tools and
// deleting. The grid and label entries are kept for their place in the menu
// but have nothing to do here and are greyed out once the menu opens.
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

void TfrmSectionSteelConfig::CreatePopupMenu()
{
    const auto add = [this](const char* Name, const char* Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(Name);
        return action;
    };
    actDefineGrid = add("actDefineGrid", "定义网格");
    actShowGird = add("actShowGird", "显示网格");
    actShowGird->setCheckable(true);
    actShowGird->setChecked(true);
    actShowText = add("actShowText", "显示标注");
    actCancelSelected = add("actCancelSelected", "取消选择");
    connect(actCancelSelected, &QAction::triggered, this, [this] {
        if (FLogic.CheckComponent())
            FLogic.GetManager()->DeselectAll();
        Refresh();
    });
    // A twin presses its tool's button, which starts the tool as a click
    // on the toolbar does.
    const auto twin = [this, &add](const char* Name, QAction* Tool) {
        QAction* action = add(Name, Tool->text().toUtf8().constData());
        connect(action, &QAction::triggered, this, [Tool] {
            Tool->setChecked(false);
            Tool->trigger();
        });
        return action;
    };
    actModifyLongSteelBySSRight = twin("actModifyLongSteelBySSRight", actModifyLongSteel);
    actModifyHoopSteelBySSRight = twin("actModifyHoopSteelBySSRight", actModifyHoopSteel);
    actFlexHoopEndBySSRight = twin("actFlexHoopEndBySSRight", actFlexHoopEnd);
    actEditBendedHookBySSRight = twin("actEditBendedHookBySSRight", actEditBendedHook);

    pmMenu = new QMenu(this);
    pmMenu->setObjectName("pmMenu");
    pmMenu->addActions({actDefineGrid, actShowGird, actShowText, actCancelSelected, actAlignSteel});
    pmMenu->addSeparator();
    pmMenu->addActions({actModifyLongSteelBySSRight, actModifyHoopSteelBySSRight, actEditBendedHookBySSRight,
                        actFlexHoopEndBySSRight, actDeleteSteel});
}

void TfrmSectionSteelConfig::ShowPopupMenu(QPoint At)
{
    for (QAction* action : {actDefineGrid, actShowGird, actShowText, actFlexHoopEndBySSRight})
        action->setEnabled(false);
    // Not modal: the canvas keeps running while the menu is open.
    pmMenu->popup(Image->mapToGlobal(At));
}
