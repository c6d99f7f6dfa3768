// Build step: draws the pictures of the hoop limb layouts and writes the SQL
// script of the hoop limb database "HoopSteelLimbs.FDB" (MakeSystemDatabase
// then runs it):
//
//   MakeHoopLimbPictures <script.sql>
//
// Table "BorHImage" holds one picture per layout of one side, its "ImageID"
// the side letter, the limb count in two digits and the layout's number in
// two ("B0402"); table "BandHImage" the section of every B-side layout with
// every H-side layout. A layout is the outer hoop (the two outermost legs)
// and what binds the legs between them: small hoops over two neighbouring
// legs, or single ties.
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "kvldSqlHex.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kHoop = 0xFFB00000;
constexpr std::uint32_t kBar = 0xFF000000;
constexpr int kMargin = 14;

// One binding between the outer legs: a hoop over legs First and First + 1,
// or a tie on leg First.
struct TBinding {
    int First;
    bool Hoop;
};

struct TLayout {
    int Limbs;
    int Number;
    std::vector<TBinding> Bindings;
};

// The inner legs 1 .. Limbs - 2 bound in pairs by hoops (the last one alone
// by a tie); all by ties; and, from six legs, one hoop in the middle with
// ties beside it.
std::vector<TLayout> LayoutsOf(int Limbs)
{
    std::vector<TLayout> layouts;
    TLayout paired{Limbs, 1, {}};
    for (int leg = 1; leg <= Limbs - 2; leg += 2)
        paired.Bindings.push_back({leg, leg + 1 <= Limbs - 2});
    layouts.push_back(paired);
    if (Limbs >= 4) {
        TLayout ties{Limbs, 2, {}};
        for (int leg = 1; leg <= Limbs - 2; ++leg)
            ties.Bindings.push_back({leg, false});
        layouts.push_back(ties);
    }
    if (Limbs >= 6) {
        TLayout middle{Limbs, 3, {}};
        const int hoop = Limbs / 2 - 1;
        for (int leg = 1; leg <= Limbs - 2; ++leg)
            if (leg == hoop)
                middle.Bindings.push_back({leg++, true});
            else
                middle.Bindings.push_back({leg, false});
        layouts.push_back(middle);
    }
    return layouts;
}

std::string ImageID(char Side, const TLayout& Layout)
{
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d%02d", Side, Layout.Limbs, Layout.Number);
    return text;
}

int LegAt(int From, int To, int Limbs, int Leg) { return From + (To - From) * Leg / (Limbs - 1); }

void Frame(kvld::TBitmap32& Bitmap, int Left, int Top, int Right, int Bottom)
{
    Bitmap.FrameRectS(Left, Top, Right, Bottom, kHoop);
    Bitmap.FrameRectS(Left + 1, Top + 1, Right - 1, Bottom - 1, kHoop);
}

// The section with the B-side legs across its width and the H-side legs
// across its height; a side given no layout shows its outer hoop alone.
std::string Picture(int Width, int Height, const TLayout* B, const TLayout* H)
{
    kvld::TBitmap32 bitmap(Width, Height);
    bitmap.Clear(kWhite);
    const int left = kMargin, top = kMargin, right = Width - kMargin, bottom = Height - kMargin;
    Frame(bitmap, left, top, right, bottom);
    const int bLimbs = B ? B->Limbs : 2, hLimbs = H ? H->Limbs : 2;
    if (B)
        for (const TBinding& binding : B->Bindings) {
            const int x = LegAt(left, right - 2, bLimbs, binding.First);
            if (binding.Hoop)
                Frame(bitmap, x, top + 3, LegAt(left, right - 2, bLimbs, binding.First + 1) + 2, bottom - 3);
            else
                bitmap.FillRectS(x, top, x + 2, bottom, kHoop);
        }
    if (H)
        for (const TBinding& binding : H->Bindings) {
            const int y = LegAt(top, bottom - 2, hLimbs, binding.First);
            if (binding.Hoop)
                Frame(bitmap, left + 3, y, right - 3, LegAt(top, bottom - 2, hLimbs, binding.First + 1) + 2);
            else
                bitmap.FillRectS(left, y, right, y + 2, kHoop);
        }
    // The long bars stand in the corners of the legs along both sides.
    const auto bar = [&bitmap](int X, int Y) { bitmap.FillRectS(X - 2, Y - 2, X + 5, Y + 5, kBar); };
    for (int leg = 0; leg < bLimbs; ++leg) {
        const int x = LegAt(left, right - 2, bLimbs, leg);
        bar(x, top + 2);
        bar(x, bottom - 5);
    }
    for (int leg = 0; leg < hLimbs; ++leg) {
        const int y = LegAt(top, bottom - 2, hLimbs, leg);
        bar(left + 2, y);
        bar(right - 5, y);
    }
    return TCaGdipImage::SaveGraphicToJpegBytes(bitmap);
}

