#pragma once
// What the recognition tests of crowded drawings need: jitter that is the same
// on every platform, and a fold of a recognition's results into one number
// that a test compares with the one the engine gave before a change.
#include <cstdint>
#include <random>
#include <string>

namespace kvld::cad::test {

// Whole numbers from 0 below a range, from a fixed seed.
class TJitter {
public:
    double operator()(int Range) { return static_cast<double>(FRandom() % static_cast<unsigned>(Range)); }
    // One time in Times.
    bool OneIn(unsigned Times) { return FRandom() % Times == 0; }

private:
    std::mt19937 FRandom{170};
};

// FNV-1a over the parts taken, each closed by a separator.
class TResultFold {
public:
    void Take(const std::string& Part)
    {
        for (const char c : Part + "|")
            FValue = (FValue ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    void Take(double Value) { Take(std::to_string(Value)); }
    std::uint64_t Value() const { return FValue; }

private:
    std::uint64_t FValue = 14695981039346656037ull;
};

} // namespace kvld::cad::test
