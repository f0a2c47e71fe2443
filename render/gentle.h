// Gentle mode: the show drawn under the flash limits (at most three full-screen flashes in any
// second). The flag is set once at start-up, from the command line or the page's toggle; with
// it off the helpers draw nothing and every frame stays as it was.
#pragma once

extern bool gentleMode;

// How much of the picture's brightness gentle mode takes from the pulse: its bright lattice,
// inverted or zoom-blurred to full white, swings by more than a tenth of full luminance
// several times a second while it is bright; at half the brightness those swings stay small.
constexpr float kGentlePulseDim = 0.5f;

// In gentle mode, darkens the whole picture by kGentlePulseDim with a black quad over it;
// leaves the perspective of `fov`, texturing on and blending off. Off: draws nothing.
void dimPulseForGentleMode(float fov);
