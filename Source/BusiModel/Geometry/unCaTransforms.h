#pragma once
// A 3x3 matrix into which plan shapes compose their moves, rotations and mirrors.
// It acts on row vectors (x, y, 1), so a translation stands in the third row.
// Each elementary transform is composed as its inverse in front of the stored
// matrix, so that the stored matrix takes the shape's current points back to
// where they were first placed.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <array>

class TCaTransforms : public TObject {
    KVLD_CLASS(TCaTransforms, TObject)

public:
    TCaTransforms() { Reset(); }

    // The identity.
    void Reset();
    // Row and column in 0..2.
    double Get(int Row, int Col) const { return FM[static_cast<std::size_t>(Row * 3 + Col)]; }
    void Set(int Row, int Col, double Value) { FM[static_cast<std::size_t>(Row * 3 + Col)] = Value; }

    // Elementary transforms for row vectors.
    static TCaTransforms Translation(double DX, double DY);
    // About (X, Y), counter-clockwise for positive angles (sines and cosines
    // snapped); the identity for an angle of exactly 0.
    static TCaTransforms Rotation(double X, double Y, double Angle);
    static TCaTransforms Scaling(double SX, double SY);
    // Across the horizontal line y = V.
    static TCaTransforms MirrorAboutHorizontalLine(double V);
    // Across the vertical line x = V.
    static TCaTransforms MirrorAboutVerticalLine(double V);

    // Rule of Sarrus.
    double Determinant() const;
    // The signed minor of an entry; 0 for a row or column outside 0..2.
    double Cofactor(int Row, int Col) const;
    // From the cofactors divided by the determinant; the identity when the
    // determinant is 0.
    TCaTransforms Inverse() const;
    // Stores Inverse(Elementary) x this.
    void Compose(const TCaTransforms& Elementary);

    // (X, Y, 1) x this.
    GPointF Apply(const GPointF& P) const;

    friend TCaTransforms operator*(const TCaTransforms& A, const TCaTransforms& B);

private:
    std::array<double, 9> FM{};
};
