// The pulsing lattice of 5832 additive cubes: blurred on the beat, inverted off it.
#pragma once
#include <cstdint>
#include <vector>

// How the lattice's cubes are drawn: every face of every cube (the reference), or, where that
// gives the same pixels, front faces only with both faces' amount and no cube that lies wholly
// outside the view (the default).
enum class LatticePath { AllFaces, FrontFaces };
enum class CubeDrawing { Skipped, FrontFaces, AllFaces };
struct LatticeCounts {
    int skipped = 0, frontFaces = 0, allFaces = 0;
};

void resetPulse();
// One frame's colours: the next 17496 numbers of the show's random sequence, three per cube.
void stepPulse();
void drawPulse(int32_t t);
bool pulseBlurred(int32_t t);  // the middle of each beat goes through the zoom blur
void setLatticePath(LatticePath path);
LatticeCounts latticeCounts();  // how the last lattice drew its cubes
void drawCubeLattice();  // in the last stepped frame's colours
void drawPlainBox(float width, float height, float depth);
// The coordinates the lattice uses on every axis, from its stepping rule.
std::vector<float> latticeCoordinates();
