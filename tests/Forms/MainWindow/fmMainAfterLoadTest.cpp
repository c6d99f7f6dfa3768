#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/FolderFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct TAfterLoad : kvld::test::TMainWindowScene {
    // A project saved under Name whose main file then claims Version.
    std::string SavedAs(const std::string& Name, const std::string& Version)
    {
        const std::string folder = (FDir.Path() / Name / "").string();
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder(folder);
        document.GetProject()->GetCompTypeList().GetHiberarchyList().Clear();
        int result = 1;
        document.Save(result);
        EXPECT_EQ(result, 0);
        kvld::AppContext()->CloseDocument();
        const fs::path main = fs::path(folder) / kMainFileName;
        std::string text = kvld::test::FileBytes(main);
        const std::string current = "FILEVER=\"1.00.0015\"";
        const auto at = text.find(current);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.replace(at, current.size(), "FILEVER=\"" + Version + "\"");
        std::ofstream(main, std::ios::binary | std::ios::trunc) << text;
        return folder;
    }
};

} // namespace

// A project saved by each version that can be read opens with the default
// grouping levels when it had none, and idle.
TEST_F(TAfterLoad, OlderVersionsOpenAdapted)
{
    for (const char* version : {"1.00.0010", "1.00.0011", "1.00.0012", "1.00.0013", "1.00.0014", "1.00.0015"}) {
        const std::string name = std::string("P") + version;
        FForm.OpenProjectFolder(SavedAs(name, version), name);
        TCaProject* project = FForm.GetProject();
        ASSERT_NE(project, nullptr) << version;
        EXPECT_EQ(project->GetCompTypeList().GetHiberarchyList().GetCommaText(), "楼层,专业,构件大类,构件小类")
            << version;
        // The upgrades of an older file run after the flag was cleared: it is
        // changed, and the user is asked to save it.
        EXPECT_EQ(project->Modified(), std::string(version) != "1.00.0015") << version;
        EXPECT_EQ(project->GetOperState(), posIdle) << version;
    }
}
