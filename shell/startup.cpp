// Start-up steps shared by the player and the offline renderer: the settings file, the loading
// image, the 49 show images into their variables and table slots, and the particle field.
#include "shell/startup.h"

#include <cstdio>

#include "assets/datapath.h"
#include "assets/packfiles.h"
#include "assets/settings.h"
#include "assets/tga.h"
#include "scenes/particles.h"
#include "render/show_state.h"

namespace {
// Where each loaded image goes, in load order: a single handle, a table slot, or both.
struct TextureTarget {
    // The variable that keeps this image's GL handle, or nullptr when the image only fills a table
    // slot.
    uint32_t* single;
    // A 16-bit table entry; setShowImageTexture stores the handle truncated to uint16_t.
    uint16_t* slot;
};

// Entries must follow kShowImagePaths index for index, since loadShowTextures uses one i for both;
// the tunnel image fills both tunnelTexture and officeTextures[8].
const TextureTarget kTextureTargets[] = {
    {&particleTexture, nullptr},
    {&creditMerikTexture, nullptr}, {&creditCodTexture, nullptr}, {&creditGfxTexture, nullptr},
    {&creditMdlTexture, nullptr}, {&creditTolanTexture, nullptr}, {&creditSyncTexture, nullptr},
    {&creditOrnTexture, nullptr}, {&creditZikTexture, nullptr},
    {&endFTexture, nullptr}, {&endITexture, nullptr}, {&endNTexture, nullptr},
    {nullptr, &cityTextures[0]}, {nullptr, &cityTextures[1]}, {nullptr, &cityTextures[2]},
    {nullptr, &cityTextures[3]}, {nullptr, &cityTextures[4]}, {nullptr, &cityTextures[5]},
    {nullptr, &cityTextures[6]},
    {nullptr, &titleTextures[0]}, {nullptr, &titleTextures[1]}, {nullptr, &titleTextures[2]},
    {nullptr, &titleTextures[3]}, {nullptr, &titleTextures[4]},
    {&tunnelTexture, &officeTextures[8]},
    {nullptr, &officeTextures[0]}, {nullptr, &officeTextures[1]}, {nullptr, &officeTextures[2]},
    {nullptr, &officeTextures[3]}, {nullptr, &officeTextures[4]}, {nullptr, &officeTextures[5]},
    {nullptr, &officeTextures[6]},
    {nullptr, &greetingLogos[kGreetingLogoSlots[0]]}, {nullptr, &greetingLogos[kGreetingLogoSlots[1]]},
    {nullptr, &greetingLogos[kGreetingLogoSlots[2]]}, {nullptr, &greetingLogos[kGreetingLogoSlots[3]]},
    {nullptr, &greetingLogos[kGreetingLogoSlots[4]]}, {nullptr, &greetingLogos[kGreetingLogoSlots[5]]},
    {nullptr, &greetingLogos[kGreetingLogoSlots[6]]}, {nullptr, &greetingLogos[kGreetingLogoSlots[7]]},
    {nullptr, &greetingLogos[kGreetingLogoSlots[8]]}, {nullptr, &greetingLogos[kGreetingLogoSlots[9]]},
    {nullptr, &greetingLogos[kGreetingLogoSlots[10]]}, {nullptr, &greetingLogos[kGreetingLogoSlots[11]]},
    {nullptr, &greetingLogos[kGreetingLogoSlots[12]]}, {nullptr, &greetingLogos[kGreetingLogoSlots[13]]},
    {&ownLogoTexture, nullptr},
    {&sphereTexture, nullptr},
    {&swirlTexture, nullptr},
};
static_assert(sizeof(kTextureTargets) / sizeof(kTextureTargets[0]) == kShowImageCount,
              "one target per show image");

// Shown when the settings file cannot be opened, followed by the path tried.
const char* const kNoSettingsText =
    "Error!\nNo settings.ini, can't make the stupid settings\nwhich are totally useless, but i'm "
    "not in the mood\nto rewrite the movements synced.\nI'll do it in the final version. "
    "Promise.\nTolan";
}  // namespace

// The open test comes first so a missing file gets its own message, distinct from the one for
// values readSettings rejects.
bool loadShowSettings(std::string& error) {
    std::string path = dataPath(kSettingsPath);
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
    } else {
        error = std::string(kNoSettingsText) + "\n\n" + path + ": cannot open the file";
        return false;
    }
    ShowSettings settings;
    if (!readSettings(path, settings, error)) {
        error = "Error!\nsettings.ini holds values the show cannot use\n" + error;
        return false;
    }
    // Only these two values pass from the parsed settings into the show's state.
    easingDivisor = settings.easingDivisor;
    particleHoldModulus = settings.particleHoldModulus;
    return true;
}

bool loadLoadingImage(std::string& error) {
    return loadTexture(dataPath(kLoadingImagePath), loadingTexture, error);
}

// Stops at the first image that fails; the images before it keep their handles set.
bool loadShowTextures(std::string& error) {
    for (int i = 0; i < kShowImageCount; ++i) {
        uint32_t handle = 0;
        if (!loadTexture(dataPath(kShowImagePaths[i]), handle, error)) return false;
        setShowImageTexture(i, handle);
    }
    return true;
}

void initShowParticles() { initParticles(-75, 150, -75, 150, 75, -150, 0.5f, 80, 0.1f, 1.2f); }

// When an entry has both targets, the full 32-bit handle in the variable is returned, not the
// truncated slot.
uint32_t showImageTexture(int i) {
    const TextureTarget& target = kTextureTargets[i];
    return target.single ? *target.single : *target.slot;
}

void setShowImageTexture(int i, uint32_t handle) {
    const TextureTarget& target = kTextureTargets[i];
    if (target.single) *target.single = handle;
    if (target.slot) *target.slot = uint16_t(handle);
}
