#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"

KVLD_DEFINE_CLASS(TCaBaseSteelParameterizeShape, TCaBaseItemNotify,
                  kvld::NewSteelParameterizeShape<TCaBaseSteelParameterizeShape>, {})

namespace {

std::string ReplaceAll(std::string Text, std::string_view From, std::string_view To)
{
    for (std::size_t at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
    return Text;
}

} // namespace

TCaBaseSteelParameterizeShape::TCaBaseSteelParameterizeShape()
    : FCategoryList(kvld::MakeObject<TCaParameterizeCategoryList>()),
      FParamDrawingList(kvld::MakeObject<TCaParamDrawingList>()),
      FShapeSteelList(kvld::MakeObject<TCaParamShapeSteelList>())
{
}

TCaBaseSteelParameterizeShape::~TCaBaseSteelParameterizeShape() = default;

bool TCaBaseSteelParameterizeShape::DrawExample(kvld::TBitmap32& Bitmap)
{
    return FParamDrawingList->DrawAll(Bitmap, kvld::TViewTransform{});
}

kvld::TBitmap32& TCaBaseSteelParameterizeShape::GetExampleImage()
{
    if (!FExampleImage) {
        FExampleImage = std::make_unique<kvld::TBitmap32>(kvld::kSketchSize, kvld::kSketchSize);
        FExampleImage->Clear(kvld::kSketchBackground);
        DrawExample(*FExampleImage);
    }
    return *FExampleImage;
}

std::string TCaBaseSteelParameterizeShape::GetStorageFileName() const
{
    return kvld::GuidFileName(FStorageData.GetGUID()).string();
}

int TCaBaseSteelParameterizeShape::SaveToFile(const std::filesystem::path& Folder)
{
    return FStorageOper.SaveToFile(Folder / GetStorageFileName());
}

int TCaBaseSteelParameterizeShape::LoadFromFile(const std::filesystem::path& FileName)
{
    return FStorageOper.LoadFromFile(FileName);
}

void TCaBaseSteelParameterizeShape::BackupFile(const std::filesystem::path& Folder)
{
    FStorageOper.BackupFile(Folder / GetStorageFileName());
}

void TCaBaseSteelParameterizeShape::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder / GetStorageFileName());
}

void TCaBaseSteelParameterizeShape::Combine(std::unique_ptr<TCaBaseSteelParameterizeShape> Hor,
                                            std::unique_ptr<TCaBaseSteelParameterizeShape> Ver)
{
    FHor = std::move(Hor);
    FVer = std::move(Ver);
    if (!FHor || !FVer)
        return;
    CombineDrawings(FHor->GetParamDrawingList(), FVer->GetParamDrawingList());
    CombineSteels(FHor->GetShapeSteelList(), FVer->GetShapeSteelList());
}

void TCaBaseSteelParameterizeShape::CombineDrawings(TCaParamDrawingList* First, TCaParamDrawingList* Second)
{
    FParamDrawingList->Clear();
    FParamDrawingList->Assign(First);
    if (!Second)
        return;
    for (int i = 0; i < Second->Count(); ++i) {
        TCaBaseParamDrawing* source = Second->GetDrawing(i);
        auto copy = GetParamDrawingFactory().CreateByName(source->ClassInfo().FName);
        if (!copy)
            continue;
        copy->Assign(source);
        copy->SetOwner(FParamDrawingList.get());
        FParamDrawingList->Add(copy.release());
    }
}

void TCaBaseSteelParameterizeShape::CombineSteels(TCaParamShapeSteelList* First, TCaParamShapeSteelList* Second)
{
    FShapeSteelList->FillFrom(First, Second);
}

std::string TCaBaseSteelParameterizeShape::ReplaceHeightRef(std::string_view Text)
{
    return ReplaceAll(std::string(Text), "[构件!H]", "[构件!A]");
}

std::string TCaBaseSteelParameterizeShape::SwapSizeRefs(std::string_view Text)
{
    return ReplaceAll(ReplaceAll(std::string(Text), "[构件!B]", "[构件!A]"), "[构件!H]", "[构件!B]");
}

void TCaBaseSteelParameterizeShape::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaBaseSteelParameterizeShape*>(Source);
    if (!other)
        return;
    TCaBaseItemNotify::Assign(Source);
    if (FHor && other->FHor)
        FHor->Assign(other->FHor.get());
    if (FVer && other->FVer)
        FVer->Assign(other->FVer.get());
    FSteelParameterizeType = other->FSteelParameterizeType;
    FCategoryList->Assign(other->FCategoryList.get());
    FShapeSteelList->Assign(other->FShapeSteelList.get());
    FParamDrawingList->Assign(other->FParamDrawingList.get());
}

