// Process-wide show state: the music clock, the frame counter, the two settings values and
// every texture handle the scenes read. Filled at start-up, kept until the process ends.
#pragma once
#include <cstdint>

extern int32_t musicTime;          // ms of music play (ms since the intro began, during it)
extern int32_t frameCount;         // main-loop passes
extern float framesPerSecond;
extern float easingDivisor;        // credits easing: value -= (value - target) / easingDivisor
extern int32_t particleHoldModulus;  // particles hold on frames where musicTime % it == 0

extern uint32_t loadingTexture;
extern uint32_t particleTexture;
extern uint32_t creditMerikTexture, creditCodTexture, creditGfxTexture, creditMdlTexture;
extern uint32_t creditTolanTexture, creditSyncTexture, creditOrnTexture, creditZikTexture;
extern uint32_t endFTexture, endITexture, endNTexture;
extern uint32_t tunnelTexture, ownLogoTexture, sphereTexture, swirlTexture;
extern uint16_t cityTextures[7];
extern uint16_t titleTextures[5];
extern uint16_t officeTextures[9];
extern uint16_t greetingLogos[14];
