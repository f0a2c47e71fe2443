// Replays files through a fuzz target's LLVMFuzzerTestOneInput without libFuzzer, so the
// regression run needs only g++. Arguments: files or folders (walked recursively); a
// "--suffix .ext" before a folder keeps only its files with that ending. No input is a failure.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool runFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot open\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);  // names the input if the target crashes on it
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A heap copy of exactly the file's size, so the sanitizers see any read past its end.
    uint8_t* data = new uint8_t[bytes.size() ? bytes.size() : 1];
    std::copy(bytes.begin(), bytes.end(), data);
    LLVMFuzzerTestOneInput(data, bytes.size());
    delete[] data;
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    std::string suffix;
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--suffix" && i + 1 < argc) {
            suffix = argv[++i];
            continue;
        }
        std::filesystem::path path(argument);
        if (!std::filesystem::is_directory(path)) {
            if (!runFile(path)) return 1;
            ++count;
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (!entry.is_regular_file() || !endsWith(entry.path().string(), suffix)) continue;
            if (!runFile(entry.path())) return 1;
            ++count;
        }
        suffix.clear();
    }
    std::printf("%d inputs replayed\n", count);
    if (count == 0) std::fprintf(stderr, "no inputs found\n");
    return count > 0 ? 0 : 1;
}
