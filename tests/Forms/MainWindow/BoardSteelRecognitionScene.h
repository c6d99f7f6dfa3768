#pragma once
// What the slab steel recognition tests read in the main window: the tool
// window "板筋信息设置", the codes it shows, the current command and the
// placed bars of a kind.
#include "CadRecognitionScene.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/DrawingBoard/fmBoardSteelInfo.h"

#include <QApplication>

#include <string>
#include <vector>

namespace kvld::test {

struct TBoardSteelRecognitionScene : TCadRecognitionScene {
    static TfrmBoardSteelInfo* InfoForm()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* form = qobject_cast<TfrmBoardSteelInfo*>(widget))
                return form;
        return nullptr;
    }
    template <class T> T* CommandOf() const
    {
        return dynamic_cast<T*>(Board().GetMediator().GetCurrentCommand());
    }
    static std::vector<std::string> ShownCodes(TfrmBoardSteelInfo& Form)
    {
        std::vector<std::string> codes;
        for (int row = 0; row < Form.Provider().GetRowCount(); ++row) {
            std::string code;
            Form.Provider().GetText(row, "Code", code);
            codes.push_back(code);
        }
        return codes;
    }
    static std::vector<TCaDigitizerShape*> BarsOf(TCaBluePrint& Sheet, const std::string& SubClass)
    {
        std::vector<TCaDigitizerShape*> bars;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
            if (shape->GetCompSubClass() == SubClass)
                bars.push_back(shape);
        return bars;
    }
};

} // namespace kvld::test
