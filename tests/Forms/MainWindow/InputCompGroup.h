#pragma once
// The navigator's group "单构件输入" opened over a saved project of one floor:
// the panel of the project's hand-entered components and its editor.
#include "MainWindowScene.h"

#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Properties/fmInputComp.h"
#include "Forms/Properties/fmInputCompEditor.h"
#include "Platform/Ui/kvldGroupBar.h"

#include <QPushButton>

#include <string>

namespace kvld::test {

struct TInputCompGroup {
    TfrmInputComp* Panel = nullptr;
    TfrmInputCompEditor* Editor = nullptr;
};

inline TInputCompGroup OpenInputCompGroup(TMainWindowScene& Scene, const std::string& Project)
{
    Scene.FForm.show();
    Scene.FForm.OpenProjectFolder(Scene.SavedProject(Project, {"一层"}), Project);
    TfrmNavigator& navigator = *Scene.FForm.GetNavigator();
    navigator.RzGroupBar1->GroupHeader(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::SingleInput))->click();
    return {dynamic_cast<TfrmInputComp*>(Scene.FForm.findChild<QWidget*>("frmInputComp")),
            dynamic_cast<TfrmInputCompEditor*>(Scene.FForm.findChild<QWidget*>("frmInputCompEditor"))};
}

} // namespace kvld::test
