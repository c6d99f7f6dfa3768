/*
 * Lists the atlases that fit a component, resolves the picture of the one clicked and copies the
 * choice into the component. The tree is a flat vector in which each node refers to its parent by
 * index, with parents stored before their children. LoadAtlases sets the component and the nodes,
 * Click sets the chosen atlas, and Confirm needs both.
 */
#include "Forms/ShapeEditor/kvldAtlas.h"

#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <system_error>

namespace kvld {

void TAtlasChooser::LoadAtlases(TCaManualInputComp* Component, const TCaAtlasStore* Store)
{
    FComponent = Component;
    FNodes.clear();
    if (!Store || !Component)
        return;
    const std::string subClass = Component->GetSubClass();
    for (int i = 0; i < Store->GetCount(); ++i) {
        TCaBaseAtlas* atlas = Store->GetAtlas(i);
        if (!atlas || atlas->GetCG() != subClass)
            continue;
        int parent = FindNode(atlas->GetCG());
        if (parent < 0) {
            // The first match creates the root and later ones find it again: two matching atlases
            // give node 0 with parent -1 and nodes 1 and 2 with parent 0.
            FNodes.push_back({atlas->GetCG(), nullptr, -1});
            parent = static_cast<int>(FNodes.size()) - 1;
        }
        FNodes.push_back({atlas->GetName(), atlas, parent});
    }
}

std::vector<int> TAtlasChooser::Children(int Parent) const
{
    std::vector<int> children;
    for (std::size_t i = 0; i < FNodes.size(); ++i)
        if (FNodes[i].FParent == Parent)
            children.push_back(static_cast<int>(i));
    return children;
}

int TAtlasChooser::FindBelow(int Parent, std::string_view Text) const
{
    // Depth first: a child's whole subtree is searched before its next sibling. Parents always
    // have smaller indices, so the recursion ends.
    for (const int child : Children(Parent)) {
        if (FNodes[static_cast<std::size_t>(child)].FText == Text)
            return child;
        if (const int found = FindBelow(child, Text); found >= 0)
            return found;
    }
    return -1;
}

int TAtlasChooser::FindNode(std::string_view Text) const { return FindBelow(-1, Text); }

std::filesystem::path TAtlasChooser::PictureFile(const TCaBaseAtlas& Atlas)
{
    std::filesystem::path file = ProgramDataFolder() / "系统数据" / "图集" / "图形文件" / Atlas.GetCADFileName();
    // DWG cannot be read here: the atlas drawings are shipped as DXF beside the name.
    if (LowerCase(file.extension().string()) == ".dwg")
        file.replace_extension(".dxf");
    return file;
}

std::filesystem::path TAtlasChooser::Click(int Node)
{
    TCaBaseAtlas* atlas =
        Node >= 0 && Node < static_cast<int>(FNodes.size()) ? FNodes[static_cast<std::size_t>(Node)].FAtlas : nullptr;
    FChosenAtlas = atlas;
    if (!atlas)
        return {};
    std::filesystem::path file = PictureFile(*atlas);
    std::error_code error;
    // With the error_code overload a failing file query counts as a missing file instead of
    // throwing.
    if (atlas->GetCADFileName().empty() || !std::filesystem::is_regular_file(file, error)) {
        ShowInformation("图形文件丢失");
        return {};
    }
    return file;
}

void TAtlasChooser::Confirm()
{
    if (!FComponent || !FChosenAtlas)
        return;
    // The component keeps its own atlas object and takes over the contents. A component without an
    // atlas can still have its steel category set below.
    if (TCaBaseAtlas* own = FComponent->GetAtlas())
        own->Assign(FChosenAtlas);
    if (auto* steel = dynamic_cast<TCaSteel*>(FComponent->GetCaSteelItem()))
        steel->SetCategory(FChosenAtlas->GetCG());
}

} // namespace kvld
