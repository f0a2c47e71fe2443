// Every file the show reads, in the order start-up loads them. The data pack generator
// writes exactly these paths.
#pragma once

inline constexpr const char* kSettingsPath = "data//settings.ini";
inline constexpr const char* kMusicPath = "data//vantor.mp3";
inline constexpr const char* kLoadingImagePath = "data//loading.tga";
inline constexpr const char* kCampferPath = "data//object//campfer3.kx3";
inline constexpr const char* kHosePath = "data//object//hose3.kx3";

// The 49 images of start-up, in load order (the loading image comes earlier, on its own).
inline constexpr const char* kShowImagePaths[] = {
    "data//credits//particle.tga",
    "data//credits//merik.tga", "data//credits//cod.tga", "data//credits//gfx.tga",
    "data//credits//mdl.tga", "data//credits//tolan.tga", "data//credits//sync.tga",
    "data//credits//orn.tga", "data//credits//zik.tga",
    "data//fin//end_f.tga", "data//fin//end_i.tga", "data//fin//end_n.tga",
    "data//city//ablak1.tga", "data//city//ablak2.tga", "data//city//ut1.tga",
    "data//city//keresztezodes1.tga", "data//city//vantor1.tga", "data//city//tex1.tga",
    "data//city//tex2.tga",
    "data//text//vantor1.tga", "data//text//demo.tga", "data//text//for.tga",
    "data//text//sorvic.tga", "data//text//ostrel.tga",
    "data//tunnel1//tunnel4.tga",
    "data//greetz//office//fa3.tga", "data//greetz//office//fa2.tga",
    "data//greetz//office//marvany3.tga", "data//greetz//office//vas1.tga",
    "data//greetz//office//fa1.tga", "data//greetz//office//irodahaz_fal1.tga",
    "data//greetz//office//plafon1.tga",
    // the fourteen greeting logos, loaded into the greetingLogos slots of kGreetingLogoSlots
    "data//greetz//aurelid.tga", "data//greetz//bitmoss.tga", "data//greetz//cobalto.tga",
    "data//greetz//driftwood.tga", "data//greetz//embervale.tga", "data//greetz//fjordline.tga",
    "data//greetz//glasshaus.tga", "data//greetz//hexmoor.tga", "data//greetz//ironlace.tga",
    "data//greetz//junipra.tga", "data//greetz//kaleidon.tga", "data//greetz//lumenkey.tga",
    "data//greetz//mirrowen.tga", "data//greetz//nocturna.tga",
    "data//greetz//ostrel.tga",
    "data//object//sphere1.tga", "data//object//swirl1.tga",
};
inline constexpr int kShowImageCount = sizeof(kShowImagePaths) / sizeof(kShowImagePaths[0]);
static_assert(kShowImageCount == 49, "start-up loads 49 images");

inline constexpr int kFirstGreetingLogoImage = 32;  // index in kShowImagePaths
// Load order of the logos -> greetingLogos slot (slot k holds greeting logo k + 1).
inline constexpr int kGreetingLogoSlots[14] = {6, 1, 2, 3, 4, 5, 13, 7, 8, 9, 10, 11, 12, 0};
