#pragma once
// A project's orthogonal axis net of one bay and one depth axis after the
// first ones: bays along X, depths down from Y = 0.
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Project/unCaProject.h"

#include <string_view>

namespace kvld::test {

inline TCaOrthoAxisNet* AddOrthoAxisNet(TCaProject& Project, std::string_view Bay, std::string_view Depth)
{
    auto* net = kvld::NewObject<TCaOrthoAxisNet>();
    net->SetOwner(Project.GetAxisNetList());
    net->BeginUpdate();
    net->GetDownAxisList().AddAxis("TCaBeeLineAxis", Bay, "", -1);
    net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", Depth, "", -1);
    net->EndUpdate();
    Project.GetAxisNetList()->Add(net);
    return net;
}

} // namespace kvld::test
