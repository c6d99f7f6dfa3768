#pragma once
// The pictures of the hoop limb layouts, read from the program's database
// "系统数据\钢筋数据\HoopSteelLimbs.FDB": table "BorHImage" holds one picture
// per layout of one side ("ImageID" begins with the side letter and the limb
// count in two digits, "B04..."), table "BandHImage" one per pair of a B-side
// and an H-side layout. The limb layout dialogs fill their grids from here.
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaHoopSteelLimbsDataItem;

namespace kvld {
class TDataSet;
class TVariant;
}

class TCaHoopSteelLimbsDBReader : public TObject {
    KVLD_CLASS(TCaHoopSteelLimbsDBReader, TObject)

public:
    static constexpr const char* kDatabaseFile = "HoopSteelLimbs.FDB";

    TCaHoopSteelLimbsDBReader();
    ~TCaHoopSteelLimbsDBReader() override;

    // The program's reader (made on first use).
    static TCaHoopSteelLimbsDBReader& GetInstance();

    // The shipped database: the library root's "系统数据\钢筋数据\" when it
    // holds one, else the program data folder's. Without a database that
    // opens, every lookup answers false.
    void Open();
    // The database at File; false when it is missing or does not open.
    bool Open(const std::filesystem::path& File);
    bool IsOpen() const { return !FFile.empty(); }

    // The layouts whose "ImageID" begins with the three characters Prefix
    // ("B04"), in the order of their IDs: Item filled from the first; false
    // when there is none or the lookup failed.
    bool FindFirstLayout(std::string_view Prefix, TCaHoopSteelLimbsDataItem& Item);
    // The next layout of the last FindFirstLayout; false past the last one or
    // without one.
    bool NextLayout(TCaHoopSteelLimbsDataItem& Item);
    // The picture of the B-side layout BImageID with the H-side layout HImageID.
    bool FindCombination(std::string_view BImageID, std::string_view HImageID, TCaHoopSteelLimbsDataItem& Item);

    // The layout prefix of a limb count: "B0" + a one-character count, else
    // "B" + the count ("4" gives "B04", "10" gives "B10").
    static std::string LayoutPrefix(std::string_view Limbs);

private:
    // The query's rows, standing on the first; nullptr when there is none.
    std::unique_ptr<kvld::TDataSet> Run(const char* SQL, const std::vector<kvld::TVariant>& Params);

    std::filesystem::path FFile;
    std::unique_ptr<kvld::TDataSet> FLayoutQuery;
};
