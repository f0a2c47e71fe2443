// The process-wide show state, all zero until start-up fills it.
#include "render/show_state.h"

// All of these are zero until start-up fills them. easingDivisor and particleHoldModulus serve as
// a divisor and a modulus, so they must be set before any scene reads them.
int32_t musicTime = 0;
int32_t frameCount = 0;
float framesPerSecond = 0;
float easingDivisor = 0;
int32_t particleHoldModulus = 0;

uint32_t loadingTexture = 0;
uint32_t particleTexture = 0;
uint32_t creditMerikTexture = 0, creditCodTexture = 0, creditGfxTexture = 0, creditMdlTexture = 0;
uint32_t creditTolanTexture = 0, creditSyncTexture = 0, creditOrnTexture = 0, creditZikTexture = 0;
uint32_t endFTexture = 0, endITexture = 0, endNTexture = 0;
uint32_t tunnelTexture = 0, ownLogoTexture = 0, sphereTexture = 0, swirlTexture = 0;
// These handle arrays hold 16-bit values, unlike the 32-bit handles above.
uint16_t cityTextures[7] = {};
uint16_t titleTextures[5] = {};
uint16_t officeTextures[9] = {};
uint16_t greetingLogos[14] = {};
