/*
 * Builds and multiplies 3x3 matrices for row vectors, where the left factor of a product acts
 * first. Rotations and mirrors are products that shift the centre or axis to the origin, act there
 * and shift back. Compose puts the inverse of a new step in front of the stored matrix, so Apply
 * takes current points back to their first places.
 */
#include "BusiModel/Geometry/unCaTransforms.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

KVLD_DEFINE_CLASS(TCaTransforms, TObject, kvld::NewOnHeap<TCaTransforms>, {})

void TCaTransforms::Reset() { FM = {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

TCaTransforms TCaTransforms::Translation(double DX, double DY)
{
    TCaTransforms t;
    t.Set(2, 0, DX);
    t.Set(2, 1, DY);
    return t;
}

TCaTransforms TCaTransforms::Scaling(double SX, double SY)
{
    TCaTransforms t;
    t.Set(0, 0, SX);
    t.Set(1, 1, SY);
    return t;
}

TCaTransforms TCaTransforms::Rotation(double X, double Y, double Angle)
{
    if (Angle == 0)
        return {};
    double s = 0;
    double c = 0;
    GetSinCos(Angle, s, c);
    TCaTransforms r;
    r.FM = {c, s, 0, -s, c, 0, 0, 0, 1};
    return Translation(-X, -Y) * r * Translation(X, Y);
}

TCaTransforms TCaTransforms::MirrorAboutHorizontalLine(double V)
{
    // With V = 5, a point at y = 2 goes to -3, is flipped to 3 and comes back at 8.
    return Translation(0, -V) * Scaling(1, -1) * Translation(0, V);
}

TCaTransforms TCaTransforms::MirrorAboutVerticalLine(double V)
{
    return Translation(-V, 0) * Scaling(-1, 1) * Translation(V, 0);
}

double TCaTransforms::Determinant() const
{
    const auto& m = FM;
    return m[0] * m[4] * m[8] + m[1] * m[5] * m[6] + m[2] * m[3] * m[7] - m[2] * m[4] * m[6] - m[0] * m[5] * m[7] -
           m[1] * m[3] * m[8];
}

double TCaTransforms::Cofactor(int Row, int Col) const
{
    if (Row < 0 || Row > 2 || Col < 0 || Col > 2)
        return 0;
    // The minor's rows and columns in cyclic order carry the sign themselves.
    const int r1 = (Row + 1) % 3;
    const int r2 = (Row + 2) % 3;
    const int c1 = (Col + 1) % 3;
    const int c2 = (Col + 2) % 3;
    // For row 0, column 1 the rows are 1, 2 and the columns 2, 0, which yields the negated minor
    // without a separate sign factor.
    return Get(r1, c1) * Get(r2, c2) - Get(r1, c2) * Get(r2, c1);
}

TCaTransforms TCaTransforms::Inverse() const
{
    const double det = Determinant();
    TCaTransforms inverse;
    if (det == 0)
        return inverse;
    // Row and column are swapped in the Cofactor call because the inverse uses the transposed
    // cofactor matrix.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            inverse.Set(r, c, Cofactor(c, r) / det);
    return inverse;
}

// After composing a translation by (10, 0) onto the identity, Apply takes (10, 0) back to (0, 0).
void TCaTransforms::Compose(const TCaTransforms& Elementary) { *this = Elementary.Inverse() * *this; }

GPointF TCaTransforms::Apply(const GPointF& P) const
{
    // The third column is left out, which fits the matrices built here: theirs is 0, 0, 1.
    return {P.X * Get(0, 0) + P.Y * Get(1, 0) + Get(2, 0), P.X * Get(0, 1) + P.Y * Get(1, 1) + Get(2, 1)};
}

TCaTransforms operator*(const TCaTransforms& A, const TCaTransforms& B)
{
    TCaTransforms product;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            product.Set(r, c, A.Get(r, 0) * B.Get(0, c) + A.Get(r, 1) * B.Get(1, c) + A.Get(r, 2) * B.Get(2, c));
    return product;
}