// Blob bytes per statement, far below the engine's limits on literals.
constexpr std::size_t kChunk = 12000;

// The row inserted with the picture's first bytes; the rest appended.
void AddRow(std::string& SQL, const std::string& Table, const std::string& Keys, const std::string& Where,
            const std::string& Bytes)
{
    for (std::size_t at = 0; at < Bytes.size(); at += kChunk) {
        const std::string chunk = "x'" + kvld::SqlHex(std::string_view(Bytes).substr(at, kChunk)) + "'";
        SQL += at == 0 ? "INSERT INTO \"" + Table + "\" VALUES (" + Keys + ", " + chunk + ");\n"
                       : "UPDATE \"" + Table + "\" SET \"Image\" = \"Image\" || " + chunk + " WHERE " + Where + ";\n";
    }
}

std::string Quoted(const std::string& Text) { return "'" + Text + "'"; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: MakeHoopLimbPictures <script.sql>\n";
        return 2;
    }
    try {
        std::vector<TLayout> layouts;
        for (int limbs = 2; limbs <= 6; ++limbs)
            for (const TLayout& layout : LayoutsOf(limbs))
                layouts.push_back(layout);
        std::string sql = "CREATE TABLE \"BorHImage\" (\"ImageID\" VARCHAR(20) NOT NULL PRIMARY KEY, "
                          "\"Image\" BLOB SUB_TYPE BINARY);\n"
                          "CREATE TABLE \"BandHImage\" (\"BImageID\" VARCHAR(20) NOT NULL, "
                          "\"HImageID\" VARCHAR(20) NOT NULL, \"Image\" BLOB SUB_TYPE BINARY, "
                          "PRIMARY KEY (\"BImageID\", \"HImageID\"));\n";
        for (const TLayout& layout : layouts)
            for (const char side : {'B', 'H'}) {
                const std::string id = Quoted(ImageID(side, layout));
                const bool b = side == 'B';
                AddRow(sql, "BorHImage", id, "\"ImageID\" = " + id,
                       Picture(b ? 160 : 110, b ? 110 : 160, b ? &layout : nullptr, b ? nullptr : &layout));
            }
        for (const TLayout& b : layouts)
            for (const TLayout& h : layouts) {
                const std::string bID = Quoted(ImageID('B', b)), hID = Quoted(ImageID('H', h));
                AddRow(sql, "BandHImage", bID + ", " + hID, "\"BImageID\" = " + bID + " AND \"HImageID\" = " + hID,
                       Picture(140, 140, &b, &h));
            }
        const fs::path script = argv[1];
        fs::create_directories(script.parent_path());
        const fs::path temporary = script.string() + ".tmp";
        std::ofstream(temporary, std::ios::binary) << sql;
        fs::rename(temporary, script);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "MakeHoopLimbPictures: " << e.what() << "\n";
        return 1;
    }
}
