#pragma once
// A fresh context's system library read from the shipped 2008 file, so that
// definitions can be made from it.
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kvld::test {

inline void LoadShippedSystemLibrary()
{
    const std::filesystem::path file =
        std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" / "系统构件库" / "文件" / "构件库08.xml";
    EXPECT_EQ(kvld::SystemComponentStore().LoadFromFile(file), 0);
}

} // namespace kvld::test
