#pragma once
// A project's orthogonal axis net: bays along X, depths down from Y = 0, one
// axis after the first for each distance given, written in a non-undoable
// change as a fixture's model is.
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"

#include <initializer_list>
#include <string_view>

namespace kvld::test {

inline TCaOrthoAxisNet* AddOrthoAxisNet(TCaProject& Project, std::initializer_list<std::string_view> Bays,
                                        std::initializer_list<std::string_view> Depths, std::string_view Name = {})
{
    const TCaNonUndoableScope setUp;
    auto* net = kvld::NewObject<TCaOrthoAxisNet>();
    net->SetOwner(Project.GetAxisNetList());
    if (!Name.empty())
        net->SetName(Name);
    net->BeginUpdate();
    for (std::string_view bay : Bays)
        net->GetDownAxisList().AddAxis("TCaBeeLineAxis", bay, "", -1);
    for (std::string_view depth : Depths)
        net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", depth, "", -1);
    net->EndUpdate();
    Project.GetAxisNetList()->Add(net);
    return net;
}

inline TCaOrthoAxisNet* AddOrthoAxisNet(TCaProject& Project, std::string_view Bay, std::string_view Depth)
{
    return AddOrthoAxisNet(Project, {Bay}, {Depth});
}

} // namespace kvld::test