int TCaBaseSteelParameterizeShape::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SPS";
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    AppendAttr(text, "NM", GetName());
    AppendAttr(text, "CD", GetCode());
    AppendAttr(text, "SPT", kvld::IntToStr(FSteelParameterizeType));
    text += '>';
    WriteText(Stream, text);
    try {
        WriteChild(Stream, FCategoryList.get(), "CategoryList");
        WriteChild(Stream, FParamDrawingList.get(), "PDLIST");
        WriteChild(Stream, FShapeSteelList.get(), "ShapeSteelList");
    } catch (...) {
        WriteText(Stream, "</SPS>");
        throw;
    }
    WriteText(Stream, "</SPS>");
    return 0;
}

void TCaBaseSteelParameterizeShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(Attributes.GetValueFromName("ID"));
    SetName(Attributes.GetValueOr("NM", ""));
    SetCode(Attributes.GetValueOr("CD", ""));
    const int kind = kvld::StrToIntDef(Attributes.GetValueOr("SPT", "0"), 0);
    FSteelParameterizeType = kind >= sptSystem && kind <= sptNone ? static_cast<TSteelParameterizeType>(kind) : sptSystem;
}

void TCaBaseSteelParameterizeShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                                TObject*& Child)
{
    TCaPersistentBaseItem* target = nullptr;
    if (kvld::SameText(Name, "SPS")) {
        ReadAttributes(Attributes); // the element as the root of its file
        return;
    }
    if (kvld::SameText(Name, "CategoryList")) {
        FCategoryList->Clear();
        target = FCategoryList.get();
    } else if (kvld::SameText(Name, "ShapeSteelList")) {
        FShapeSteelList->Clear();
        target = FShapeSteelList.get();
    } else if (kvld::SameText(Name, "PDList")) {
        FParamDrawingList->Clear();
        target = FParamDrawingList.get();
    }
    if (!target)
        return;
    TObject* none = nullptr;
    target->StartElement({}, Attributes, none);
    Child = target;
}

int TCaBaseSteelParameterizeShape::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SPS") || kvld::SameText(Name, "SteelParameterizeShape"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Factory -------------------------------------------------------------------------

std::unique_ptr<TCaBaseSteelParameterizeShape>
TCaSteelParameterizeShapeFactory::CreateShapeByName(std::string_view ClassName, TObject* HoopFormulaList) const
{
    const kvld::TClassInfo* info = FindClass(ClassName);
    if (!info || !info->FFactory)
        return nullptr;
    TObject* made = info->FFactory();
    auto* shape = dynamic_cast<TCaBaseSteelParameterizeShape*>(made);
    if (!shape) {
        delete made;
        return nullptr;
    }
    shape->SetHoopFormulaListObj(HoopFormulaList);
    return std::unique_ptr<TCaBaseSteelParameterizeShape>(shape);
}

std::unique_ptr<TCaBaseSteelParameterizeShape>
TCaSteelParameterizeShapeFactory::CreateShape(std::string_view HorClassName, std::string_view VerClassName,
                                              TObject* HoopFormulaList) const
{
    if (!FindClass(HorClassName) || !FindClass(VerClassName))
        return nullptr;
    auto horShape = CreateShapeByName(HorClassName, HoopFormulaList);
    auto verShape = CreateShapeByName(VerClassName, HoopFormulaList);
    if (!horShape || !verShape)
        return nullptr;
    horShape->InitSteels(true);
    verShape->InitSteels(true);
    auto combined = kvld::MakeObject<TCaBaseSteelParameterizeShape>();
    combined->AfterConstruction();
    combined->Combine(std::move(horShape), std::move(verShape));
    return combined;
}

void TCaSteelParameterizeShapeFactory::CollectClasses(std::string_view Kind, std::string_view Code,
                                                      std::vector<const kvld::TClassInfo*>& Out) const
{
    const std::string kind = kvld::UpperCase(Kind);
    const std::string code = kvld::UpperCase(Code);
    for (int i = 0; i < Count(); ++i) {
        const kvld::TClassInfo* info = GetClass(i);
        const std::string name = kvld::UpperCase(info->FName);
        const std::size_t at = name.find(code);
        // The position counts from 1, as the class names are searched.
        if (at != std::string::npos && at + 1 < name.size() - 1 && name.find(kind) != std::string::npos)
            Out.push_back(info);
    }
}

const kvld::TClassInfo* TCaSteelParameterizeShapeFactory::FindFirstClass(std::string_view Kind,
                                                                         std::string_view Code) const
{
    if (Code.empty())
        return nullptr;
    std::vector<const kvld::TClassInfo*> found;
    CollectClasses(Kind, Code, found);
    return found.empty() ? nullptr : found.front();
}

TCaSteelParameterizeShapeFactory& GetSteelParameterizeShapeFactory()
{
    static TCaSteelParameterizeShapeFactory factory;
    return factory;
}
