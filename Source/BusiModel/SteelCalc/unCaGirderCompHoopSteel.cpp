#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaGirderCompHoopSteel, TCaBaseGirderCompSteel, kvld::NewModelObject<TCaGirderCompHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaRingGirderCompHoopSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaRingGirderCompHoopSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaGirderAdditionalHoopSteel, TCaGirderCompHoopSteel,
                  kvld::NewModelObject<TCaGirderAdditionalHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaGirderCompStretchSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaGirderCompStretchSteel>,
                  {})

namespace kvld {

void AppendAdditionalHoopAttributes(std::string& Text, std::uint8_t Kind, std::int32_t PositionNo,
                                    void (*Append)(std::string&, std::string_view, std::string_view))
{
    Append(Text, "AHST", XmlIntToStr(Kind));
    Append(Text, "GPNO", XmlIntToStr(PositionNo));
}

void ReadAdditionalHoopAttributes(const TCaSAXAttributes& Attributes, std::uint8_t& Kind, std::int32_t& PositionNo)
{
    std::string text;
    std::int32_t value = 0;
    Kind = Attributes.TryGetValue("AHST", text) && TryStrToInt(text, value) ? static_cast<std::uint8_t>(value) : 0;
    ReadPositionNo(Attributes, PositionNo);
}

std::int32_t ReadTieRows(const TCaSAXAttributes& Attributes)
{
    std::string text;
    std::int32_t value = 0;
    return Attributes.TryGetValue("Rows", text) && TryStrToInt(text, value) ? value : 1;
}

void ReadPositionNo(const TCaSAXAttributes& Attributes, std::int32_t& PositionNo)
{
    std::string text;
    std::int32_t value = 0;
    if (Attributes.TryGetValue("GPNO", text) && TryStrToInt(text, value))
        PositionNo = value;
}

} // namespace kvld

// ---- Hoops ----------------------------------------------------------------------------------

TCaGirderCompHoopSteel::TCaGirderCompHoopSteel()
{
    SetCompCategory("梁");
    SetCompSubClass("框架梁");
    SetCompSteelType("箍筋");
    SetSteelType(sstHoop);
    SetSteelBelong("箍筋");
}

kvld::THoopSpan TCaGirderCompHoopSteel::HoopSpan()
{
    return {*this, dynamic_cast<TCaComponent*>(GetComponent()), GetStartSpanID()};
}

bool TCaGirderCompHoopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::HoopVariableValue(HoopSpan(), Name, Value, Unit) || inherited::GetVariableValue(Name, Value, Unit);
}

std::string TCaGirderCompHoopSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3)
        return std::string(Name);
    std::string text = kvld::HoopVariableText(HoopSpan(), Name, true);
    return kvld::SameText(text, "错误") ? inherited::GetVariableText(Name, Kind) : text;
}

TCaRingGirderCompHoopSteel::TCaRingGirderCompHoopSteel() { SetCompSteelType("L形放射箍筋"); }

// ---- Additional hoops -----------------------------------------------------------------------

TCaGirderAdditionalHoopSteel::TCaGirderAdditionalHoopSteel() { SetCompSteelType("附加箍筋"); }

std::string TCaGirderAdditionalHoopSteel::GetXmlAttributes()
{
    std::string text = inherited::GetXmlAttributes();
    kvld::AppendAdditionalHoopAttributes(text, FAdditionalHoopKind, FPositionNo, &AppendAttr);
    return text;
}

void TCaGirderAdditionalHoopSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    inherited::ReadAttributes(Attributes);
    kvld::ReadAdditionalHoopAttributes(Attributes, FAdditionalHoopKind, FPositionNo);
}

// ---- Ties -----------------------------------------------------------------------------------

TCaGirderCompStretchSteel::TCaGirderCompStretchSteel() { SetCompSteelType("拉筋"); }

std::string TCaGirderCompStretchSteel::GetXmlAttributes()
{
    std::string text = inherited::GetXmlAttributes();
    AppendAttr(text, "Rows", XmlIntToStr(FRows));
    return text;
}

void TCaGirderCompStretchSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    inherited::ReadAttributes(Attributes);
    FRows = kvld::ReadTieRows(Attributes);
}
