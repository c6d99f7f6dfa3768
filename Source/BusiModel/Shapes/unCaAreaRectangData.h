#pragma once
// The extended data of a rectangular opening or area: its side lengths along X
// and Y, its centre and its extend areas.
#include "BusiModel/Shapes/unCaExtendShapeData.h"

class TCaAreaRectangData : public TCaExtendShapeData {
    KVLD_CLASS(TCaAreaRectangData, TCaExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAreaRectangData();
    ~TCaAreaRectangData() override;

    double WD = 0;
    double HD = 0;
    double CY = 0;
    double CX = 0;

    TCaDigitizerExtendAreaList* GetExtendAreaList() override { return FAreas; }
    const kvld::TClassInfo& GetMementoClass() override;
    // The four numbers and the areas of another rectangle data.
    void Assign(TObject* Source) override;
    // Each of WD, HD, CX, CY missing or unreadable reads 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A DEAL child is read by the area list.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    void AppendOwnAttributes(std::string& Text) override;
    void WriteOwnChildren(kvld::TStream* Stream) override;

private:
    TCaDigitizerExtendAreaList* FAreas;
};
