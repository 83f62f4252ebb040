// velmoria-pack: packs a directory into an asset archive.
//
//   velmoria-pack [--version N] [--store] [--code-page N] [--fallback-key] DIR [OUT]
//
// The archive holds the directory's contents; OUT defaults to DIR.dat beside
// the directory, the name under which the game finds it in place of DIR.
#include "tools/archive_pack/archive_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: velmoria-pack [--version 1..5] [--store] [--code-page N] [--fallback-key] DIR [OUT]\n"
                 "  --version N     archive version (default 5)\n"
                 "  --store         store every file unpacked\n"
                 "  --code-page N   code page of the names (version 4 and later; default 0)\n"
                 "  --fallback-key  scramble with the fallback key\n"
                 "  OUT defaults to DIR.dat\n");
    return 2;
}

// Accepts only a whole decimal text. end == text rejects an empty or non-numeric text, and *end !=
// '\0' rejects trailing characters, so "5x" fails.
bool ParseNumber(const char* text, long& out)
{
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv)
{
    PackOptions options;
    std::string input;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        long n = 0;
        // A value flag whose value is missing or not a number falls through the chain. Since it
        // starts with '-', it ends in Usage; for example "--version x" prints the usage.
        if ((arg == "--version" || arg == "--code-page") && i + 1 < argc && ParseNumber(argv[i + 1], n)) {
            if (arg == "--version")
                options.version = static_cast<uint16_t>(n);
            else
                options.codePage = static_cast<uint32_t>(n);
            ++i;
        } else if (arg == "--store") {
            options.compress = false;
        } else if (arg == "--fallback-key") {
            options.fallbackKey = true;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
            output = arg;
        } else {
            return Usage();
        }
    }
    if (input.empty())
        return Usage();
    // Trailing slashes are stripped so that "assets/" gives "assets.dat" rather than
    // "assets/.dat". The size > 1 test keeps "/" itself intact.
    while (input.size() > 1 && input.back() == '/')
        input.pop_back();
    if (output.empty())
        output = input + ".dat";
    // Any exception from reading, packing or writing is reported with exit code 1, while argument
    // errors return 2.
    try {
        std::vector<uint8_t> bytes = PackArchive(ReadDirectoryTree(input), options);
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The stream is checked after the write, so a file that could not be opened is also
        // reported here.
        if (!out)
            throw std::runtime_error("cannot write " + output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmoria-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
