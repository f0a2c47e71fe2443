// Gentle mode: the show drawn under the flash limits (at most three full-screen flashes a
// second). The flag is set once at start-up; the helpers give the softer strengths the draw
// code uses when it is on and exactly today's values when it is off.
#pragma once

extern bool gentleMode;
