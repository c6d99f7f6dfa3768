/*
 * Ties a foundation beam's steel data to drawn shapes through two lists whose entry values are ID
 * paths. The lists travel through the XML attributes as comma text. On removal each path is looked
 * up from the project root, so that the shapes leave their sheets as well. Registering and
 * unregistering share one component word.
 */
#include "BusiModel/Steel/unCaJCLCompSteelData.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaJCLCompSteelData, TCaGirderCompSteelData, kvld::NewUnrecorded<TCaJCLCompSteelData>, {})

namespace {

constexpr std::string_view kJCLDataWord = "基础工程";

} // namespace

TCaJCLCompSteelData::TCaJCLCompSteelData() = default;

TCaJCLCompSteelData::~TCaJCLCompSteelData() = default;

std::span<const std::string_view> TCaJCLCompSteelData::GetJCLSteelKinds()
{
    static constexpr std::string_view kKinds[] = {"面筋", "底筋",       "负筋", "箍筋",     "架立筋",
                                                  "拉筋", "侧面受扭筋", "吊筋", "附加箍筋", "U形构造封边筋"};
    return kKinds;
}

void TCaJCLCompSteelData::BeforeRemove(TObject* Sender)
{
    TCaBaseCompSteelData::BeforeRemove(Sender);
    // Paths can only be resolved against a project, so without one at the root the shapes are left
    // as they are.
    auto* project = dynamic_cast<ICaProject*>(GetRoot());
    if (!project)
        return;
    // The name of an entry plays no part here. A path that leads to something other than a label
    // shape gives null from the cast and is skipped.
    for (TStringList* list : {&FSteelShapeList, &FAdditionalSteelShapeList})
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* shape = dynamic_cast<ICaLabelSteelShape*>(project->FindByIDPath(list->GetValueFromIndex(i))))
                shape->RemoveFromSheet();
}

std::string TCaJCLCompSteelData::GetXmlAttributes()
{
    std::string text = TCaGirderCompSteelData::GetXmlAttributes();
    // ReadAttributes looks for these same two names; changing one side alone would lose the lists
    // on the next load.
    AppendXmlAttr(text, "SSIL", FSteelShapeList.GetCommaText());
    AppendXmlAttr(text, "ASSIL", FAdditionalSteelShapeList.GetCommaText());
    return text;
}

void TCaJCLCompSteelData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaGirderCompSteelData::ReadAttributes(Attributes);
    FSteelShapeList.SetCommaText(Attributes.GetValueOr("SSIL", ""));
    FAdditionalSteelShapeList.SetCommaText(Attributes.GetValueOr("ASSIL", ""));
}

void RegisterJCLSteelDataClasses()
{
    RegisterCompSteelDataClass(TCaJCLCompSteelData::StaticClassInfo(), {kJCLDataWord});
}

void UnregisterJCLSteelDataClasses()
{
    UnregisterCompSteelDataClass(TCaJCLCompSteelData::StaticClassInfo(), {kJCLDataWord});
}
