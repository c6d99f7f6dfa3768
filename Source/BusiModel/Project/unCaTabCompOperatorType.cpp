#include "BusiModel/Project/unCaTabCompOperatorType.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaTabCompOperatorType, TCaDefaultBaseItemList, kvld::NewModelObject<TCaTabCompOperatorType>, {})

TObject* TCaTabCompOperatorType::FindByIDPath(std::string_view Path) { return Path == GetID() ? this : nullptr; }

int TCaTabCompOperatorType::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<TabCompSet";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "CA", XmlBoolToStr(FCalculated));
    WriteText(Stream, text + "></TabCompSet>");
    return 0;
}

int TCaTabCompOperatorType::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (!Name.empty() && !kvld::SameText(Name, "TabCompSet"))
        return saxContinue;
    const std::int32_t id = kvld::StrToInt(Attributes.GetValueFromName("ID"));
    const bool calculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    SetIDValue(static_cast<std::uint32_t>(id));
    FCalculated = calculated;
    RegisterIDPath();
    return saxContinue;
}

void TCaTabCompOperatorType::HandleMessage(TMessage& Message)
{
    if (Message.Msg == CM_CHANGE)
        ChangeMessage(Message);
    else
        DefaultNotify(Message);
}

void TCaTabCompOperatorType::Notify(TMessage& Message) { HandleMessage(Message); }

void TCaTabCompOperatorType::ChangeMessage(TMessage& Message)
{
    FCalculated = false;
    const TCalcInfo* received = Message.CalcInfo;
    if (!received || received->Direction != cdUpward)
        return;
    auto* notify = AsIntf<ICaNotify>(GetOwner());
    auto* calculate = AsIntf<ICaCalculate>(GetOwner());
    if (!notify || !calculate)
        return;
    // The owner hears where the change started, with the node as sender.
    TCalcInfo info{received->Source, this, cdUpward, {}};
    TMessage copy = Message;
    copy.CalcInfo = &info;
    if (calculate->GetIsCalculated())
        notify->Notify(copy);
}

int TCaTabCompOperatorType::Calculate()
{
    if (!FCalculated)
        FCalculated = true;
    return 0;
}

void TCaTabCompOperatorType::ProjectEvent(TObject*, TObject* Project, int Kind)
{
    if (Kind != 0)
        return;
    if (auto* owner = AsIntf<ICaProjectEvent>(GetOwner()))
        owner->ProjectEvent(this, Project, Kind);
}
