// The street lamp: post sections, arched arm and shade from the precomputed ring meshes.
#pragma once
void drawStreetLamp();
