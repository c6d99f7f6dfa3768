#pragma once
// Class information under the name of a class of a later subsystem, so that a
// test class stands in for it where the model creates objects by class name.
// The information lives as long as the test program.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <memory>
#include <vector>

namespace kvld::test {

template <class T, class Parent> const kvld::TClassInfo& StandInClassInfo(const char* Name)
{
    static std::vector<std::unique_ptr<kvld::TClassInfo>> infos;
    infos.push_back(std::make_unique<kvld::TClassInfo>(
        kvld::TClassInfo{Name, &Parent::StaticClassInfo(), kvld::NewModelObject<T>, {}}));
    return *infos.back();
}

} // namespace kvld::test
