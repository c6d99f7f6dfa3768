#pragma once
// What the other-hoop settings dialog "其他箍筋类型设置" decides without its
// widgets: a working copy of the "其它箍筋" rows of a steel list, new,
// copied and deleted rows, the figure a row draws, and the rows handed back
// to the source list on "确定".
#include <memory>
#include <string>
#include <string_view>

class TCaBaseSteel;
class TCaBaseSteelList;
class TCaSteelStore;

namespace kvld {

struct TClassInfo;

class THoopSteelSetting {
public:
    // The program's steel store unless another is given; without a source
    // list the rows start empty in a component steel list.
    explicit THoopSteelSetting(TCaSteelStore* Store = nullptr);
    ~THoopSteelSetting();

    // Copies of Source's other-hoop rows, in a new list of Source's class.
    void SetSteelList(TCaBaseSteelList* Source);
    TCaBaseSteelList* BaseSteelList() const { return FWorking.get(); }
    int RowCount() const;
    TCaBaseSteel* Row(int Index) const;

    // "新建": "其它箍筋" (made unique) with the standard figure "8002", its
    // formula and one parameter per variable note; the new row's index.
    int AddNew();
    // "复制": a copy of the row appended; its index, -1 for no row.
    int Copy(int Index);
    // "删除": the row freed; the row to stand on then, -1 when none is left.
    int Delete(int Index);
    // The figure Name with its Formula for the row.
    void SetPicture(int Index, std::string_view Name, std::string_view Formula);

    // "确定": every row's notation applied for the component kind (its
    // formula kept), then the source takes the rows over.
    void Apply(std::string_view Category, std::string_view SubClass);
    // The rows' figure numbers joined by ",".
    std::string SelectedSteelIndex() const;

private:
    std::unique_ptr<TCaBaseSteel> NewRow() const;
    // The row owned by the working list, at its end; its index.
    int Append(std::unique_ptr<TCaBaseSteel> Row);

    TCaSteelStore& FStore;
    TCaBaseSteelList* FSource = nullptr;
    std::unique_ptr<TCaBaseSteelList> FWorking;
    const TClassInfo* FRowClass;
};

} // namespace kvld
