// Placeholder music: one second of silence is not an MP3; the synthesised track replaces it.
#include "tools/makedata/pack.h"

bool writeMusic(const std::string& outDir, std::string& error) {
    return writeBinaryFile(outDir + "/vantor.mp3", std::vector<uint8_t>(16, 0), error);
}
