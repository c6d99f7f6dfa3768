// A project component made from a component of the system library.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Code serves as both the code and the second argument of AddParam, so a test can look the value
// up again with GetParamExprByCode(Code) and expect Expr back.
void AddTextParam(TCaSysComponent& Component, std::string_view Code, std::string_view Expr)
{
    // Lives until the function returns, so the parameter is added while undo is suspended.
    kvld::TUndoSuspendScope suspended;
    Component.GetParamList()->AddParam(Code, Code, etEditBox, pitInput, ptText, "", false, Expr);
}

// A folder of its own under the temporary folder, removed with the object.
struct TTempFolder {
    std::filesystem::path FPath;
    // The name is fixed rather than unique, so a folder left by an interrupted run is removed
    // before the new one is made. Each caller needs a different Name, because "from" and "to"
    // exist at the same time.
    explicit TTempFolder(std::string_view Name)
        : FPath(std::filesystem::temp_directory_path() / ("kvld-syscopy-" + std::string(Name)))
    {
        std::filesystem::remove_all(FPath);
        std::filesystem::create_directories(FPath / "图片");
    }
    ~TTempFolder() { std::filesystem::remove_all(FPath); }
};

} // namespace

TEST(ComponentSysCopy, TakesTheDefinitionAndReplacesTheSubComponents)
{
    auto sys = kvld::MakeObject<TCaSysComponent>();
    sys->ChangeName("KL-库");
    sys->SetIDValue(42);
    sys->SetCompCode("KL");
    sys->SetNotes("库说明");
    sys->SetCompDirect(cdVertical);
    sys->SetSteelLimbs("0402");
    AddTextParam(*sys, "长度", "300");
    auto* sub = kvld::NewObject<TCaSysComponent>();
    sub->ChangeName("洞");
    AddTextParam(*sub, "宽", "90");
    sys->AddSubComponent(sub);

    auto component = kvld::test::NewComponent("KL1");
    // Gives the target a child that must disappear: the count of 1 below would be 2 if the
    // library's child were only appended.
    kvld::test::AddChildComponent(*component, "old");
    component->AssignFromSysComponent(sys.get());
    EXPECT_EQ(component->GetName(), "KL-库");
    // The library component's own ID value, 42, is kept on the copy as its source ID.
    EXPECT_EQ(component->GetSourceID(), 42u);
    EXPECT_EQ(component->GetCompCode(), "KL");
    EXPECT_EQ(component->GetNoteText(), "库说明");
    EXPECT_EQ(component->GetCompDirect(), cdVertical);
    EXPECT_EQ(component->GetSteelLimbs(), "0402");
    EXPECT_EQ(component->GetParamList()->GetParamExprByCode("长度"), "300");
    ASSERT_EQ(component->GetChildCount(), 1) << "the own sub-components are freed";
    auto* child = dynamic_cast<TCaComponent*>(component->GetChild(0));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetName(), "洞");
    EXPECT_EQ(child->GetOwner(), component.get());
    EXPECT_EQ(child->GetParamList()->GetParamExprByCode("宽"), "90") << "filled the same way";

    // This source is a TCaComponent, not a TCaSysComponent, so the call must return without
    // touching the data copied above.
    auto other = kvld::test::NewComponent("not from the library");
    component->AssignFromSysComponent(other.get());
    EXPECT_EQ(component->GetName(), "KL-库") << "another object changes nothing";
}

TEST(ComponentSysCopy, ThePicturesComeFromWhereTheSystemComponentHasThem)
{
    TTempFolder origin("from");
    TTempFolder target("to");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before anything copies it.
    std::ofstream(origin.FPath / "图片" / "pic") << "picture";
    TCaComponentImage source;
    source.SetFolder(origin.FPath.string());
    source.SetFileName("pic");
    auto sys = kvld::MakeObject<TCaSysComponent>();
    sys->GetImage().AssignImage(source);

    auto component = kvld::test::NewComponent("KL1");
    component->AssignFromSysComponent(sys.get());
    auto& image = dynamic_cast<TCaComponentImage&>(component->GetComponentImage());
    // The second argument becomes the stored file name: "pic" from the origin folder arrives as
    // "图片/KL1" under the target.
    ASSERT_TRUE(image.SaveFiles(target.FPath.string(), "KL1"));
    EXPECT_TRUE(std::filesystem::exists(target.FPath / "图片" / "KL1"));

    // A copy of the component passes the files on the same way.
    auto copy = kvld::test::NewComponent("copy");
    // The copy never saw the system component, so it must have received the place of the files
    // from the component.
    copy->Assign(component.get());
    auto& copied = dynamic_cast<TCaComponentImage&>(copy->GetComponentImage());
    ASSERT_TRUE(copied.SaveFiles(target.FPath.string(), "copy"));
    EXPECT_TRUE(std::filesystem::exists(target.FPath / "图片" / "copy"));
}
