#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaBaseParameterizeShapeList, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaBaseParameterizeShapeList>, {})
KVLD_DEFINE_CLASS(TCaSystemParameterizeShapeList, TCaBaseParameterizeShapeList,
                  kvld::NewModelObject<TCaSystemParameterizeShapeList>, {})
KVLD_DEFINE_CLASS(TCaCustomParameterizeShapeList, TCaBaseParameterizeShapeList,
                  kvld::NewModelObject<TCaCustomParameterizeShapeList>, {})

namespace {

// A file name read from a list file: a plain name inside the folder.
bool PlainFileName(std::string_view Name)
{
    return !Name.empty() && Name.find_first_of("/\\:") == std::string_view::npos
        && Name.find("..") == std::string_view::npos;
}

} // namespace

TCaBaseParameterizeShapeList::~TCaBaseParameterizeShapeList() { Clear(); }

void TCaBaseParameterizeShapeList::Free(TCaListParameterizeShape* Shape)
{
    if (FOwnsShapes)
        delete Shape;
}

int TCaBaseParameterizeShapeList::Add(TCaListParameterizeShape* Shape)
{
    if (!Shape)
        return -1;
    FShapes.push_back(Shape);
    return Count() - 1;
}

void TCaBaseParameterizeShapeList::Insert(int Index, TCaListParameterizeShape* Shape)
{
    if (!Shape)
        return;
    if (Index < 0 || Index > Count())
        Index = Count();
    FShapes.insert(FShapes.begin() + Index, Shape);
}

void TCaBaseParameterizeShapeList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    TCaListParameterizeShape* shape = FShapes[Index];
    FShapes.erase(FShapes.begin() + Index);
    Free(shape);
}

int TCaBaseParameterizeShapeList::Remove(TCaListParameterizeShape* Shape)
{
    const int at = IndexOf(Shape);
    Delete(at);
    return at;
}

TCaListParameterizeShape* TCaBaseParameterizeShapeList::Extract(TCaListParameterizeShape* Shape)
{
    const int at = IndexOf(Shape);
    if (at < 0)
        return nullptr;
    FShapes.erase(FShapes.begin() + at);
    return Shape;
}

void TCaBaseParameterizeShapeList::Clear()
{
    while (!FShapes.empty())
        Delete(Count() - 1);
}

int TCaBaseParameterizeShapeList::IndexOf(const TCaListParameterizeShape* Shape) const
{
    const auto it = std::find(FShapes.begin(), FShapes.end(), Shape);
    return it == FShapes.end() ? -1 : static_cast<int>(it - FShapes.begin());
}

TCaListParameterizeShape* TCaBaseParameterizeShapeList::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FShapes[Index] : nullptr;
}

TCaListParameterizeShape* TCaBaseParameterizeShapeList::FindByName(std::string_view Name) const
{
    const auto it = std::find_if(FShapes.begin(), FShapes.end(),
                                 [&](TCaListParameterizeShape* S) { return kvld::SameText(S->GetName(), Name); });
    return it == FShapes.end() ? nullptr : *it;
}

int TCaBaseParameterizeShapeList::SaveToFolder(const std::filesystem::path& Folder)
{
    FFolder = Folder;
    TCaStorageOper oper(this);
    return oper.SaveToFile(Folder / GetFileName());
}

int TCaBaseParameterizeShapeList::LoadFromFile(const std::filesystem::path& FileName)
{
    FFolder = FileName.parent_path();
    TCaStorageOper oper(this);
    return oper.LoadFromFile(FileName);
}

void TCaBaseParameterizeShapeList::BackupFiles(const std::filesystem::path& Folder)
{
    TCaStorageOper(this).BackupFile(Folder / GetFileName());
    for (TCaListParameterizeShape* shape : FShapes)
        shape->BackupFiles(Folder);
}

void TCaBaseParameterizeShapeList::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    TCaStorageOper(this).RestoreBackupFiles(Folder / GetFileName());
}

int TCaBaseParameterizeShapeList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<PSPLIST>");
    try {
        std::string text;
        for (TCaListParameterizeShape* shape : FShapes)
            text += "<PMSP FN=\"" + shape->GetStorageFileName() + "\" PSTP=\"" + shape->ClassInfo().FName + "\"/>";
        WriteText(Stream, text);
        for (TCaListParameterizeShape* shape : FShapes)
            try {
                shape->SaveToFolder(FFolder);
            } catch (const std::exception&) {
                // A shape whose file cannot be written is left out of the folder.
            }
    } catch (...) {
        WriteText(Stream, "</PSPLIST>");
        throw;
    }
    WriteText(Stream, "</PSPLIST>");
    return 0;
}

void TCaBaseParameterizeShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                               TObject*&)
{
    if (!kvld::SameText(Name, "PMSP"))
        return;
    const std::string fileName = Attributes.GetValueOr("FN", "");
    const std::string className = Attributes.GetValueOr("PSTP", "");
    if (!PlainFileName(fileName) || className.empty())
        return;
    const std::filesystem::path file = FFolder / fileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;
    auto made = GetParameterizeShapeFactory().CreateShape(className);
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(made.get());
    if (!shape)
        return;
    made.release();
    shape->SetOwner(this);
    Add(shape);
    shape->LoadFromFile(file);
    // The list names each shape's file by the shape's own storage name; an
    // entry under any other name is not the shape it claims to be.
    if (shape->GetStorageFileName() != fileName)
        Remove(shape);
}
