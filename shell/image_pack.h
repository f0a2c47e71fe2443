// Which data pack the show's images come from: the default one, or the sharper one (the same
// images drawn at twice the scale) for pictures taller than 600 rows. Everything else (music,
// meshes, settings) always comes from the default pack.
#pragma once
#include <string>

constexpr int kSharpPackAboveRows = 600;  // pictures with more rows than this want it
constexpr const char* kSharpPackFolder = "data2x";  // beside the default pack's "data"

// Lets the images follow the picture's size, with the sharper pack in `sharpRoot`. Without
// this call (the page, a --data folder) the images are always the default pack's.
void imagePackFollowsPicture(const std::string& sharpRoot);
// Loads the loading image from the pack a picture of `pictureRows` rows asks for; a sharper
// pack that cannot be read falls back to the default one, saying so on stderr. False with
// the file's message only when the default pack fails.
bool loadPackLoadingImage(int pictureRows, std::string& error);
// Loads the 49 show images from the same pack (the same fallback; the loading image is then
// taken from the default pack too, so every image comes from one pack) and says on stderr,
// after `program: `, which pack the images came from (nothing when `program` is null).
bool loadPackShowImages(const char* program, std::string& error);
// Called before each frame: once the picture has stayed on the other side of 600 rows for a
// moment (a window being dragged crosses it back and forth), reloads every image from the
// pack that side wants, into the same textures, and says so on stderr. The music is not
// touched; the frame after the reload simply shows a later music time.
void followImagePack(int pictureRows);
