#include "BusiModel/Project/unCaBaseMaterial.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Project/kvldXmlID.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

using M = TCaBaseMaterial;
const kvld::TPropInfo kBaseMaterialProps[] = {
    kvld::Prop<&M::GetCompSubClass, &M::SetCompSubClass>("CompSubClass"),
    kvld::Prop<&M::GetFloor, &M::SetFloor>("Floor"),
    kvld::Prop<&M::GetConcreteLevel, &M::SetConcreteLevel>("ConcreteLevel"),
    kvld::Prop<&M::GetBrickLevel, &M::SetBrickLevel>("BrickLevel"),
    kvld::Prop<&M::GetMortarLevel, &M::SetMortarLevel>("MortarLevel"),
    kvld::Prop<&M::GetProtectiveThick, &M::SetProtectiveThick>("ProtectiveThick"),
    kvld::Prop<&M::GetSteelGradeN<1>, &M::SetSteelGradeN<1>>("SteelGrade1"),
    kvld::Prop<&M::GetSteelGradeN<2>, &M::SetSteelGradeN<2>>("SteelGrade2"),
    kvld::Prop<&M::GetSteelGradeN<3>, &M::SetSteelGradeN<3>>("SteelGrade3"),
    kvld::Prop<&M::GetSteelGradeN<4>, &M::SetSteelGradeN<4>>("SteelGrade4"),
    kvld::Prop<&M::GetIsChanged, &M::SetIsChanged>("IsChanged"),
};

using G = TCaGirderMaterial;
const kvld::TPropInfo kGirderMaterialProps[] = {
    kvld::Prop<&G::GetCellN<0, 1>, &G::SetCellN<0, 1>>("FrameWorkSteelGrade1"),
    kvld::Prop<&G::GetCellN<0, 2>, &G::SetCellN<0, 2>>("FrameWorkSteelGrade2"),
    kvld::Prop<&G::GetCellN<0, 3>, &G::SetCellN<0, 3>>("FrameWorkSteelGrade3"),
    kvld::Prop<&G::GetCellN<0, 4>, &G::SetCellN<0, 4>>("FrameWorkSteelGrade4"),
    kvld::Prop<&G::GetCellN<1, 1>, &G::SetCellN<1, 1>>("NotFrameWorkSteelGrade1"),
    kvld::Prop<&G::GetCellN<1, 2>, &G::SetCellN<1, 2>>("NotFrameWorkSteelGrade2"),
    kvld::Prop<&G::GetCellN<1, 3>, &G::SetCellN<1, 3>>("NotFrameWorkSteelGrade3"),
    kvld::Prop<&G::GetCellN<1, 4>, &G::SetCellN<1, 4>>("NotFrameWorkSteelGrade4"),
    kvld::Prop<&G::GetCellN<2, 1>, &G::SetCellN<2, 1>>("BoardSteelGrade1"),
    kvld::Prop<&G::GetCellN<2, 2>, &G::SetCellN<2, 2>>("BoardSteelGrade2"),
    kvld::Prop<&G::GetCellN<2, 3>, &G::SetCellN<2, 3>>("BoardSteelGrade3"),
    kvld::Prop<&G::GetCellN<2, 4>, &G::SetCellN<2, 4>>("BoardSteelGrade4"),
};

using F = TCaBaseFloorMaterial;
const kvld::TPropInfo kBaseFloorMaterialProps[] = {
    kvld::Prop<&F::GetCompType, &F::SetCompType>("CompType"),
    kvld::Prop<&F::GetIsConcreteLevelChange, &F::SetIsConcreteLevelChange>("IsConcreteLevelChange"),
    kvld::Prop<&F::GetIsBrickLevelChange, &F::SetIsBrickLevelChange>("IsBrickLevelChange"),
    kvld::Prop<&F::GetIsMortarLevelChange, &F::SetIsMortarLevelChange>("IsMortarLevelChange"),
};

// Attribute names of the anchorage cells of one set: Prefix1 ... Prefix4.
std::string CellAttr(std::string_view Prefix, int Group)
{
    return std::string(Prefix) + std::to_string(Group + 1);
}

constexpr std::array<std::string_view, TCaGirderMaterial::kCellSetCount> kGirderCellPrefixes = {"FGSG", "NFGSG",
                                                                                               "BSG"};

std::string AttrOr(const TCaSAXAttributes& Attributes, std::string_view Name, std::string_view Missing)
{
    std::string value;
    return Attributes.TryGetValue(Name, value) ? value : std::string(Missing);
}

} // namespace

