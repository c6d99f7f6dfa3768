#pragma once
// The four sides of an axis net.
#include <cstdint>

enum TCaAxisType : std::uint8_t {
    atDown = 0,  // lower bay (下开间): axes crossing the base line, numbered 1, 2, 3 ...
    atLeft = 1,  // left depth (左进深): axes along the base direction, numbered A, B, C ...
    atUp = 2,    // upper bay (上开间)
    atRight = 3, // right depth (右进深)
};
