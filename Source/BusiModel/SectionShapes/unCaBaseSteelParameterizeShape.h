#pragma once
// A hoop arrangement of a rectangular section in one direction (the class names
// carry the direction, "Hor" or "Ver", and a code such as "0201"), and the
// combined shape made of a horizontal and a vertical arrangement whose sketch
// and steel rows are the union of both. Stored as the element "SPS", one
// arrangement to a file of its own.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaParamDrawingList;
class TCaParameterizeCategoryList;
class TCaParamShapeSteelList;
namespace kvld {
class TBitmap32;
}

enum TSteelParameterizeType : std::uint8_t {
    sptSystem = 0,
    sptCustom = 1,
    sptNone = 2,
};

class TCaBaseSteelParameterizeShape : public TCaBaseItemNotify, public ICaStorageItem {
    KVLD_CLASS(TCaBaseSteelParameterizeShape, TCaBaseItemNotify)

public:
    TCaBaseSteelParameterizeShape();
    ~TCaBaseSteelParameterizeShape() override;

    // Run once after construction by the factory function: InitDrawing.
    void AfterConstruction() { InitDrawing(); }

    virtual void InitCategories() {}
    virtual bool InitDrawing() { return true; }
    // The sketch at unit scale without offsets; true.
    virtual bool DrawExample(kvld::TBitmap32& Bitmap);
    // The shape's own example picture: made on first use, 300 x 300 in the
    // sketch background with DrawExample on it, then kept.
    kvld::TBitmap32& GetExampleImage();
    // The file name in a folder: the GUID of the storage data and ".xml" in the
    // base; an arrangement answers its name and ".xml".
    virtual std::string GetStorageFileName() const;
    // Writes the shape to Folder and GetStorageFileName: 0, or -1 (an existing
    // file left as it was) when the writing fails.
    virtual int SaveToFile(const std::filesystem::path& Folder);
    // Reads the shape from the file: 0, or -1 when it does not exist. A file
    // that cannot be parsed raises EReadError.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // A ".bak" copy of the shape's file in Folder.
    virtual void BackupFile(const std::filesystem::path& Folder);
    // Every shape file of Folder with a ".bak" copy gets its copy back.
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;
    TCaStorageData& GetStorageData() { return FStorageData; }

    // ---- Storage interface ----
    bool GetModified() override { return FStorageData.GetIsModified(); }
    void SetModified(bool Value) override { FStorageData.SetIsModified(Value); }
    std::string GetFileName() override { return GetStorageFileName(); }
    int SaveToFolder(const std::filesystem::path& Folder) override { return SaveToFile(Folder); }
    void BackupFiles(const std::filesystem::path& Folder) override { BackupFile(Folder); }
    // Fills the steel rows from the hoop formula table; with SwapSizes the
    // formulas go through SwapSizeRefs first. Nothing in the base.
    virtual bool InitSteels(bool /*SwapSizes*/) { return true; }

    // Owns both from now on; the sketch and the rows become their union.
    void Combine(std::unique_ptr<TCaBaseSteelParameterizeShape> Hor, std::unique_ptr<TCaBaseSteelParameterizeShape> Ver);
    void CombineDrawings(TCaParamDrawingList* First, TCaParamDrawingList* Second);
    void CombineSteels(TCaParamShapeSteelList* First, TCaParamShapeSteelList* Second);
    // Every "[构件!H]" as "[构件!A]".
    static std::string ReplaceHeightRef(std::string_view Text);
    // Every "[构件!B]" as "[构件!A]", then every "[构件!H]" as "[构件!B]".
    static std::string SwapSizeRefs(std::string_view Text);

    TCaBaseSteelParameterizeShape* GetHorSteelParamShape() const { return FHor.get(); }
    TCaBaseSteelParameterizeShape* GetVerSteelParamShape() const { return FVer.get(); }
    // Not owned: the project's hoop formula table.
    TObject* GetHoopFormulaListObj() const { return FHoopFormulaListObj; }
    void SetHoopFormulaListObj(TObject* Value) { FHoopFormulaListObj = Value; }
    TSteelParameterizeType GetSteelParameterizeType() const { return FSteelParameterizeType; }
    void SetSteelParameterizeType(TSteelParameterizeType Value) { FSteelParameterizeType = Value; }
    TCaParameterizeCategoryList* GetCategoryList() const { return FCategoryList.get(); }
    TCaParamDrawingList* GetParamDrawingList() const { return FParamDrawingList.get(); }
    TCaParamShapeSteelList* GetShapeSteelList() const { return FShapeSteelList.get(); }

    // From a steel shape only.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SPS"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on "SPS" (the element it writes) and on "SteelParameterizeShape".
    int EndElement(std::string_view Name, int& Action) override;

private:
    std::unique_ptr<kvld::TBitmap32> FExampleImage;
    TCaStorageOper FStorageOper{this};
    TCaStorageData FStorageData;
    std::unique_ptr<TCaBaseSteelParameterizeShape> FHor;
    std::unique_ptr<TCaBaseSteelParameterizeShape> FVer;
    TObject* FHoopFormulaListObj = nullptr;
    TSteelParameterizeType FSteelParameterizeType = sptSystem;
    std::unique_ptr<TCaParameterizeCategoryList> FCategoryList;
    std::unique_ptr<TCaParamDrawingList> FParamDrawingList;
    std::unique_ptr<TCaParamShapeSteelList> FShapeSteelList;
};

class TCaSteelParameterizeShapeFactory : public kvld::TSortedClassRegistry {
public:
    // A new arrangement of the class registered under ClassName, given the
    // table (its steels not yet made); nullptr when none is.
    std::unique_ptr<TCaBaseSteelParameterizeShape> CreateShapeByName(std::string_view ClassName,
                                                                    TObject* HoopFormulaList) const;
    // A combined shape of a new horizontal and vertical arrangement, each given
    // the table and its steels made with swapped sizes; nullptr unless both
    // names are registered. The caller owns it.
    virtual std::unique_ptr<TCaBaseSteelParameterizeShape> CreateShape(std::string_view HorClassName,
                                                                       std::string_view VerClassName,
                                                                       TObject* HoopFormulaList) const;
    // Every class whose upper-cased name holds Code at a position 0 < p <
    // length - 1 and also holds Kind ("HOR").
    void CollectClasses(std::string_view Kind, std::string_view Code, std::vector<const kvld::TClassInfo*>& Out) const;
    // The first of those classes; nullptr for none, and for an empty Code,
    // which every name would hold.
    const kvld::TClassInfo* FindFirstClass(std::string_view Kind, std::string_view Code) const;
};

TCaSteelParameterizeShapeFactory& GetSteelParameterizeShapeFactory();

namespace kvld {

template <class T> TObject* NewSteelParameterizeShape()
{
    T* shape = NewObject<T>();
    shape->AfterConstruction();
    return shape;
}

} // namespace kvld