KVLD_DEFINE_CLASS(TCaBaseMaterial, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseMaterial>, kBaseMaterialProps)
KVLD_DEFINE_CLASS(TCaPillarMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaPillarMaterial>, {})
KVLD_DEFINE_CLASS(TCaBoardMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaBoardMaterial>, {})
KVLD_DEFINE_CLASS(TCaWallMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaWallMaterial>, {})
KVLD_DEFINE_CLASS(TCaGZZMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaGZZMaterial>, {})
KVLD_DEFINE_CLASS(TCaQLMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaQLMaterial>, {})
KVLD_DEFINE_CLASS(TCaGLMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaGLMaterial>, {})
KVLD_DEFINE_CLASS(TCaDefaultMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaDefaultMaterial>, {})
KVLD_DEFINE_CLASS(TCaGirderMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaGirderMaterial>, kGirderMaterialProps)
KVLD_DEFINE_CLASS(TCaBaseFloorMaterial, TCaBaseMaterial, kvld::NewModelObject<TCaBaseFloorMaterial>,
                  kBaseFloorMaterialProps)
KVLD_DEFINE_CLASS(TCaBaseMaterialCreator, TCaBaseItem, kvld::NewModelObject<TCaBaseMaterialCreator>, {})

namespace kvld {

int SteelGradeGroupIndex(std::string_view Name)
{
    for (int i = 0; i < kSteelGradeGroupCount; ++i)
        if (SameText(kSteelGradeGroups[static_cast<std::size_t>(i)], Name))
            return i;
    return -1;
}

double ReadAnchorCell(std::string_view Cell, std::string_view Diameter)
{
    if (Cell.empty())
        return 0;
    const std::size_t slash = Cell.find('/');
    if (slash == std::string_view::npos)
        return StrToFloat(Cell);
    return StrToFloat(StrToFloat(Diameter) > 25 ? Cell.substr(slash + 1) : Cell.substr(0, slash));
}

} // namespace kvld

// ---- TCaBaseMaterial --------------------------------------------------------

void TCaBaseMaterial::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TCaBaseMaterial::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaBaseMaterial*>(Source);
    if (!source)
        return;
    FFloor = source->FFloor.view();
    FConcreteLevel = source->FConcreteLevel.view();
    FBrickLevel = source->FBrickLevel.view();
    FMortarLevel = source->FMortarLevel.view();
    FProtectiveThick = source->FProtectiveThick.view();
    for (std::size_t i = 0; i < FSteelGrades.size(); ++i)
        FSteelGrades[i] = source->FSteelGrades[i].view();
    FIsChanged = source->FIsChanged;
    FCompSubClass = source->FCompSubClass.view();
}

std::string TCaBaseMaterial::IdentityAttributes()
{
    std::string text;
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "FN", GetName());
    return text;
}

void TCaBaseMaterial::ReadIdentity(const TCaSAXAttributes& Attributes)
{
    SetIDValue(kvld::RequiredXmlID(Attributes));
    SetName(Attributes.GetValueFromName("FN"));
}

void TCaBaseMaterial::AppendGradeAttributes(std::string& Text)
{
    AppendAttr(Text, "CL", GetConcreteLevel());
    AppendAttr(Text, "BL", GetBrickLevel());
    AppendAttr(Text, "ML", GetMortarLevel());
    AppendAttr(Text, "PT", GetProtectiveThick());
    for (int i = 0; i < kvld::kSteelGradeGroupCount; ++i)
        AppendAttr(Text, CellAttr("SG", i), GetSteelGrade(i));
}

void TCaBaseMaterial::ReadGradeAttributes(const TCaSAXAttributes& Attributes)
{
    FConcreteLevel = Attributes.GetValueFromName("CL");
    FBrickLevel = Attributes.GetValueFromName("BL");
    FMortarLevel = Attributes.GetValueFromName("ML");
    FProtectiveThick = AttrOr(Attributes, "PT", "30");
    for (int i = 0; i < kvld::kSteelGradeGroupCount; ++i)
        SetSteelGrade(i, AttrOr(Attributes, CellAttr("SG", i), ""));
}

std::string TCaBaseMaterial::GetXmlAttributes()
{
    std::string text = IdentityAttributes();
    AppendAttr(text, "FL", GetFloor());
    AppendGradeAttributes(text);
    AppendAttr(text, "IC", XmlBoolToStr(FIsChanged));
    return text;
}

void TCaBaseMaterial::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    ReadIdentity(Attributes);
    FFloor = Attributes.GetValueFromName("FL");
    ReadGradeAttributes(Attributes);
    FIsChanged = XmlStrToBool(AttrOr(Attributes, "IC", ""));
}

