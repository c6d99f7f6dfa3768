#pragma once
// What the extended data kinds that hold one point list of their own share: the
// list is made with the data and freed with it, copied only from data of the
// same kind, stored as one child element under the kind's tag, and saved for
// undo by a memento of the kind.
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"

#include <memory>
#include <string_view>

class TCaPointListExtendData : public TCaExtendShapeData {
    KVLD_CLASS(TCaPointListExtendData, TCaExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    ~TCaPointListExtendData() override;

    TCaDigitizerPointList* GetOwnPoints() const { return FPoints; }

    // The points of data of the same class; any other source copies nothing.
    void Assign(TObject* Source) override;
    // The child of the kind's tag (any letter case) empties the points and
    // lets the list read it; other children are ignored.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Takes the list (owned from here on); Tag is a literal of the kind.
    TCaPointListExtendData(TCaDigitizerPointList* Points, std::string_view Tag);
    void WriteOwnChildren(kvld::TStream* Stream) override;

private:
    TCaDigitizerPointList* FPoints;
    std::string_view FTag;
};

// A copy of the points of one kind of point-list data; objects of other classes
// are neither saved nor restored.
class TCaPointListExtendDataMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaPointListExtendDataMemenTo, TCaMemenTo)

public:
    ~TCaPointListExtendDataMemenTo() override;

    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    const TCaDigitizerPointList& GetPoints() const { return *FPoints; }

protected:
    // Takes the memento's own list; DataClass is the kind it saves.
    TCaPointListExtendDataMemenTo(std::unique_ptr<TCaDigitizerPointList> Points, const kvld::TClassInfo& DataClass);

private:
    TCaPointListExtendData* DataOf(TObject* Object) const;
    std::unique_ptr<TCaDigitizerPointList> FPoints;
    const kvld::TClassInfo& FDataClass;
};
