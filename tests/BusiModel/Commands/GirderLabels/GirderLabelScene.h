#pragma once
// The hanging-bar scene's beam with its collective label and four span
// labels, the beam notation analysers registered for the label checks.
#include "BusiModel/Commands/Girders/HangSteelScene.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysisClasses.h"

#include "support/SuiteContext.h"

#include <string>
#include <vector>

namespace kvld::test {

class GirderLabelScene : public HangSteelScene {
protected:
    GirderLabelScene()
    {
        // The analysers accept only diameters of the open project's unit weights.
        TCaSteelProportionList* weights =
            FContext.NewDocument().GetProject()->GetProjectSettingsMngrs()->GetSteelProportionList();
        for (const char* diameter : {"8", "10", "12", "20", "22", "25"})
            weights->AddProportion(diameter, "1", "1", "普通钢筋");
        RegisterGirderSteelAnalysisClasses();
        // The fresh context brought its own recorder.
        kvld::SetNotifier(&FMessages);
    }
    ~GirderLabelScene() override { UnregisterGirderSteelAnalysisClasses(); }

    TFreshAppContext FContext;

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FMessages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

} // namespace kvld::test
