/*
 * Turns matched outlines into foundations: RecognizeAll walks the list inside one transaction and
 * hands each entity to RecognizeFoundation, which converts the outline to model units, names it,
 * then builds and places the definition. Name and sub class are set on the command and not passed
 * to BuildComponentSet, so they have to be set before it runs.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCBaseCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaDistinguishDLJCBaseCommand, TCaDistinguishZCTBaseCommand, nullptr, {})

std::string TCaDistinguishDLJCBaseCommand::ChooseShapeClass(const TArrayGPointF&, std::string_view,
                                                            std::string& KindName)
{
    KindName = "长方体";
    return "TCaCubeParameterizeShape";
}

std::string TCaDistinguishDLJCBaseCommand::GetFoundationName(const TCaMatchedEntity& Entity) const
{
    // Texts are tried in list order and a J anywhere counts: "DJ-1" qualifies, and "j1" is
    // returned as "J1".
    for (const kvld::cad::TCadEntity& text : Entity.Texts) {
        if (!IsTextEntity(text))
            continue;
        const std::string upper = kvld::UpperCase(text.Text);
        if (upper.find("SZD") != std::string::npos || upper.find('J') != std::string::npos)
            return upper;
    }
    const std::string size = OutlineSizeText(Entity);
    return size.empty() ? size : kUnnamedPrefix + size;
}

bool TCaDistinguishDLJCBaseCommand::RecognizeFoundation(const TCaMatchedEntity& Entity)
{
    // A copy, because CadToModelPoints converts in place and the matched list must keep its
    // drawing units.
    TArrayGPointF outline = Entity.Outline;
    if (outline.size() < 3 || !CadToModelPoints(outline))
        return false;
    std::string name = GetFoundationName(Entity);
    // The name is empty when there was neither a fitting label nor a size text; kUnrecognised then
    // stands in.
    SetRecognisedName(name.empty() ? kUnrecognised : name);
    SetSubClass(GetSubClassName());
    // Foundations carry no piles.
    TCaComponentSet* set = BuildComponentSet(outline, "0", nullptr);
    return set && PlaceAtOutline(set, outline);
}

bool TCaDistinguishDLJCBaseCommand::RecognizeAll(const TCaMatchedEntityList* Entities, const char* Caption)
{
    if (!Entities || Entities->empty())
        return false;
    kvld::TRecognitionProgress progress(static_cast<int>(Entities->size()), kProgressText);
    kvld::TTransactionScope transaction(Caption);
    for (const TCaMatchedEntity& entity : *Entities) {
        // A foundation whose definition cannot be made is skipped.
        RecognizeFoundation(entity);
        progress.Step();
    }
    // Runs while the transaction is still open. Skipped entities do not change the result, which
    // is true for every list that is not empty.
    RecalculateProject();
    return true;
}