int TCaBaseMaterial::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(), [] {});
    return 0;
}

// ---- the kinds --------------------------------------------------------------

TCaPillarMaterial::TCaPillarMaterial() { SetCompSubClass("砼柱"); }
TCaBoardMaterial::TCaBoardMaterial() { SetCompSubClass("现浇板"); }
TCaWallMaterial::TCaWallMaterial() { SetCompSubClass("砼墙"); }
TCaGZZMaterial::TCaGZZMaterial() { SetCompSubClass("构造柱"); }
TCaQLMaterial::TCaQLMaterial() { SetCompSubClass("圈梁"); }
TCaGLMaterial::TCaGLMaterial() = default;
TCaDefaultMaterial::TCaDefaultMaterial() = default;

// ---- TCaGirderMaterial ------------------------------------------------------

int TCaGirderMaterial::CellSetOf(std::string_view BeamKind)
{
    if (BeamKind == "框架梁" || BeamKind == "屋面框架梁")
        return csFrameWork;
    if (BeamKind == "非框架梁")
        return csNotFrameWork;
    if (BeamKind == "现浇板")
        return csBoard;
    return -1;
}

void TCaGirderMaterial::Assign(TObject* Source)
{
    TCaBaseMaterial::Assign(Source);
    if (auto* source = dynamic_cast<TCaGirderMaterial*>(Source))
        for (std::size_t i = 0; i < FCells.size(); ++i)
            FCells[i] = source->FCells[i].view();
}

std::string TCaGirderMaterial::GetXmlAttributes()
{
    std::string text = IdentityAttributes();
    AppendAttr(text, "FL", GetFloor());
    AppendAttr(text, "CL", GetConcreteLevel());
    for (int set = 0; set < kCellSetCount; ++set)
        for (int group = 0; group < kvld::kSteelGradeGroupCount; ++group)
            AppendAttr(text, CellAttr(kGirderCellPrefixes[static_cast<std::size_t>(set)], group),
                       GetCell(set, group));
    return text;
}

void TCaGirderMaterial::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    ReadIdentity(Attributes);
    FFloor = Attributes.GetValueFromName("FL");
    FConcreteLevel = Attributes.GetValueFromName("CL");
    for (int set = 0; set < kCellSetCount; ++set)
        for (int group = 0; group < kvld::kSteelGradeGroupCount; ++group)
            SetCell(set, group,
                    AttrOr(Attributes, CellAttr(kGirderCellPrefixes[static_cast<std::size_t>(set)], group), "0"));
}

// ---- TCaBaseFloorMaterial ---------------------------------------------------

TCaBaseFloorMaterial::TCaBaseFloorMaterial() { FProtectiveThick = ""; }

void TCaBaseFloorMaterial::Assign(TObject* Source)
{
    TCaBaseMaterial::Assign(Source);
    auto* source = dynamic_cast<TCaBaseFloorMaterial*>(Source);
    if (!source)
        return;
    FCompType = source->FCompType.view();
    FIsConcreteLevelChange = source->FIsConcreteLevelChange;
    FIsBrickLevelChange = source->FIsBrickLevelChange;
    FIsMortarLevelChange = source->FIsMortarLevelChange;
}

std::string TCaBaseFloorMaterial::GetXmlAttributes()
{
    std::string text = IdentityAttributes();
    AppendAttr(text, "CT", GetCompType());
    AppendGradeAttributes(text);
    AppendAttr(text, "ICLC", XmlBoolToStr(FIsConcreteLevelChange));
    AppendAttr(text, "IBLC", XmlBoolToStr(FIsBrickLevelChange));
    AppendAttr(text, "IMLC", XmlBoolToStr(FIsMortarLevelChange));
    return text;
}

void TCaBaseFloorMaterial::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    ReadIdentity(Attributes);
    FCompType = Attributes.GetValueFromName("CT");
    ReadGradeAttributes(Attributes);
    FIsConcreteLevelChange = XmlStrToBool(AttrOr(Attributes, "ICLC", ""));
    FIsBrickLevelChange = XmlStrToBool(AttrOr(Attributes, "IBLC", ""));
    FIsMortarLevelChange = XmlStrToBool(AttrOr(Attributes, "IMLC", ""));
}

// ---- TCaBaseMaterialCreator -------------------------------------------------

bool TCaBaseMaterialCreator::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaBaseMaterialCreator*>(Other);
    if (!other || std::string_view(Other->ClassName()) != ClassName())
        return false;
    const auto name = [](const kvld::TClassInfo* Class) { return std::string_view(Class ? Class->FName : ""); };
    return name(other->FListClass) == name(FListClass);
}
